/*
 * Opens and reads the inputs of the commands, with "-" standing for standard input throughout.
 * Projects go through one template that prints the complaint itself and returns nothing on
 * failure, so its callers must not print again. Fonts differ: their reason is returned for the
 * caller to word.
 */
#include "input_file.h"

#include <cstdio>

#include "command_output.h"
#include "formats/font_file.h"
#include "formats/project_file.h"
#include "formats/screen_import.h"
#include "formats/screens_file.h"

namespace mosaikon {

bool openInput(QFile& file, const QString& name) {
    // QFile does not own a handle opened this way, so closing the object leaves stdin itself open.
    if (name == QLatin1String("-")) return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(name);
    return file.open(QIODevice::ReadOnly);
}

namespace {

// Opens `name` and reads it with `read`; what is refused is said on one line and gives nothing.
template <typename Value, typename Read>
std::optional<Value> readInput(const QString& name, Read read) {
    // Filled in place by read and handed out only when accepted, so a half-read project does not
    // reach the caller.
    Value value;
    QFile file;
    const ReadResult result =
        openInput(file, name) ? read(file, value) : ReadResult{ReadStatus::Unreadable, file.errorString()};
    if (result.status != ReadStatus::Accepted) {
        printError(name + QStringLiteral(": ") + result.reason);
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Document> readProject(const QString& name) {
    return readInput<Document>(name, [](QFile& file, Document& doc) { return OPENFILE(file, doc); });
}

std::optional<Screens> readScreens(const QString& name) {
    return readInput<Screens>(name, [](QFile& file, Screens& screens) { return OPENFILE(file, screens); });
}

std::optional<QString> readFontInput(const QString& name, int block, Charset& glyphs) {
    QFile file;
    if (!openInput(file, name)) return file.errorString();
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return reason;
    // Standard input is passed on without a name, as "-" has no extension to judge the font by.
    return readFont(*bytes, name == QLatin1String("-") ? QString() : name, block, glyphs);
}

}  // namespace mosaikon
