/*
 * Turns a figure of ZX codes into a block of glyph cells and works out what the block would write
 * on the screen. The document is only read: the result is a list of cells with their new values,
 * for the caller to apply. The mirrored form places one block per mirror copy and merges the
 * lists.
 */
#include "drawing/text_figure.h"

#include <algorithm>
#include <bitset>

namespace mosaikon {

namespace {

// The figure's characters as glyphs in the pen's attribute.
CellBlock figureBlock(const TextFigure& figure, std::uint8_t penAttribute) {
    CellBlock block{figure.width, figure.height, {}};
    block.cells.reserve(figure.codes.size());
    // Glyph 0 stands for code 32, so code 65 becomes glyph 33. A code below 32 would wrap round in
    // the byte: 31 gives 255.
    for (const std::uint8_t code : figure.codes) block.cells.push_back({static_cast<std::uint8_t>(code - 32), penAttribute});
    return block;
}

PlacedFigure placeBlock(const CellBlock& block, GridPoint corner, const CellParts& parts, const Document& doc) {
    PlacedFigure placed;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) {
            const int column = corner.x + x, row = corner.y + y;
            // Tested before the index is worked out, so a cell past the edge is dropped rather
            // than landing on some other cell.
            if (!onScreen(column, row)) {
                placed.cut = true;
                continue;
            }
            const int K = cellIndex(column, row);
            placed.cells.push_back({K, applyParts(cellValue(doc, K), block.at(x, y), parts)});
        }
    return placed;
}

}  // namespace

PlacedFigure placeFigure(const TextFigure& figure, GridPoint corner, std::uint8_t penAttribute,
                         const CellParts& parts, const Document& doc) {
    return placeBlock(figureBlock(figure, penAttribute), corner, parts, doc);
}

PlacedFigure mirroredFigure(const TextFigure& figure, GridPoint corner, std::uint8_t penAttribute,
                            const CellParts& parts, const ToolMirror& mirror, const Document& doc) {
    const CellBlock own = figureBlock(figure, penAttribute);
    // The far corner is the last cell covered, not one past it: a figure 5 wide at column 10 ends
    // at column 14.
    const GridPoint farCorner{corner.x + figure.width - 1, corner.y + figure.height - 1};
    PlacedFigure placed;
    std::bitset<SIZE_MONITOR> taken;
    for (const MirrorCopy& copy : mirrorCopies({corner, farCorner}, mirror.mode, mirror.frame)) {
        // A flip swaps which of the two corners is the top left one.
        const GridPoint at{std::min(copy.points[0].x, copy.points[1].x), std::min(copy.points[0].y, copy.points[1].y)};
        // The count of unmatched glyphs is dropped here; such cells keep their glyph and still
        // move with the flip.
        const PlacedFigure one =
            placeBlock(copy.flip ? transformBlock(own, *copy.flip, doc.SIMBOL).block : own, at, parts, doc);
        placed.cut = placed.cut || one.cut;
        for (const PaintedCell& cell : one.cells)
            if (!taken[cell.K]) {
                taken.set(cell.K);
                placed.cells.push_back(cell);
            }
    }
    return placed;
}

}  // namespace mosaikon
