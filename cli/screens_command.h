// mosaikon-cli's commands on a project's screens: list, join and split, and the
// --screen option of export and check.
#pragma once

#include <QString>
#include <optional>

#include "command_arguments.h"

namespace mosaikon {

void printScreensListNotes();
void printScreensJoinNotes();
void printScreensSplitNotes();
int runScreensList(const CommandArguments& args);
int runScreensJoin(const CommandArguments& args);
// A failure leaves no file of its own behind, nor the folder if it made it.
int runScreensSplit(const CommandArguments& args);

// The value of "--screen N" (1-based, default 1). On a bad value prints the
// complaint and gives nothing.
std::optional<int> screenOption(const CommandArguments& args);
// Screen `number` of `count`, or a complaint about the file `name` when there is none.
bool hasScreen(const QString& name, int count, int number);

}  // namespace mosaikon
