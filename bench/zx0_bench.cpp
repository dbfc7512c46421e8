// ZX0 compression of screen dumps: a screen of text and blocks, one of colour bands, a photo fitted
// to cells, and the hardest for the parse, bytes of two values at random (repeats at every offset
// start and end all the time); and an unpacking.
#include <benchmark/benchmark.h>

#include <random>

#include "formats/zx0.h"
#include "sample_screens.h"

namespace mosaikon {
namespace {

DumpBytes noiseScreenDump() {
    std::mt19937 random(5);
    DumpBytes dump(SCREEN_DUMP_SIZE);
    for (auto& byte : dump) byte = (random() & 1) ? 0xFF : 0x00;
    return dump;
}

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
BENCHMARK_CAPTURE(Compress, noise, noiseScreenDump)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decompress, photo, photoScreenDump)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
