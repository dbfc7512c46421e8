// ZX attribute bytes and the fifteen screen colours.
#pragma once

#include <array>
#include <cstdint>

namespace mosaikon {

// Colour value laid out 0x00BBGGRR (red in the lowest byte).
using Colour = std::int32_t;

constexpr Colour BLACK_COLOR_BRIGHT = 0x000000;
constexpr Colour BLUE_COLOR_BRIGHT = 0xFF0000;
constexpr Colour RED_COLOR_BRIGHT = 0x0000FF;
constexpr Colour MAGNET_COLOR_BRIGHT = 0xFF00FF;
constexpr Colour GREEN_COLOR_BRIGHT = 0x00FF00;
constexpr Colour CYAN_COLOR_BRIGHT = 0xFFFF00;
constexpr Colour YELLOW_COLOR_BRIGHT = 0x00FFFF;
constexpr Colour WHITE_COLOR_BRIGHT = 0xFFFFFF;

constexpr Colour BLACK_COLOR_NORMAL = 0x000000;
constexpr Colour BLUE_COLOR_NORMAL = 0xD70000;
constexpr Colour RED_COLOR_NORMAL = 0x0000D7;
constexpr Colour MAGNET_COLOR_NORMAL = 0xD700D7;
constexpr Colour GREEN_COLOR_NORMAL = 0x00D700;
constexpr Colour CYAN_COLOR_NORMAL = 0xD7D700;
constexpr Colour YELLOW_COLOR_NORMAL = 0x00D7D7;
constexpr Colour WHITE_COLOR_NORMAL = 0xD7D7D7;

using ColourTable = std::array<Colour, 8>;

// Bright colours by ZX colour index (bit 0 blue, bit 1 red, bit 2 green).
constexpr ColourTable BRIGHT_COLOURS = {BLACK_COLOR_BRIGHT,   BLUE_COLOR_BRIGHT,  RED_COLOR_BRIGHT,    MAGNET_COLOR_BRIGHT,
                                        GREEN_COLOR_BRIGHT,   CYAN_COLOR_BRIGHT,  YELLOW_COLOR_BRIGHT, WHITE_COLOR_BRIGHT};
constexpr ColourTable NORMAL_COLOURS = {BLACK_COLOR_NORMAL, BLUE_COLOR_NORMAL, RED_COLOR_NORMAL,    MAGNET_COLOR_NORMAL,
                                        GREEN_COLOR_NORMAL, CYAN_COLOR_NORMAL, YELLOW_COLOR_NORMAL, WHITE_COLOR_NORMAL};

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
Colour GETCOLOR_NORMAL(std::int32_t INDEX);
// Ink and paper of an attribute byte; FLASH plays no part.
TCOLORIT SETATRIBUT(std::int32_t ATRIBUT);

// True for the fifteen colour values a screen can show.
bool isPaletteColour(Colour colour);

constexpr std::int32_t inkOf(std::int32_t atribut) { return atribut & 7; }
constexpr std::int32_t paperOf(std::int32_t atribut) { return (atribut >> 3) & 7; }
// The same attribute byte with ink and paper exchanged, BRIGHT and FLASH kept.
constexpr std::int32_t withInkAndPaperSwapped(std::int32_t atribut) {
    return (atribut & (BRIGHT_BIT | FLASH_BIT)) | inkOf(atribut) << 3 | paperOf(atribut);
}

}  // namespace mosaikon
