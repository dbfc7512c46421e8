#include "drawing/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace mosaikon {

std::vector<GridPoint> lineCells(GridPoint a, GridPoint b) {
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    std::vector<GridPoint> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    for (GridPoint p = a;;) {
        cells.push_back(p);
        if (p == b) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    return cells;
}

namespace {

struct Span {
    int left, top, right, bottom;
};

Span spanOf(GridPoint a, GridPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void addRows(std::vector<GridPoint>& cells, int y, int from, int to) {
    for (int x = from; x <= to; ++x) cells.push_back({x, y});
}

}  // namespace

std::vector<GridPoint> rectangleCells(GridPoint a, GridPoint b, bool filled) {
    const Span s = spanOf(a, b);
    std::vector<GridPoint> cells;
    for (int y = s.top; y <= s.bottom; ++y) {
        if (filled || y == s.top || y == s.bottom) {
            addRows(cells, y, s.left, s.right);
        } else {
            cells.push_back({s.left, y});
            if (s.right != s.left) cells.push_back({s.right, y});
        }
    }
    return cells;
}

std::vector<GridPoint> ellipseCells(GridPoint a, GridPoint b, bool filled) {
    const Span s = spanOf(a, b);
    // One or two cells thick, the ellipse is the whole rectangle: every cell of it
    // lies on the outline.
    if (s.right - s.left < 2 || s.bottom - s.top < 2) return rectangleCells(a, b, true);
    // Each row's leftmost and rightmost outline cell; the outline is convex, so a
    // filled ellipse is every cell between them.
    std::map<int, std::pair<int, int>> rows;
    std::vector<GridPoint> outline;
    auto plot = [&](int x, int y) {
        outline.push_back({x, y});
        auto [it, fresh] = rows.try_emplace(y, x, x);
        if (!fresh) {
            it->second.first = std::min(it->second.first, x);
            it->second.second = std::max(it->second.second, x);
        }
    };

    // Midpoint stepping in 64-bit integers over one quadrant, mirrored into the
    // other three; diameters rather than radii keep even sizes symmetric.
    const long long w = s.right - s.left, h = s.bottom - s.top, hOdd = h & 1;
    long long dx = 4 * (1 - w) * h * h, dy = 4 * (hOdd + 1) * w * w;
    long long err = dx + dy + hOdd * w * w;
    const long long stepX = 8 * h * h, stepY = 8 * w * w;
    long long x0 = s.left, x1 = s.right;
    long long y0 = s.top + (h + 1) / 2, y1 = y0 - hOdd;
    do {
        plot(int(x1), int(y0));
        plot(int(x0), int(y0));
        plot(int(x0), int(y1));
        plot(int(x1), int(y1));
        const long long e2 = 2 * err;
        if (e2 <= dy) {
            ++y0;
            --y1;
            dy += stepY;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++x0;
            --x1;
            dx += stepX;
            err += dx;
        }
    } while (x0 <= x1);
    // A very flat ellipse stops stepping before it reaches the top and bottom: its tips
    // are finished as short columns.
    while (y0 - y1 <= h) {
        plot(int(x0 - 1), int(y0));
        plot(int(x1 + 1), int(y0++));
        plot(int(x0 - 1), int(y1));
        plot(int(x1 + 1), int(y1--));
    }

    std::vector<GridPoint> cells;
    if (filled) {
        for (const auto& [y, ends] : rows) addRows(cells, y, ends.first, ends.second);
        return cells;
    }
    std::sort(outline.begin(), outline.end(),
              [](GridPoint p, GridPoint q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

}  // namespace mosaikon
