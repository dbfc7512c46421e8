// The glyph commands against their pixel mappings, on glyphs with no symmetry to hide a fault.
#include <gtest/gtest.h>

#include <functional>

#include "model/glyph_operations.h"
#include "editor/symbol_editor.h"

namespace mosaikon {
namespace {

// Column 0 is the leftmost pixel, held in the 0x80 bit of the row byte.
bool pixel(const GlyphBitmap& g, int r, int c) { return glyphBit(g[r], c); }
// The edge is added first because % keeps the sign of a negative number: -1 becomes 7 and 8
// becomes 0. It holds for n from -8 upwards.
int wrap(int n) { return (n + GLYPH_EDGE) % GLYPH_EDGE; }

const std::vector<GlyphBitmap> GLYPHS_UNDER_TEST = {
    builtInGlyph(33),                                          // A
    builtInGlyph(64),                                          // pound sign
    builtInGlyph(95),                                          // ©
    builtInGlyph(97),                                          // top-right quadrant
    {0x80, 0, 0, 0, 0, 0, 0, 0},                               // top-left pixel alone
    {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFE},          // a slope missing one corner
    {0xC1, 0x62, 0x34, 0x18, 0x00, 0xFF, 0x81, 0x42},
};

// Where pixel (r, c) of the result comes from in the original.
using Source = std::function<std::pair<int, int>(int, int)>;

// Each command is described backwards, from a pixel of the result to the pixel it was taken from.
// This way each result pixel is checked exactly once.
TEST(GlyphCommands, EachMovesOrFlipsItsPixels) {
    struct Case {
        GlyphCommand command;
        Source from;
        bool inverted;
    };
    // For the clockwise turn, result pixel (0, 7) comes from (7 - 7, 0), the old top-left corner.
    // A left shift fills column 7 from wrap(8), which is column 0.
    const Case cases[] = {
        {GlyphCommand::Invert, [](int r, int c) { return std::pair{r, c}; }, true},
        {GlyphCommand::FlipLeftRight, [](int r, int c) { return std::pair{r, 7 - c}; }, false},
        {GlyphCommand::FlipTopBottom, [](int r, int c) { return std::pair{7 - r, c}; }, false},
        {GlyphCommand::RotateClockwise, [](int r, int c) { return std::pair{7 - c, r}; }, false},
        {GlyphCommand::ShiftLeft, [](int r, int c) { return std::pair{r, wrap(c + 1)}; }, false},
        {GlyphCommand::ShiftRight, [](int r, int c) { return std::pair{r, wrap(c - 1)}; }, false},
        {GlyphCommand::ShiftUp, [](int r, int c) { return std::pair{wrap(r + 1), c}; }, false},
        {GlyphCommand::ShiftDown, [](int r, int c) { return std::pair{wrap(r - 1), c}; }, false},
    };
    for (const Case& k : cases) {
        for (const GlyphBitmap& g : GLYPHS_UNDER_TEST) {
            // The casts to int make the row bytes print as numbers instead of characters.
            SCOPED_TRACE(::testing::Message() << "command " << static_cast<int>(k.command) << ", glyph row 0 "
                                              << int(g[0]) << " row 7 " << int(g[7]));
            const GlyphBitmap out = applyCommand(k.command, g);
            for (int r = 0; r < GLYPH_EDGE; ++r)
                for (int c = 0; c < GLYPH_EDGE; ++c) {
                    const auto [fr, fc] = k.from(r, c);
                    // Comparing with != acts as exclusive or: the source pixel is flipped when the
                    // command inverts and passed on unchanged otherwise.
                    EXPECT_EQ(pixel(out, r, c), pixel(g, fr, fc) != k.inverted) << "pixel " << r << "," << c;
                }
        }
    }
}

// Clear has no source pixel, so it cannot be a row in the table above.
TEST(GlyphCommands, ClearLeavesPaperOnly) {
    for (const GlyphBitmap& g : GLYPHS_UNDER_TEST) EXPECT_EQ(applyCommand(GlyphCommand::Clear, g), GlyphBitmap{});
}

// Literal results guard against a mistake shared by the mapping table and the code. The corner is
// bit 0x80 of row 0, so a move by one right and one down gives 0x40 in row 1.
TEST(GlyphCommands, TheTopLeftPixelGoesWhereEachCommandSendsIt) {
    const GlyphBitmap corner{0x80, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rotateClockwise(corner), (GlyphBitmap{0x01, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(flipLeftRight(corner), (GlyphBitmap{0x01, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(flipTopBottom(corner), (GlyphBitmap{0, 0, 0, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(shiftGlyph(corner, -1, -1), (GlyphBitmap{0, 0, 0, 0, 0, 0, 0, 0x01}));  // wraps both ways
    EXPECT_EQ(shiftGlyph(corner, 1, 1), (GlyphBitmap{0, 0x40, 0, 0, 0, 0, 0, 0}));
}

TEST(GlyphCommands, RepeatsGiveTheGlyphBack) {
    struct Case {
        GlyphCommand command;
        int times;
    };
    // Four quarter turns make a full one, mirrors and inversion undo themselves, and eight shifts
    // carry each pixel round the 8-pixel edge. A shift that dropped pixels at the edge would end
    // up blank.
    for (const Case& k : {Case{GlyphCommand::RotateClockwise, 4}, Case{GlyphCommand::FlipLeftRight, 2},
                          Case{GlyphCommand::FlipTopBottom, 2}, Case{GlyphCommand::Invert, 2},
                          Case{GlyphCommand::ShiftLeft, 8}, Case{GlyphCommand::ShiftRight, 8},
                          Case{GlyphCommand::ShiftUp, 8}, Case{GlyphCommand::ShiftDown, 8}}) {
        for (const GlyphBitmap& g : GLYPHS_UNDER_TEST) {
            GlyphBitmap out = g;
            for (int i = 0; i < k.times; ++i) out = applyCommand(k.command, out);
            EXPECT_EQ(out, g) << "command " << static_cast<int>(k.command);
        }
    }
}

TEST(GlyphPixels, SetAndClearOnePixel) {
    const GlyphBitmap a = builtInGlyph(33);
    const GlyphBitmap set = withPixel(a, 0, 0, true);
    EXPECT_EQ(set[0], 0x80);
    // The corner pixel is clear in the letter A, so clearing it again must restore the glyph
    // exactly.
    EXPECT_EQ(withPixel(set, 0, 0, false), a);
    EXPECT_EQ(withPixel(a, 7, 7, true)[7], 0x01);
    // Row 4 is 0x7E, and column 1 is its 0x40 bit, which leaves 0x3E.
    EXPECT_EQ(withPixel(a, 4, 1, false)[4], 0x3E);  // A's bar loses its left end
}

TEST(GlyphPixels, BuiltInGlyphsAreTheRomFontThenTheBlocks) {
    // The font holds 96 glyphs of 8 bytes each, so row r of glyph k is at 8 * k + r.
    for (int k = 0; k < 96; ++k)
        for (int r = 0; r < GLYPH_EDGE; ++r) EXPECT_EQ(builtInGlyph(k)[r], ZX_ROM_FONT[8 * k + r]);
    // The last block graphic has all four quarters inked, which equals a blank glyph inverted.
    EXPECT_EQ(builtInGlyph(111), invertGlyph(GlyphBitmap{}));
}

}  // namespace
}  // namespace mosaikon
