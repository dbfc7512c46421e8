#include "usage_text.h"

#include <cstdio>

#include "formats/file_formats.h"

namespace mosaikon {

namespace {

constexpr char NOTE_INDENT[] = "        ";
constexpr int PATTERNS_WIDTH = 24;

}  // namespace

void printNote(const QString& text) { std::printf("%s%s\n", NOTE_INDENT, qPrintable(text)); }

void printListed(const QString& patterns, const QString& words) {
    // Patterns too long for their column have the words on a line of their own.
    if (patterns.size() > PATTERNS_WIDTH) {
        printNote(QStringLiteral("  ") + patterns);
        printNote(QStringLiteral("  %1 %2").arg(QString(), -PATTERNS_WIDTH).arg(words));
        return;
    }
    printNote(QStringLiteral("  %1 %2").arg(patterns, -PATTERNS_WIDTH).arg(words));
}

void printFormatNotes(const std::vector<const FileFormat*>& formats) {
    for (const FileFormat* format : formats) printListed(format->patterns.join(u' '), format->description);
}

}  // namespace mosaikon
