// mosaikon-cli convert: many inputs into files of several formats, in one process.
#pragma once

#include <vector>

#include "command_arguments.h"

namespace mosaikon {

// The notes under the command in the usage text.
void printConvertNotes();

// Runs `mosaikon-cli convert` with the arguments after the word "convert".
// Returns 0 when every input was converted (outputs that exist are skipped),
// 1 when any failed, 2 for bad usage.
int runConvertCommand(const CommandArguments& args);

// The options convert takes: its own and import's.
std::vector<Option> convertOptions();

}  // namespace mosaikon
