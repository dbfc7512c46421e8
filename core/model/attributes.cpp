/*
 * Turns ZX attribute bytes into pairs of colour values by table lookup, with indices masked to
 * 0-7.
 */
#include "model/attributes.h"

#include <algorithm>

namespace mosaikon {

Colour GETCOLOR(std::int32_t INDEX) { return BRIGHT_COLOURS[INDEX & 7]; }

Colour GETCOLOR_NORMAL(std::int32_t INDEX) { return NORMAL_COLOURS[INDEX & 7]; }

TCOLORIT SETATRIBUT(std::int32_t ATRIBUT) {
    const std::int32_t ink = inkOf(ATRIBUT);
    const std::int32_t paper = paperOf(ATRIBUT);
    // One BRIGHT bit picks the table for both colours: 0x78 gives 0x000000 on 0xFFFFFF, 0x38 gives
    // 0x000000 on 0xD7D7D7.
    if (ATRIBUT & BRIGHT_BIT) return {GETCOLOR(ink), GETCOLOR(paper)};
    return {GETCOLOR_NORMAL(ink), GETCOLOR_NORMAL(paper)};
}

bool isPaletteColour(Colour colour) {
    return std::ranges::find(BRIGHT_COLOURS, colour) != BRIGHT_COLOURS.end() ||
           std::ranges::find(NORMAL_COLOURS, colour) != NORMAL_COLOURS.end();
}

}  // namespace mosaikon
