// Shared pieces of the benchmarks: a busy document and the copy floor that each
// handler is measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "document.h"
#include "monitor_buffers.h"

namespace mosaikon {

constexpr std::size_t SCREEN_COLOUR_BYTES = MAX_POINT_MONITOR * sizeof(TCOLORGL);

// Every glyph and many attributes, so no handler meets only one case.
inline Document busyDocument() {
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = K % GLYPHS;
        doc.ATRIBUT_NEW[K] = (K * 37) & 0xFF;
    }
    return doc;
}

// A plain memory copy of `bytes`: what writing that much costs at the least.
inline void copyFloor(benchmark::State& state, std::size_t bytes) {
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Registers a handler and, as NAME_floor, the copy of the bytes it writes.
inline void registerWithFloor(const std::string& name, void (*handler)(benchmark::State&), std::size_t bytes) {
    benchmark::RegisterBenchmark(name.c_str(), handler)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "_floor").c_str(), copyFloor, bytes)->Unit(benchmark::kMicrosecond);
}

}  // namespace mosaikon
