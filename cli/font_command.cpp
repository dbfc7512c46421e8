/*
 * Copies glyphs between project files and font files, in either direction. Both commands check
 * their arguments before any file is opened, then read into a Document in memory and write last,
 * so a refused input ends the command with nothing written. readProject prints its own complaint,
 * so its failure only becomes an exit status here, while font and write failures are reported on
 * the spot.
 */
#include "font_command.h"

#include "command_output.h"
#include "formats/file_formats.h"
#include "formats/font_file.h"
#include "input_file.h"
#include "formats/project_file.h"
#include "usage_text.h"

namespace mosaikon {

void printFontGetNotes() {
    printNote(QStringLiteral("write the glyphs of IN.zxt in the font format that OUT's extension names:"));
    printFormatNotes(fontFormats());
    printNote(QStringLiteral("IN.zxt may be a pipe, or - for standard input"));
}

void printFontSetNotes() {
    printNote(QStringLiteral("write a copy of IN.zxt with the glyphs of FONT, which may be - for standard input:"));
    printFormatNotes(fontFormats());
    printListed(glyphSourcePatterns().join(u' '), GLYPH_SOURCES_HELP);
    printNote(QStringLiteral("--block N  take the N-th 768-byte code block of a tape (default 1)"));
}

int runFontGet(const CommandArguments& arguments) {
    const QStringList& args = arguments.operands();
    if (args.size() != 2) return usageError(QStringLiteral("font get takes an input and an output file"));
    const QString &in = args[0], &out = args[1];
    // The layout comes from OUT's name alone, so an unknown extension is refused before IN, which
    // may be a pipe, is read.
    const std::optional<FontLayout> layout = fontLayoutOf(out);
    if (!layout) return usageError(out + QStringLiteral(": a font is written as ") + extensionList(fontFormats()));
    const std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    const WriteResult written = writeFont(out, doc->SIMBOL, *layout);
    if (!written.ok) return fileError(out, written.reason);
    return EXIT_OK;
}

int runFontSet(const CommandArguments& arguments) {
    int block = 1;
    if (const std::optional<QString> value = arguments.value(QStringLiteral("--block"))) {
        // toInt clears number for text such as "2x", so that and 0 both end as bad usage; without
        // the option block stays 1.
        bool number = false;
        block = value->toInt(&number);
        if (!number || block < 1) return usageError(QStringLiteral("--block takes a number from 1"));
    }
    const QStringList& args = arguments.operands();
    if (args.size() != 3) return usageError(QStringLiteral("font set takes a project, a font and an output file"));
    const QString &in = args[0], &font = args[1], &out = args[2];
    // Only a project file is written; the extension guards against swapped arguments
    // overwriting the font.
    if (!projectFormat().names(out))
        return usageError(out + QStringLiteral(": the output of font set is a project file, name it .zxt"));
    std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    // Only the glyphs of the project in memory are replaced; the rest goes to OUT as it was read.
    if (const std::optional<QString> reason = readFontInput(font, block, doc->SIMBOL))
        return fileError(font, *reason);
    const WriteResult written = SAVESFILE(out, *doc);
    if (!written.ok) return fileError(out, written.reason);
    return EXIT_OK;
}

}  // namespace mosaikon
