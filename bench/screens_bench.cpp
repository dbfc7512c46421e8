// The project's screens: switching to another screen beside drawing the whole
// screen again (goal 1.2x), and saving 256 screens beside writing and renaming as
// many bytes (goal 2x).
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "bench_support.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

// Two busy screens, each with a full screen of history to carry along.
void SwitchScreen(benchmark::State& state) {
    RecordingHost host;
    auto editor = std::make_unique<Editor>(host);
    Editor& e = *editor;
    EditorSetup::document(e, busyDocument());
    e.FillScreenBTNClick();
    e.duplicateScreen();
    e.FillScreenBTNClick();
    int by = -1;
    for (auto _ : state) {
        e.stepScreen(by);
        by = -by;
    }
    state.counters["goal_ratio"] = 1.2;
}

void SwitchScreen_floor(benchmark::State& state) {
    MonitorBuffers gl;
    const Document doc = busyDocument();
    for (auto _ : state) {
        gl.DRAWSCREENGL(doc);
        benchmark::DoNotOptimize(gl.COLORBUFFER.data());
        benchmark::ClobberMemory();
    }
}

Screens everyScreen() {
    Screens screens(MAX_SCREENS, Screen{.document = busyDocument()});
    for (int i = 0; i < MAX_SCREENS; ++i) screens[static_cast<std::size_t>(i)].name = QStringLiteral("screen %1").arg(i);
    return screens;
}

void Save_256_screens(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("all.zxt"));
    const Screens screens = everyScreen();
    for (auto _ : state)
        if (!SAVESFILE(name, screens).ok) state.SkipWithError("cannot write");
    state.counters["bytes"] = QFileInfo(name).size();
    state.counters["goal_ratio"] = 2;
}

void Save_256_screens_floor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("all.zxt"));
    writeAndRenameFloor(state, name, static_cast<std::size_t>(projectBytes(everyScreen()).size()));
}

BENCHMARK(SwitchScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(SwitchScreen_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_256_screens)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_256_screens_floor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
