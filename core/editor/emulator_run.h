// Run in the emulator (F9): the current screen written as a snapshot into a folder
// of its own, and a ZX Spectrum emulator found on PATH started on it by the host,
// detached: the editor does not wait for it. The folder and every snapshot in it go
// when this object does, that is when the editor ends; an emulator still running has
// read its snapshot.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "editor/host.h"
#include "model/document.h"

namespace mosaikon {

class EmulatorRun {
public:
    // Has `host` start the emulator on `doc`, its snapshot named after `fileName`'s
    // base name. Gives the line for the status bar: what runs, or why nothing does.
    QString run(const Document& doc, const QString& fileName, Host& host);

private:
    std::unique_ptr<QTemporaryDir> folder_;  // made at the first run
    int runs_ = 0;
};

}  // namespace mosaikon
