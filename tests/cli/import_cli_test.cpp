// The real mosaikon-cli through its import command.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "import_helpers.h"
#include "zx_files.h"
#include "file_helpers.h"
#include "program_run.h"
#include "formats/gif_export.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

// Imports screens, tapes, snapshots and pictures by running the built program, then reads back the
// project it wrote. Dumps, tapes and snapshots are made from a random document, and the result
// must look like that document again. Pictures have no such original, so the result is compared
// with what the core's importBytes makes of the same bytes and options, which tests the path from
// the command line to the core and not the quality of the fit. Failing runs are checked for their
// exit status, their message and an output file left alone.
class ImportCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::mt19937 random{31};

    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs the real program with its output caught in files and, if given, `input` on standard input.
    Outcome run(const QStringList& args, const QString& input = "/dev/null") const {
        // Puts the subcommand in front, so callers pass only what follows import. A test that
        // needs another command has to call runProgram itself.
        return runProgram(MOSAIKON_CLI, QStringList{"import"} + args, dir.path(), input);
    }

    QString file(const QString& name, const QByteArray& bytes) const {
        EXPECT_TRUE(writeBytes(path(name), bytes));
        return path(name);
    }

    static Document written(const QString& name) {
        Document doc;
        doc.BORDER = 0x123456;  // no project holds it, so a failed read shows
        EXPECT_EQ(parseProject(fileBytes(name), doc), std::nullopt);
        return doc;
    }

    // What the core makes of the same input, in a new document.
    static Document expected(const QByteArray& bytes, ImportKind kind, const ImportOptions& options,
                             const Document& base = {}) {
        // Goes straight to the core with the options as a struct, bypassing the parsing of
        // arguments. The command line's result can then differ only if an option was lost or
        // misread on its way, or the document was put together differently.
        const ImportResult result = importBytes(bytes, kind, "in", base.SIMBOL, options);
        EXPECT_TRUE(result.screen) << result.message.toStdString();
        // The EXPECT above does not stop the function, so a failed import still gets here;
        // value_or puts an empty screen in place of the one that is not there.
        Document doc = withImportedScreen(base, result.screen.value_or(ImportedScreen{}));
        // Set last, so that the expected border is the starting one whatever the base or the
        // import gave.
        doc.BORDER = START_BORDER;
        return doc;
    }
};

TEST_F(ImportCliTest, ScreenDumpsFromFilesAndStandardInput) {
    const Document doc = randomDocument(random);
    const QString in = file("title.scr", screenDumpBytes(doc));
    // The same dump goes in once by name and once through standard input, where no extension can
    // tell its kind.
    for (const QStringList& args : {QStringList{in, path("out.zxt")}, QStringList{"-", path("out.zxt")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // Both rounds write the same name, so the first result must not be left to stand in for
        // the second.
        QFile::remove(path("out.zxt"));
        const Outcome result = run(args, args[0] == "-" ? in : QStringLiteral("/dev/null"));
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "768 cells: 768 exact, 0 approximated\n");
        EXPECT_EQ(result.err, "");
        const Document back = written(path("out.zxt"));
        EXPECT_TRUE(looksTheSame(doc, back));
        EXPECT_EQ(back.BORDER, START_BORDER);
        // With no --charset, the glyphs stay those of a new document.
        EXPECT_EQ(back.SIMBOL, Document().SIMBOL);
    }
}

TEST_F(ImportCliTest, PictureOptionsReachTheFit) {
    // 320 by 200 is a ratio of 1.6, while the screen's 256 by 192 is 1.33. Because the shapes
    // differ, cover, contain and stretch cannot all give the same picture, and a --fit that was
    // ignored can show.
    QImage picture(320, 200, QImage::Format_RGB32);
    // Red grows to the right and green downwards, with a fine pattern in blue, so the fit has both
    // smooth areas and detail to work on. At x = 160, for example, red is 160 * 255 / 320 = 127.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) picture.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 200, (x ^ y) & 0xFF));
    const QByteArray png = encoded(picture);
    const QString in = file("picture.png", png);
    struct Case {
        QStringList flags;
        ImportOptions options;
    };
    // The cases mix the two spellings, "--fit contain" and "--fit=stretch". The first gives no
    // flags and the last spells out none, all and cover; both expect default options, which pins
    // down the defaults.
    for (const Case& c :
         {Case{{}, {}}, Case{{"--glyphs", "blocks", "--fit", "contain"}, {GlyphSet::Blocks, FitMode::Contain}},
          Case{{"--glyphs=text", "--fit=stretch", "--dither=floyd-steinberg"},
               {GlyphSet::Text, FitMode::Stretch, Dither::FloydSteinberg}},
          Case{{"--dither", "pattern"}, {GlyphSet::All, FitMode::Cover, Dither::Pattern}},
          Case{{"--dither", "none", "--glyphs", "all", "--fit", "cover"}, {}}}) {
        SCOPED_TRACE(c.flags.join(' ').toStdString());
        const Outcome result = run(QStringList{in, path("out.zxt")} + c.flags);
        EXPECT_EQ(result.status, 0);
        // Only the start is fixed, as the rest of the line depends on the fit.
        EXPECT_TRUE(result.out.startsWith("Picture fitted into 768 cells: "))
            << result.out.constData();
        EXPECT_EQ(result.out.count('\n'), 1);
        // Compares the whole document, glyphs and border included.
        EXPECT_EQ(written(path("out.zxt")), expected(png, ImportKind::Picture, c.options));
    }
    // A pipe carries no name: the content tells it is a picture.
    EXPECT_EQ(run({"-", path("piped.zxt")}, in).status, 0);
    EXPECT_EQ(written(path("piped.zxt")), expected(png, ImportKind::Picture, {}));
}

// --own-glyphs alone takes every glyph the new project has free, all 112; a
// number after it, wherever the option stands, at most that many.
TEST_F(ImportCliTest, OwnGlyphsWithAndWithoutACount) {
    // Already the size of the screen, so no scaling comes between the picture and the glyphs made
    // for it.
    QImage picture(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, (y * 4) & 0xFF, (x * y) & 0xFF));
    const QByteArray png = encoded(picture);
    const QString in = file("picture.png", png);
    struct Case {
        QStringList args;
        int most;
    };
    // In the first case the word after the option is a file name, not a number, so it must be kept
    // as the input and not taken for the count.
    for (const Case& c : {Case{{"--own-glyphs", in, path("out.zxt")}, 112},
                          Case{{in, path("out.zxt"), "--own-glyphs"}, 112},
                          Case{{"--own-glyphs", "40", in, path("out.zxt")}, 40},
                          Case{{in, path("out.zxt"), "--own-glyphs=7"}, 7}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        ASSERT_EQ(result.status, 0) << result.err.constData();
        ImportOptions options;
        options.ownGlyphs = c.most;
        const Document back = written(path("out.zxt"));
        EXPECT_EQ(back, expected(png, ImportKind::Picture, options));
        // Counts from the written file how many glyphs differ from a new document's. Glyph g has
        // its eight rows at 8 * g, so glyph 5 is bytes 40 to 47; one changed row is enough to
        // count it.
        int redefined = 0;
        for (int g = 0; g < GLYPHS; ++g)
            redefined += !std::equal(back.SIMBOL.begin() + 8 * g, back.SIMBOL.begin() + 8 * g + 8,
                                     Document().SIMBOL.begin() + 8 * g);
        // At least one glyph must have changed, or an option without effect would pass; the count
        // is a ceiling, not a target.
        EXPECT_GT(redefined, 0);
        EXPECT_LE(redefined, c.most);
        // The number the program reports has to agree with the count taken from the file.
        EXPECT_EQ(result.out, QStringLiteral("Picture fitted into 768 cells, %1 characters redefined for it\n")
                                  .arg(redefined)
                                  .toUtf8());
    }
}

TEST_F(ImportCliTest, TapeBlocksAndSnapshotBorders) {
    const Document first = randomDocument(random), second = randomDocument(random);
    // A header and two screens. Without an option the first screen is imported, and --block 2
    // gives the second, so the header does not count as a block to choose.
    const QString tape = file(
        "game.tap",
        tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(first))},
                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(second))}}));
    EXPECT_EQ(run({tape, path("one.zxt")}).status, 0);
    EXPECT_TRUE(looksTheSame(first, written(path("one.zxt"))));
    EXPECT_EQ(run({"--block", "2", tape, path("two.zxt")}).status, 0);
    EXPECT_TRUE(looksTheSame(second, written(path("two.zxt"))));

    // The snapshot carries both screens, and the second is the one that has to come back. The last
    // argument is the border, here 1 for blue.
    const QString snapshot = file("game.z80", snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_Z80, SPECTRUM_128,
                                                           screenDumpBytes(first), screenDumpBytes(second), 0x08, 1));
    const Outcome result = run({snapshot, path("snap.zxt")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "768 cells: 768 exact, 0 approximated\n");
    const Document back = written(path("snap.zxt"));
    EXPECT_TRUE(looksTheSame(second, back));
    EXPECT_EQ(back.BORDER, BLUE_COLOR_NORMAL);
}

TEST_F(ImportCliTest, CharsetOfAProjectIsUsedAndKept) {
    Document project = randomDocument(random);
    // Random glyphs differ from a new document's, so the 768 exact cells below depend on --charset
    // being used.
    for (auto& row : project.SIMBOL) row = static_cast<std::uint8_t>(random());
    project.BORDER = RED_COLOR_NORMAL;
    const QString charset = file("font.zxt", projectBytes(project));
    const QString in = file("title.scr", screenDumpBytes(project));

    const Outcome result = run({in, path("out.zxt"), "--charset", charset});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "768 cells: 768 exact, 0 approximated\n");
    const Document back = written(path("out.zxt"));
    EXPECT_EQ(back.SIMBOL, project.SIMBOL);
    // Only the glyphs are taken from the charset project; its red border must not come along.
    EXPECT_EQ(back.BORDER, START_BORDER);
    EXPECT_TRUE(looksTheSame(project, back));
}

TEST_F(ImportCliTest, BadInputExitsOneAndWritesNothing) {
    // A valid project that stands at the output path before each run. A failed import has to leave
    // it byte for byte as it was, which is a stricter test than finding no file.
    const QByteArray before = projectBytes(Document());
    QByteArray corrupt = before;
    // Flips a single bit and leaves the stored checksum alone, so the two no longer agree.
    corrupt[1000] = static_cast<char>(corrupt[1000] ^ 1);
    const QString screen = file("title.scr", screenDumpBytes(Document()));
    struct Case {
        QStringList args;
        QString message;
    };
    // The input files are written while this list is built, before the first run. The cases fail
    // at different stages: opening the input, checking its length, decoding it, finding a screen
    // in it, recognising its kind, reading the charset and opening the output.
    for (const Case& c :
         {Case{{path("missing.scr"), path("out.zxt")}, path("missing.scr") + ": No such file or directory"},
          Case{{file("short.scr", QByteArray(7000, 0)), path("out.zxt")},
               path("short.scr") + ": The screen dump has 7000 bytes; a screen dump has 6912 (or 6144) bytes"},
          Case{{file("broken.png", "not a picture"), path("out.zxt")},
               path("broken.png") + ": The picture cannot be decoded"},
          Case{{file("blank.tap", tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()}})),
                path("out.zxt")},
               path("blank.tap") + ": The tape holds no 6912-byte block"},
          Case{{file("notes.txt", "words"), path("out.zxt")},
               path("notes.txt") + ": not a screen dump, tape, snapshot or picture"},
          Case{{screen, path("out.zxt"), "--charset", file("bad.zxt", corrupt)},
               path("bad.zxt") + ": " + "the file is damaged: its checksum does not match its contents"},
          Case{{screen, path("missing/out.zxt")}, path("missing/out.zxt") + ": No such file or directory"}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Written afresh for each case, so that one case's result does not depend on the one
        // before.
        ASSERT_TRUE(writeBytes(path("out.zxt"), before));
        const Outcome result = run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.startsWith(("mosaikon-cli: " + c.message).toLocal8Bit())) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1);
        EXPECT_EQ(fileBytes(path("out.zxt")), before);
    }
}

TEST_F(ImportCliTest, BadUsageExitsTwoWithOneLine) {
    const QString in = file("title.scr", screenDumpBytes(Document()));
    const QString out = path("out.zxt");
    // After the wrong numbers of names and the wrong extension come bad option values. 113 is one
    // more than the 112 glyphs a new project has free. The last two cases have valid parts that do
    // not go together: own glyphs with a dither pattern, and own glyphs with the text glyph set.
    for (const QStringList& args : {QStringList{}, QStringList{in}, QStringList{in, out, path("more.zxt")},
                                    QStringList{in, path("out.png")}, QStringList{in, out, "--glyphs", "runes"},
                                    QStringList{in, out, "--fit", "crop"}, QStringList{in, out, "--dither=ordered"},
                                    QStringList{in, out, "--block", "0"}, QStringList{in, out, "--block", "two"},
                                    QStringList{in, out, "--charset"}, QStringList{in, out, "--colour", "red"},
                                    QStringList{in, out, "--own-glyphs", "0"}, QStringList{in, out, "--own-glyphs=113"},
                                    QStringList{in, out, "--own-glyphs", "-5"}, QStringList{in, out, "--own-glyphs=many"},
                                    QStringList{"--own-glyphs", "--dither", "pattern", in, out},
                                    QStringList{"--own-glyphs", "9", "--glyphs", "text", in, out}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome result = run(args);
        // 2 stands for a wrong command line, while input that cannot be used gives 1.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.startsWith("mosaikon-cli: ")) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1);
        EXPECT_FALSE(QFileInfo::exists(out) || QFileInfo::exists(path("out.png")));
    }
}

// Cut, empty or unknown input: one line of our own on standard error, never a
// decoder's or libspectrum's, and the output left as it was.
TEST_F(ImportCliTest, DamagedEmptyAndUnknownInputGetOneLine) {
    const QByteArray before = projectBytes(Document());
    QImage picture(160, 120, QImage::Format_RGB32);
    // Random pixels hardly compress, so half of the encoded PNG or TIFF still ends in the middle
    // of the picture's data.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) picture.setPixel(x, y, static_cast<QRgb>(random()));
    const QByteArray bmp = encoded(picture, "BMP"), png = encoded(picture, "PNG"), tiff = encoded(picture, "TIFF");
    struct Case {
        QString in;
        QString message;
        QString input = "/dev/null";
    };
    // The extension decides for picture.z80: a sound BMP under that name is refused as a snapshot.
    // The zeros come through standard input without a name and match no known content.
    for (const Case& c :
         {Case{file("cut.bmp", bmp.first(6000)), path("cut.bmp") + ": The picture is cut short"},
          Case{file("cut.png", png.first(png.size() / 2)), path("cut.png") + ": The picture is cut short"},
          Case{file("cut.tif", tiff.first(tiff.size() / 2)), path("cut.tif") + ": The picture is cut short"},
          Case{file("empty.png", {}), path("empty.png") + ": The file is empty"},
          Case{"-", "-: The file is empty"},
          Case{"-", "-: not a screen dump, tape, snapshot or picture that can be imported",
               file("zeros", QByteArray(5000, '\0'))},
          Case{file("picture.z80", bmp), path("picture.z80") + ": The file cannot be read as a snapshot (Z80)"},
          // Found by fuzzing: libspectrum read past the end of the one and leaked on the other.
          Case{MOSAIKON_TEST_DATA "/damaged/sp-snapshot-overflow.sp",
               MOSAIKON_TEST_DATA "/damaged/sp-snapshot-overflow.sp: snapshots of this kind are not read"},
          Case{MOSAIKON_TEST_DATA "/damaged/csw-unknown-version.csw",
               MOSAIKON_TEST_DATA "/damaged/csw-unknown-version.csw: tapes of this kind are not read"},
          // libspectrum kept a screen page as short as it unpacked, and leaked on a block of one byte.
          Case{MOSAIKON_TEST_DATA "/damaged/z80-short-screen-page.z80",
               MOSAIKON_TEST_DATA "/damaged/z80-short-screen-page.z80: the snapshot's screen page is cut short"},
          Case{MOSAIKON_TEST_DATA "/damaged/z80-one-byte-body.z80",
               MOSAIKON_TEST_DATA "/damaged/z80-one-byte-body.z80: the snapshot's screen page is cut short"}}) {
        SCOPED_TRACE(c.in.toStdString());
        ASSERT_TRUE(writeBytes(path("out.zxt"), before));
        const Outcome result = run({c.in, path("out.zxt")}, c.input);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.startsWith(("mosaikon-cli: " + c.message).toLocal8Bit())) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.constData();
        // Image decoders and libspectrum can print messages of their own, so their names are
        // looked for on top of the count of lines.
        EXPECT_FALSE(result.err.contains("libspectrum") || result.err.contains("libpng") ||
                     result.err.contains("TIFF"))
            << result.err.constData();
        EXPECT_EQ(fileBytes(path("out.zxt")), before);
    }
}

TEST_F(ImportCliTest, ChecksumFailureIsAWarningLine) {
    const Document doc = randomDocument(random);
    QByteArray block = tapeBlock(0xFF, screenDumpBytes(doc));
    // Changed after tapeBlock has built the block, so the checksum still belongs to the old data.
    // Byte 5000 lies within the 6912 bytes of the screen.
    block[5000] = static_cast<char>(block[5000] ^ 0x01);
    const QString tape = file("bad.tap", tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, block}}));
    const Outcome result = run({tape, path("out.zxt")});
    EXPECT_EQ(result.status, 0);
    // The entire error output is compared, so nothing may follow the warning. The damaged block is
    // the second on the tape, after the header, yet the message calls it block 1.
    EXPECT_EQ(result.err, "mosaikon-cli: " + tape.toLocal8Bit() + ": warning: block 1 fails its checksum\n");
    EXPECT_EQ(result.out.count('\n'), 1);
    EXPECT_TRUE(QFileInfo::exists(path("out.zxt")));
}

TEST_F(ImportCliTest, SnapshotsWithoutAnExtensionOrName) {
    const Document doc = randomDocument(random);
    // The border argument is 2, which has to come back as red.
    const QByteArray sna =
        snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_48, screenDumpBytes(doc), {}, 0x00, 2);
    const QString named = file("GAME", sna);
    // Neither route offers an extension: the file is called just GAME, and standard input has no
    // name. The content alone must show that this is a snapshot.
    for (const QString& in : {named, QStringLiteral("-")}) {
        SCOPED_TRACE(in.toStdString());
        QFile::remove(path("out.zxt"));
        const Outcome result = run({in, path("out.zxt")}, in == "-" ? named : QStringLiteral("/dev/null"));
        EXPECT_EQ(result.status, 0) << result.err.constData();
        EXPECT_EQ(result.out, "768 cells: 768 exact, 0 approximated\n");
        const Document back = written(path("out.zxt"));
        EXPECT_TRUE(looksTheSame(doc, back));
        EXPECT_EQ(back.BORDER, RED_COLOR_NORMAL);
    }
}

TEST_F(ImportCliTest, BlockIsForTapesOnly) {
    const Document doc = randomDocument(random);
    const QString screen = file("title.scr", screenDumpBytes(doc));
    const QString snapshot =
        file("game.sna", snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_48, screenDumpBytes(doc), {}, 0, 1));
    // The pixels are never set, as the run has to be refused whatever the picture shows.
    const QString picture = file("p.png", encoded(QImage(8, 8, QImage::Format_RGB32)));
    // The last pair sends the screen dump through standard input. There the arguments do not
    // reveal the kind of input, so the program must look at the content before it can refuse the
    // option, and it still reports wrong usage.
    for (const auto& [in, input] : {std::pair{screen, QStringLiteral("/dev/null")}, std::pair{snapshot, QStringLiteral("/dev/null")},
                                    std::pair{picture, QStringLiteral("/dev/null")}, std::pair{QStringLiteral("-"), screen}}) {
        SCOPED_TRACE(in.toStdString());
        const Outcome result = run({"--block", "1", in, path("out.zxt")}, input);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "mosaikon-cli: --block chooses a block of a tape, and " + in.toLocal8Bit() +
                                  " is not a tape (see mosaikon-cli --help)\n");
        EXPECT_FALSE(QFileInfo::exists(path("out.zxt")));
    }
}

// A picture loads the one decoder it needs, never every image plugin with its
// libraries: the dynamic loader names each library it loads.
TEST_F(ImportCliTest, APictureLoadsOnlyItsOwnDecoder) {
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Case {
        const char* name;
        const char* format;
        QStringList plugins;  // the image plugins loaded; PNG and BMP are built into Qt
    };
    // Written by the project's own exporter into the place where the loop will look for it.
    ASSERT_TRUE(SAVESGIFFILE(path("red.gif"), Document()).ok);  // Qt writes no GIF
    // A null format marks the file that already exists. misnamed.tif holds a PNG and expects no
    // plugin, so the decoder has to be chosen by content and not by extension.
    for (const Case& c : {Case{"red.png", "PNG", {}}, Case{"red.bmp", "BMP", {}}, Case{"red.gif", nullptr, {"libqgif"}},
                          Case{"red.jpg", "JPEG", {"libqjpeg"}}, Case{"misnamed.tif", "PNG", {}}}) {
        SCOPED_TRACE(c.name);
        const QString in = c.format ? file(c.name, encoded(picture, c.format)) : path(c.name);
        // LD_DEBUG is set through env for this one process. The dynamic loader then writes its
        // report to standard error, so that stream is searched here and not compared as a whole.
        const Outcome result = runProgram("env", {"LD_DEBUG=files", MOSAIKON_CLI, "import", in, path("out.zxt")},
                                          dir.path());
        EXPECT_EQ(result.status, 0);
        QStringList loaded;
        for (const QByteArray& line : result.err.split('\n')) {
            // "/imageformats/" has 14 characters, so the text from at + 14 starts with the
            // library's name. Cut at the first dot, a path ending in /imageformats/libqgif.so
            // gives libqgif.
            const qsizetype at = line.indexOf("/imageformats/");
            if (at >= 0 && line.contains("file=")) {
                const QString plugin = QString::fromLatin1(line.mid(at + 14).split('.').value(0));
                // The loader can mention one library on several lines, so a name already listed is
                // skipped.
                if (!loaded.contains(plugin)) loaded << plugin;
            }
        }
        EXPECT_EQ(loaded, c.plugins);
    }
}

// The editor's own tapes set the border in their BASIC; it comes back.
TEST_F(ImportCliTest, OwnTapesKeepTheBorder) {
    Document doc = randomDocument(random);
    doc.BORDER = MAGNET_COLOR_NORMAL;
    const QString project = file("title.zxt", projectBytes(doc));
    for (const char* tape : {"title.tap", "title.tzx"}) {
        SCOPED_TRACE(tape);
        // Calls runProgram directly, since run would put import in front of export. ASSERT ends
        // the test here because the import below needs the tape.
        ASSERT_EQ(runProgram(MOSAIKON_CLI, {"export", project, path(tape)}, dir.path()).status, 0);
        // Both tapes are imported to the same name, so the .tap's result must not pass for the
        // .tzx's.
        QFile::remove(path("back.zxt"));
        EXPECT_EQ(run({path(tape), path("back.zxt")}).status, 0);
        const Document back = written(path("back.zxt"));
        EXPECT_TRUE(looksTheSame(doc, back));
        EXPECT_EQ(back.BORDER, MAGNET_COLOR_NORMAL);
    }
}

}  // namespace
}  // namespace mosaikon
