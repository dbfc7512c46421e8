// The recovery copy: writing it whole and renaming it into place, as after every
// edit, and the flush that follows at most once a second; and a pen stroke with
// the copy written after it beside the same stroke alone. The folder lies in the
// working folder, on the disk a real state folder would use, not in a tmpfs.
#include <QTemporaryDir>

#include "bench_support.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_recorder.h"

namespace mosaikon {
namespace {

struct Bench {
    QTemporaryDir dir{QStringLiteral("recovery-bench-XXXXXX")};
    RecoveryKeeper keeper{dir.filePath(QStringLiteral("recovery"))};
    RecoveryCopy copy{{Screen{.document = busyDocument()}}, QStringLiteral("/home/user/screens/title.zxt"), true};
};

void WriteRecoveryCopy(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.copy.screens[0].document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(state.iterations() % GLYPHS);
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
        b.copy.screens[0].document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(state.iterations() % GLYPHS);
        b.keeper.write(b.copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(b.keeper.flush().ok);
    }
    b.keeper.discard();
}

// A pen stroke along row 0 of a busy document through `state.range(0)` cells,
// the glyph changing each time so that every stroke is an edit. The stroke is one
// edit: with the recovery copy, it is written once, at the release.
struct Stroke {
    RecordingHost host;
    Editor e{host};

    Stroke() { EditorSetup::document(e, busyDocument()); }
    void draw(benchmark::State& state) {
        EditorSetup::penSymbol(e, static_cast<std::int32_t>(state.iterations() % GLYPHS));
        const QPoint first = EditorSetup::pixelOf(e, 0, 0);
        e.OpenGLCMouseDown(MouseButton::Left, first.x(), first.y());
        for (int column = 1; column < state.range(0); ++column) {
            const QPoint at = EditorSetup::pixelOf(e, column, 0);
            e.OpenGLCMouseMove(at.x(), at.y());
        }
        e.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    }
    // Keeps the undo stack from filling up, outside the timing.
    void reset(benchmark::State& state) {
        state.PauseTiming();
        EditorSetup::resetHistory(e);
        state.ResumeTiming();
    }
};

void PenStroke(benchmark::State& state) {
    Stroke s;
    for (auto _ : state) {
        s.reset(state);
        s.draw(state);
    }
}

void PenStrokeWithRecoveryCopy(benchmark::State& state) {
    Stroke s;
    Bench b;
    // As the window keeps it: the copy is written by the recorder's thread.
    RecoveryRecorder recorder(s.e.project(), b.keeper, [&state](const QString& text) { state.SkipWithError(text.toStdString().c_str()); },
                              [] {}, RecoveryWrites::InTheBackground);
    for (auto _ : state) {
        // The last stroke's copy is written while the pointer moves on to the next
        // stroke, as it is between a user's strokes; two threads writing and drawing
        // at once on one machine's cores would time their sharing of it instead.
        state.PauseTiming();
        recorder.settle();
        state.ResumeTiming();
        // The history is reset as for the stroke alone, without a copy of its own.
        s.e.removeListener(&recorder);
        s.reset(state);
        s.e.addListener(&recorder);
        s.draw(state);
    }
    recorder.settle();
    b.keeper.discard();
}

BENCHMARK(WriteRecoveryCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteRecoveryCopy_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlushRecoveryCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(PenStroke)->Arg(3)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(PenStrokeWithRecoveryCopy)->Arg(3)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
