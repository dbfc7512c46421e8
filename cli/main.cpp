// mosaikon-cli: checks project files, exports them, imports screens, moves fonts in and out and sets big text.
#include <QFile>
#include <cstdio>
#include <optional>

#include "command_arguments.h"
#include "command_output.h"
#include "convert_command.h"
#include "formats/file_formats.h"
#include "font_command.h"
#include "glyph_use_text.h"
#include "import_command.h"
#include "input_file.h"
#include "screens_command.h"
#include "text_command.h"
#include "transform_command.h"
#include "usage_text.h"

namespace mosaikon {
namespace {

void printExportNotes() {
    printNote(QStringLiteral("write the project file IN.zxt as OUT, in the format that OUT's extension names:"));
    printFormatNotes(formatsOf(FormatRole::Export));
    printNote(QStringLiteral("--basic: OUT.tap is the BASIC program tape; it and .bas tell the program's size"));
    // The list of packable formats is asked for at run time, so the text follows the format table.
    printNote(QStringLiteral("--zx0: the tables of %1 packed with ZX0, their labels ending in _zx0").arg(extensionList(zx0Formats())));
    printNote(QStringLiteral("--zx0: OUT.tap is the tape that unpacks itself, its screens compressed"));
    printNote(QStringLiteral("IN.zxt may be a pipe, or - for standard input"));
    printNote(QStringLiteral("--screen N  the screen of a project of several to write (default 1); .gif, .tap and .tzx take them all"));
}

void printCheckNotes() {
    printNote(QStringLiteral("tell whether IN.zxt is a valid project file, and how many characters its screens show"));
    printNote(QStringLiteral("IN.zxt may be a pipe, or - for standard input"));
    printNote(QStringLiteral("--screen N  also that it holds screen N"));
}

int check(const CommandArguments& args) {
    // screenOption has already printed the complaint, so only the status is left to return.
    // Without --screen it gives 1.
    const std::optional<int> screen = screenOption(args);
    if (!screen) return EXIT_BAD_USAGE;
    if (args.operands().size() != 1) return usageError(QStringLiteral("check takes one file"));
    const QString& in = args.operands()[0];
    const std::optional<Screens> screens = readScreens(in);
    if (!screens) return EXIT_BAD_FILE;
    // Checked before anything goes to standard output, so a missing screen does not leave a "valid
    // project file" line behind.
    if (!hasScreen(in, static_cast<int>(screens->size()), *screen)) return EXIT_BAD_FILE;
    if (screens->size() == 1)
        std::printf("%s: valid project file\n", qPrintable(in));
    else
        std::printf("%s: valid project file of %zu screens\n", qPrintable(in), screens->size());
    for (const QString& line : glyphUseLines(*screens)) std::printf("%s\n", qPrintable(line));
    return EXIT_OK;
}

int exportTo(const CommandArguments& args) {
    // The two flags and OUT's extension together settle one FileFormat before the input is opened,
    // so every combination that cannot work ends as bad usage without reading IN.
    const bool basic = args.has(QStringLiteral("--basic"));
    const bool zx0 = args.has(QStringLiteral("--zx0"));
    const std::optional<int> screen = screenOption(args);
    if (!screen) return EXIT_BAD_USAGE;
    if (args.operands().size() != 2) return usageError(QStringLiteral("export takes an input and an output file"));
    const QString &in = args.operands()[0], &out = args.operands()[1];
    // Chosen by the extension alone at first; --basic and --zx0 may then swap in another row that
    // shares the extension.
    const FileFormat* format = exportFormatFor(out);
    if (!format)
        return usageError(out + QStringLiteral(": unknown output extension, use ") +
                          extensionList(formatsOf(FormatRole::Export)));
    if (basic) {
        // The format found by extension must be a tape's before it is swapped, or a BASIC tape
        // would land in a file named as something else.
        if (!basicTapeFormat().names(out))
            return usageError(QStringLiteral("--basic writes a tape, name it %1").arg(basicTapeFormat().extension()));
        format = &basicTapeFormat();
    }
    if (zx0 && basic) return usageError(QStringLiteral("--basic and --zx0 are two kinds of tape, give one"));
    // A tape packed is the one that unpacks itself: a row of its own, with nothing more to pack.
    if (zx0 && zx0TapeFormat().names(out)) format = &zx0TapeFormat();
    // Two cases pass: a format that has a packed form of its own, and the self-unpacking tape
    // chosen just above, which needs no writeZx0. With OUT.tap and --zx0 the second applies.
    if (zx0 && !format->writeZx0 && format != &zx0TapeFormat())
        return usageError(QStringLiteral("--zx0 packs the tables of %1 files and makes a %2 unpack itself, not %3")
                              .arg(extensionList(zx0Formats()), zx0TapeFormat().extension(), out));
    const std::optional<Screens> screens = readScreens(in);
    if (!screens) return EXIT_BAD_FILE;
    if (!hasScreen(in, static_cast<int>(screens->size()), *screen)) return EXIT_BAD_FILE;
    // The option counts screens from 1 and the list from 0, so --screen 3 writes index 2.
    // hasScreen has made sure that the index exists, here and for the note below.
    const WriteResult result = writeScreens(*format, out, *screens, *screen - 1, zx0);
    if (!result.ok) return fileError(out, result.reason);
    // Not every format has a note; those that do describe the chosen screen, and only once the
    // file is written.
    if (format->note) std::printf("%s\n", qPrintable(format->note((*screens)[*screen - 1].document)));
    return EXIT_OK;
}

// Declared ahead because COMMANDS points at help while help itself walks COMMANDS.
int help(const CommandArguments& args);

int version(const CommandArguments& args) {
    if (!args.operands().isEmpty()) return usageError(QStringLiteral("--version takes nothing more"));
    // The version is joined on at compile time, so the macro has to be a string literal.
    std::puts("mosaikon-cli " MOSAIKON_VERSION);
    return EXIT_OK;
}

// Every command: what is typed, the notes the usage text shows under it, the
// options it takes and what runs it.
struct Command {
    // Two words make a command of a group, such as "font get"; run compares all of them.
    QStringList words;  // the command's words, as typed first
    const char* arguments;
    // Null keeps the command out of the usage text, as for -h, which repeats --help.
    void (*notes)();
    int (*run)(const CommandArguments& args);  // given the arguments after the words
    // Options that are not listed here are unknown to the command's parser, so a new option must
    // be added here as well as read in its run function.
    std::vector<Option> options;
};

// The one list behind both dispatch and usage text, which shows the commands in this order. It is
// built before main starts, so convertOptions and importOptions must not depend on globals of
// other source files that are themselves set up at run time.
const Command COMMANDS[] = {
    {{"export"}, "IN.zxt OUT [--screen N] [--basic] [--zx0]", printExportNotes, exportTo,
     {{"--screen", "a number"}, {"--basic", ""}, {"--zx0", ""}}},
    {{"check"}, "IN.zxt [--screen N]", printCheckNotes, check, {{"--screen", "a number"}}},
    {{"convert"}, "--to FMT[,FMT...] -o DIR [OPTIONS] FILE... | @LIST", printConvertNotes, runConvertCommand,
     convertOptions()},
    {{"import"}, "IN OUT.zxt [OPTIONS]", printImportNotes, runImportCommand, importOptions()},
    {{"font", "get"}, "IN.zxt OUT", printFontGetNotes, runFontGet, {}},
    {{"font", "set"}, "IN.zxt FONT OUT.zxt [--block N]", printFontSetNotes, runFontSet, {{"--block", "a number"}}},
    {{"screens", "list"}, "IN.zxt", printScreensListNotes, runScreensList, {}},
    {{"screens", "join"}, "A.zxt B.zxt ... OUT.zxt", printScreensJoinNotes, runScreensJoin, {}},
    {{"screens", "split"}, "IN.zxt DIR", printScreensSplitNotes, runScreensSplit, {}},
    {{"transform"}, "IN.zxt OUT.zxt --flip h|v | --turn 90|180|270 | --roll DX,DY [--area X,Y,W,H]",
     printTransformNotes, runTransformCommand,
     {{"--flip", "a value"}, {"--turn", "a value"}, {"--roll", "a value"}, {"--area", "a value"}}},
    {{"text"}, "IN.zxt OUT.zxt --font NAME|FILE --at X,Y [--screen N] TEXT", printTextNotes, runTextCommand,
     {{"--font", "a font"}, {"--at", "a cell"}, {"--screen", "a number"}}},
    {{"--help"}, "", [] { printNote(QStringLiteral("show this text")); }, help, {}},
    {{"-h"}, "", nullptr, help, {}},
    {{"--version"}, "", [] { printNote(QStringLiteral("show the version")); }, version, {}},
};

int help(const CommandArguments& args) {
    if (!args.operands().isEmpty()) return usageError(QStringLiteral("--help takes nothing more"));
    std::puts("Usage: mosaikon-cli COMMAND ARGUMENTS, one of:");
    for (const Command& command : COMMANDS) {
        if (!command.notes) continue;
        const QString arguments = QString::fromLatin1(command.arguments);
        // Commands without arguments have an empty string here, and the join would leave a space
        // after them; trimmed takes it off.
        std::printf("  mosaikon-cli %s\n", qPrintable((command.words + QStringList{arguments}).join(u' ').trimmed()));
        command.notes();
    }
    std::puts("After --, every argument is a file, even one that starts with - or @.");
    std::puts("Exit status: 0 success, 1 bad or unreadable file or failed write, 2 bad usage.");
    return EXIT_OK;
}

// Finds the command whose words begin the arguments, parses the rest against that command's
// options and returns its exit status. When none fits, the complaint depends on whether the first
// word at least opens a two-word command.
int run(const QStringList& args) {
    if (args.isEmpty()) return usageError(QStringLiteral("no command given"));
    QStringList followers;  // the words that may follow a first word that is not a whole command
    for (const Command& command : COMMANDS) {
        // mid gives a shorter list when there are too few arguments, so "font" alone simply does
        // not equal "font get" and needs no length check.
        if (args.mid(0, command.words.size()) == command.words) {
            QString complaint;
            const std::optional<CommandArguments> parsed = CommandArguments::parse(
                args.mid(command.words.size()), command.options, command.words.join(u' '), complaint);
            return parsed ? command.run(*parsed) : usageError(complaint);
        }
        // For "font" or "font put" this gathers "get" and "set", and the complaint reads "font
        // takes get or set".
        if (command.words.size() > 1 && command.words[0] == args[0]) followers << command.words[1];
    }
    if (!followers.isEmpty())
        return usageError(QStringLiteral("%1 takes %2").arg(args[0], followers.join(QStringLiteral(" or "))));
    return usageError(QStringLiteral("unknown command '%1'").arg(args[0]));
}

}  // namespace
}  // namespace mosaikon

int main(int argc, char* argv[]) {
    QStringList args;
    // decodeName turns the system's file name bytes into a QString the way QFile turns them back,
    // so names with accents still open the right file. The program's own name at index 0 is
    // skipped.
    for (int i = 1; i < argc; ++i) args << QFile::decodeName(argv[i]);
    return mosaikon::run(args);
}
