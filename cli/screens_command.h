// mosaikon-cli's commands on a project's screens: list, join and split, and the
// --screen option of export and check.
#pragma once

#include <QStringList>
#include <optional>

namespace mosaikon {

void printScreensListNotes();
void printScreensJoinNotes();
void printScreensSplitNotes();
int runScreensList(const QStringList& args);
int runScreensJoin(const QStringList& args);
int runScreensSplit(const QStringList& args);

// Takes "--screen N" (1-based, default 1) out of `args`, wherever it stands. On a
// bad value prints the complaint and gives nothing.
std::optional<int> takeScreenOption(QStringList& args);
// Screen `number` of `count`, or a complaint about the file `name` when there is none.
bool hasScreen(const QString& name, int count, int number);

}  // namespace mosaikon
