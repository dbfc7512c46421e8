// mosaikon-cli text: big text set in a font of big letters, written into a
// project's screen at a cell, into a new project file.
#pragma once

#include "command_arguments.h"

namespace mosaikon {

// The notes under the command in the usage text.
void printTextNotes();

// Runs `mosaikon-cli text` with the arguments after the word "text". Returns the exit
// status: 0 done, 1 bad or unreadable project or font, or failed write (nothing
// written), 2 bad usage.
int runTextCommand(const CommandArguments& args);

}  // namespace mosaikon
