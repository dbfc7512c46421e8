// Block pixels on every kind of cell, the parts a tool applies, and the region fill.
#include <gtest/gtest.h>

#include "model/attributes.h"
#include "drawing/block_pixels.h"
#include "drawing/cell_parts.h"
#include "drawing/region_fill.h"

namespace mosaikon {
namespace {

// A block glyph's offset from FIRST_BLOCK_GLYPH is the sum of its filled quadrants' bits, so + 1
// has only the top right filled.
constexpr std::uint8_t LETTER_A = 33, BLOCK_TOP_RIGHT = FIRST_BLOCK_GLYPH + 1;

// Block pixels are two to a cell each way, so whether x and y are even or odd picks the quadrant:
// (10, 6) and (11, 7) both lie in cell (5, 3).
TEST(BlockPixels, QuadrantOfEachPixelOfACell) {
    EXPECT_EQ(quadrantBit(10, 6), 2);  // top left
    EXPECT_EQ(quadrantBit(11, 6), 1);  // top right
    EXPECT_EQ(quadrantBit(10, 7), 8);  // bottom left
    EXPECT_EQ(quadrantBit(11, 7), 4);  // bottom right
}

TEST(BlockPixels, SetAndClearOnEveryKindOfCell) {
    const CellParts all;
    CellParts noInk;
    noInk.ink = false;
    CellParts noColours;
    noColours.ink = noColours.paper = noColours.bright = noColours.flash = false;
    // The sum is 0xCE. With ink kept, a cell of 0x3A takes all but the low three bits from it:
    // 0xC8 | 2 = 0xCA.
    const std::uint8_t pen = 0x80 | 0x40 | (1 << 3) | 6;  // FLASH, BRIGHT, blue paper, yellow ink
    struct Case {
        const char* what;
        CellValue cell;
        bool set;
        std::uint8_t bit;
        CellParts parts;
        CellValue expected;
    };
    // Setting ORs the bit into the block's offset (1 | 8 = 9) and clearing removes it (9 - 8 = 1).
    // A letter or space has no quadrants to keep, so it counts as offset 0 either way.
    const Case cases[] = {
        {"block keeps its quadrants", {BLOCK_TOP_RIGHT, 0x38}, true, 8, all, {FIRST_BLOCK_GLYPH + 9, pen}},
        {"space starts empty", {SPACE_GLYPH, 0x38}, true, 2, all, {FIRST_BLOCK_GLYPH + 2, pen}},
        {"letter starts empty", {LETTER_A, 0x38}, true, 4, all, {FIRST_BLOCK_GLYPH + 4, pen}},
        {"set bit stays set", {FIRST_BLOCK_GLYPH + 15, 0x38}, true, 1, all, {FIRST_BLOCK_GLYPH + 15, pen}},
        {"ink kept", {BLOCK_TOP_RIGHT, 0x3A}, true, 2, noInk, {FIRST_BLOCK_GLYPH + 3, 0xCA}},
        {"colours kept", {LETTER_A, 0x3A}, true, 2, noColours, {FIRST_BLOCK_GLYPH + 2, 0x3A}},
        {"clear in a block", {FIRST_BLOCK_GLYPH + 9, 0x38}, false, 8, all, {BLOCK_TOP_RIGHT, 0x38}},
        {"last clear leaves 128", {BLOCK_TOP_RIGHT, 0x38}, false, 1, all, {FIRST_BLOCK_GLYPH, 0x38}},
        {"clear in a letter", {LETTER_A, 0x38}, false, 1, all, {FIRST_BLOCK_GLYPH, 0x38}},
        {"clear in a space", {SPACE_GLYPH, 0x38}, false, 1, all, {FIRST_BLOCK_GLYPH, 0x38}},
    };
    for (const Case& c : cases) {
        // Clearing takes neither pen nor parts: the cell's colours stay as they were, even when
        // its last quadrant goes.
        const CellValue got = c.set ? setQuadrant(c.cell, c.bit, pen, c.parts) : clearQuadrant(c.cell, c.bit);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(BlockPixels, ColourShownByAQuadrant) {
    const CellValue cell{BLOCK_TOP_RIGHT, 0x40 | (2 << 3) | 4};  // bright green on red
    // Bit 1 is filled and shows the ink; bit 2 is empty and shows the paper. BRIGHT belongs to the
    // whole cell, so it lifts both.
    EXPECT_EQ(quadrantColour(cell, 1), GREEN_COLOR_BRIGHT);
    EXPECT_EQ(quadrantColour(cell, 2), RED_COLOR_BRIGHT);
    // A letter has no filled quadrant, so its paper, 7, is the answer.
    EXPECT_EQ(quadrantColour({LETTER_A, 0x38}, 1), WHITE_COLOR_NORMAL);
}

TEST(CellParts, WriteAndCompareOnlyThePartsSwitchedOn) {
    const CellValue cell{LETTER_A, 0x38}, pen{5, 0xC2};
    struct Case {
        CellParts parts;
        CellValue written;
    };
    // The flags run character, ink, paper, bright, flash. Without paper, the pen's 0xC2 keeps the
    // cell's paper bits 0x38, giving 0xFA.
    const Case cases[] = {
        {{true, true, true, true, true}, {5, 0xC2}},
        {{false, true, true, true, true}, {LETTER_A, 0xC2}},
        {{true, false, true, true, true}, {5, 0xC0}},
        {{true, true, false, true, true}, {5, 0xFA}},
        {{true, true, true, false, true}, {5, 0x82}},
        {{true, true, true, true, false}, {5, 0x42}},
        {{false, false, false, false, false}, cell},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyParts(cell, pen, c.parts), c.written);
        // Whatever applyParts writes must then compare equal to the pen in those same parts.
        EXPECT_TRUE(sameInParts(c.written, pen, c.parts));
    }
    // With no part switched on nothing is compared, so two different cells count as the same.
    EXPECT_TRUE(sameInParts(cell, pen, {false, false, false, false, false}));
    EXPECT_FALSE(sameInParts({LETTER_A, 0x38}, {LETTER_A, 0x39}, {false, true, false, false, false}));
}

TEST(RegionFill, StopsAtTheRegionsEdgeAndNeverCrossesCorners) {
    // '#' is a wall; the region from (0,0) is the dots it can reach by steps, not the
    // room behind the diagonal gap.
    const char* grid[] = {
        "...#.",
        "..#..",
        "##...",
        "....#",
    };
    // There is no range check here, so regionCells must ask only about points inside the width and
    // height it is given.
    auto same = [&](GridPoint p) { return grid[p.y][p.x] == '.'; };
    const auto region = regionCells(5, 4, {0, 0}, same);
    EXPECT_EQ(region.front(), (GridPoint{0, 0}));
    EXPECT_EQ(region.size(), 5u);
    // The other side of the diagonal gap between (2, 0) and (3, 1): 1 + 2 + 3 + 4 dots by row.
    EXPECT_EQ(regionCells(5, 4, {4, 0}, same).size(), 10u);
    // x = 5 is just past the last column, and a start outside the grid gives an empty region.
    EXPECT_TRUE(regionCells(5, 4, {5, 0}, same).empty());
    // With no walls, a fill from the last corner must list each point exactly once; a repeat would
    // raise the count.
    EXPECT_EQ(regionCells(64, 48, {63, 47}, [](GridPoint) { return true; }).size(), 64u * 48);
}

}  // namespace
}  // namespace mosaikon
