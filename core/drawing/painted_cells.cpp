/*
 * Works out what a tool's points would do to the screen without changing the document, and returns
 * the new cell values. Each point is mapped to its cell, dropped if that is off the screen, and
 * merged into the cell's single entry. An entry starts from the document's value, and later
 * quadrants build on the entry itself.
 */
#include "drawing/painted_cells.h"

#include <array>

#include "drawing/block_pixels.h"

namespace mosaikon {

namespace {

// Division rounding down, so that places left of or above the screen stay off it.
int floorDivided(int v, int by) { return v >= 0 ? v / by : -((by - 1 - v) / by); }

}  // namespace

CellValue cellValue(const Document& doc, int K) { return {doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]}; }

GridPoint cellOfPoint(GridPoint p, Resolution resolution) {
    const int by = resolutionRow(resolution).perCell;
    // At 8 points a cell, x = -1 gives -((7 + 1) / 8) = -1, off the screen; plain division would
    // give 0 and draw in the first column.
    return {floorDivided(p.x, by), floorDivided(p.y, by)};
}

int gridColumns(Resolution resolution) { return COLUMNS * resolutionRow(resolution).perCell; }
int gridRows(Resolution resolution) { return ROWS * resolutionRow(resolution).perCell; }

std::vector<PaintedCell> paintedCells(const std::vector<GridPoint>& points, const ToolInk& ink, const Document& doc) {
    return paintedCells(std::vector<InkedPoints>{{points, ink}}, doc);
}

std::vector<PaintedCell> paintedCells(const std::vector<InkedPoints>& sets, const Document& doc) {
    std::vector<PaintedCell> cells;
    // Where each cell's entry is in `cells`, so quadrants of one cell build on each other.
    std::array<short, SIZE_MONITOR> slot;
    slot.fill(-1);
    for (const auto& [points, ink] : sets) {
        const bool blocks = ink.resolution == Resolution::BlockPixels;
        for (GridPoint p : points) {
            const GridPoint c = cellOfPoint(p, ink.resolution);
            if (!onScreen(c.x, c.y)) continue;
            const int K = cellIndex(c.x, c.y);
            if (slot[K] < 0) {
                slot[K] = static_cast<short>(cells.size());
                cells.push_back({K, cellValue(doc, K)});
            } else if (!blocks) {
                // Skipping later touches lets a tool's own points, which come first, win over a
                // mirrored copy landing on the same cell.
                continue;
            }
            // Looked up by index after the push_back above, which may move the entries.
            CellValue& value = cells[slot[K]].value;
            if (!blocks) {
                value = applyParts(value, ink.pen, ink.parts);
            } else {
                const std::uint8_t bit = quadrantBit(p.x, p.y);
                value = ink.clearing ? clearQuadrant(value, bit) : setQuadrant(value, bit, ink.pen.attribute, ink.parts);
            }
        }
    }
    return cells;
}

}  // namespace mosaikon
