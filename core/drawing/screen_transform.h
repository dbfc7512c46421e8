// Flips and turns of a block of cells. The cells move, and each glyph becomes the
// glyph of the character set whose bitmap is its flipped or turned bitmap, so a
// mirrored "(" reads ")" and a quadrant block points the right way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cell_parts.h"
#include "charset.h"

namespace mosaikon {

enum class Transform { FlipLeftRight, FlipTopBottom, TurnClockwise, TurnAnticlockwise, TurnHalf };

// Quarter turns swap a block's width and height.
constexpr bool swapsSides(Transform t) {
    return t == Transform::TurnClockwise || t == Transform::TurnAnticlockwise;
}

// What glyph k becomes: the glyph whose bitmap is k's transformed bitmap (k itself when
// it matches, else the lowest such); else the one whose bitmap is its complement, shown
// with ink and paper swapped; else k unchanged and not matched.
struct GlyphImage {
    std::uint8_t glyph = 0;
    bool swapColours = false;
    bool matched = true;
};
using GlyphMapping = std::array<GlyphImage, GLYPHS>;
GlyphMapping glyphMapping(const Charset& glyphs, Transform t);

// A block of cells, row by row from the top left.
struct CellBlock {
    int width = 0, height = 0;
    std::vector<CellValue> cells;
    CellValue& at(int x, int y) { return cells[std::size_t(y) * width + x]; }
    const CellValue& at(int x, int y) const { return cells[std::size_t(y) * width + x]; }
    bool operator==(const CellBlock&) const = default;
};

struct TransformedBlock {
    CellBlock block;
    int unmatched = 0;  // cells whose glyph has no transformed counterpart in the set
};
TransformedBlock transformBlock(const CellBlock& block, Transform t, const Charset& glyphs);

// The attribute with ink and paper changing places.
std::uint8_t swapInkAndPaper(std::uint8_t attribute);

}  // namespace mosaikon
