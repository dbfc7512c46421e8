// The drawing tools: one step of a shape's live preview (a pointer move during the
// drag) beside drawing the preview's cells, blended, and nothing else, a region fill of the
// whole screen beside Fill Screen, which writes, records and draws the same 768 cells,
// and a step of a stroke in ZX pixels, which finds or makes each cell's glyph,
// beside a step of one in block pixels.
#include <QPoint>
#include <cmath>
#include <memory>

#include "bench_support.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

// Control pixels near the centre of a cell at the start zoom.
int px(int column) { return 112 + (28 * column + 14) * 3 / 4; }
int py(int row) { return 90 + (30 * row + 15) * 3 / 4; }

struct Bench {
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;

    Bench() {
        EditorSetup::penSymbol(e, 33);
        EditorSetup::penAttribute(e, 0x4A);
    }
    void key(std::uint16_t code) {
        std::uint16_t k = code;
        e.FormKeyDown(k, CTRL | SHIFT, false);
    }
};

// The line across the screen, its far end stepping between two cells of the last row.
const GridPoint LINE_START{0, 0}, LINE_ENDS[2] = {{31, 23}, {30, 23}};

void ShapePreviewStep(benchmark::State& state) {
    Bench b;
    EditorSetup::document(b.e, busyDocument());
    b.key(KEY_L);
    b.e.OpenGLCMouseDown(MouseButton::Left, px(LINE_START.x), py(LINE_START.y));
    int n = 0;
    for (auto _ : state) {
        const GridPoint to = LINE_ENDS[n++ & 1];
        b.e.OpenGLCMouseMove(px(to.x), py(to.y));
        benchmark::DoNotOptimize(b.e.buffers().COLORBUFFERSHAPE.data());
        benchmark::ClobberMemory();
    }
    state.counters["goal_ratio"] = 2;
}

// The least a preview step can do: draw each of the line's cells once, blended over
// the screen's points under it.
void ShapePreviewStep_floor(benchmark::State& state) {
    const Document doc = busyDocument();
    auto gl = std::make_unique<MonitorBuffers>();
    gl->DRAWSCREENGL(doc);
    int n = 0;
    for (auto _ : state) {
        for (GridPoint p : lineCells(LINE_START, LINE_ENDS[n++ & 1])) {
            gl->CURSORGL(cellPoint(p.x, p.y, 0x4A, SIZE_PIX), 33, doc.SIMBOL);
            gl->blendCursorOver(cellIndex(p.x, p.y));
            benchmark::DoNotOptimize(gl->COLORBUFFERCURS.data());
        }
        benchmark::ClobberMemory();
    }
}

// A blank screen is one region: the fill reaches all 768 cells.
void RegionFillScreen(benchmark::State& state) {
    Bench b;
    b.key(KEY_B);
    for (auto _ : state) {
        state.PauseTiming();
        EditorSetup::document(b.e, Document{});
        EditorSetup::resetHistory(b.e);
        state.ResumeTiming();
        b.e.OpenGLCMouseDown(MouseButton::Left, px(16), py(12));
        benchmark::ClobberMemory();
    }
    state.counters["goal_ratio"] = 2;
}

void RegionFillScreen_floor(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        EditorSetup::document(b.e, Document{});
        EditorSetup::resetHistory(b.e);
        state.ResumeTiming();
        b.e.FillScreenBTNClick();
        benchmark::ClobberMemory();
    }
}

// The control pixel near the middle of point (x, y) of the resolution, at the start zoom.
QPoint pointPixel(Resolution resolution, int x, int y) {
    const double per = resolutionRow(resolution).perCell;
    return QPoint(112 + static_cast<int>(std::lround((28.0 * x + 14.0) / per * 0.75)),
                  90 + static_cast<int>(std::lround((30.0 * y + 15.0) / per * 0.75)));
}

// A stroke over a blank screen, one point of the resolution further each step, row
// by row; when the screen is full it is filled blank again and a new stroke starts.
// With several screens (the argument), the others share the set and show no glyph
// the stroke may make, so that each made glyph is theirs too.
void strokeStep(benchmark::State& state, Resolution resolution, std::uint16_t resolutionKey) {
    Bench b;
    EditorSetup::penSymbol(b.e, 0);
    for (std::int64_t n = 1; n < state.range(0); ++n) b.e.addScreen();
    b.e.selectScreen(0);
    b.key(resolutionKey);
    const int columns = gridColumns(resolution), points = columns * gridRows(resolution);
    const auto start = [&] {
        b.e.FillScreenBTNClick();
        const QPoint at = pointPixel(resolution, 0, 0);
        b.e.OpenGLCMouseDown(MouseButton::Left, at.x(), at.y());
    };
    start();
    int n = 0;
    for (auto _ : state) {
        if (++n == points) {
            state.PauseTiming();
            b.e.OpenGLCMouseUp(MouseButton::Left, 0, 0);
            start();
            n = 1;
            state.ResumeTiming();
        }
        const QPoint at = pointPixel(resolution, n % columns, n / columns);
        b.e.OpenGLCMouseMove(at.x(), at.y());
        benchmark::ClobberMemory();
    }
}

void PixelStrokeStep(benchmark::State& state) {
    strokeStep(state, Resolution::ZxPixels, KEY_X);
    state.counters["goal_ratio"] = 2;
}

void PixelStrokeStep_floor(benchmark::State& state) { strokeStep(state, Resolution::BlockPixels, KEY_Q); }

BENCHMARK(ShapePreviewStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShapePreviewStep_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(RegionFillScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(RegionFillScreen_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(PixelStrokeStep)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(PixelStrokeStep_floor)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
