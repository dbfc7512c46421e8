// Whole-screen editing handlers, each beside a copy of the bytes it writes:
// Fill Screen, whole-action Undo and Redo of a full screen, a blink step with
// every cell flashing, the paste preview of a full-screen clipboard and its placement.
#include <memory>
#include <optional>

#include "bench_support.h"
#include "recording_host.h"
#include "editor/editor.h"
#include "editor_setup.h"

namespace mosaikon {
namespace {


constexpr std::size_t CELL_BYTES = 2 * SIZE_MONITOR;
constexpr std::size_t RECORD_BYTES = SIZE_MONITOR * sizeof(TSTACK);
// Every cell written, recorded and redrawn.
constexpr std::size_t EDIT_BYTES = SCREEN_COLOUR_BYTES + CELL_BYTES + RECORD_BYTES;
// The paste buffers' vertices copied from the screen's, every cell drawn into them and
// blended over the screen's colours.
constexpr std::size_t PREVIEW_BYTES = MAX_POINT_MONITOR * (sizeof(TCOLORGL) + sizeof(TPOINTGL)) + SCREEN_COLOUR_BYTES;

struct Bench {
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;

    Bench() {
        EditorSetup::document(e, busyDocument());
        EditorSetup::penSymbol(e, 33);
        EditorSetup::penAttribute(e, 0x4A);
    }
    // The whole screen in the clipboard.
    void copyAll() {
        e.SelectBTNClick();
        EditorSetup::selection(e, 0, 0, COLUMNS, ROWS);
        e.CopyBTNClick();
    }
};

void finish(benchmark::State& state, Editor& e, std::size_t bytes) {
    benchmark::DoNotOptimize(e.buffers().COLORBUFFER.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void FillScreen(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        EditorSetup::resetHistory(b.e);  // keeps the undo stack from filling up
        state.ResumeTiming();
        b.e.FillScreenBTNClick();
        benchmark::ClobberMemory();
    }
    finish(state, b.e, EDIT_BYTES);
}

void UndoFullScreen(benchmark::State& state) {
    Bench b;
    b.e.FillScreenBTNClick();
    for (auto _ : state) {
        b.e.UndoClick();
        benchmark::ClobberMemory();
        state.PauseTiming();
        b.e.RedoClick();
        state.ResumeTiming();
    }
    finish(state, b.e, EDIT_BYTES);
}

void RedoFullScreen(benchmark::State& state) {
    Bench b;
    b.e.FillScreenBTNClick();
    for (auto _ : state) {
        state.PauseTiming();
        b.e.UndoClick();
        state.ResumeTiming();
        b.e.RedoClick();
        benchmark::ClobberMemory();
    }
    finish(state, b.e, EDIT_BYTES);
}

void BlinkStep(benchmark::State& state) {
    Bench b;
    Document flashing = b.e.document();
    for (auto& a : flashing.ATRIBUT_NEW) a |= FLASH_BIT;
    EditorSetup::document(b.e, flashing);
    for (auto _ : state) {
        b.e.Timer1Timer();
        benchmark::ClobberMemory();
    }
    finish(state, b.e, SCREEN_COLOUR_BYTES);
}

void PastePreview(benchmark::State& state) {
    Bench b;
    b.copyAll();
    EditorSetup::pointer(b.e, 0, 0);
    for (auto _ : state) {
        b.e.PasteBTNClick();
        benchmark::DoNotOptimize(b.e.buffers().COLORBUFFERPASTE.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PREVIEW_BYTES));
}

void PlaceFullScreen(benchmark::State& state) {
    Bench b;
    b.copyAll();
    for (auto _ : state) {
        state.PauseTiming();
        EditorSetup::resetHistory(b.e);
        EditorSetup::pasteMode(b.e);
        state.ResumeTiming();
        b.e.OpenGLCMouseDown(MouseButton::Left, 113, 91);  // anchor cell (0, 0)
        benchmark::ClobberMemory();
    }
    finish(state, b.e, EDIT_BYTES);
}

// Each handler is followed by its floor, named as the table script pairs them.
[[maybe_unused]] const bool registered = [] {
    const struct {
        const char* name;
        void (*handler)(benchmark::State&);
        std::size_t bytes;
    } handlers[] = {{"FillScreen", FillScreen, EDIT_BYTES},       {"UndoFullScreen", UndoFullScreen, EDIT_BYTES},
                    {"RedoFullScreen", RedoFullScreen, EDIT_BYTES}, {"BlinkStep", BlinkStep, SCREEN_COLOUR_BYTES},
                    {"PastePreview", PastePreview, PREVIEW_BYTES},  {"PlaceFullScreen", PlaceFullScreen, EDIT_BYTES}};
    for (const auto& h : handlers) registerWithFloor(h.name, h.handler, h.bytes);
    return true;
}();

}  // namespace
}  // namespace mosaikon
