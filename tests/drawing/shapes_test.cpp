// The cells of lines, rectangles and ellipses, against exact tables and the
// properties a drawn shape must have at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "drawing/shapes.h"

namespace mosaikon {
namespace {

using Cells = std::vector<GridPoint>;

// Drops order and repeats, for checks where neither matters; where they do, the tests compare the
// lists or their sizes.
std::set<std::pair<int, int>> asSet(const Cells& cells) {
    std::set<std::pair<int, int>> set;
    for (GridPoint p : cells) set.insert({p.x, p.y});
    return set;
}

TEST(Line, EveryOctantFromItsStartToItsEnd) {
    // A shallow and a steep line worked out by hand; the other six octants mirror them.
    const Cells shallow = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    // The steep line is the shallow one with x and y exchanged. Halves go away from the start: at
    // x = 1 of the shallow line the exact y is 0.5, and the cell is 1.
    const Cells steep = {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}};
    for (const Cells* base : {&shallow, &steep}) {
        for (int sx : {1, -1}) {
            for (int sy : {1, -1}) {
                const GridPoint from{10, 10};
                Cells expected;
                // The signs mirror the halves too, so they go away from the start in each octant.
                // With sx -1 and sy 1 the shallow line ends at (6, 12).
                for (GridPoint p : *base) expected.push_back({from.x + sx * p.x, from.y + sy * p.y});
                EXPECT_EQ(lineCells(from, expected.back()), expected)
                    << (base == &shallow ? "shallow" : "steep") << " sx " << sx << " sy " << sy;
            }
        }
    }
}

TEST(Line, StraightDiagonalAndSingleCell) {
    EXPECT_EQ(lineCells({3, 5}, {3, 5}), (Cells{{3, 5}}));
    EXPECT_EQ(lineCells({0, 2}, {3, 2}), (Cells{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(lineCells({1, 3}, {1, 0}), (Cells{{1, 3}, {1, 2}, {1, 1}, {1, 0}}));
    EXPECT_EQ(lineCells({2, 2}, {0, 0}), (Cells{{2, 2}, {1, 1}, {0, 0}}));
    // Across the whole screen both ends are included and no cell repeats.
    const Cells across = lineCells({0, 23}, {31, 0});
    // The longer side sets the length: 32 columns against 24 rows give one cell for each column.
    EXPECT_EQ(across.size(), 32u);
    EXPECT_EQ(asSet(across).size(), 32u);
}

TEST(Rectangle, BorderOrEveryCellWhicheverCornerComesFirst) {
    EXPECT_EQ(asSet(rectangleCells({2, 1}, {0, 3}, false)),
              asSet({{0, 1}, {1, 1}, {2, 1}, {0, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(rectangleCells({0, 3}, {2, 1}, true).size(), 9u);
    EXPECT_EQ(rectangleCells({4, 4}, {4, 4}, false), (Cells{{4, 4}}));
    EXPECT_EQ(asSet(rectangleCells({5, 0}, {5, 3}, false)), asSet({{5, 0}, {5, 1}, {5, 2}, {5, 3}}));
    // Two full rows of 32 and two columns of 22 between them make 108. Counting the list, not a
    // set, shows that the corners are not repeated.
    EXPECT_EQ(rectangleCells({0, 0}, {31, 23}, false).size(), 2u * 32 + 2u * 22);
}

TEST(Ellipse, ExactOutlineAndFill) {
    // 10 x 6 cells: the outline and, filled, each row closed between its ends.
    const char* picture[] = {
        "..######..",
        ".#......#.",
        "#........#",
        "#........#",
        ".#......#.",
        "..######..",
    };
    std::set<std::pair<int, int>> expected, expectedFilled;
    for (int y = 0; y < 6; ++y) {
        const std::string row = picture[y];
        // Each row of the picture has a "#", so both searches succeed. Row 1 gives 1 and 8, and
        // the fill covers those eight cells.
        const int first = int(row.find('#')), last = int(row.rfind('#'));
        for (int x = 0; x < 10; ++x) {
            if (row[x] == '#') expected.insert({x + 3, y + 2});
            if (x >= first && x <= last) expectedFilled.insert({x + 3, y + 2});
        }
    }
    EXPECT_EQ(asSet(ellipseCells({3, 2}, {12, 7}, false)), expected);
    EXPECT_EQ(asSet(ellipseCells({12, 7}, {3, 2}, true)), expectedFilled);
}

// What is wrong with the ellipse of a w x h rectangle at (0, 0), or "" when nothing is.
std::string ellipseFault(int w, int h) {
    std::vector<char> on(std::size_t(w) * h, 0), inFill(std::size_t(w) * h, 0);
    auto at = [&](int x, int y) { return std::size_t(y) * w + x; };
    auto lit = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && on[at(x, y)]; };
    const Cells outline = ellipseCells({w - 1, h - 1}, {0, 0}, false);
    for (GridPoint p : outline) {
        // The bounds are tested before the write, since at() turns x and y into an index without a
        // check.
        if (p.x < 0 || p.x >= w || p.y < 0 || p.y >= h) return "outside the rectangle";
        on[at(p.x, p.y)] = 1;
    }
    bool left = false, right = false, top = false, bottom = false;
    for (GridPoint p : outline) {
        // This needs a second loop: a cell's mirror image may come later in the outline, so the
        // whole outline must be marked first.
        if (!lit(w - 1 - p.x, p.y) || !lit(p.x, h - 1 - p.y)) return "not symmetric";
        left |= p.x == 0, right |= p.x == w - 1, top |= p.y == 0, bottom |= p.y == h - 1;
    }
    if (!(left && right && top && bottom)) return "misses a side";
    // 8-connected: every outline cell is reached from the first.
    std::vector<char> reached(on.size(), 0);
    // The outline has a first cell here, because an empty one would have left the four flags false
    // and returned above.
    std::vector<GridPoint> next{outline.front()};
    reached[at(outline.front().x, outline.front().y)] = 1;
    std::size_t count = 1;
    while (!next.empty()) {
        const GridPoint p = next.back();
        next.pop_back();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (lit(p.x + dx, p.y + dy) && !reached[at(p.x + dx, p.y + dy)]) {
                    // Marking a cell as it is pushed, not as it is popped, keeps it from entering
                    // the stack twice.
                    reached[at(p.x + dx, p.y + dy)] = 1;
                    ++count;
                    next.push_back({p.x + dx, p.y + dy});
                }
    }
    // The marks in the grid are counted, not the length of the outline, so a cell listed twice
    // does not look like a gap.
    if (count != std::size_t(std::count(on.begin(), on.end(), 1))) return "not connected";
    for (GridPoint p : ellipseCells({0, 0}, {w - 1, h - 1}, true)) inFill[at(p.x, p.y)] = 1;
    for (std::size_t i = 0; i < on.size(); ++i)
        if (on[i] && !inFill[i]) return "outline outside the fill";
    // By now count is the number of lit cells, so a 2 x 5 ellipse must light all 10.
    if ((w <= 2 || h <= 2) && count != std::size_t(w) * h) return "a thin one is not its rectangle";
    return "";
}

// The sizes run to twice the 32 x 24 screen each way, and odd and even sides, which centre
// differently, meet in all combinations. ASSERT stops at the first size with a fault.
TEST(Ellipse, ClosedSymmetricAndTouchingEverySideAtEverySize) {
    for (int w = 1; w <= 64; ++w)
        for (int h = 1; h <= 48; ++h) ASSERT_EQ(ellipseFault(w, h), "") << w << " x " << h;
}

}  // namespace
}  // namespace mosaikon
