// Flips and turns: a half turn of the whole selected screen in place (remapping
// every glyph, writing, recording and drawing 768 cells as one action) beside placing
// a copy of the 768 cells with Paste, which writes, records and draws as many (goal
// 2x); Copy into the clipboard, which draws nothing; and the remapping alone beside a
// plain copy of the cells' bytes.
#include <memory>

#include "bench_support.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"
#include "drawing/screen_transform.h"

namespace mosaikon {
namespace {

struct Bench {
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;
    Bench() { EditorSetup::document(e, busyDocument()); }
};

void TransformScreen(benchmark::State& state) {
    Bench b;
    b.e.selectAll();
    for (auto _ : state) {
        std::uint16_t key = KEY_SLASH;
        b.e.FormKeyDown(key, CTRL | ALT, false);
        benchmark::DoNotOptimize(b.e.document().SIMBOL_NEW.data());
        benchmark::ClobberMemory();
        state.PauseTiming();
        EditorSetup::resetHistory(b.e);
        state.ResumeTiming();
    }
    state.counters["goal_ratio"] = 2;
}

// Copy of the whole selected screen: 768 cells read into the clipboard, none drawn.
void CopyScreen(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.e.selectAll();
        b.e.CopyBTNClick();
        benchmark::DoNotOptimize(b.e.clipboard().records());
        benchmark::ClobberMemory();
    }
}

// Placing a whole-screen copy, which writes, records and draws as many cells as the turn.
void TransformScreen_floor(benchmark::State& state) {
    Bench b;
    b.e.selectAll();
    b.e.CopyBTNClick();
    EditorSetup::pointer(b.e, 0, 0);
    const QPoint corner = EditorSetup::pixelOf(b.e, 0, 0);
    for (auto _ : state) {
        b.e.PasteBTNClick();
        b.e.OpenGLCMouseDown(MouseButton::Left, corner.x(), corner.y());
        b.e.OpenGLCMouseUp(MouseButton::Left, corner.x(), corner.y());
        benchmark::DoNotOptimize(b.e.document().SIMBOL_NEW.data());
        benchmark::ClobberMemory();
        state.PauseTiming();
        EditorSetup::resetHistory(b.e);
        state.ResumeTiming();
    }
}

// The remapping and moving alone, on a document without a window or history.
void TransformArea(benchmark::State& state) {
    Document doc = busyDocument();
    for (auto _ : state) {
        benchmark::DoNotOptimize(transformArea(doc, {0, 0, COLUMNS, ROWS}, Transform::TurnHalf));
        benchmark::ClobberMemory();
    }
}

void TransformArea_floor(benchmark::State& state) {
    copyFloor(state, 2 * SIZE_MONITOR);
}

BENCHMARK(TransformScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransformScreen_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransformArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransformArea_floor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
