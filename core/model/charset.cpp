#include "model/charset.h"

#include <algorithm>

namespace mosaikon {

void INISIMBOL(Charset& SIMBOL) {
    std::ranges::copy(ZX_ROM_FONT, SIMBOL.begin());
    // Block graphics: each quadrant is ink when its bit of n is set
    // (bit 0 top right, bit 1 top left, bit 2 bottom right, bit 3 bottom left).
    for (int n = 0; n < 16; ++n) {
        const std::uint8_t top = (n & 2 ? 0xF0 : 0) | (n & 1 ? 0x0F : 0);
        const std::uint8_t bottom = (n & 8 ? 0xF0 : 0) | (n & 4 ? 0x0F : 0);
        std::uint8_t* glyph = SIMBOL.data() + (96 + n) * 8;
        std::fill(glyph, glyph + 4, top);
        std::fill(glyph + 4, glyph + 8, bottom);
    }
}

}  // namespace mosaikon
