// The lowest glyph showing a bitmap, as glyphs are redefined on either side of the
// 64th, where the map keeps its glyphs in a second word.
#include <gtest/gtest.h>

#include "model/glyph_lookup.h"

namespace mosaikon {
namespace {

TEST(GlyphLookup, FindsTheLowestGlyphShowingABitmapAsGlyphsChange) {
    const std::uint64_t blank = 0, dot = packedGlyph({0, 0, 0, 0x10, 0, 0, 0, 0});
    Charset set;
    INISIMBOL(set);  // the space (0) and the first block graphic (96) are both blank
    GlyphLookup lookup(set);
    EXPECT_EQ(lookup.lowest(blank), 0);
    EXPECT_EQ(lookup.lowest(dot), std::nullopt);

    struct Step {
        int k;
        std::uint64_t before, after;
        std::optional<int> blankAt, dotAt;
    };
    const Step steps[] = {
        {0, blank, dot, 96, 0},         // the space redefined: the block graphic is the blank one left
        {100, packedGlyph(builtInGlyph(100)), dot, 96, 0},
        {0, dot, blank, 0, 100},        // back: the dot only in the second word
        {96, blank, dot, 0, 96},
        {100, dot, blank, 0, 96},
        {96, dot, blank, 0, std::nullopt},
    };
    for (const Step& s : steps) {
        lookup.redefine(s.k, s.before, s.after);
        EXPECT_EQ(lookup.lowest(blank), s.blankAt) << "after glyph " << s.k;
        EXPECT_EQ(lookup.lowest(dot), s.dotAt) << "after glyph " << s.k;
    }
    EXPECT_EQ(unpackedGlyph(dot), (GlyphBitmap{0, 0, 0, 0x10, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace mosaikon
