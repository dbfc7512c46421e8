// Drawing ZX pixels on a canvas: each cell's new bitmap found in the set, as its
// inverse, or made from a free glyph in the free order; glyphs freed by the last
// cell showing them; the budgets; and a pixel refused when no glyph is free.
#include <gtest/gtest.h>

#include "drawing/zx_pixels.h"

namespace mosaikon {
namespace {

constexpr int SPACE = 0, ONE_PIXEL = 33, ALL_BUT_ONE = 34;  // 'A' and 'B', redefined below
constexpr int FIRST_BLOCK = 96, FULL_BLOCK = 111, COPYRIGHT = 95, LOWER_A = 65;
constexpr std::uint8_t WHITE_PAPER = 0x78;  // bright, paper 7, ink 0
constexpr std::uint8_t PEN = 0x3A;          // paper 7, ink 2

// A set where one glyph is pixel (0, 0) alone and another everything but pixel (1, 0),
// so that a pixel can find its cell's bitmap, or its inverse, or neither.
Document testDocument() {
    Document doc;
    putGlyph(doc.SIMBOL, ONE_PIXEL, {0x80, 0, 0, 0, 0, 0, 0, 0});
    putGlyph(doc.SIMBOL, ALL_BUT_ONE, invertGlyph({0x40, 0, 0, 0, 0, 0, 0, 0}));
    return doc;
}

PixelCanvas canvasOf(const Document& doc, GlyphBudget budget = GlyphBudget::Unshown) {
    return PixelCanvas(doc, shownGlyphs(doc), budget);
}

std::uint8_t swapped(std::uint8_t a) { return static_cast<std::uint8_t>((a & 0xC0) | (a & 7) << 3 | (a >> 3 & 7)); }

TEST(ZxPixels, EachCellFindsItsBitmapItsInverseOrANewGlyph) {
    struct Case {
        const char* what;
        int startGlyph;
        GridPoint pixel;
        bool ink;
        int glyph;
        std::uint8_t attribute;
        std::optional<GlyphBitmap> made;  // the glyph `glyph` redefined to this
    };
    const GlyphBitmap fullBut2 = invertGlyph({0x20, 0, 0, 0, 0, 0, 0, 0});
    const Case cases[] = {
        {"set: the bitmap is a glyph", SPACE, {0, 0}, true, ONE_PIXEL, PEN, {}},
        {"set: its inverse is one", SPACE, {1, 0}, true, ALL_BUT_ONE, swapped(PEN), {}},
        {"set: a new glyph, the first block graphic", SPACE, {2, 0}, true, FIRST_BLOCK, PEN,
         GlyphBitmap{0x20, 0, 0, 0, 0, 0, 0, 0}},
        {"cleared: the bitmap is a glyph, the lowest blank one", ONE_PIXEL, {0, 0}, false, SPACE, WHITE_PAPER, {}},
        {"cleared: its inverse is one", FULL_BLOCK, {0, 0}, false, ONE_PIXEL, swapped(WHITE_PAPER), {}},
        {"cleared: a new glyph", FULL_BLOCK, {2, 0}, false, FIRST_BLOCK, WHITE_PAPER, fullBut2},
        {"set where it is set: the colours alone", FULL_BLOCK, {5, 5}, true, FULL_BLOCK, PEN, {}},
        {"cleared where it is clear: nothing", SPACE, {5, 5}, false, SPACE, WHITE_PAPER, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = testDocument();
        doc.SIMBOL_NEW[0] = static_cast<std::uint8_t>(c.startGlyph);
        PixelCanvas canvas = canvasOf(doc);
        const PixelEdit edit = canvas.draw({c.pixel}, {PEN, CellParts{}, c.ink});
        EXPECT_FALSE(edit.refused);
        const bool unchanged = c.glyph == c.startGlyph && c.attribute == WHITE_PAPER;
        ASSERT_EQ(edit.cells.size(), unchanged ? 0u : 1u);
        if (!unchanged) {
            EXPECT_EQ(edit.cells[0], (PaintedCell{0, {std::uint8_t(c.glyph), c.attribute}}));
        }
        if (c.made) {
            EXPECT_EQ(edit.glyphs, (std::vector<GlyphChange>{{c.glyph, *c.made}}));
        } else {
            EXPECT_TRUE(edit.glyphs.empty());
        }
        // The cell shows its start with the one pixel drawn, in the colours the pixel gave it.
        Document after = doc;
        for (const GlyphChange& g : edit.glyphs) putGlyph(after.SIMBOL, g.k, g.glyph);
        for (const PaintedCell& p : edit.cells) {
            after.SIMBOL_NEW[p.K] = p.value.glyph;
            after.ATRIBUT_NEW[p.K] = p.value.attribute;
        }
        const TCOLORIT colours = SETATRIBUT(c.ink ? PEN : WHITE_PAPER);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool drawn = GridPoint{x, y} == c.pixel;
                const bool wasInk = glyphBit(cellGlyphRow(doc, 0, y), x);
                const bool isInk = drawn ? c.ink : wasInk;
                EXPECT_EQ(pixelColour(after, {x, y}), isInk ? colours.COLORINK : colours.COLORPAPE) << x << ", " << y;
            }
    }
}

TEST(ZxPixels, AnInkPixelGivesItsCellThePensColourPartsThatAreApplied) {
    // The cell: bright, paper 7, ink 0; the pen: flash, paper 5, ink 2, not bright.
    constexpr std::uint8_t CELL = 0x78, FLASH_PEN = 0xAA;
    struct Case {
        CellParts parts;
        std::uint8_t attribute;
    };
    const Case cases[] = {
        {CellParts{}, FLASH_PEN},
        {CellParts{.ink = false}, 0xA8},                         // the cell's own ink
        {CellParts{.paper = false}, 0xBA},
        {CellParts{.bright = false, .flash = false}, 0x6A},
        {CellParts{.ink = false, .paper = false, .bright = false, .flash = false}, CELL},
        {CellParts{.character = false}, FLASH_PEN},              // the character part plays no part
    };
    for (const Case& c : cases) {
        Document doc = testDocument();
        doc.ATRIBUT_NEW[0] = CELL;
        PixelCanvas canvas = canvasOf(doc);
        const PixelEdit edit = canvas.draw({{0, 0}}, {FLASH_PEN, c.parts, true});
        ASSERT_EQ(edit.cells.size(), 1u);
        EXPECT_EQ(edit.cells[0].value, (CellValue{ONE_PIXEL, c.attribute})) << int(c.attribute);
        // A paper pixel changes the bitmap alone.
        const PixelEdit cleared = PixelCanvas(doc, shownGlyphs(doc), GlyphBudget::Unshown)
                                      .draw({{3, 3}}, {FLASH_PEN, c.parts, false});
        EXPECT_TRUE(cleared.empty());
    }
}

TEST(ZxPixels, TheLastCellShowingAGlyphFreesIt) {
    Document doc = testDocument();
    PixelCanvas canvas = canvasOf(doc);
    const PixelInk ink{PEN, CellParts{}, true}, paper{PEN, CellParts{}, false};
    // Two cells take the first block graphic; clearing one leaves it in use.
    ASSERT_EQ(canvas.draw({{2, 0}, {10, 0}}, ink).glyphs.size(), 1u);
    EXPECT_EQ(canvas.shown()[FIRST_BLOCK], 2);
    canvas.draw({{2, 0}}, paper);
    EXPECT_EQ(canvas.shown()[FIRST_BLOCK], 1);
    EXPECT_EQ(canvas.draw({{19, 0}}, ink).glyphs[0].k, FIRST_BLOCK + 1);
    // The last cell showing it lets it go: the next new bitmap takes it again.
    canvas.draw({{10, 0}}, paper);
    EXPECT_EQ(canvas.shown()[FIRST_BLOCK], 0);
    const PixelEdit again = canvas.draw({{29, 0}}, ink);
    ASSERT_EQ(again.glyphs.size(), 1u);
    EXPECT_EQ(again.glyphs[0], (GlyphChange{FIRST_BLOCK, {0x04, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(again.cells[0].value.glyph, FIRST_BLOCK);
    // A cell alone on its glyph is redrawn by redefining that very glyph when it comes first in the order.
    const PixelEdit own = canvas.draw({{28, 1}}, ink);
    ASSERT_EQ(own.glyphs.size(), 1u);
    EXPECT_EQ(own.glyphs[0], (GlyphChange{FIRST_BLOCK, {0x04, 0x08, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(own.cells[0].value.glyph, FIRST_BLOCK);
}

TEST(ZxPixels, TheBudgetChoosesWhichGlyphsMayBeRedefined) {
    struct Case {
        GlyphBudget budget;
        int inUse;        // cells 1... show glyphs in the free order's first places, this many
        int taken;        // -1: refused
    };
    const Case cases[] = {
        {GlyphBudget::Unshown, 0, FIRST_BLOCK},
        {GlyphBudget::Unshown, 16, COPYRIGHT},               // the block graphics all in use
        {GlyphBudget::BlocksAndPunctuation, 16, COPYRIGHT},
        {GlyphBudget::Unshown, 16 + 33, LOWER_A},            // the punctuation too
        {GlyphBudget::BlocksAndPunctuation, 16 + 33, -1},
        {GlyphBudget::None, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.budget) << " with " << c.inUse << " in use");
        Document doc = testDocument();
        for (int n = 0; n < c.inUse; ++n) doc.SIMBOL_NEW[1 + n] = freeGlyphOrder()[n];
        PixelCanvas canvas = canvasOf(doc, c.budget);
        const PixelEdit edit = canvas.draw({{2, 0}}, {PEN, CellParts{}, true});
        EXPECT_EQ(edit.refused, c.taken < 0);
        if (c.taken < 0) {
            EXPECT_TRUE(edit.empty());
        } else {
            ASSERT_EQ(edit.glyphs.size(), 1u);
            EXPECT_EQ(edit.glyphs[0].k, c.taken);
        }
        // A bitmap the set holds is drawn whatever the budget.
        EXPECT_FALSE(canvas.draw({{0, 0}}, {PEN, CellParts{}, true}).refused);
    }
}

TEST(ZxPixels, WithNoGlyphFreeThePixelIsRefusedAndNothingChanges) {
    Document doc = testDocument();
    for (int k = 0; k < GLYPHS; ++k) doc.SIMBOL_NEW[k] = static_cast<std::uint8_t>(k);  // every glyph shown
    doc.SIMBOL_NEW[200] = SPACE;
    PixelCanvas canvas = canvasOf(doc);
    const GlyphCounts before = canvas.shown();
    // Cell 200 (column 8, row 8) needs a new glyph for one pixel, and for a stroke of them.
    const PixelEdit edit = canvas.draw({{66, 64}, {67, 64}, {68, 64}}, {PEN, CellParts{}, true});
    EXPECT_TRUE(edit.refused);
    EXPECT_TRUE(edit.empty());
    EXPECT_EQ(canvas.shown(), before);
    EXPECT_EQ(canvas.glyphs(), doc.SIMBOL);
    // Only the pixel that needs a glyph is refused: one whose bitmap the set holds is drawn.
    const PixelEdit found = canvas.draw({{66, 64}, {64, 64}}, {PEN, CellParts{}, true});
    EXPECT_TRUE(found.refused);
    EXPECT_EQ(found.cells, (std::vector<PaintedCell>{{200, {ONE_PIXEL, PEN}}}));
}

TEST(ZxPixels, TheColourShownDecidesWhichWayACellIsDrawn) {
    // A cell given an inverse glyph draws on as the picture it shows: a pen whose ink
    // is already the cell's paper field draws that colour.
    Document doc = testDocument();
    PixelCanvas canvas = canvasOf(doc);
    const PixelInk ink{PEN, CellParts{}, true};
    ASSERT_EQ(canvas.draw({{1, 0}}, ink).cells[0].value, (CellValue{ALL_BUT_ONE, swapped(PEN)}));
    const PixelEdit next = canvas.draw({{2, 0}}, ink);  // pixels 1 and 2 of the top row in the pen's ink
    ASSERT_EQ(next.cells.size(), 1u);
    Document after = doc;
    for (const GlyphChange& g : next.glyphs) putGlyph(after.SIMBOL, g.k, g.glyph);
    after.SIMBOL_NEW[0] = next.cells[0].value.glyph;
    after.ATRIBUT_NEW[0] = next.cells[0].value.attribute;
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixelColour(after, {x, 0}), (x == 1 || x == 2) ? SETATRIBUT(PEN).COLORINK : SETATRIBUT(PEN).COLORPAPE)
            << x;
}

}  // namespace
}  // namespace mosaikon
