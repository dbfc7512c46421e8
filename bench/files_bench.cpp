// Open, Save and every export of the format table, each beside its floor: for a
// write, the same number of bytes written to a new file and renamed into place;
// for Open, reading the file's bytes.
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_support.h"
#include "formats/file_formats.h"
#include "formats/project_file.h"

namespace mosaikon {
namespace {

// For these the encoding is the work, not the writing: their figures stand beside
// the floor without a goal.
bool encodingIsTheWork(const FileFormat& format) { return format.id == "png" || format.id == "gif"; }

void writeFile(benchmark::State& state, const FileFormat* format) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out") + format->extension());
    const Document doc = busyDocument();
    for (auto _ : state)
        if (!format->write(name, doc).ok) state.SkipWithError("cannot write");
    state.counters["bytes"] = QFileInfo(name).size();
    if (!encodingIsTheWork(*format)) state.counters["goal_ratio"] = 2;
}

void writeFloor(benchmark::State& state, const FileFormat* format) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out") + format->extension());
    format->write(name, busyDocument());
    writeAndRenameFloor(state, name, QFileInfo(name).size());
}

void OpenProjectFile(benchmark::State& state, bool floor) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("in.zxt"));
    SAVESFILE(name, busyDocument());
    if (floor) return readFloor(state, name);
    Document doc;
    for (auto _ : state)
        if (OPENFILE(name, doc).status != ReadStatus::Accepted) state.SkipWithError("cannot open");
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("Open_zxt", OpenProjectFile, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Open_zxt_floor", OpenProjectFile, true)->Unit(benchmark::kMicrosecond);
    for (const FileFormat* format : saveFormats()) {
        const std::string name =
            (format->role == FormatRole::Project ? "Save_" : "Export_") + format->id.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), writeFile, format)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "_floor").c_str(), writeFloor, format)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace mosaikon
