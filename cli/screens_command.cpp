/*
 * Lists, joins and splits projects of several screens, and holds the --screen checks that other
 * commands share. Each command reads all its input into memory before it writes, and readScreens
 * prints its own complaint. Split is the one with something to undo: it may make a folder, which
 * it takes away again when writing fails.
 */
#include "screens_command.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>
#include <memory>
#include <vector>

#include "command_output.h"
#include "input_file.h"
#include "formats/loader_tape.h"
#include "formats/screens_file.h"
#include "output_folder.h"
#include "usage_text.h"

namespace mosaikon {

void printScreensListNotes() {
    printNote(QStringLiteral("a line for each screen of IN.zxt: number, delay in 1/50 s, border 0-7, name; tab-separated"));
}

void printScreensJoinNotes() {
    printNote(QStringLiteral("the screens of A.zxt, B.zxt ... in order as one project OUT.zxt"));
}

void printScreensSplitNotes() {
    printNote(QStringLiteral("each screen of IN.zxt as a project of its own: DIR/01.zxt, DIR/02.zxt ..."));
}

std::optional<int> screenOption(const CommandArguments& args) {
    const std::optional<QString> value = args.value(QStringLiteral("--screen"));
    // No option means the first screen, so callers need no default of their own.
    if (!value) return 1;
    bool number = false;
    const int screen = value->toInt(&number);
    if (!number || screen < 1 || screen > MAX_SCREENS) {
        // Printed here; the empty result tells the caller to return the bad usage status without a
        // second message.
        usageError(QStringLiteral("--screen takes a number from 1 to %1").arg(MAX_SCREENS));
        return std::nullopt;
    }
    return screen;
}

bool hasScreen(const QString& name, int count, int number) {
    // Tests the upper bound only, because screenOption has already refused numbers below 1.
    if (number <= count) return true;
    fileError(name, QStringLiteral("there is no screen %1: the project holds %2").arg(number).arg(count));
    return false;
}

int runScreensList(const CommandArguments& arguments) {
    const QStringList& args = arguments.operands();
    if (args.size() != 1) return usageError(QStringLiteral("screens list takes one file"));
    const std::optional<Screens> screens = readScreens(args[0]);
    if (!screens) return EXIT_BAD_FILE;
    for (std::size_t i = 0; i < screens->size(); ++i) {
        const Screen& screen = (*screens)[i];
        // The name stands last, so a tab inside it cannot shift the columns before it.
        std::printf("%zu\t%d\t%d\t%s\n", i + 1, screen.delay, borderIndex(screen.document.BORDER),
                    screen.name.toUtf8().constData());
    }
    return EXIT_OK;
}

int runScreensJoin(const CommandArguments& arguments) {
    const QStringList& args = arguments.operands();
    if (args.size() < 2) return usageError(QStringLiteral("screens join takes input files and an output file"));
    Screens joined;
    // All arguments but the last are inputs. Nothing is written until each has been read, so one
    // bad file ends the command with OUT untouched.
    for (const QString& in : args.first(args.size() - 1)) {
        const std::optional<Screens> screens = readScreens(in);
        if (!screens) return EXIT_BAD_FILE;
        joined.insert(joined.end(), screens->begin(), screens->end());
    }
    // Counted after joining, since each input may be within the limit while their sum is not.
    if (joined.size() > MAX_SCREENS)
        return fileError(args.last(), QStringLiteral("%1 screens, more than a project holds (%2)")
                                          .arg(joined.size()).arg(MAX_SCREENS));
    const WriteResult result = SAVESFILE(args.last(), joined);
    return result.ok ? EXIT_OK : fileError(args.last(), result.reason);
}

namespace {

// Each screen as DIR/01.zxt, DIR/02.zxt ...; every file is written in full before
// any of them replaces a file of its name, so a failure leaves the folder as it was.
// The complaint when one cannot be written.
std::optional<QString> writeEachScreen(const QDir& dir, const Screens& screens) {
    // At least two digits, and more when the count needs them, so names sort in screen order: 9
    // screens start at 01.zxt, a count of three digits at 001.zxt.
    const int digits = std::max(2, static_cast<int>(QString::number(screens.size()).size()));
    std::vector<std::unique_ptr<QSaveFile>> files;  // each uncommitted file goes with its object
    for (std::size_t i = 0; i < screens.size(); ++i) {
        QSaveFile& file = *files.emplace_back(
            std::make_unique<QSaveFile>(dir.filePath(QStringLiteral("%1.zxt").arg(i + 1, digits, 10, QChar(u'0')))));
        // A list of one screen, so each file is a complete project by itself.
        const QByteArray bytes = projectBytes({screens[i]});
        // flush pushes buffered bytes out now, so that a full disk shows up here, before the first
        // commit replaces a file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return file.fileName() + QStringLiteral(": ") + file.errorString();
    }
    // commit renames the finished temporary file to its real name; a QSaveFile destroyed without
    // it discards what it wrote.
    for (const std::unique_ptr<QSaveFile>& file : files)
        if (!file->commit()) return file->fileName() + QStringLiteral(": ") + file->errorString();
    return std::nullopt;
}

}  // namespace

int runScreensSplit(const CommandArguments& arguments) {
    const QStringList& args = arguments.operands();
    if (args.size() != 2) return usageError(QStringLiteral("screens split takes an input file and a folder"));
    const std::optional<Screens> screens = readScreens(args[0]);
    if (!screens) return EXIT_BAD_FILE;
    OutputFolder folder;
    QString complaint;
    if (!folder.make(args[1], complaint)) {
        printError(complaint);
        return EXIT_BAD_FILE;
    }
    if (const std::optional<QString> failed = writeEachScreen(QDir(args[1]), *screens)) {
        // Works only once writeEachScreen has returned: its uncommitted temporary files are gone
        // by then, and removeMade takes away empty folders only.
        folder.removeMade();
        printError(*failed);
        return EXIT_BAD_FILE;
    }
    return EXIT_OK;
}

}  // namespace mosaikon
