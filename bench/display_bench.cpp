// Monitor buffer work: a full-screen redraw and a zoom step, each beside a copy
// of the bytes it writes.
#include <memory>

#include "bench_support.h"

namespace mosaikon {
namespace {

// One float for each point, over two monitor-sized sets and the cursor's; both the reported rate
// and the floor's copy use this size.
constexpr std::size_t ZOOM_BYTES = (2 * MAX_POINT_MONITOR + MAX_POINT_CURSOR) * sizeof(float);

void DrawScreen(benchmark::State& state) {
    auto gl = std::make_unique<MonitorBuffers>();
    const Document doc = busyDocument();
    for (auto _ : state) {
        gl->DRAWSCREENGL(doc);
        // Letting the pointer escape and then clobbering memory makes the compiler keep the buffer
        // writes, though nothing here reads them.
        benchmark::DoNotOptimize(gl->COLORBUFFER.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SCREEN_COLOUR_BYTES));
}

void ZoomStep(benchmark::State& state) {
    auto gl = std::make_unique<MonitorBuffers>();
    float near = START_NEAR;
    for (auto _ : state) {
        // Steps down by 0.1 and jumps back to MAX_NEAR once MIN_NEAR is reached or passed, so
        // consecutive calls get different values.
        near = near > MIN_NEAR ? near - 0.1f : MAX_NEAR;
        gl->setNear(near);
        benchmark::DoNotOptimize(gl->VERTEXBUFFER.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ZOOM_BYTES));
}

// The initialiser runs before main, so both pairs are registered before the benchmarks start.
[[maybe_unused]] const bool registered = [] {
    registerWithFloor("DrawScreen", DrawScreen, SCREEN_COLOUR_BYTES);
    registerWithFloor("ZoomStep", ZoomStep, ZOOM_BYTES);
    return true;
}();

}  // namespace
}  // namespace mosaikon
