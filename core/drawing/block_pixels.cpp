/*
 * Treats a block character's glyph index as four quadrant bits, which can be read, set, cleared
 * and coloured one at a time.
 */
#include "drawing/block_pixels.h"

#include "model/attributes.h"

namespace mosaikon {

std::uint8_t quadrantsOf(std::uint8_t glyph) {
    return glyph >= FIRST_BLOCK_GLYPH && glyph < FIRST_BLOCK_GLYPH + 16 ? glyph - FIRST_BLOCK_GLYPH : 0;
}

CellValue setQuadrant(CellValue cell, std::uint8_t bit, std::uint8_t penAttribute, const CellParts& parts) {
    // Glyph 98 with bit 1 added gives 96 + (2 | 1) = 99.
    return {static_cast<std::uint8_t>(FIRST_BLOCK_GLYPH + (quadrantsOf(cell.glyph) | bit)),
            applyColourParts(cell.attribute, penAttribute, parts)};
}

CellValue clearQuadrant(CellValue cell, std::uint8_t bit) {
    // Clearing the last quadrant leaves glyph 96, the empty block, not the space glyph 0.
    return {static_cast<std::uint8_t>(FIRST_BLOCK_GLYPH + (quadrantsOf(cell.glyph) & ~bit)), cell.attribute};
}

std::int32_t quadrantColour(CellValue cell, std::uint8_t bit) {
    const TCOLORIT colours = SETATRIBUT(cell.attribute);
    return (quadrantsOf(cell.glyph) & bit) ? colours.COLORINK : colours.COLORPAPE;
}

}  // namespace mosaikon
