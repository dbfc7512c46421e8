/*
 * Flood-fills a grid breadth first from a start place, asking the caller's test which neighbours
 * belong.
 */
#include "drawing/region_fill.h"

namespace mosaikon {

std::vector<GridPoint> regionCells(int width, int height, GridPoint start,
                                   const std::function<bool(GridPoint)>& same) {
    std::vector<GridPoint> region;
    if (start.x < 0 || start.x >= width || start.y < 0 || start.y >= height) return region;
    std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
    auto visit = [&](GridPoint p) {
        if (p.x < 0 || p.x >= width || p.y < 0 || p.y >= height) return;
        const std::size_t at = static_cast<std::size_t>(p.y) * width + p.x;
        // Refused places are not marked, so `same` may be asked about one again from another
        // neighbour.
        if (seen[at] || !same(p)) return;
        seen[at] = true;
        region.push_back(p);
    };
    // The start is taken without asking `same`, so a start on the grid always yields at least
    // itself.
    seen[static_cast<std::size_t>(start.y) * width + start.x] = true;
    region.push_back(start);
    // The region itself is the queue: each place found is visited once, in order.
    for (std::size_t next = 0; next < region.size(); ++next) {
        // A copy, because visit appends to the region and may move its storage.
        const GridPoint p = region[next];
        visit({p.x - 1, p.y});
        visit({p.x + 1, p.y});
        visit({p.x, p.y - 1});
        visit({p.x, p.y + 1});
    }
    return region;
}

}  // namespace mosaikon
