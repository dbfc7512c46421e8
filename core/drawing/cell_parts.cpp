/*
 * Turns the part switches into a bit mask over the attribute byte, so that writing and comparing
 * treat the colour parts by the same rule; the character is handled separately.
 */
#include "drawing/cell_parts.h"

#include "model/attributes.h"

namespace mosaikon {

std::uint8_t attributeMask(const CellParts& parts) {
    return static_cast<std::uint8_t>((parts.ink ? INK_MASK : 0) | (parts.paper ? PAPER_MASK : 0) |
                                     (parts.bright ? BRIGHT_BIT : 0) | (parts.flash ? FLASH_BIT : 0));
}

std::uint8_t applyColourParts(std::uint8_t attribute, std::uint8_t pen, const CellParts& parts) {
    const std::uint8_t mask = attributeMask(parts);
    return static_cast<std::uint8_t>((attribute & ~mask) | (pen & mask));
}

CellValue applyParts(CellValue cell, CellValue pen, const CellParts& parts) {
    return {parts.character ? pen.glyph : cell.glyph, applyColourParts(cell.attribute, pen.attribute, parts)};
}

bool sameInParts(CellValue a, CellValue b, const CellParts& parts) {
    const std::uint8_t mask = attributeMask(parts);
    // A part that is switched off cannot make a difference: with all five off, any two cells
    // agree.
    return (!parts.character || a.glyph == b.glyph) && (a.attribute & mask) == (b.attribute & mask);
}

}  // namespace mosaikon
