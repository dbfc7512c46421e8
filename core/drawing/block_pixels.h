// Drawing at half-cell resolution: the screen as 64 x 48 block pixels, the four
// quadrants of each cell, shown with the block characters 128-143. Character
// 128 + b has bit 0 top right, bit 1 top left, bit 2 bottom right, bit 3 bottom left.
#pragma once

#include <cstdint>

#include "drawing/cell_parts.h"

namespace mosaikon {

constexpr std::uint8_t FIRST_BLOCK_GLYPH = 96;  // glyph index of character 128
constexpr std::uint8_t FULL_BLOCK_GLYPH = FIRST_BLOCK_GLYPH + 15;  // character 143, all four quadrants set
constexpr std::uint8_t SPACE_GLYPH = 0;

// The quadrant bit that block pixel (x, y) is in its cell.
constexpr std::uint8_t quadrantBit(int x, int y) {
    const bool right = x % 2 != 0, bottom = y % 2 != 0;
    return static_cast<std::uint8_t>(bottom ? (right ? 4 : 8) : (right ? 1 : 2));
}
// The quadrants a cell shows: a block character's bits; a space or any other character none.
std::uint8_t quadrantsOf(std::uint8_t glyph);
// The cell with one quadrant set: a block character or a space keeps its other
// quadrants, any other character starts from none; the cell takes the pen's colour
// parts that are switched on.
CellValue setQuadrant(CellValue cell, std::uint8_t bit, std::uint8_t penAttribute, const CellParts& parts);
// The cell with one quadrant cleared: only the character changes.
CellValue clearQuadrant(CellValue cell, std::uint8_t bit);
// The colour a block pixel shows: the ink where its quadrant is set, else the paper.
std::int32_t quadrantColour(CellValue cell, std::uint8_t bit);

}  // namespace mosaikon
