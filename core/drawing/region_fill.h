// The 4-connected region of equal places around a start, on a grid of any size.
#pragma once

#include <functional>
#include <vector>

#include "drawing/shapes.h"

namespace mosaikon {

// Every place of the width x height grid reachable from `start` through places for
// which `same` holds, stepping left, right, up and down; `start` first.
std::vector<GridPoint> regionCells(int width, int height, GridPoint start,
                                   const std::function<bool(GridPoint)>& same);

}  // namespace mosaikon
