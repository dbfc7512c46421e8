// Operations on one glyph: eight rows, top row first, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

#include "charset.h"

namespace mosaikon {

constexpr int GLYPH_EDGE = 8;  // pixels a side

using Glyph = std::array<std::uint8_t, GLYPH_EDGE>;

Glyph glyphAt(const Charset& glyphs, int k);
void putGlyph(Charset& glyphs, int k, const Glyph& glyph);

// Pixel (row, column) set to ink or cleared to paper.
Glyph withPixel(Glyph glyph, int row, int column, bool ink);

Glyph invertGlyph(Glyph glyph);
Glyph flipLeftRight(Glyph glyph);
Glyph flipTopBottom(Glyph glyph);
Glyph rotateClockwise(const Glyph& glyph);
// Moves every pixel `columns` to the right and `rows` down (negative: left, up);
// what leaves one edge comes back at the opposite one.
Glyph shiftGlyph(const Glyph& glyph, int columns, int rows);

// The built-in glyph k: the ZX ROM font for codes 32-127, the block graphics after it.
Glyph builtInGlyph(int k);

}  // namespace mosaikon
