// ZX0 compression of the screen dumps the README shows and of the hardest kinds: a screen of text
// and blocks, one of colour bands, a photo fitted to cells; and the unpacking of each.
#include <benchmark/benchmark.h>

#include "formats/zx0.h"
#include "sample_screens.h"

namespace mosaikon {
namespace {

void Compress(benchmark::State& state, DumpBytes (*screen)()) {
    const DumpBytes dump = screen();
    if (dump.empty()) state.SkipWithError("the sample screen could not be read");
    std::size_t size = 0;
    for (auto _ : state) {
        size = compressZx0(dump).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void Decompress(benchmark::State& state, DumpBytes (*screen)()) {
    const DumpBytes dump = screen();
    const std::vector<std::uint8_t> packed = compressZx0(dump);
    for (auto _ : state) benchmark::DoNotOptimize(decompressZx0(packed, dump.size()));
}

BENCHMARK_CAPTURE(Compress, text, textScreenDump)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compress, bands, bandsScreenDump)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compress, photo, photoScreenDump)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decompress, photo, photoScreenDump)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
