// A selection drag selects every cell from the pressed cell to the released one,
// both included, and the block commands act on exactly those cells.
#include <array>
#include <functional>

#include "editing_fixture.h"

namespace mosaikon {
namespace {

// Drags a selection over the monitor and checks both the rectangle it leaves and the cells that
// the block commands change. The helpers turn selection mode on if needed, press on one cell, move
// and release on another; the rectangle is then read as a start corner and an end corner one past
// the last cell. Tests that check contents fill the screen with varied cells, copy the document
// before the command and compare against that copy. Selection mode outlasts a drag, so tests that
// also use the pen or repaint between cases turn it off where needed.
class SelectionTest : public EditingTest {
public:
    // Left, top, right and bottom, with the last two exclusive: a single cell at (4, 4) reads {4,
    // 4, 5, 5}.
    std::array<int, 4> corners() const {
        const Selection& s = e.selection();
        return {s.SELX, s.SELY, s.SELX_END, s.SELY_END};
    }

    void drag(int c0, int r0, int c1, int r1) {
        // The button toggles the mode, so clicking it while the mode is on would turn selecting
        // off.
        if (!e.modes().SELECTBTNON) e.SelectBTNClick();
        press(c0, r0);
        moveTo(c1, r1);
        release();
    }

    // Ctrl+Alt is added to every code, as the flip and turn commands tested here are all such
    // chords.
    void key(std::uint16_t code) {
        std::uint16_t Key = code;
        e.FormKeyDown(Key, CTRL | ALT, false);
    }

    // Every cell holds a glyph and colours of its own.
    void paintDistinctCells() {
        // Cells (0, 3) and (1, 0) share glyph 3, but their attributes 3 and 9 tell them apart. The
        // mask keeps FLASH clear.
        for (int c = 0; c < COLUMNS; ++c)
            for (int r = 0; r < ROWS; ++r) setCell(c, r, (c * 3 + r) % GLYPHS, (c * 9 + r) & 0x7F);
    }
};

TEST_F(SelectionTest, DragSelectsFromThePressedCellToTheReleasedOneInEveryDirection) {
    struct Case {
        const char* drag;
        int c0, r0, c1, r1;
        std::array<int, 4> corners;
    };
    // The first four drags run along both diagonals of the same block in both directions, so they
    // must all give the same corners. The end is one past the released cell: columns 2 to 12 end
    // at 13.
    const Case cases[] = {
        {"right and down", 2, 8, 12, 9, {2, 8, 13, 10}},
        {"left and up", 12, 9, 2, 8, {2, 8, 13, 10}},
        {"left and down", 12, 8, 2, 9, {2, 8, 13, 10}},
        {"right and up", 2, 9, 12, 8, {2, 8, 13, 10}},
        {"one cell", 4, 4, 4, 4, {4, 4, 5, 5}},
        {"along a row", 5, 3, 0, 3, {0, 3, 6, 4}},
        {"the last cell", 31, 23, 31, 23, {31, 23, 32, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        drag(c.c0, c.r0, c.c1, c.r1);
        EXPECT_EQ(corners(), c.corners);
        EXPECT_TRUE(e.window().tool(Tool::CopyBTN).enabled);
    }

    // While the drag runs, the block already holds the pressed cell and the one under the pointer.
    press(6, 6);
    // A press alone already selects its cell, before the pointer moves.
    EXPECT_EQ(corners(), (std::array{6, 6, 7, 7}));
    moveTo(3, 7);
    // The pressed cell stays inside when the pointer goes left of it: columns 3 to 6 and rows 6 to
    // 7.
    EXPECT_EQ(corners(), (std::array{3, 6, 7, 8}));
    // Over the margins the block reaches the screen's edges and no further.
    e.OpenGLCMouseMove(895, 719);
    // Held to the last cell (31, 23), so the exclusive end is 32 and 24.
    EXPECT_EQ(corners(), (std::array{6, 6, 32, 24}));
    e.OpenGLCMouseMove(0, 0);
    EXPECT_EQ(corners(), (std::array{0, 0, 7, 7}));
    release();
    e.OpenGLCMouseDown(MouseButton::Left, 895, 0);  // a press over the margin takes the nearest cell
    EXPECT_EQ(corners(), (std::array{31, 0, 32, 1}));
    release();
}

TEST_F(SelectionTest, BlockCommandsActOnTheCellsFromPressToRelease) {
    struct Case {
        const char* command;
        std::function<void(SelectionTest&)> run;
        // What a cell of the block holds afterwards, given what it held.
        std::function<std::pair<int, int>(int symbol, int atribut)> inside;
    };
    // What cut and delete leave: glyph 0 in the default colours.
    const auto blank = [](int, int) { return std::pair{0, int(DEFAULT_ATRIBUT)}; };
    const Case cases[] = {
        {"cut", [](SelectionTest& t) { t.e.CutBTNClick(); }, blank},
        {"delete", [](SelectionTest& t) { t.e.DeletBTNClick(); }, blank},
        {"erase", [](SelectionTest& t) { t.e.EraseBTNClick(); }, [](int, int) { return std::pair{17, 0x0A}; }},
        {"copy", [](SelectionTest& t) { t.e.CopyBTNClick(); }, [](int s, int a) { return std::pair{s, a}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Repainted for each command, because the one before has changed or blanked cells of the
        // block.
        paintDistinctCells();
        EditorSetup::pen(e, 17, 0x0A);
        const Document before = e.document();
        // Dragged from the lower right to the upper left, so the commands must work from the
        // ordered corners and not from the pressed cell.
        drag(12, 9, 2, 8);
        c.run(*this);
        for (int column = 0; column < COLUMNS; ++column)
            for (int row = 0; row < ROWS; ++row) {
                const int K = cellIndex(column, row);
                const bool selected = column >= 2 && column <= 12 && row >= 8 && row <= 9;
                // Cells outside the block are expected to be as before, which catches a command
                // that reaches one column or row too far.
                const auto [symbol, atribut] = selected ? c.inside(before.SIMBOL_NEW[K], before.ATRIBUT_NEW[K])
                                                        : std::pair{int(before.SIMBOL_NEW[K]), int(before.ATRIBUT_NEW[K])};
                ASSERT_TRUE(holds(column, row, symbol, atribut)) << column << ", " << row;
            }
        if (e.modes().SELECTBTNON) e.SelectBTNClick();
    }
}

TEST_F(SelectionTest, APasteHasTheSizeOfWhatWasSelected) {
    struct Case {
        int c0, r0, c1, r1, width, height;
    };
    // The last case runs up and to the left: columns 5 to 7 and rows 2 to 6 make 3 x 5.
    for (const Case& c : {Case{2, 8, 12, 9, 11, 2}, Case{4, 4, 4, 4, 1, 1}, Case{7, 6, 5, 2, 3, 5}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        paintDistinctCells();
        const Document before = e.document();
        drag(c.c0, c.r0, c.c1, c.r1);
        e.CopyBTNClick();
        EXPECT_EQ(e.clipboard().PASTECNT(), c.width * c.height);
        moveTo(15, 12);
        e.PasteBTNClick();
        EXPECT_EQ(e.selection().PASTESELX, c.width);
        EXPECT_EQ(e.selection().PASTESELY, c.height);
        press(15, 12);
        release();
        // The copied block starts at its upper left cell whichever way it was dragged.
        const int left = std::min(c.c0, c.c1), top = std::min(c.r0, c.r1);
        // The loops go one cell past the pasted block on every side, so a paste that is too large
        // shows up in that ring.
        for (int column = 14; column <= 15 + c.width; ++column)
            for (int row = 11; row <= 12 + c.height; ++row) {
                const bool placed = column >= 15 && column < 15 + c.width && row >= 12 && row < 12 + c.height;
                // Maps a pasted cell back to its source: (15, 12) comes from the block's upper
                // left cell. A ring cell must still hold what it had itself.
                const int from = placed ? cellIndex(left + column - 15, top + row - 12) : cellIndex(column, row);
                ASSERT_TRUE(holds(column, row, before.SIMBOL_NEW[from], before.ATRIBUT_NEW[from])) << column << ", " << row;
            }
    }
}

TEST_F(SelectionTest, FlipsAndTurnsInPlaceSpanTheReleasedCell) {
    // A full block, which every flip and turn keeps, at the pressed corner of an 11 x 2 block.
    constexpr int FULL = 143 - 32, INK = 0x0A;
    struct Case {
        const char* transform;
        std::uint16_t key;
        int column, row;  // where the full block lands
    };
    // A flip mirrors within the block: column 2 goes to 2 + 12 - 2 = 12 and row 8 to 9, and the
    // half turn does both.
    for (const Case& c : {Case{"flip left to right", KEY_H, 12, 8}, Case{"flip top to bottom", KEY_V, 2, 9},
                          Case{"half turn", KEY_SLASH, 12, 9}}) {
        SCOPED_TRACE(c.transform);
        // An empty document for each case, so the block found afterwards can only be the one set
        // here.
        EditorSetup::document(e, Document());
        setCell(2, 8, FULL, INK);
        drag(2, 8, 12, 9);
        key(c.key);
        EXPECT_TRUE(holds(c.column, c.row, FULL, INK));
        // None of the three transforms keeps the pressed corner in place, so it must now be blank.
        EXPECT_TRUE(holds(2, 8, 0, DEFAULT_ATRIBUT));
        if (e.modes().SELECTBTNON) e.SelectBTNClick();
    }
}

}  // namespace
}  // namespace mosaikon
