// Flips, turns and rolls of a block of cells. In a flip or a turn the cells move, and
// each glyph becomes the glyph of the character set whose bitmap is its flipped or
// turned bitmap, so a mirrored "(" reads ")" and a quadrant block points the right
// way; in a roll the cells move round the block's edges as they are.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "drawing/cell_parts.h"
#include "model/charset.h"
#include "model/document.h"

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

// A rectangle of the screen in cells.
struct CellArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The cells of `area`, which lies on the screen.
CellBlock cellsOf(const Document& doc, const CellArea& area);

// The whole screen, or `area` of it, transformed in place with the document's own
// glyphs; a quarter turn needs a square area. Gives the count of cells without a match.
int transformArea(Document& doc, const CellArea& area, Transform t);

// The block with every cell moved dx columns right and dy rows down, round its edges:
// what leaves one side comes back at the other. Negative steps roll left and up.
CellBlock rollBlock(const CellBlock& block, int dx, int dy);
// The whole screen, or `area` of it, rolled in place.
void rollArea(Document& doc, const CellArea& area, int dx, int dy);

// "3 cells have no mirrored character": what a transform that left cells as they were says.
QString unmatchedNote(int unmatched);

// The attribute with ink and paper changing places.
std::uint8_t swapInkAndPaper(std::uint8_t attribute);

}  // namespace mosaikon
