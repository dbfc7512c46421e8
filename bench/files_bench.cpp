// Project file open and save and the three exports, beside a copy of the bytes each writes.
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_support.h"
#include "picture_export.h"
#include "project_file.h"
#include "screen_dump.h"

namespace mosaikon {
namespace {

template <WriteResult (*write)(const QString&, const Document&)>
void writeFile(benchmark::State& state, const char* suffix) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.") + suffix);
    const Document doc = busyDocument();
    for (auto _ : state) benchmark::DoNotOptimize(write(name, doc).ok);
    state.counters["bytes"] = QFileInfo(name).size();
}

template <WriteResult (*write)(const QString&, const Document&)>
void writeFloor(benchmark::State& state, const char* suffix) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.") + suffix);
    write(name, busyDocument());
    copyFloor(state, QFileInfo(name).size());
}

void OpenProjectFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("in.zxt"));
    SAVESFILE(name, busyDocument());
    Document doc;
    for (auto _ : state) benchmark::DoNotOptimize(OPENFILE(name, doc).status);
}
void OpenProjectFile_floor(benchmark::State& state) { copyFloor(state, PROJECT_FILE_SIZE); }

void SaveProjectFile(benchmark::State& state) { writeFile<SAVESFILE>(state, "zxt"); }
void SaveProjectFile_floor(benchmark::State& state) { writeFloor<SAVESFILE>(state, "zxt"); }
void ExportScreenDump(benchmark::State& state) { writeFile<SAVESSCRFILE>(state, "scr"); }
void ExportScreenDump_floor(benchmark::State& state) { writeFloor<SAVESSCRFILE>(state, "scr"); }
void ExportBmp(benchmark::State& state) { writeFile<SAVESBMPFILE>(state, "bmp"); }
void ExportBmp_floor(benchmark::State& state) { writeFloor<SAVESBMPFILE>(state, "bmp"); }
void ExportPng(benchmark::State& state) { writeFile<SAVESPNGFILE>(state, "png"); }
void ExportPng_floor(benchmark::State& state) { writeFloor<SAVESPNGFILE>(state, "png"); }

BENCHMARK(OpenProjectFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenProjectFile_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveProjectFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveProjectFile_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportScreenDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportScreenDump_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportBmp)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportBmp_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExportPng_floor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
