// The ZX character nearest to a character of any other set: big-text fonts draw with
// ASCII, Latin-1, line drawing, quadrant blocks and Braille, and a cell shows one of
// the ZX codes 32-143. ASCII keeps its code but for the two the ZX set replaces
// (96 is the pound sign there, 127 the copyright sign).
#pragma once

#include <cstdint>

namespace mosaikon {

// The ZX code (32-143) that shows `c` best; a space for a character with no near one.
std::uint8_t zxCharacterOf(char32_t c);

}  // namespace mosaikon
