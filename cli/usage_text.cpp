#include "usage_text.h"

#include <cstdio>

#include "file_formats.h"

namespace mosaikon {

namespace {

constexpr char NOTE_INDENT[] = "        ";

}  // namespace

void printNote(const QString& text) { std::printf("%s%s\n", NOTE_INDENT, qPrintable(text)); }

void printFormatNotes(const std::vector<const FileFormat*>& formats) {
    for (const FileFormat* format : formats)
        printNote(QStringLiteral("  %1 %2").arg(format->patterns.join(u' '), -24).arg(format->description));
}

}  // namespace mosaikon
