// The recovery copy: writing it whole and renaming it into place, as after every
// edit, and the flush that follows at most once a second. The folder lies in the
// working folder, on the disk a real state folder would use, not in a tmpfs.
#include <QTemporaryDir>

#include "bench_support.h"
#include "recovery_keeper.h"

namespace mosaikon {
namespace {

struct Bench {
    QTemporaryDir dir{QStringLiteral("recovery-bench-XXXXXX")};
    RecoveryKeeper keeper{dir.filePath(QStringLiteral("recovery"))};
    RecoveryCopy copy{busyDocument(), QStringLiteral("/home/user/screens/title.zxt"), true};
};

void WriteRecoveryCopy(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.copy.document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(state.iterations() % GLYPHS);
        benchmark::DoNotOptimize(b.keeper.write(b.copy));
    }
    b.keeper.discard();
}
void WriteRecoveryCopy_floor(benchmark::State& state) {
    copyFloor(state, static_cast<std::size_t>(recoveryFileBytes(Bench().copy).size()));
}

// One write, then the flush alone is timed.
void FlushRecoveryCopy(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.copy.document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(state.iterations() % GLYPHS);
        b.keeper.write(b.copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(b.keeper.flush().ok);
    }
    b.keeper.discard();
}

BENCHMARK(WriteRecoveryCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteRecoveryCopy_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlushRecoveryCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
