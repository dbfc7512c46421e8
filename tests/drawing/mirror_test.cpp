// The mirror's rule over a tool's points: where each copy lands in the frame, in the
// resolution's own units, and the ink each copy draws with.
#include <gtest/gtest.h>

#include "drawing/mirror.h"

namespace mosaikon {
namespace {

constexpr std::uint8_t glyphOf(int code) { return static_cast<std::uint8_t>(code - 32); }

Charset zxFont() {
    Charset glyphs;
    INISIMBOL(glyphs);
    return glyphs;
}

TEST(MirrorCopies, EachModeReflectsAboutTheFramesMiddle) {
    using M = MirrorMode;
    using T = Transform;
    // A frame five cells wide and four high at (4, 3): its middle column, 6, is its own mirror.
    const CellArea frame{4, 3, 5, 4};
    const struct {
        M mode;
        GridPoint p;
        std::vector<std::pair<GridPoint, std::optional<T>>> copies;
    } cases[] = {
        {M::Off, {4, 3}, {{{4, 3}, std::nullopt}}},
        {M::LeftRight, {4, 3}, {{{4, 3}, std::nullopt}, {{8, 3}, T::FlipLeftRight}}},
        {M::LeftRight, {6, 5}, {{{6, 5}, std::nullopt}, {{6, 5}, T::FlipLeftRight}}},
        {M::TopBottom, {5, 3}, {{{5, 3}, std::nullopt}, {{5, 6}, T::FlipTopBottom}}},
        {M::BothWays, {5, 4},
         {{{5, 4}, std::nullopt}, {{7, 4}, T::FlipLeftRight}, {{5, 5}, T::FlipTopBottom}, {{7, 5}, T::TurnHalf}}},
        // Outside the frame a point still reflects about its middle, off the screen too.
        {M::LeftRight, {20, 0}, {{{20, 0}, std::nullopt}, {{-8, 0}, T::FlipLeftRight}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mirrorModeName(c.mode)) + " " + std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        const std::vector<MirrorCopy> copies = mirrorCopies({c.p}, c.mode, frame);
        ASSERT_EQ(copies.size(), c.copies.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(copies[i].points, std::vector<GridPoint>{c.copies[i].first}) << i;
            EXPECT_EQ(copies[i].flip, c.copies[i].second) << i;
        }
    }
}

// The frame is kept in cells; block pixels mirror it at twice the scale, ZX pixels at
// eight times, and their ink stays the tool's own: the block pixels' places draw the picture. A cell's glyph is
// flipped while the character is applied, and only then.
TEST(MirroredInks, CellsFlipThePensGlyphBlockPixelsMoveOnly) {
    const Charset glyphs = zxFont();
    const ToolMirror mirror{MirrorMode::LeftRight, {0, 0, 4, 2}};
    ToolInk cells{{glyphOf('('), 0x0A}, {}, Resolution::Cells, false};
    std::vector<InkedPoints> inked = mirroredInks({{1, 0}}, cells, mirror, glyphs);
    ASSERT_EQ(inked.size(), 2u);
    EXPECT_EQ(inked[0].ink.pen, cells.pen);
    EXPECT_EQ(inked[1].points, (std::vector<GridPoint>{{2, 0}}));
    EXPECT_EQ(inked[1].ink.pen, (CellValue{glyphOf(')'), 0x0A}));

    ToolInk coloursOnly = cells;
    coloursOnly.parts.character = false;
    EXPECT_EQ(mirroredInks({{1, 0}}, coloursOnly, mirror, glyphs)[1].ink.pen, cells.pen);

    ToolInk blocks{{glyphOf('('), 0x0A}, {}, Resolution::BlockPixels, true};
    inked = mirroredInks({{1, 0}}, blocks, mirror, glyphs);
    EXPECT_EQ(inked[1].points, (std::vector<GridPoint>{{6, 0}}));
    EXPECT_EQ(inked[1].ink.pen, blocks.pen);
    EXPECT_TRUE(inked[1].ink.clearing) << "a copy clears where the tool clears";

    // ZX pixels: eight a cell, so the frame's 32 pixels mirror column 1 onto 30.
    ToolInk pixels{{glyphOf('('), 0x0A}, {}, Resolution::ZxPixels, false};
    inked = mirroredInks({{1, 0}}, pixels, mirror, glyphs);
    EXPECT_EQ(inked[1].points, (std::vector<GridPoint>{{30, 0}}));
}

}  // namespace
}  // namespace mosaikon
