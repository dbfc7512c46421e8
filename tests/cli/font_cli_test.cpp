// The real mosaikon-cli through its font commands and import's --charset.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include "file_helpers.h"
#include "formats/font_file.h"
#include "import_helpers.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screens_file.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

// Starts the built program as a separate process and judges it from outside, by its exit status,
// its output streams and the file it leaves. The fixture's helpers put input files into a
// temporary folder that belongs to one test, and read results back with the project's own parser.
// Expected glyphs and documents are mostly built in the test from the same data the input was made
// from. The members depend on their order, since the starting project is drawn from the generator
// declared before it.
class FontCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The fixed seed gives the same data on each run, so a failure can be repeated.
    std::mt19937 random{23};
    // Draws from random, so it must stay declared after it. The glyph rows are overwritten with
    // random bytes and the border is set to red, which makes a command that loses either of them
    // show up in a comparison.
    Document project = [this] {
        Document doc = randomDocument(random);
        for (auto& row : doc.SIMBOL) row = static_cast<std::uint8_t>(random());
        doc.BORDER = RED_COLOR_NORMAL;
        return doc;
    }();

    QString path(const QString& name) const { return dir.filePath(name); }

    // With no input named, the program meets the end of standard input at once instead of waiting
    // for someone to type.
    Outcome run(const QStringList& args, const QString& input = "/dev/null") const {
        return runProgram(MOSAIKON_CLI, args, dir.path(), input);
    }

    // Returns the full path, so a call can stand inside an argument list. It uses EXPECT because
    // gtest's ASSERT macros do not compile in a function that returns a value.
    QString file(const QString& name, const QByteArray& bytes) const {
        EXPECT_TRUE(writeBytes(path(name), bytes));
        return path(name);
    }

    // Moves the shared generator on, so an added call changes the data drawn after it in the same
    // test.
    QByteArray randomBytes(int size) {
        QByteArray bytes(size, 0);
        for (char& b : bytes) b = static_cast<char>(random());
        return bytes;
    }

    // Takes a full path, not a bare name. parseProject gives std::nullopt on success; after a
    // failure the test is marked as failed but carries on with whatever doc holds.
    static Document written(const QString& name) {
        Document doc;
        EXPECT_EQ(parseProject(fileBytes(name), doc), std::nullopt);
        return doc;
    }
};

TEST_F(FontCliTest, GetWritesTheProjectsGlyphs) {
    const QString in = file("in.zxt", projectBytes(project));
    struct Case {
        QString input, out;
        FontLayout layout;
    };
    // The output's extension picks the layout: .ch8, in capitals too, gets the ZX font and .bin
    // the whole set. The last case reads the project from standard input.
    for (const Case& c : {Case{in, "font.ch8", FontLayout::ZxFont}, Case{in, "set.bin", FontLayout::WholeSet},
                          Case{"-", "piped.CH8", FontLayout::ZxFont}}) {
        SCOPED_TRACE(c.out.toStdString());
        const Outcome result = run({"font", "get", c.input, path(c.out)}, in);
        EXPECT_EQ(result.status, 0) << result.err.constData();
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(fileBytes(path(c.out)), fontBytes(project.SIMBOL, c.layout));
    }
}

TEST_F(FontCliTest, SetTakesEveryKindOfFontAndKeepsTheRest) {
    const QString in = file("in.zxt", projectBytes(project));
    const QByteArray zxFont = randomBytes(ZX_FONT_SIZE), other = randomBytes(ZX_FONT_SIZE);
    const QByteArray wholeSet = randomBytes(SIZE_SYMBOL);
    // Apart from its glyphs this is a new document, so a command that copied more than the glyphs
    // from it would fail the comparison with project.
    Document source;
    std::ranges::copy(randomBytes(SIZE_SYMBOL), source.SIMBOL.begin());
    const QByteArray tape = tapeFile(LIBSPECTRUM_ID_TAPE_TZX, {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, zxFont)},
                                                               {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, other)}});
    // Lays the font over the front of the project's glyphs. A ZX font is shorter than the set, so
    // the glyphs behind it stay the project's own.
    const auto withFont = [this](const QByteArray& font) {
        Charset glyphs = project.SIMBOL;
        std::ranges::copy(font, glyphs.begin());
        return glyphs;
    };
    struct Case {
        QString font;
        QStringList options;
        Charset expected;
    };
    const QString tapeName = file("fonts.tzx", tape);
    // raw.bin and set.bin share an extension but expect different results, so the name alone
    // cannot decide the layout. The tape gives its first font without an option and its second
    // with --block 2.
    const Case cases[] = {
        {file("font.ch8", zxFont), {}, withFont(zxFont)},
        {file("raw.bin", zxFont), {}, withFont(zxFont)},
        {file("set.bin", wholeSet), {}, withFont(wholeSet)},
        {file("other.zxt", projectBytes(source)), {}, source.SIMBOL},
        {tapeName, {}, withFont(zxFont)},
        {tapeName, {"--block", "2"}, withFont(other)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.font + " " + c.options.join(' ')).toStdString());
        // Without this, a run that wrote nothing could pass on the file of the case before it.
        QFile::remove(path("out.zxt"));
        const Outcome result = run(QStringList{"font", "set", in, c.font, path("out.zxt")} + c.options);
        EXPECT_EQ(result.status, 0) << result.err.constData();
        // The whole document is compared, with the glyphs as the one permitted difference from the
        // project.
        Document expected = project;
        expected.SIMBOL = c.expected;
        EXPECT_EQ(written(path("out.zxt")), expected);
    }
    // The option may come first, and the project may come through standard input.
    EXPECT_EQ(run({"font", "set", "--block", "2", "-", tapeName, path("piped.zxt")}, in).status, 0);
    EXPECT_EQ(written(path("piped.zxt")).SIMBOL, withFont(other));
}

// Glyphs from a tape whose first eight bytes spell a project's signature: what
// font get writes from them, font set takes again.
TEST_F(FontCliTest, AFontTakenFromATapeReadsBackOnceSaved) {
    const QString in = file("in.zxt", projectBytes(project));
    const QString tape = MOSAIKON_TEST_DATA "/damaged/font-spelling-a-project-signature.tap";
    for (const QString& saved : {QStringLiteral("font.ch8"), QStringLiteral("set.bin")}) {
        SCOPED_TRACE(saved.toStdString());
        // ASSERT, because the steps below read the file this one writes.
        ASSERT_EQ(run({"font", "set", in, tape, path("taken.zxt")}).status, 0);
        ASSERT_EQ(run({"font", "get", path("taken.zxt"), path(saved)}).status, 0);
        const Outcome again = run({"font", "set", in, path(saved), path("again.zxt")});
        EXPECT_EQ(again.status, 0) << again.err.constData();
        // The .ch8 holds just the front glyphs, so here the rest has to come from in.zxt both
        // times.
        EXPECT_EQ(written(path("again.zxt")).SIMBOL, written(path("taken.zxt")).SIMBOL);
        const Outcome imported = run({"import", file("in.scr", screenDumpBytes(project)), path("imported.zxt"),
                                      "--charset", path(saved)});
        EXPECT_EQ(imported.status, 0) << imported.err.constData();
    }
}

TEST_F(FontCliTest, BadInputExitsOneAndWritesNothing) {
    const QString in = file("in.zxt", projectBytes(project));
    const QString font = file("font.ch8", randomBytes(ZX_FONT_SIZE));
    QByteArray corrupt = projectBytes(project);
    // One flipped bit is enough to make the stored checksum disagree with the contents.
    corrupt[1000] = static_cast<char>(corrupt[1000] ^ 1);
    const QString bad = file("bad.zxt", corrupt);
    // One byte short of a ZX font, which has 96 glyphs of eight bytes, 768 in all.
    const QString shortFont = file("short.ch8", randomBytes(767));
    const QString damaged = "the file is damaged: its checksum does not match its contents";
    // Which screen's glyphs is not for these commands to guess.
    const QString screens = file("screens.zxt", projectBytes({Screen{.document = project}, Screen{.document = project}}));
    const QString severalScreens = "a project of several screens, where a project of one screen is needed";
    struct Case {
        QStringList args;
        QString out, message;
    };
    // The same bad file is tried in different roles, as the project and as the font, and the
    // message has to name the file at fault. The screen dump in the last case has a valid length,
    // leaving the font as the reason to fail.
    for (const Case& c :
         {Case{{"font", "set", in, shortFont, path("out.zxt")}, path("out.zxt"), shortFont + ": Not a font: "},
          Case{{"font", "set", in, path("missing.ch8"), path("out.zxt")}, path("out.zxt"),
               path("missing.ch8") + ": No such file or directory"},
          Case{{"font", "set", in, bad, path("out.zxt")}, path("out.zxt"), bad + ": " + damaged},
          Case{{"font", "set", bad, font, path("out.zxt")}, path("out.zxt"), bad + ": " + damaged},
          Case{{"font", "set", in, font, path("missing/out.zxt")}, path("missing/out.zxt"),
               path("missing/out.zxt") + ": No such file or directory"},
          Case{{"font", "get", bad, path("out.ch8")}, path("out.ch8"), bad + ": " + damaged},
          Case{{"font", "get", font, path("out.bin")}, path("out.bin"), font + ": not a Mosaikon project"},
          Case{{"font", "get", screens, path("out.bin")}, path("out.bin"), screens + ": " + severalScreens},
          Case{{"font", "set", in, screens, path("out.zxt")}, path("out.zxt"), screens + ": " + severalScreens},
          Case{{"transform", screens, path("out.zxt"), "--flip", "h"}, path("out.zxt"), screens + ": " + severalScreens},
          Case{{"import", file("in.scr", QByteArray(6912, 0)), path("out.zxt"), "--charset", shortFont},
               path("out.zxt"), shortFont + ": Not a font: "}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.status, 1);
        // Only the start is compared, since a message such as "Not a font: " goes on with details.
        EXPECT_TRUE(result.err.startsWith(("mosaikon-cli: " + c.message).toLocal8Bit())) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1);
        EXPECT_FALSE(QFileInfo::exists(c.out));
    }
}

TEST_F(FontCliTest, BadUsageExitsTwo) {
    const QString in = file("in.zxt", projectBytes(project));
    const QString font = file("font.ch8", randomBytes(ZX_FONT_SIZE));
    // Covers a missing or unknown subcommand, too few names, an extension that does not suit the
    // command, and a block number that is zero or absent.
    for (const QStringList& args :
         {QStringList{"font"}, QStringList{"font", "put", in, path("out.ch8")}, QStringList{"font", "get", in},
          QStringList{"font", "get", in, path("out.fnt")}, QStringList{"font", "set", in, font},
          QStringList{"font", "set", in, font, path("out.ch8")},
          QStringList{"font", "set", in, font, path("out.zxt"), "--block", "0"},
          QStringList{"font", "set", in, font, path("out.zxt"), "--block"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.startsWith("mosaikon-cli: ")) << result.err.constData();
        EXPECT_FALSE(QFileInfo::exists(path("out.ch8")) || QFileInfo::exists(path("out.fnt")) ||
                     QFileInfo::exists(path("out.zxt")));
    }
    EXPECT_TRUE(run({"--help"}).out.contains("mosaikon-cli font set IN.zxt FONT OUT.zxt"));
}

TEST_F(FontCliTest, ImportRecognisesAScreenDrawnWithAFontFile) {
    Document drawn = randomDocument(random);
    // A ZX font supplies only the first 96 glyphs, so other codes are folded into that range: code
    // 200 becomes 200 - 2 * 96 = 8.
    for (auto& code : drawn.SIMBOL_NEW) code = static_cast<std::uint8_t>(code % 96);  // the font's glyphs
    const QByteArray font = randomBytes(ZX_FONT_SIZE);
    std::ranges::copy(font, drawn.SIMBOL.begin());
    const QString in = file("title.scr", screenDumpBytes(drawn));

    const Outcome result = run({"import", in, path("out.zxt"), "--charset", file("font.ch8", font)});
    EXPECT_EQ(result.status, 0) << result.err.constData();
    EXPECT_EQ(result.out, "768 cells: 768 exact, 0 approximated\n");
    const Document back = written(path("out.zxt"));
    // Compares the whole set, so the glyphs behind the font's 96 must match too.
    EXPECT_EQ(back.SIMBOL, drawn.SIMBOL);
    EXPECT_TRUE(looksTheSame(drawn, back));
}

}  // namespace
}  // namespace mosaikon
