// Reading fonts of big letters: every font the system has, the layout each header
// asks for, characters by code, and damaged fonts refused with their reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/figfont.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"

namespace mosaikon {
namespace {

// A font two rows high: `header` as its first line, one comment, then each printable
// ASCII character as its letter over a hardblank, and `tagged` after the German ones.
QByteArray smallFont(const QByteArray& header = "flf2a$ 2 1 4 0 1 0 64 0", const QByteArray& tagged = "") {
    QByteArray font = header + "\na comment\n";
    for (char c = 32; c < 127; ++c) font += QByteArray(1, c == '@' ? '#' : c) + "@\n$@@\n";
    if (!tagged.isEmpty()) font += QByteArray("G@\n$@@\n").repeated(7) + tagged;
    return font;
}

TEST(FigFont, ReadsEveryInstalledFont) {
    const QStringList fonts = installedFigFonts();
    for (const QString& name : fonts) {
        const FigFontResult read = readFigFontFile(name);
        EXPECT_TRUE(read.font) << read.reason.toStdString();
    }
    // Those left out are the compressed ones, which are refused plainly.
    for (const QString& folder : figFontFolders())
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.flf", "*.tlf"}, QDir::Files)) {
            if (fonts.contains(file.filePath())) continue;
            EXPECT_EQ(readFigFontFile(file.filePath()).reason.toStdString(),
                      (file.filePath() + ": the font is compressed (a zip archive): unpack it first").toStdString());
        }
    // Debian's font packages hold these, among others.
    for (const char* name : {"standard", "future"}) {
        const std::optional<QString> found = findFigFont(QString::fromLatin1(name));
        ASSERT_TRUE(found) << name;
        EXPECT_TRUE(fonts.contains(*found)) << found->toStdString();
    }
}

TEST(FigFont, TakesTheLayoutTheHeaderGives) {
    struct Case {
        QByteArray numbers;  // old layout, comment lines, and perhaps direction and full layout
        FigLayoutMode layout;
        int rules;
    };
    for (const Case& c : {Case{"-1 1", FigLayoutMode::FullWidth, 0}, Case{"0 1", FigLayoutMode::Fitting, 0},
                          Case{"15 1", FigLayoutMode::Smushing, 15}, Case{"15 1 0 64", FigLayoutMode::Fitting, 0},
                          Case{"0 1 0 128", FigLayoutMode::Smushing, 0},
                          Case{"24 1 0 24463", FigLayoutMode::Smushing, 15},
                          Case{"-1 1 0 0", FigLayoutMode::FullWidth, 0}}) {
        SCOPED_TRACE(c.numbers.toStdString());
        const FigFontResult read = readFigFont(smallFont("flf2a$ 2 1 4 " + c.numbers));
        ASSERT_TRUE(read.font) << read.reason.toStdString();
        EXPECT_EQ(read.font->layout, c.layout);
        EXPECT_EQ(read.font->rules, c.rules);
    }
}

TEST(FigFont, FindsCharactersByTheirCodes) {
    // Codes in decimal, octal and hexadecimal, a negative one, and code 0 for those missing.
    const QByteArray tagged = "0x263A  WHITE SMILING FACE\n:)@\n$$@@\n0101 octal A\nOct@\n$$$@@\n"
                              "-5\nneg@\n$$$@@\n0\n?@\n$@@\n";
    const FigFontResult read = readFigFont(smallFont("flf2a$ 2 1 4 -1 1", tagged));
    ASSERT_TRUE(read.font) << read.reason.toStdString();
    const FigFont& font = *read.font;
    EXPECT_EQ(font.character(0x263A)->rows[0], U":)");
    EXPECT_EQ(font.character('A')->rows[0], U"Oct");  // the later of two with one code
    EXPECT_EQ(font.character(-5)->rows[0], U"neg");
    EXPECT_EQ(font.character(0x1F600)->rows[0], U"?");
    // Full width: the characters side by side, hardblanks shown as spaces.
    EXPECT_EQ(figureRows(font, U"B\u263A\u00E9"), (std::vector<std::u32string>{U"B:)?", U"    "}));
}

TEST(FigFont, ReadsTheUtf8Form) {
    QByteArray font = "tlf2a\xE2\x80\xA2 1 1 4 -1 0\n";
    for (char c = 32; c < 127; ++c) font += c == 'Q' ? QByteArray("\xE2\x96\x9B\xE2\x80\xA2@@\n") : "x@@\n";
    const FigFontResult read = readFigFont(font);
    ASSERT_TRUE(read.font) << read.reason.toStdString();
    EXPECT_EQ(read.font->hardblank, U'\u2022');
    EXPECT_EQ(read.font->character('Q')->rows[0], U"\u259B\u2022");
    // The quadrant is the ZX block graphic, the hardblank a space.
    EXPECT_EQ(textFigure(*read.font, QStringLiteral("Q")).codes, (std::vector<std::uint8_t>{139, 32}));
}

TEST(FigFont, RefusesDamagedFontsWithTheReason) {
    QByteArray cutShort = smallFont();
    cutShort.chop(4);  // the last row of '~'
    QByteArray uneven = smallFont();
    uneven.replace("A@\n$@@", "A@\n$$@@");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"another file", "<html>", "this is not a FIGfont or TOIlet font"},
        {"zip", QByteArray("PK\x03\x04", 4) + smallFont(), "the font is compressed (a zip archive): unpack it first"},
        {"no hardblank", "flf2a", "the font's first line is too short for its signature and settings"},
        {"four numbers", smallFont("flf2a$ 2 1 4 0"), "the font's first line lacks the numbers of its settings"},
        {"a word", smallFont("flf2a$ 2 1 four 0 1"), "the font's first line lacks the numbers of its settings"},
        {"no height", smallFont("flf2a$ 0 1 4 0 1"), "the font's height 0 is not one of 1 to 256"},
        {"too high", smallFont("flf2a$ 100000 1 4 0 1"), "the font's height 100000 is not one of 1 to 256"},
        {"negative comments", smallFont("flf2a$ 2 1 4 0 -3"), "the font's count of comment lines is negative"},
        {"long comments", smallFont("flf2a$ 2 1 4 0 500"), "the font ends inside its comments"},
        {"cut short", cutShort, "the font ends inside the character '~' (code 126)"},
        {"before a letter", smallFont().left(smallFont().indexOf("a@\n")),
         "the font ends before the character 'a' (code 97)"},
        {"uneven rows", uneven, "the rows of the character 'A' (code 65) are not all of one width"},
        {"German cut", smallFont() + "A@\n", "the font ends inside the character code 196"},
        {"bad code", smallFont("flf2a$ 2 1 4 0 1", "U+263A\nx@\n$@@\n"), "line 207 should give a character's code"},
        {"code -1", smallFont("flf2a$ 2 1 4 0 1", "-1\nx@\n$@@\n"),
         "line 207 gives the code -1, which no character may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FigFontResult read = readFigFont(c.bytes);
        EXPECT_FALSE(read.font);
        EXPECT_EQ(read.reason.toStdString(), c.reason.toStdString());
    }
    // From a file, the reason names it, on one line.
    QTemporaryDir dir;
    const QString name = dir.filePath("cut.flf");
    ASSERT_TRUE(writeBytes(name, cutShort));
    EXPECT_EQ(readFigFontFile(name).reason.toStdString(),
              (name + ": the font ends inside the character '~' (code 126)").toStdString());
    EXPECT_EQ(readFigFontFile(dir.filePath("none.flf")).reason.toStdString(),
              (dir.filePath("none.flf") + ": No such file or directory").toStdString());
}

}  // namespace
}  // namespace mosaikon
