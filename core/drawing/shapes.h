// The cells of the shapes the drawing tools draw, on any grid: screen cells or
// block pixels. Points may lie anywhere; the caller keeps those on its grid.
#pragma once

#include <vector>

namespace mosaikon {

struct GridPoint {
    int x = 0, y = 0;
    bool operator==(const GridPoint&) const = default;
};

// The integer line from a to b, both ends included, in drawing order from a.
std::vector<GridPoint> lineCells(GridPoint a, GridPoint b);
// The border of the rectangle with corners a and b, or every cell of it.
std::vector<GridPoint> rectangleCells(GridPoint a, GridPoint b, bool filled);
// The ellipse inscribed in the rectangle with corners a and b: a closed 8-connected
// outline touching all four sides, symmetric about both middle lines; filled, every
// cell on or inside it.
std::vector<GridPoint> ellipseCells(GridPoint a, GridPoint b, bool filled);

}  // namespace mosaikon
