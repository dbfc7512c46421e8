/*
 * Runs the built command-line program and compares its exit status, its output and the files it
 * leaves with what the core library gives when called directly. A test writes its inputs into a
 * temporary folder with the library, starts the program on them, then reads the results back. The
 * statuses expected are 0 for success, 1 for an input that is refused or a file that cannot be
 * read or written, and 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

#include "formats/packed_screen.h"
#include "formats/zx0_tape.h"
#include "formats/picture_export.h"
#include "formats/program_source.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

class CliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs the real program with its output caught in files.
    Outcome run(const QStringList& args, const QString& input = "/dev/null") const {
        // With /dev/null as the default input, a command that reads standard input meets its end
        // at once instead of waiting for a terminal.
        return runProgram(MOSAIKON_CLI, args, dir.path(), input);
    }

    // Byte 8 * 5 + 3 = 43 is the fourth row of glyph 5. Changing it sets the sample apart from the
    // built-in glyphs, so an export that ignored the project's own glyphs would not match.
    static Document sampleDocument() {
        Document doc = variedCells(1, 13);
        doc.SIMBOL[8 * 5 + 3] = 0xA5;
        return doc;
    }
};

TEST_F(CliTest, ExportWritesWhatTheCoreWrites) {
    const Document doc = sampleDocument();
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), doc).ok);
    struct Case {
        const char* out;
        WriteResult (*write)(const QString&, const Document&);
    };
    // The last case has its extension in capitals and must still come out as PNG. No option gives
    // the format, so it follows from the output name alone.
    for (const Case& c : {Case{"out.scr", SAVESSCRFILE}, Case{"out.bmp", SAVESBMPFILE}, Case{"out.png", SAVESPNGFILE},
                          Case{"OUT.PNG", SAVESPNGFILE}}) {
        SCOPED_TRACE(c.out);
        const Outcome result = run({"export", path("in.zxt"), path(c.out)});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // The library's writer is called directly, so this name needs no extension. The file is
        // written anew for each case.
        ASSERT_TRUE(c.write(path("expected"), doc).ok);
        EXPECT_EQ(fileBytes(path(c.out)), fileBytes(path("expected")));
    }
}

// --zx0 packs the tables of the program sources; the screen dump packed is a format of its own,
// and the import reads it back.
TEST_F(CliTest, ExportPacksWithZx0) {
    const Document doc = sampleDocument();
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), doc).ok);
    ASSERT_TRUE(QDir(dir.path()).mkdir("expected"));
    struct Case {
        QStringList args;
        WriteResult (*write)(const QString&, const Document&);
    };
    // The option stands before the output name in one case and after it in two; both orders must
    // work. The .zx0 case needs no option, as that format is packed already.
    for (const Case& c : {Case{{"out.zx0"}, savePackedScreen}, Case{{"out.asm", "--zx0"}, savePackedAssembler},
                          Case{{"--zx0", "out.h"}, savePackedHeader}, Case{{"out.tap", "--zx0"}, saveZx0Tap}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = {"export", path("in.zxt")};
        for (const QString& arg : c.args) args << (arg.startsWith("--") ? arg : path(arg));
        const Outcome result = run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // Only the file name contains a dot, so the filter drops --zx0 wherever it stands.
        const QString out = c.args.filter(".").constFirst();  // the labels come from its name
        ASSERT_TRUE(c.write(path("expected/" + out), doc).ok);
        EXPECT_EQ(fileBytes(path(out)), fileBytes(path("expected/" + out)));
    }
    // Imported into a fresh project, whose glyphs are the built-in ones.
    const Document builtIn = variedCells(1, 13);
    ASSERT_TRUE(savePackedScreen(path("plain.zx0"), builtIn).ok);
    const Outcome back = run({"import", path("plain.zx0"), path("back.zxt")});
    EXPECT_EQ(back.status, 0) << back.err.constData();
    Document imported;
    // parseProject returns a value when it refuses a file, so false here means the project was
    // accepted.
    ASSERT_FALSE(parseProject(fileBytes(path("back.zxt")), imported));
    EXPECT_EQ(screenDumpBytes(imported), screenDumpBytes(builtIn));

    const Outcome refused = run({"export", path("in.zxt"), path("out.png"), "--zx0"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.toStdString(),
              ("mosaikon-cli: --zx0 packs the tables of .asm or .h files and makes a .tap unpack itself, not " +
               path("out.png") + " (see mosaikon-cli --help)\n")
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(path("out.png")));
    const Outcome both = run({"export", path("in.zxt"), path("both.tap"), "--zx0", "--basic"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err, "mosaikon-cli: --basic and --zx0 are two kinds of tape, give one (see mosaikon-cli --help)\n");
    EXPECT_FALSE(QFileInfo::exists(path("both.tap")));
}

TEST_F(CliTest, CheckTellsAValidFile) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), sampleDocument()).ok);
    const Outcome result = run({"check", path("in.zxt")});
    EXPECT_EQ(result.status, 0);
    // Every glyph stands on the sample's screen.
    EXPECT_EQ(result.out, (path("in.zxt") + ": valid project file\nCharacters: 112 of 112 in use\n").toLocal8Bit());
    EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, BadOrUnreadableInputExitsOneAndWritesNothing) {
    QByteArray corrupt = projectBytes(sampleDocument());
    // Flipping one bit keeps the length right, so it is the checksum that must find the damage.
    corrupt[1000] = corrupt[1000] ^ 1;
    QFile file(path("bad.zxt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(corrupt) == corrupt.size());
    file.close();
    struct Case {
        QStringList args;
        QString message;
    };
    const QString damaged = "the file is damaged: its checksum does not match its contents";
    for (const Case& c : {Case{{"check", path("bad.zxt")}, damaged},
                          Case{{"export", path("bad.zxt"), path("out.png")}, damaged},
                          Case{{"check", path("missing.zxt")}, "No such file or directory"},
                          Case{{"export", path("missing.zxt"), path("out.scr")}, "No such file or directory"}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        // args[1] is the input in all four cases, and the message must name that file, not the
        // output.
        EXPECT_EQ(result.err, ("mosaikon-cli: " + c.args[1] + ": " + c.message + "\n").toLocal8Bit());
        EXPECT_FALSE(QFileInfo::exists(path("out.png")) || QFileInfo::exists(path("out.scr")));
    }
}

TEST_F(CliTest, FailedWriteExitsOneWithTheReason) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), Document()).ok);
    // The folder of the output does not exist, and export must report that instead of creating it.
    const Outcome result = run({"export", path("in.zxt"), path("missing/out.scr")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, ("mosaikon-cli: " + path("missing/out.scr") + ": No such file or directory\n").toLocal8Bit());
}

TEST_F(CliTest, BadUsageExitsTwoWithOneLine) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), Document()).ok);
    // In turn: no command, convert without its options, check with no file and with two, export
    // with no output, with an unknown extension and with none.
    for (const QStringList& args : {QStringList{}, QStringList{"convert", path("in.zxt")}, QStringList{"check"},
                                    QStringList{"check", path("in.zxt"), path("more.zxt")},
                                    QStringList{"export", path("in.zxt")},
                                    QStringList{"export", path("in.zxt"), path("out.jpg")},
                                    QStringList{"export", path("in.zxt"), path("out")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.startsWith("mosaikon-cli: ")) << result.err.constData();
        // One newline means a single line of complaint, not the whole help text.
        EXPECT_EQ(result.err.count('\n'), 1);
        EXPECT_FALSE(QFileInfo::exists(path("out.jpg")) || QFileInfo::exists(path("out")));
    }
}

TEST_F(CliTest, HelpShowsUsage) {
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.contains("mosaikon-cli export IN.zxt OUT"));
    EXPECT_EQ(result.err, "");
}

// Only the editor refuses pipes; the command-line tool reads them, and "-" is standard input.
TEST_F(CliTest, ReadsStandardInputAndNamedPipes) {
    const Document doc = sampleDocument();
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), doc).ok);
    // The out.scr written here is also the input of the last step of this test, so the order
    // matters.
    Outcome result = run({"export", "-", path("out.scr")}, path("in.zxt"));
    EXPECT_EQ(result.status, 0) << result.err.constData();
    EXPECT_EQ(fileBytes(path("out.scr")), screenDumpBytes(doc));
    EXPECT_EQ(run({"check", "-"}, path("in.zxt")).out, "-: valid project file\nCharacters: 112 of 112 in use\n");

    const QString fifo = path("pipe.zxt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a named pipe for writing waits until a reader opens it, so this must happen in
    // another thread while the program runs. The thread uses doc and fifo by reference and is
    // joined before either goes away.
    std::thread writer([&] {
        QFile pipe(fifo);
        if (pipe.open(QIODevice::WriteOnly)) pipe.write(projectBytes(doc));
    });
    result = run({"check", fifo});
    writer.join();
    EXPECT_EQ(result.status, 0) << result.err.constData();

    // A screen dump is readable but of the wrong kind, so this counts as bad input with status 1,
    // not as bad usage with status 2.
    result = run({"check", "-"}, path("out.scr"));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith("mosaikon-cli: -: not a Mosaikon project (it starts with the bytes "))
        << result.err.constData();
}

}  // namespace
}  // namespace mosaikon
