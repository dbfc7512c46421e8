// The 112 glyphs cells can show: ZX codes 32-127 and the block graphics 128-143.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace mosaikon {

constexpr int GLYPHS = 112;
constexpr int SIZE_SYMBOL = GLYPHS * 8;  // 896 bytes

// Glyph k in bytes 8k..8k+7, top row first, bit 7 the leftmost pixel.
using Charset = std::array<std::uint8_t, SIZE_SYMBOL>;

// The ZX Spectrum ROM font for codes 32-127, 96 glyphs of 8 rows.
extern const std::array<std::uint8_t, 768> ZX_ROM_FONT;

// Fills the set with the built-in glyphs.
void INISIMBOL(Charset& SIMBOL);

// The eight rows of glyph k.
inline std::span<const std::uint8_t, 8> glyphRows(const Charset& SIMBOL, int k) {
    return std::span<const std::uint8_t, 8>(SIMBOL.data() + 8 * k, 8);
}

// True when pixel column c (0-7, left to right) of glyph row `row` is ink.
constexpr bool glyphBit(std::uint8_t row, int c) { return (row >> (7 - c)) & 1; }

}  // namespace mosaikon
