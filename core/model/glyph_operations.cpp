/*
 * Reads, changes and writes single glyphs by value: glyphAt copies eight rows out of the set, the
 * transforms return a changed copy, and the set itself changes only through putGlyph.
 */
#include "model/glyph_operations.h"

#include <algorithm>
#include <bit>

namespace mosaikon {

namespace {

std::uint8_t mirrored(std::uint8_t row) {
    std::uint8_t out = 0;
    for (int c = 0; c < GLYPH_EDGE; ++c) out |= static_cast<std::uint8_t>(glyphBit(row, c) << c);
    return out;
}

// Positive n turns bit 7 towards bit 0: the pixels move right.
int wrapped(int n) { return ((n % GLYPH_EDGE) + GLYPH_EDGE) % GLYPH_EDGE; }

}  // namespace

GlyphBitmap glyphAt(const Charset& glyphs, int k) {
    GlyphBitmap glyph;
    std::ranges::copy(glyphRows(glyphs, k), glyph.begin());
    return glyph;
}

void putGlyph(Charset& glyphs, int k, const GlyphBitmap& glyph) {
    std::ranges::copy(glyph, glyphs.begin() + GLYPH_EDGE * k);
}

GlyphBitmap withPixel(GlyphBitmap glyph, int row, int column, bool ink) {
    // Column 2 gives 0x20; a column above 7 would give 0 and leave the row unchanged.
    const auto bit = static_cast<std::uint8_t>(0x80 >> column);
    glyph[row] = ink ? glyph[row] | bit : glyph[row] & ~bit;
    return glyph;
}

GlyphBitmap invertGlyph(GlyphBitmap glyph) {
    for (std::uint8_t& row : glyph) row = static_cast<std::uint8_t>(~row);
    return glyph;
}

GlyphBitmap flipLeftRight(GlyphBitmap glyph) {
    for (std::uint8_t& row : glyph) row = mirrored(row);
    return glyph;
}

GlyphBitmap flipTopBottom(GlyphBitmap glyph) {
    std::ranges::reverse(glyph);
    return glyph;
}

GlyphBitmap rotateClockwise(const GlyphBitmap& glyph) {
    // The new row r reads the old column r from the bottom row up.
    GlyphBitmap out{};
    // For r = 0, c = 0 this reads row 7, column 0: the bottom left pixel ends at the top left.
    for (int r = 0; r < GLYPH_EDGE; ++r)
        for (int c = 0; c < GLYPH_EDGE; ++c) out = withPixel(out, r, c, glyphBit(glyph[GLYPH_EDGE - 1 - c], r));
    return out;
}

GlyphBitmap shiftGlyph(const GlyphBitmap& glyph, int columns, int rows) {
    GlyphBitmap out{};
    // A shift of -1 wraps to 7, and turning a row right by 7 is the same as left by 1. The target
    // row is wrapped too, which keeps the index within 0-7.
    for (int r = 0; r < GLYPH_EDGE; ++r)
        out[wrapped(r + rows)] = std::rotr(glyph[r], wrapped(columns));
    return out;
}

GlyphBitmap builtInGlyph(int k) {
    // Filled once, on the first call; later calls only copy a glyph out.
    static const Charset builtIn = [] {
        Charset glyphs;
        INISIMBOL(glyphs);
        return glyphs;
    }();
    return glyphAt(builtIn, k);
}

}  // namespace mosaikon
