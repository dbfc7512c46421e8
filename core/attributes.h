// ZX attribute bytes and the fifteen screen colours.
#pragma once

#include <array>
#include <cstdint>

namespace mosaikon {

// Colour value laid out 0x00BBGGRR (red in the lowest byte).
using Colour = std::int32_t;

constexpr Colour _BLACK_COLOR = 0x000000;
constexpr Colour _BLUE_COLOR = 0xFF0000;
constexpr Colour _RED_COLOR = 0x0000FF;
constexpr Colour _MAGNET_COLOR = 0xFF00FF;
constexpr Colour _GREEN_COLOR = 0x00FF00;
constexpr Colour _CYAN_COLOR = 0xFFFF00;
constexpr Colour _YELLOW_COLOR = 0x00FFFF;
constexpr Colour _WHITE_COLOR = 0xFFFFFF;

constexpr Colour __BLACK_COLOR = 0x000000;
constexpr Colour __BLUE_COLOR = 0xD70000;
constexpr Colour __RED_COLOR = 0x0000D7;
constexpr Colour __MAGNET_COLOR = 0xD700D7;
constexpr Colour __GREEN_COLOR = 0x00D700;
constexpr Colour __CYAN_COLOR = 0xD7D700;
constexpr Colour __YELLOW_COLOR = 0x00D7D7;
constexpr Colour __WHITE_COLOR = 0xD7D7D7;

using ColourTable = std::array<Colour, 8>;

// Bright colours by ZX colour index (bit 0 blue, bit 1 red, bit 2 green).
constexpr ColourTable BRIGHT_COLOURS = {_BLACK_COLOR,   _BLUE_COLOR,  _RED_COLOR,    _MAGNET_COLOR,
                                        _GREEN_COLOR,   _CYAN_COLOR,  _YELLOW_COLOR, _WHITE_COLOR};
constexpr ColourTable NORMAL_COLOURS = {__BLACK_COLOR, __BLUE_COLOR, __RED_COLOR,    __MAGNET_COLOR,
                                        __GREEN_COLOR, __CYAN_COLOR, __YELLOW_COLOR, __WHITE_COLOR};

constexpr std::int32_t INK_MASK = 0x07;
constexpr std::int32_t PAPER_MASK = 0x38;
constexpr std::int32_t BRIGHT_BIT = 0x40;
constexpr std::int32_t FLASH_BIT = 0x80;
constexpr std::uint8_t DEFAULT_ATRIBUT = 0x78;  // black ink on bright white paper

struct TCOLORIT {
    Colour COLORINK = 0;
    Colour COLORPAPE = 0;
};

// Bright colour of a colour index; indices are masked to 0-7.
Colour GETCOLOR(std::int32_t INDEX);
// Normal colour of a colour index; indices are masked to 0-7.
Colour _GETCOLOR(std::int32_t INDEX);
// Ink and paper of an attribute byte; FLASH plays no part.
TCOLORIT SETATRIBUT(std::int32_t ATRIBUT);

// True for the fifteen colour values a screen can show.
bool isPaletteColour(Colour colour);

constexpr std::int32_t inkOf(std::int32_t atribut) { return atribut & 7; }
constexpr std::int32_t paperOf(std::int32_t atribut) { return (atribut >> 3) & 7; }

}  // namespace mosaikon
