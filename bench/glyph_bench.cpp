// One step of a glyph drag in the symbol editor, beside its floor: drawing the
// cells of the monitor that show that glyph, which any view of the change must do.
#include "bench_support.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

constexpr int GLYPH = 40;

struct Bench {
    RecordingHost host;
    Editor e{host};

    Bench() {
        EditorSetup::document(e, busyDocument());
        e.chooseGlyph(GLYPH);
    }
};

void GlyphDragStep(benchmark::State& state) {
    Bench b;
    b.e.glyphPressed(0, 0, true);
    int step = 0;
    for (auto _ : state) {
        // Each step sets or clears a pixel, so every step changes the glyph.
        const int pixel = step++ % 64;
        if (pixel == 0) {
            state.PauseTiming();
            b.e.glyphReleased();
            b.e.glyphPressed(0, 0, (step / 64) % 2 == 0);
            state.ResumeTiming();
        }
        b.e.glyphDragged(pixel / 8, pixel % 8);
        benchmark::ClobberMemory();
    }
    b.e.glyphReleased();
    benchmark::DoNotOptimize(b.e.buffers().COLORBUFFER.data());
}

void GlyphDragStep_floor(benchmark::State& state) {
    const Document doc = busyDocument();
    MonitorBuffers gl;
    for (auto _ : state) {
        for (int K = 0; K < SIZE_MONITOR; ++K)
            if (doc.SIMBOL_NEW[K] == GLYPH) gl.drawCell(doc, K);
        benchmark::DoNotOptimize(gl.COLORBUFFER.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(GlyphDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphDragStep_floor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
