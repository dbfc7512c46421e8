// mosaikon-cli font: a project's glyphs out to a font file, or a font's glyphs into a copy of a project.
#pragma once

#include "command_arguments.h"

namespace mosaikon {

// The notes under each command in the usage text.
void printFontGetNotes();
void printFontSetNotes();

// Run `mosaikon-cli font get` and `font set` with the arguments after those words.
// Return the exit status: 0 done, 1 bad or unreadable input or failed write
// (nothing written), 2 bad usage.
int runFontGet(const CommandArguments& args);
int runFontSet(const CommandArguments& args);

}  // namespace mosaikon
