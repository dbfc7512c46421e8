// The pieces of mosaikon-cli's usage text that each command's notes are made of.
#pragma once

#include <QString>
#include <vector>

namespace mosaikon {

struct FileFormat;

// A line of notes, indented under its command.
void printNote(const QString& text);
// A note line of a list: the patterns, then the words in a column of their own.
void printListed(const QString& patterns, const QString& words);
// The formats as note lines: their patterns, then the dialogs' words for them.
void printFormatNotes(const std::vector<const FileFormat*>& formats);

}  // namespace mosaikon
