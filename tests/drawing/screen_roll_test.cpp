// Rolls of the screen and of blocks: cells move round the edges and come back whole.
#include <gtest/gtest.h>

#include "drawing/screen_transform.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

constexpr CellArea SCREEN{0, 0, COLUMNS, ROWS};

CellValue cellAt(const Document& doc, int x, int y) {
    const int K = cellIndex(x, y);
    return {doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]};
}

TEST(RollArea, EachStepMovesEveryCellRoundTheScreen) {
    const Document start = variedCells(1, 37);
    const struct {
        int dx, dy;
    } steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, -5}, {-33, 25}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.dx) + "," + std::to_string(s.dy));
        Document doc = start;
        rollArea(doc, SCREEN, s.dx, s.dy);
        for (int y = 0; y < ROWS; ++y)
            for (int x = 0; x < COLUMNS; ++x) {
                const int toX = ((x + s.dx) % COLUMNS + COLUMNS) % COLUMNS, toY = ((y + s.dy) % ROWS + ROWS) % ROWS;
                ASSERT_EQ(cellAt(doc, toX, toY), cellAt(start, x, y)) << x << "," << y;
            }
        EXPECT_EQ(doc.SIMBOL, start.SIMBOL);
        EXPECT_EQ(doc.BORDER, start.BORDER);
    }
    // The named cases by themselves: the right edge comes in at the left, the top at the bottom.
    Document right = start;
    rollArea(right, SCREEN, 1, 0);
    for (int y = 0; y < ROWS; ++y) EXPECT_EQ(cellAt(right, 0, y), cellAt(start, 31, y));
    Document up = start;
    rollArea(up, SCREEN, 0, -1);
    for (int x = 0; x < COLUMNS; ++x) EXPECT_EQ(cellAt(up, x, 23), cellAt(start, x, 0));
}

TEST(RollArea, AFullRoundGivesTheScreenBack) {
    const Document start = variedCells(1, 37);
    Document doc = start;
    for (int i = 0; i < COLUMNS; ++i) {
        rollArea(doc, SCREEN, 1, 0);
        if (i < COLUMNS - 1) {
            ASSERT_NE(doc.SIMBOL_NEW, start.SIMBOL_NEW) << "back after " << i + 1 << " rolls";
        }
    }
    EXPECT_EQ(doc.SIMBOL_NEW, start.SIMBOL_NEW);
    EXPECT_EQ(doc.ATRIBUT_NEW, start.ATRIBUT_NEW);
    for (int i = 0; i < ROWS; ++i) rollArea(doc, SCREEN, 0, -1);
    EXPECT_EQ(doc.SIMBOL_NEW, start.SIMBOL_NEW);
    EXPECT_EQ(doc.ATRIBUT_NEW, start.ATRIBUT_NEW);
}

TEST(RollArea, ABlockRollsWithinItselfAndTheRestStays) {
    const Document start = variedCells(1, 37);
    const CellArea block{5, 3, 4, 6};
    Document doc = start;
    rollArea(doc, block, 1, -1);
    for (int y = 0; y < ROWS; ++y)
        for (int x = 0; x < COLUMNS; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 3 && y < 9;
            if (!inside) {
                ASSERT_EQ(cellAt(doc, x, y), cellAt(start, x, y)) << "outside " << x << "," << y;
                continue;
            }
            // The cell that came here was one left of it and one below, round the block's edges.
            const int fromX = 5 + (x - 5 + 3) % 4, fromY = 3 + (y - 3 + 1) % 6;
            ASSERT_EQ(cellAt(doc, x, y), cellAt(start, fromX, fromY)) << x << "," << y;
        }
    // Glyphs move as they are: a rolled "(" stays a "(".
    const CellBlock one{1, 1, {{'(' - 32, 0x38}}};
    EXPECT_EQ(rollBlock(one, 1, 1), one);
}

}  // namespace
}  // namespace mosaikon
