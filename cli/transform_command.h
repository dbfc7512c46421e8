// mosaikon-cli transform: a project's screen, or an area of it, flipped or turned with
// each glyph remapped by its bitmap, or rolled round its edges, into a new project file.
#pragma once

#include "command_arguments.h"

namespace mosaikon {

// The notes under the command in the usage text.
void printTransformNotes();

// Runs `mosaikon-cli transform` with the arguments after the word "transform".
// Returns the exit status: 0 done, 1 bad or unreadable input or failed write
// (nothing written), 2 bad usage.
int runTransformCommand(const CommandArguments& args);

}  // namespace mosaikon
