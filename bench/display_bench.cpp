// Monitor buffer work: a full-screen redraw, a zoom step and a paste preview,
// each beside a copy of the bytes it writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "monitor_buffers.h"

namespace mosaikon {
namespace {

constexpr std::size_t SCREEN_COLOUR_BYTES = _MAX_POINT_MONITOR * sizeof(TCOLORGL);
constexpr std::size_t ZOOM_BYTES = (2 * _MAX_POINT_MONITOR + _MAX_POINT_CURSOR) * sizeof(float);
// Paste: white colours and the vertex layout, then every cell's colours again.
constexpr std::size_t PASTE_BYTES = _MAX_POINT_MONITOR * (sizeof(TCOLORGL) + sizeof(TPOINTGL)) + SCREEN_COLOUR_BYTES;

Document busyDocument() {
    Document doc;
    for (int K = 0; K < _SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = K % GLYPHS;
        doc.ATRIBUT_NEW[K] = (K * 37) & 0xFF;
    }
    return doc;
}

void copyFloor(benchmark::State& state, std::size_t bytes) {
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void DrawScreen(benchmark::State& state) {
    auto gl = std::make_unique<MonitorBuffers>();
    const Document doc = busyDocument();
    for (auto _ : state) {
        gl->DRAWSCREENGL(doc);
        benchmark::DoNotOptimize(gl->COLORBUFFER.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SCREEN_COLOUR_BYTES));
}
BENCHMARK(DrawScreen);
BENCHMARK_CAPTURE(copyFloor, DrawScreenFloor, SCREEN_COLOUR_BYTES);

void ZoomStep(benchmark::State& state) {
    auto gl = std::make_unique<MonitorBuffers>();
    float near = START_NEAR;
    for (auto _ : state) {
        near = near > MIN_NEAR ? near - 0.1f : MAX_NEAR;
        gl->setNear(near);
        benchmark::DoNotOptimize(gl->VERTEXBUFFER.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ZOOM_BYTES));
}
BENCHMARK(ZoomStep);
BENCHMARK_CAPTURE(copyFloor, ZoomStepFloor, ZOOM_BYTES);

void PasteFullScreenBlock(benchmark::State& state) {
    auto gl = std::make_unique<MonitorBuffers>();
    const Document doc = busyDocument();
    TPOINTS cell;
    for (auto _ : state) {
        gl->INITPASTEGL(COLUMNS, ROWS);
        for (int K = 0; K < _SIZE_MONITOR; ++K) {
            const TCOLORIT colours = SETATRIBUT(doc.ATRIBUT_NEW[K]);
            cell.XYZ.NX = columnOf(K);
            cell.XYZ.NY = rowOf(K);
            cell.COLORINK = colours.COLORINK;
            cell.COLORPAPE = colours.COLORPAPE;
            MonitorBuffers::DRAWSIMBOLGL(gl->COLORBUFFERPASTE.data(), cell, doc.SIMBOL_NEW[K], doc.SIMBOL);
        }
        benchmark::DoNotOptimize(gl->COLORBUFFERPASTE.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PASTE_BYTES));
}
BENCHMARK(PasteFullScreenBlock);
BENCHMARK_CAPTURE(copyFloor, PasteFullScreenBlockFloor, PASTE_BYTES);

}  // namespace
}  // namespace mosaikon
