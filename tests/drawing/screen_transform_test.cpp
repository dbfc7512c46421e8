// Flips and turns of cell blocks, with the glyphs remapped by their bitmaps.
#include <gtest/gtest.h>

#include <tuple>

#include "model/glyph_operations.h"
#include "drawing/screen_transform.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

constexpr Transform ALL[] = {Transform::FlipLeftRight, Transform::FlipTopBottom, Transform::TurnClockwise,
                             Transform::TurnAnticlockwise, Transform::TurnHalf};

Charset zxFont() {
    Charset glyphs;
    INISIMBOL(glyphs);
    return glyphs;
}

// Glyph numbers start at character 32, the space, so "(" with code 40 is glyph 8 and block graphic
// 129 is glyph 97.
constexpr std::uint8_t glyphOf(int code) { return static_cast<std::uint8_t>(code - 32); }

// Works backwards: for each target pixel (r, c) it finds the source pixel (sr, sc) that lands
// there, so no target pixel is missed or written twice.
GlyphBitmap byHand(const GlyphBitmap& g, Transform t) {
    // Pixel by pixel, apart from the glyph commands the editor uses.
    GlyphBitmap out{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            int sr = r, sc = c;
            switch (t) {
                case Transform::FlipLeftRight: sc = 7 - c; break;
                case Transform::FlipTopBottom: sr = 7 - r; break;
                // The top row of the result is the left column read from the bottom up: target (0,
                // 0) takes source (7, 0) and target (0, 7) takes (0, 0). The anticlockwise case
                // below undoes this, its target (0, 0) taking (0, 7).
                case Transform::TurnClockwise: sr = 7 - c, sc = r; break;
                case Transform::TurnAnticlockwise: sr = c, sc = 7 - r; break;
                case Transform::TurnHalf: sr = 7 - r, sc = 7 - c; break;
            }
            out = withPixel(out, r, c, glyphBit(g[sr], sc));
        }
    }
    return out;
}

// The expected answer comes from searching the whole set, in order of preference: the glyph
// itself, the lowest glyph with the same bitmap, the lowest with the complement, and last the
// glyph kept but marked as unmatched.
TEST(GlyphMapping, EveryGlyphOfTheZxFontUnderEveryTransform) {
    const Charset glyphs = zxFont();
    for (Transform t : ALL) {
        const GlyphMapping mapping = glyphMapping(glyphs, t);
        for (int k = 0; k < GLYPHS; ++k) {
            SCOPED_TRACE("glyph " + std::to_string(k) + " transform " + std::to_string(int(t)));
            const GlyphBitmap image = byHand(glyphAt(glyphs, k), t);
            int lowestSame = -1, lowestInverse = -1;
            // Counting down lets later hits overwrite earlier ones, so the lowest number remains;
            // -1 means no hit.
            for (int j = GLYPHS - 1; j >= 0; --j) {
                if (glyphAt(glyphs, j) == image) lowestSame = j;
                if (glyphAt(glyphs, j) == invertGlyph(image)) lowestInverse = j;
            }
            const GlyphImage got = mapping[k];
            // This case goes first because a glyph the transform leaves unchanged must keep its
            // own number, even where a lower one has the same bitmap.
            if (glyphAt(glyphs, k) == image) {
                EXPECT_EQ(got.glyph, k);
                EXPECT_FALSE(got.swapColours);
            } else if (lowestSame >= 0) {
                EXPECT_EQ(got.glyph, lowestSame);
                EXPECT_FALSE(got.swapColours);
            } else if (lowestInverse >= 0) {
                EXPECT_EQ(got.glyph, lowestInverse);
                EXPECT_TRUE(got.swapColours);
            } else {
                EXPECT_EQ(got.glyph, k);
                EXPECT_FALSE(got.matched);
            }
        }
    }
}

TEST(GlyphMapping, MirroredPairsOfTheZxFont) {
    const Charset glyphs = zxFont();
    const GlyphMapping flipH = glyphMapping(glyphs, Transform::FlipLeftRight);
    // The first pair is spelled out because its type fixes that of the braced ones after it.
    for (auto [a, b] : {std::pair{'(', ')'}, {'/', '\\'}, {'[', ']'}, {'{', '}'}, {'b', 'd'}}) {
        EXPECT_EQ(flipH[glyphOf(a)].glyph, glyphOf(b)) << a;
        EXPECT_EQ(flipH[glyphOf(b)].glyph, glyphOf(a)) << b;
    }
    EXPECT_EQ(flipH[glyphOf(129)].glyph, glyphOf(130));
    const GlyphMapping flipV = glyphMapping(glyphs, Transform::FlipTopBottom);
    EXPECT_EQ(flipV[glyphOf(131)].glyph, glyphOf(140));
    EXPECT_EQ(flipV[glyphOf(140)].glyph, glyphOf(131));
    const GlyphMapping turn = glyphMapping(glyphs, Transform::TurnClockwise);
    // Clockwise, the four quarter blocks form one ring: 129 to 132 to 136 to 130 and back to 129.
    EXPECT_EQ(turn[glyphOf(129)].glyph, glyphOf(132));
    EXPECT_EQ(turn[glyphOf(132)].glyph, glyphOf(136));
    EXPECT_EQ(turn[glyphOf(136)].glyph, glyphOf(130));
    EXPECT_EQ(turn[glyphOf(130)].glyph, glyphOf(129));
}

TEST(GlyphMapping, EditedGlyphsRemapByTheirOwnBitmaps) {
    Charset glyphs = zxFont();
    // A corner at the top left: four pixels along the top row and four down the left column,
    // sharing one. Each of the five transforms moves it to another corner, so it cannot match
    // itself.
    const GlyphBitmap hook = {0xF0, 0x80, 0x80, 0x80, 0, 0, 0, 0};
    putGlyph(glyphs, glyphOf('A'), hook);
    putGlyph(glyphs, glyphOf('B'), byHand(hook, Transform::FlipLeftRight));
    // Nothing in the set is the hook turned half round, but its complement is.
    putGlyph(glyphs, glyphOf('C'), invertGlyph(byHand(hook, Transform::TurnHalf)));
    EXPECT_EQ(glyphMapping(glyphs, Transform::FlipLeftRight)[glyphOf('A')].glyph, glyphOf('B'));
    const GlyphImage half = glyphMapping(glyphs, Transform::TurnHalf)[glyphOf('A')];
    EXPECT_EQ(half.glyph, glyphOf('C'));
    EXPECT_TRUE(half.swapColours);
    // This takes a fresh font rather than the edited set: there a turned "A" has neither an equal
    // nor a complement.
    EXPECT_FALSE(glyphMapping(zxFont(), Transform::TurnClockwise)[glyphOf('A')].matched);
}

CellBlock everyGlyph(int width, int height) {
    CellBlock block{width, height, std::vector<CellValue>(std::size_t(width) * height)};
    // The glyph steps by 5 and wraps at GLYPHS; the attribute steps by 37 and wraps at 256 in the
    // cast, so cell 7 gets 259 - 256 = 3. As 37 is odd, 256 cells in a row carry 256 different
    // attributes.
    for (std::size_t i = 0; i < block.cells.size(); ++i)
        block.cells[i] = {static_cast<std::uint8_t>(i * 5 % GLYPHS), static_cast<std::uint8_t>(i * 37)};
    return block;
}

// The ZX font's "/" turned a quarter is exactly its "\\", but its "\\" turned a quarter
// (the "/" turned half round, one pixel off the font's own) is no character: so a
// "/" turned four times stays a "\\", and a "\\" turned back four times a "/".
bool brokenQuarterChain(std::uint8_t glyph) { return glyph == glyphOf('/') || glyph == glyphOf('\\'); }

TEST(GlyphMapping, FourQuarterTurnsComeBackForAllButTheSlashes) {
    const Charset glyphs = zxFont();
    for (Transform t : {Transform::TurnClockwise, Transform::TurnAnticlockwise}) {
        const GlyphMapping mapping = glyphMapping(glyphs, t);
        for (int k = 0; k < GLYPHS; ++k) {
            GlyphImage image{static_cast<std::uint8_t>(k), false, true};
            // Both lookups use the old image.glyph, as the right side is complete before the
            // assignment. The != acts as an exclusive or, so two colour swaps cancel out.
            for (int i = 0; i < 4; ++i) image = {mapping[image.glyph].glyph, image.swapColours != mapping[image.glyph].swapColours};
            // Only the slash that turns into the other one fails to come back.
            const int breaks = t == Transform::TurnClockwise ? glyphOf('/') : glyphOf('\\');
            // Comparing two conditions makes the test fail also if the breaking slash does come
            // back. The other slash has no match, keeps its number at each turn and so counts as
            // returned.
            EXPECT_EQ(image.glyph == k && !image.swapColours, k != breaks) << k << " " << int(t);
        }
    }
    const GlyphMapping clockwise = glyphMapping(glyphs, Transform::TurnClockwise);
    EXPECT_EQ(clockwise[glyphOf('/')].glyph, glyphOf('\\'));
    EXPECT_FALSE(clockwise[glyphOf('\\')].matched);
}

// Cells back as they started; after quarter turns, the slashes as the rules leave them.
void expectBack(const CellBlock& block, const CellBlock& start, Transform t) {
    for (std::size_t i = 0; i < start.cells.size(); ++i) {
        const CellValue was = start.cells[i];
        if (swapsSides(t) && brokenQuarterChain(was.glyph)) {
            // Both slashes end as the same one: clockwise, "/" becomes "\" at the first turn and
            // stays so, while "\" has no match and is kept. The attribute must be untouched either
            // way.
            const std::uint8_t slash = t == Transform::TurnClockwise ? glyphOf('\\') : glyphOf('/');
            EXPECT_EQ(block.cells[i], (CellValue{slash, was.attribute})) << i << " " << int(t);
        } else {
            EXPECT_EQ(block.cells[i], was) << i << " " << int(t);
        }
    }
}

TEST(TransformBlock, RepeatedTransformsGiveTheBlockBack) {
    struct Case {
        Transform t;
        int times;
    };
    const Case cases[] = {{Transform::FlipLeftRight, 2}, {Transform::FlipTopBottom, 2}, {Transform::TurnHalf, 2},
                          {Transform::TurnClockwise, 4}, {Transform::TurnAnticlockwise, 4}};
    // The lambda is called in place to give the loop a second, edited set. Clockwise, its glyph 5
    // becomes 6, 6 becomes 7 swapped, 7 becomes 8, and 8 becomes 5 swapped, so the two swaps of a
    // full round cancel.
    for (const Charset& glyphs : {zxFont(), [] {
             Charset edited = zxFont();
             putGlyph(edited, 5, {0xF0, 0x80, 0x80, 0x80, 0, 0, 0, 0});
             putGlyph(edited, 6, {0x0F, 0x01, 0x01, 0x01, 0, 0, 0, 0});
             // The other two corners only as complements: matched with ink and paper swapped.
             putGlyph(edited, 7, invertGlyph({0, 0, 0, 0, 0x01, 0x01, 0x01, 0x0F}));
             putGlyph(edited, 8, invertGlyph({0, 0, 0, 0, 0x80, 0x80, 0x80, 0xF0}));
             return edited;
         }()}) {
        for (const Case& c : cases) {
            const CellBlock start = everyGlyph(32, 24);
            CellBlock block = start;
            // Quarter turns alternate between 32 x 24 and 24 x 32, so each pass works on the block
            // the last one returned; an even number of them restores the sides.
            for (int i = 0; i < c.times; ++i) block = transformBlock(block, c.t, glyphs).block;
            expectBack(block, start, c.t);
        }
    }
}

TEST(TransformBlock, CellsMoveAndQuarterTurnsSwapTheSides) {
    const Charset glyphs = zxFont();
    // 3 x 2: "(" at the top left, block 129 at the bottom right, blanks between.
    CellBlock block{3, 2, std::vector<CellValue>(6, CellValue{0, 0x38})};
    block.at(0, 0) = {glyphOf('('), 0x38};
    block.at(2, 1) = {glyphOf(129), 0x38};
    const TransformedBlock flipped = transformBlock(block, Transform::FlipLeftRight, glyphs);
    EXPECT_EQ(flipped.block.at(2, 0).glyph, glyphOf(')'));
    EXPECT_EQ(flipped.block.at(0, 1).glyph, glyphOf(130));
    EXPECT_EQ(flipped.unmatched, 0);
    const TransformedBlock turned = transformBlock(block, Transform::TurnClockwise, glyphs);
    // Clockwise, cell (x, y) goes to (1 - y, x), as the old height is 2: the "(" moves from (0, 0)
    // to (1, 0) and block 129 from (2, 1) to (0, 2).
    EXPECT_EQ(turned.block.width, 2);
    EXPECT_EQ(turned.block.height, 3);
    EXPECT_EQ(turned.block.at(1, 0).glyph, glyphOf('('));  // a turned "(" is no character
    EXPECT_EQ(turned.block.at(0, 2).glyph, glyphOf(132));
    EXPECT_EQ(turned.unmatched, 1);
}

TEST(TransformArea, EveryGlyphOnTheScreenComesBackByteForByte) {
    Document doc = variedCells(1, 37);
    doc.SIMBOL = zxFont();
    const Document start = doc;
    // A quarter turn swaps width and height, so those rounds use a square, whose turned cells fill
    // the same area again.
    const CellArea screen{0, 0, COLUMNS, ROWS}, square{4, 2, 20, 20};
    const std::tuple<Transform, int, CellArea> rounds[] = {
        {Transform::FlipLeftRight, 2, screen}, {Transform::FlipTopBottom, 2, screen},
        {Transform::TurnHalf, 2, screen},      {Transform::TurnClockwise, 4, square},
        {Transform::TurnAnticlockwise, 4, square}};
    for (const auto& [t, times, area] : rounds) {
        for (int i = 0; i < times; ++i) transformArea(doc, area, t);
        expectBack(cellsOf(doc, area), cellsOf(start, area), t);
        // Each round needs the untouched start, and so do the checks after the loop.
        doc = start;
    }
    // Cells outside the area stay where they are.
    transformArea(doc, {1, 1, 2, 1}, Transform::FlipLeftRight);
    const GlyphMapping flip = glyphMapping(doc.SIMBOL, Transform::FlipLeftRight);
    // The area holds (1, 1) and (2, 1), so the flip brings the mirrored glyph of (2, 1) to (1, 1).
    // Cells (3, 1) and (1, 2) lie just outside, to the right and below.
    EXPECT_EQ(doc.SIMBOL_NEW[cellIndex(1, 1)], flip[start.SIMBOL_NEW[cellIndex(2, 1)]].glyph);
    EXPECT_EQ(doc.SIMBOL_NEW[cellIndex(3, 1)], start.SIMBOL_NEW[cellIndex(3, 1)]);
    EXPECT_EQ(doc.SIMBOL_NEW[cellIndex(1, 2)], start.SIMBOL_NEW[cellIndex(1, 2)]);
}

TEST(TransformBlock, InkAndPaperSwap) {
    // In numbers, 0xEA becomes 0xD5: paper 5 and ink 2 change places, while the top two bits,
    // flash and bright, stay.
    EXPECT_EQ(swapInkAndPaper(0xC0 | (5 << 3) | 2), 0xC0 | (2 << 3) | 5);
}

}  // namespace
}  // namespace mosaikon
