#include "formats/screen_recognition.h"

#include <gtest/gtest.h>

#include "import_helpers.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

// A bitmap that neither a glyph of the built-in set nor its complement has.
constexpr std::array<std::uint8_t, 8> CROSS = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

void setGlyph(Document& doc, int glyph, const std::array<std::uint8_t, 8>& rows) {
    std::copy(rows.begin(), rows.end(), doc.SIMBOL.begin() + 8 * glyph);
}

ImportedScreen imported(const QByteArray& dump, const Charset& charset, GlyphSet glyphs = GlyphSet::All) {
    const ImportResult result = importBytes(dump, ImportKind::Screen, "screen.scr", charset, {glyphs});
    EXPECT_TRUE(result.screen) << result.message.toStdString();
    return result.screen.value_or(ImportedScreen{});
}

TEST(ScreenRecognition, ExportedDocumentsComeBackLookingTheSame) {
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        const Document doc = randomDocument(random);
        const QByteArray dump = screenDumpBytes(doc);
        const ImportedScreen screen = imported(dump, doc.SIMBOL);
        EXPECT_EQ(screen.exact, SIZE_MONITOR);
        EXPECT_EQ(screen.approximated, 0);
        const Document back = withImportedScreen(doc, screen);
        EXPECT_TRUE(looksTheSame(doc, back));
        EXPECT_EQ(screenDumpBytes(back), dump);  // the lowest of equal glyphs draws the same bytes
    }
}

// Another tool's screen: some cells printed inverted, some in glyphs this set lacks.
TEST(ScreenRecognition, InvertedCellsSwapInkAndPaperAndStrangersAreFitted) {
    Document painted;  // drawn with a set of its own, read back with the built-in one
    const Document builtIn;
    const int inverted = 40, stranger = 41, letterA = 33, blockTopLeft = 96 + 2;
    for (int line = 0; line < 8; ++line)
        painted.SIMBOL[8 * inverted + line] = static_cast<std::uint8_t>(~builtIn.SIMBOL[8 * letterA + line]);
    setGlyph(painted, stranger, CROSS);
    painted.SIMBOL_NEW.fill(inverted);
    painted.ATRIBUT_NEW.fill(0xC8 | 2);  // FLASH, BRIGHT, red on blue
    painted.SIMBOL_NEW[5] = stranger;
    painted.SIMBOL_NEW[6] = 96 + 13;  // block graphic: its complement, 96 + 2, is lower but inverted
    painted.ATRIBUT_NEW[6] = 0x0A;

    const ImportedScreen screen = imported(screenDumpBytes(painted), builtIn.SIMBOL);
    EXPECT_EQ(screen.cells[0], letterA);
    EXPECT_EQ(screen.attributes[0], 0xC0 | 2 << 3 | 1);  // ink and paper swapped, FLASH and BRIGHT kept
    EXPECT_EQ(screen.cells[6], 96 + 13);
    EXPECT_EQ(screen.attributes[6], 0x0A);
    EXPECT_NE(screen.cells[6], blockTopLeft);
    EXPECT_EQ(screen.approximated, 1);
    EXPECT_EQ(screen.exact, SIZE_MONITOR - 1);
    EXPECT_EQ(screen.attributes[5] & FLASH_BIT, FLASH_BIT);
    EXPECT_GT(screen.totalError, 0);

    Document back = withImportedScreen(builtIn, screen);
    back.ATRIBUT_NEW[5] = painted.ATRIBUT_NEW[5] = 0;  // the fitted cell aside
    back.SIMBOL_NEW[5] = painted.SIMBOL_NEW[5] = 0;
    EXPECT_TRUE(looksTheSame(painted, back));
}

TEST(ScreenRecognition, OneColourCellsKeepAMatchingGlyphOrBecomeGlyphZero) {
    Document painted;
    const Document builtIn;
    const int stranger = 50;
    setGlyph(painted, stranger, CROSS);
    painted.SIMBOL_NEW[0] = 33;
    painted.SIMBOL_NEW[1] = stranger;
    painted.SIMBOL_NEW[2] = stranger;
    painted.ATRIBUT_NEW[0] = painted.ATRIBUT_NEW[1] = 0x80 | 0x40 | 3 << 3 | 3;
    painted.ATRIBUT_NEW[2] = 0x80 | 3 << 3 | 4;  // FLASH with two colours: no glyph reproduces it

    const ImportedScreen screen = imported(screenDumpBytes(painted), builtIn.SIMBOL);
    EXPECT_EQ(screen.cells[0], 33);
    EXPECT_EQ(screen.cells[1], 0);
    EXPECT_EQ(screen.attributes[0], painted.ATRIBUT_NEW[0]);
    EXPECT_EQ(screen.attributes[1], painted.ATRIBUT_NEW[1]);
    EXPECT_EQ(screen.approximated, 1);
    EXPECT_EQ(screen.attributes[2] & FLASH_BIT, FLASH_BIT);
}

// A cell this set cannot draw, shown in one colour, still looks exactly the same.
TEST(ScreenRecognition, CellsFittedWithoutLossCountAsExact) {
    Document painted;
    Document noBlankGlyph;
    std::fill(noBlankGlyph.SIMBOL.begin(), noBlankGlyph.SIMBOL.end(), 0xA5);  // neither blank nor full
    painted.SIMBOL_NEW.fill(0);                                               // blank cells, paper differs from ink
    painted.ATRIBUT_NEW.fill(0x38);
    const ImportedScreen screen = imported(screenDumpBytes(painted), noBlankGlyph.SIMBOL);
    EXPECT_EQ(screen.exact, SIZE_MONITOR);
    EXPECT_TRUE(looksTheSame(painted, withImportedScreen(noBlankGlyph, screen)));
}

TEST(ScreenRecognition, FittedCellsUseTheChosenGlyphs) {
    Document painted;
    setGlyph(painted, 60, CROSS);
    painted.SIMBOL_NEW.fill(60);
    const Document builtIn;
    for (const GlyphSet glyphs : {GlyphSet::Text, GlyphSet::Blocks}) {
        const ImportedScreen screen = imported(screenDumpBytes(painted), builtIn.SIMBOL, glyphs);
        const int glyph = screen.cells[0];
        EXPECT_EQ(screen.approximated, SIZE_MONITOR);
        EXPECT_TRUE(glyphs == GlyphSet::Text ? glyph < 96 : glyph == 0 || glyph >= 96) << glyph;
    }
}

TEST(ScreenRecognition, BitmapAloneIsBlackOnWhite) {
    Document doc;
    std::mt19937 random(3);
    for (auto& glyph : doc.SIMBOL_NEW) glyph = static_cast<std::uint8_t>(random() % GLYPHS);
    doc.ATRIBUT_NEW.fill(0x38);
    const ImportedScreen screen = imported(screenDumpBytes(doc).first(SCREEN_PIXEL_BYTES), doc.SIMBOL);
    EXPECT_EQ(screen.exact, SIZE_MONITOR);
    for (const std::uint8_t attribute : screen.attributes) ASSERT_EQ(attribute, BITMAP_ONLY_ATTRIBUTE);
    EXPECT_TRUE(looksTheSame(doc, withImportedScreen(doc, screen)));
}

}  // namespace
}  // namespace mosaikon
