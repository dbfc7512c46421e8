// The Screens window's description of a full project after an event that changed
// no screen, beside comparing each screen's document with a kept copy, which is what
// a window keeping copies pays in place of the stamps (goal 8x: the description also
// writes 256 lines of text, about half of its time).
#include <memory>

#include "bench_support.h"
#include "describe/screens_description.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

Screens busyScreens() { return Screens(MAX_SCREENS, Screen{.document = busyDocument()}); }

void DescribeScreens_256_unchanged(benchmark::State& state) {
    RecordingHost host;
    auto editor = std::make_unique<Editor>(host);
    editor->restoreScreens(busyScreens(), QStringLiteral("busy.zxt"));
    std::vector<ScreenStamp> shown;
    for (const ScreenLine& line : describeScreens(*editor).screens) shown.push_back(line.stamp);
    for (auto _ : state) benchmark::DoNotOptimize(describeScreens(*editor, shown));
    state.counters["goal_ratio"] = 8;
}

void DescribeScreens_256_unchanged_floor(benchmark::State& state) {
    const Screens screens = busyScreens(), kept = busyScreens();
    for (auto _ : state) {
        int same = 0;
        for (std::size_t i = 0; i < screens.size(); ++i) same += screens[i].document == kept[i].document;
        benchmark::DoNotOptimize(same);
    }
}

BENCHMARK(DescribeScreens_256_unchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(DescribeScreens_256_unchanged_floor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
