// What a tool's points do to the screen's cells. A point is a cell, or at block-pixel
// resolution one quadrant of a cell; several quadrants of one cell add up. (ZX
// pixels are drawn by zx_pixels.h, which finds or makes each cell's glyph.)
#pragma once

#include <vector>

#include "drawing/cell_parts.h"
#include "drawing/resolution.h"
#include "drawing/shapes.h"
#include "model/document.h"

namespace mosaikon {

// How a tool writes: the pen's character and attribute, the parts switched on, the
// resolution, and whether block pixels are cleared rather than set.
struct ToolInk {
    CellValue pen;
    CellParts parts;
    Resolution resolution = Resolution::Cells;  // cells or block pixels; ZX pixels are drawn by zx_pixels.h
    bool clearing = false;
};

struct PaintedCell {
    int K = 0;
    CellValue value;
    bool operator==(const PaintedCell&) const = default;
};

// Points drawn with one ink: a tool's own, or a mirrored copy of them.
struct InkedPoints {
    std::vector<GridPoint> points;
    ToolInk ink;
};

// Cell K of the document: its glyph and attribute.
CellValue cellValue(const Document& doc, int K);

// The cells the points touch on the screen, each once, in the order first touched,
// with the value each takes; points off the screen are left out.
std::vector<PaintedCell> paintedCells(const std::vector<GridPoint>& points, const ToolInk& ink, const Document& doc);
// The same for several sets of points, in their order: quadrants that different sets
// draw into one cell add up, and at cell resolution the first set to touch a cell paints it.
std::vector<PaintedCell> paintedCells(const std::vector<InkedPoints>& sets, const Document& doc);

// The cell holding grid point p of the resolution; a point left of or above the screen lies off it.
GridPoint cellOfPoint(GridPoint p, Resolution resolution);
// The grid's size at the resolution: 32 x 24 cells, 64 x 48 block pixels or 256 x 192 ZX pixels.
int gridColumns(Resolution resolution);
int gridRows(Resolution resolution);

}  // namespace mosaikon
