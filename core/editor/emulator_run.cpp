#include "editor/emulator_run.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "formats/screen_bytes.h"
#include "formats/snapshot_export.h"

namespace mosaikon {

namespace {

// Where Debian's packages put the machines' ROMs. Without Sinclair's own 48K ROM (the
// spectrum-roms package), fuse starts no 48K machine unless it is given the free one
// of the opense-basic package.
const QString ROM_FOLDER = QStringLiteral("/usr/share/spectrum-roms");
const QString FREE_48K_ROM = ROM_FOLDER + QStringLiteral("/opense.rom");

QStringList romArguments() {
    if (QFileInfo::exists(ROM_FOLDER + QStringLiteral("/48.rom")) || !QFileInfo::exists(FREE_48K_ROM)) return {};
    return {QStringLiteral("--rom-48"), FREE_48K_ROM};
}

// Debian's front ends of the fuse emulator, in the order they are looked for on PATH:
// the name the installed ones share first, then each by its own.
const QStringList EMULATOR_PROGRAMS = {QStringLiteral("fuse"), QStringLiteral("fuse-gtk"), QStringLiteral("fuse-sdl")};

}  // namespace

QString EmulatorRun::run(const Document& doc, const QString& fileName, Host& host) {
    QString program;
    for (const QString& name : EMULATOR_PROGRAMS) {
        program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) break;
    }
    if (program.isEmpty())
        return QStringLiteral("No ZX Spectrum emulator found: install the package fuse-emulator-gtk");

    if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mosaikon-run-XXXXXX"));
    if (!folder_->isValid())
        return QStringLiteral("No snapshot for the emulator: %1").arg(folder_->errorString());
    // A snapshot a run: an emulator started a moment ago may still be reading the last one.
    ++runs_;
    const QString base = programName(fileName);
    const QString snapshot =
        folder_->filePath(runs_ == 1 ? base + QStringLiteral(".szx") : QStringLiteral("%1-%2.szx").arg(base).arg(runs_));
    const WriteResult written = saveSzxSnapshot(snapshot, doc);
    if (!written.ok) return QStringLiteral("No snapshot for the emulator: %1: %2").arg(snapshot, written.reason);

    const QString shown = QFileInfo(program).fileName();
    if (!host.startProgram(program, romArguments() << snapshot))
        return QStringLiteral("%1 could not be started (%2)").arg(shown, program);
    return QStringLiteral("Running in %1: %2").arg(shown, QFileInfo(snapshot).fileName());
}

}  // namespace mosaikon
