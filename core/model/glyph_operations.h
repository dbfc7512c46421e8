// Operations on one glyph: eight rows, top row first, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

#include "model/charset.h"

namespace mosaikon {

constexpr int GLYPH_EDGE = 8;  // pixels a side

// One glyph's 8 rows, top row first, bit 7 the leftmost pixel. A glyph is named
// elsewhere by its number k in the set; this is its picture.
using GlyphBitmap = std::array<std::uint8_t, GLYPH_EDGE>;

GlyphBitmap glyphAt(const Charset& glyphs, int k);
void putGlyph(Charset& glyphs, int k, const GlyphBitmap& glyph);

// Pixel (row, column) set to ink or cleared to paper.
GlyphBitmap withPixel(GlyphBitmap glyph, int row, int column, bool ink);

GlyphBitmap invertGlyph(GlyphBitmap glyph);
GlyphBitmap flipLeftRight(GlyphBitmap glyph);
GlyphBitmap flipTopBottom(GlyphBitmap glyph);
GlyphBitmap rotateClockwise(const GlyphBitmap& glyph);
// Moves every pixel `columns` to the right and `rows` down (negative: left, up);
// what leaves one edge comes back at the opposite one.
GlyphBitmap shiftGlyph(const GlyphBitmap& glyph, int columns, int rows);

// The built-in glyph k: the ZX ROM font for codes 32-127, the block graphics after it.
GlyphBitmap builtInGlyph(int k);

}  // namespace mosaikon
