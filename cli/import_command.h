// mosaikon-cli import: a screen dump, tape, snapshot or picture into a new project file.
#pragma once

#include <QStringList>

namespace mosaikon {

// The notes under the command in the usage text.
void printImportNotes();

// Runs `mosaikon-cli import` with the arguments after the word "import".
// Returns the exit status: 0 done, 1 bad or unreadable input or failed write
// (nothing written), 2 bad usage.
int runImportCommand(const QStringList& args);

}  // namespace mosaikon
