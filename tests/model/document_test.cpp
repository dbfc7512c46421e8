/*
 * Pins down the basic data of a document: cell numbering, attribute colours, the built-in
 * character set, the blank starting state and the fixed-size history stack. Expected values are
 * written out as literals in most places, so a change in the model's tables or layout shows up
 * here.
 */
#include <gtest/gtest.h>

#include "model/attributes.h"
#include "model/charset.h"
#include "model/document.h"
#include "model/history.h"

namespace mosaikon {
namespace {

// A cell's index is its column times 24 plus its row, so 31 * 24 + 23 gives 767. Division and
// remainder by 24 lead back.
TEST(CellIndex, IsColumnMajor) {
    EXPECT_EQ(cellIndex(0, 0), 0);
    EXPECT_EQ(cellIndex(0, 23), 23);
    EXPECT_EQ(cellIndex(1, 0), 24);
    EXPECT_EQ(cellIndex(31, 23), 767);
    EXPECT_EQ(columnOf(767), 31);
    EXPECT_EQ(rowOf(767), 23);
}

TEST(Setatribut, GivesInkAndPaperByBright) {
    struct Case {
        int atribut;
        Colour ink, paper;
    };
    // Colours hold blue in the high byte and red in the low one. 0x4A has the bright bit, paper 1
    // and ink 2, giving blue 0xFF0000 and red 0x0000FF. In 0xF8 the flash bit changes nothing, and
    // in 0x17A the bit above the byte is ignored.
    for (const Case& c : {Case{0x78, 0x000000, 0xFFFFFF}, Case{0x38, 0x000000, 0xD7D7D7},
                          Case{0xF8, 0x000000, 0xFFFFFF}, Case{0x4A, 0x0000FF, 0xFF0000},
                          Case{0x0A, 0x0000D7, 0xD70000}, Case{0x17A, 0x0000FF, 0xFFFFFF}}) {
        const TCOLORIT colours = SETATRIBUT(c.atribut);
        EXPECT_EQ(colours.COLORINK, c.ink) << std::hex << c.atribut;
        EXPECT_EQ(colours.COLORPAPE, c.paper) << std::hex << c.atribut;
    }
}

TEST(Palette, HasFifteenDistinctColours) {
    int found = 0;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(isPaletteColour(GETCOLOR(i)));
        EXPECT_TRUE(isPaletteColour(GETCOLOR_NORMAL(i)));
        // Counts the indexes whose bright and normal colours differ.
        found += GETCOLOR(i) != GETCOLOR_NORMAL(i);
    }
    EXPECT_EQ(found, 7);  // black is shared
    EXPECT_FALSE(isPaletteColour(0x123456));
    // Both channel levels occur in the palette, but no palette colour mixes 0xD7 with 0xFF.
    EXPECT_FALSE(isPaletteColour(0xD7FF00));
}

TEST(Charset, HoldsTheTellingRows) {
    Charset set{};
    INISIMBOL(set);
    struct Row {
        int glyph;
        std::array<std::uint8_t, 8> bytes;
    };
    for (const Row& r : {
             // Glyph k stands for character code k + 32, so 33 is the letter A. From 96 on, the
             // low four bits of k choose the inked quarters: 1 top right, 2 top left, 4 bottom
             // right, 8 bottom left. So 111 is full.
             Row{0, {0, 0, 0, 0, 0, 0, 0, 0}},
             Row{1, {0x00, 0x10, 0x10, 0x10, 0x10, 0x00, 0x10, 0x00}},
             Row{16, {0x00, 0x3C, 0x46, 0x4A, 0x52, 0x62, 0x3C, 0x00}},
             Row{33, {0x00, 0x3C, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x00}},
             Row{62, {0x00, 0x10, 0x38, 0x54, 0x10, 0x10, 0x10, 0x00}},
             Row{64, {0x00, 0x1C, 0x22, 0x78, 0x20, 0x20, 0x7E, 0x00}},
             Row{95, {0x3C, 0x42, 0x99, 0xA1, 0xA1, 0x99, 0x42, 0x3C}},
             Row{96, {0, 0, 0, 0, 0, 0, 0, 0}},
             Row{97, {0x0F, 0x0F, 0x0F, 0x0F, 0, 0, 0, 0}},
             Row{98, {0xF0, 0xF0, 0xF0, 0xF0, 0, 0, 0, 0}},
             Row{100, {0, 0, 0, 0, 0x0F, 0x0F, 0x0F, 0x0F}},
             Row{104, {0, 0, 0, 0, 0xF0, 0xF0, 0xF0, 0xF0}},
             Row{111, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
         }) {
        for (int j = 0; j < 8; ++j) EXPECT_EQ(set[r.glyph * 8 + j], r.bytes[j]) << "glyph " << r.glyph << " row " << j;
    }
}

TEST(Document, StartsBlankWithWhiteBorder) {
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        EXPECT_EQ(doc.SIMBOL_NEW[K], 0);
        EXPECT_EQ(doc.ATRIBUT_NEW[K], 0x78);
    }
    // The border is normal white, while the cells' 0x78 gives bright white paper.
    EXPECT_EQ(doc.BORDER, 0xD7D7D7);
}

TEST(Stack, PushAndPopAreLastInFirstOut) {
    StackStorage stack;
    std::int32_t count = 0;
    PUSH(stack.data(), {1, 2, 3, 0}, count);
    PUSH(stack.data(), {4, 5, 6, 1}, count);
    EXPECT_EQ(count, 2);
    // The extra parentheses are needed because the macro would split the braced list at its
    // commas.
    EXPECT_EQ(POP(stack.data(), count), (TSTACK{4, 5, 6, 1}));
    EXPECT_EQ(POP(stack.data(), count), (TSTACK{1, 2, 3, 0}));
    EXPECT_EQ(count, 0);
}

TEST(Stack, PopOfEmptyStackIsHarmless) {
    StackStorage stack;
    std::int32_t count = 0;
    // An empty stack yields a zeroed record, and the count must not drop below 0.
    EXPECT_EQ(POP(stack.data(), count), TSTACK{});
    EXPECT_EQ(count, 0);
}

TEST(Stack, FullStackDropsRecordsSilently) {
    StackStorage stack;
    std::int32_t count = 0;
    for (int i = 0; i < MAX_COUNT; ++i) PUSH(stack.data(), {i, 0, 0, i}, count);
    // The extra record is all -1, so it would be noticed below if it had replaced the top one.
    PUSH(stack.data(), {-1, -1, -1, -1}, count);
    EXPECT_EQ(count, MAX_COUNT);
    EXPECT_EQ(POP(stack.data(), count).INDEX, MAX_COUNT - 1);
}

}  // namespace
}  // namespace mosaikon
