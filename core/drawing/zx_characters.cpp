#include "drawing/zx_characters.h"

#include <array>
#include <string_view>

namespace mosaikon {

namespace {

constexpr std::uint8_t SPACE = 32, POUND = 96, COPYRIGHT = 127, FIRST_BLOCK = 128;
// Block character 128 + b: bit 0 top right, bit 1 top left, bit 2 bottom right, bit 3 bottom left.
constexpr std::uint8_t TOP_RIGHT = 1, TOP_LEFT = 2, BOTTOM_RIGHT = 4, BOTTOM_LEFT = 8;
constexpr std::uint8_t FULL = TOP_RIGHT | TOP_LEFT | BOTTOM_RIGHT | BOTTOM_LEFT;
constexpr std::uint8_t UPPER = TOP_RIGHT | TOP_LEFT, LOWER = BOTTOM_RIGHT | BOTTOM_LEFT;
constexpr std::uint8_t LEFT = TOP_LEFT | BOTTOM_LEFT, RIGHT = TOP_RIGHT | BOTTOM_RIGHT;

constexpr std::uint8_t block(std::uint8_t quadrants) {
    return quadrants == 0 ? SPACE : static_cast<std::uint8_t>(FIRST_BLOCK + quadrants);
}

// U+00A1 to U+00FF by what they look most like; the pound and copyright signs are the ZX set's own.
constexpr std::string_view LATIN1 =
    "!c#*Y|S\"Ca<--R-o+23'uP.,1o>%%%?"  // U+00A1 - U+00BF (U+00A3 and U+00A9 aside)
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPB"  // U+00C0 - U+00DF
    "aaaaaaaceeeeiiiidnooooo/ouuuuypy"; // U+00E0 - U+00FF

static_assert(LATIN1.size() == 0x100 - 0xA1);

// U+2580 - U+259F: halves, eighths, shades and quadrants, as the block characters or a line.
constexpr std::array<std::uint8_t, 32> BLOCKS = {
    block(UPPER), '_', '_', block(LOWER), block(LOWER), block(LOWER), block(FULL), block(FULL),  // 2580-2587
    block(FULL), block(FULL), block(FULL), block(LEFT), block(LEFT), block(LEFT), '|', '|',     // 2588-258F
    block(RIGHT), SPACE, block(TOP_LEFT | BOTTOM_RIGHT), block(FULL), block(UPPER), '|',         // 2590-2595
    block(BOTTOM_LEFT), block(BOTTOM_RIGHT), block(TOP_LEFT), block(TOP_LEFT | LOWER),           // 2596-2599
    block(TOP_LEFT | BOTTOM_RIGHT), block(TOP_LEFT | UPPER | BOTTOM_LEFT), block(UPPER | BOTTOM_LEFT),  // 259A-259C
    block(TOP_RIGHT), block(TOP_RIGHT | BOTTOM_LEFT), block(TOP_RIGHT | LOWER),                  // 259D-259F
};

// Line drawing, U+2500 - U+257F: a line across, a line down, or where lines meet.
std::uint8_t boxDrawing(char32_t c) {
    switch (c) {
        case 0x2500: case 0x2501: case 0x2504: case 0x2505: case 0x2508: case 0x2509: case 0x254C: case 0x254D:
        case 0x2574: case 0x2576: case 0x2578: case 0x257A: case 0x257C: case 0x257E: return '-';
        case 0x2502: case 0x2503: case 0x2506: case 0x2507: case 0x250A: case 0x250B: case 0x254E: case 0x254F:
        case 0x2551: case 0x2575: case 0x2577: case 0x2579: case 0x257B: case 0x257D: case 0x257F: return '|';
        case 0x2550: return '=';
        case 0x2571: return '/';
        case 0x2572: return '\\';
        case 0x2573: return 'X';
        default: return '+';
    }
}

// A Braille cell's eight dots (two columns of four) as the quadrants they fall in.
std::uint8_t braille(char32_t c) {
    const unsigned dots = c - 0x2800;
    const auto any = [dots](unsigned mask) { return (dots & mask) != 0; };
    std::uint8_t quadrants = 0;
    if (any(0x03)) quadrants |= TOP_LEFT;      // dots 1, 2
    if (any(0x18)) quadrants |= TOP_RIGHT;     // dots 4, 5
    if (any(0x44)) quadrants |= BOTTOM_LEFT;   // dots 3, 7
    if (any(0xA0)) quadrants |= BOTTOM_RIGHT;  // dots 6, 8
    return block(quadrants);
}

}  // namespace

std::uint8_t zxCharacterOf(char32_t c) {
    if (c == U'`') return '\'';
    if (c >= 32 && c < 127) return static_cast<std::uint8_t>(c);
    if (c == 0xA3) return POUND;
    if (c == 0xA9) return COPYRIGHT;
    if (c > 0xA0 && c <= 0xFF) return static_cast<std::uint8_t>(LATIN1[c - 0xA1]);
    if (c >= 0x2500 && c < 0x2580) return boxDrawing(c);
    if (c >= 0x2580 && c < 0x25A0) return BLOCKS[c - 0x2580];
    if (c >= 0x2800 && c < 0x2900) return braille(c);
    switch (c) {
        case 0x2018: case 0x2019: case 0x2032: return '\'';
        case 0x201C: case 0x201D: case 0x2033: return '"';
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: return '-';
        case 0x2022: case 0x2026: case 0x00B7: return '.';
        case 0x25A0: case 0x25AE: return block(FULL);
        default: break;
    }
    return SPACE;
}

}  // namespace mosaikon
