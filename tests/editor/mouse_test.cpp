/*
 * Checks how presses, moves, releases and wheel turns over the monitor become cell coordinates
 * and, from there, edits, picks, selections or zoom changes. The MapPointer tests call the mapping
 * alone with a 896 x 720 control; the MouseTest cases send events to a whole editor and read back
 * the document, undo history, status panels and buffers. The same press means different things
 * depending on the mode switched on before it: drawing, pipette, selection or pasting. Order
 * matters throughout, since a press opens a stroke, the moves extend it and the release ends it,
 * and the undo records show where one action stops and the next begins.
 */
#include "drawing/block_pixels.h"
#include "editing_fixture.h"
#include "editor_setup.h"

namespace mosaikon {
namespace {

// 32 columns of 28 and 24 rows of 30 give 896 x 720, the control size used in the mapping tests,
// so unzoomed the grid would fill the control exactly. That keeps the zoom scale the only thing
// separating control pixels from grid pixels.
TGRID monitorGrid() {
    TGRID grid;
    grid.DELT_GRID.DX = 28;
    grid.DELT_GRID.DY = 30;
    return grid;
}

TEST(MapPointer, ScreenAreaAtEachZoomLevel) {
    struct Level {
        float near;
        int XM, WM, YM, HM;
        int centreColumn, centreRow;  // under the control's centre
    };
    const TGRID grid = monitorGrid();
    // The bounds fit a scale of 1.5 / (3 - near) about the control's centre: 0.75 at 1.0 makes the
    // screen 672 wide, from 112 to 784, and 0.5 at 0.0 makes it 448 wide. Left and top edges are
    // rounded, which shifts the centre cell: at -0.5 the top is 205.7, taken as 206, so the centre
    // lies 154 control pixels down, or 359 grid pixels, and 359 / 30 is row 11 instead of 12.
    for (const Level& l : {Level{1.0f, 112, 784, 90, 630, 16, 12}, Level{0.0f, 224, 672, 180, 540, 16, 12},
                           Level{-0.5f, 256, 640, 206, 514, 16, 11}, Level{-1.5f, 299, 597, 240, 480, 15, 12}}) {
        SCOPED_TRACE(l.near);
        const int midX = 448, midY = 360;
        // Strictly inside on all four sides.
        EXPECT_FALSE(mapPointer(l.XM, midY, 896, 720, l.near, grid).inside);
        EXPECT_TRUE(mapPointer(l.XM + 1, midY, 896, 720, l.near, grid).inside);
        EXPECT_TRUE(mapPointer(l.WM - 1, midY, 896, 720, l.near, grid).inside);
        EXPECT_FALSE(mapPointer(l.WM, midY, 896, 720, l.near, grid).inside);
        EXPECT_FALSE(mapPointer(midX, l.YM, 896, 720, l.near, grid).inside);
        EXPECT_TRUE(mapPointer(midX, l.YM + 1, 896, 720, l.near, grid).inside);
        EXPECT_TRUE(mapPointer(midX, l.HM - 1, 896, 720, l.near, grid).inside);
        EXPECT_FALSE(mapPointer(midX, l.HM, 896, 720, l.near, grid).inside);
        // The corners of the area are the corner cells.
        const PointerCell topLeft = mapPointer(l.XM + 1, l.YM + 1, 896, 720, l.near, grid);
        EXPECT_EQ(topLeft.ZX, 0);
        EXPECT_EQ(topLeft.ZY, 0);
        const PointerCell bottomRight = mapPointer(l.WM - 1, l.HM - 1, 896, 720, l.near, grid);
        EXPECT_EQ(bottomRight.ZX, 31);
        EXPECT_EQ(bottomRight.ZY, 23);
        const PointerCell centre = mapPointer(midX, midY, 896, 720, l.near, grid);
        EXPECT_EQ(centre.ZX, l.centreColumn);
        EXPECT_EQ(centre.ZY, l.centreRow);
    }
}

TEST(MapPointer, ExamplesAtTheStartZoom) {
    struct Case {
        int X, Y;
        bool inside;
        int ZX, ZY;
    };
    const TGRID grid = monitorGrid();
    // Trace of (100, 50): the offsets from (112, 90) are -12 and -40, which divided by 0.75 give
    // -16 and -53. Dividing by the cell size of 28 x 30 with truncation leaves column 0 and row
    // -1. A cell number of 0 therefore does not prove that the pointer is on the screen; inside
    // has to be tested as well.
    for (const Case& c : {Case{113, 91, true, 0, 0}, Case{783, 629, true, 31, 23}, Case{112, 300, false, 0, 9},
                          Case{448, 360, true, 16, 12}, Case{100, 50, false, 0, -1},
                          // Offsets truncate toward zero: up to 27 unzoomed pixels left of the screen is column 0.
                          Case{92, 101, false, 0, 0}, Case{91, 101, false, -1, 0}, Case{895, 719, false, 37, 27}}) {
        const PointerCell cell = mapPointer(c.X, c.Y, 896, 720, 1.0f, grid);
        EXPECT_EQ(cell.inside, c.inside) << c.X << "," << c.Y;
        EXPECT_EQ(cell.ZX, c.ZX) << c.X << "," << c.Y;
        EXPECT_EQ(cell.ZY, c.ZY) << c.X << "," << c.Y;
    }
}

using MouseTest = EditingTest;

TEST_F(MouseTest, PressDrawsThePenInsideTheScreenOnly) {
    EditorSetup::penSymbol(e, 33);
    EditorSetup::penAttribute(e, 0x4A);
    // X 112 is the left edge itself, which counts as outside. The panels still report the mapped
    // cell, while the document and the history stay untouched.
    e.OpenGLCMouseDown(MouseButton::Left, 112, 300);
    EXPECT_FALSE(e.pointer().CURSORON);
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_EQ(e.document(), Document());
    EXPECT_EQ(e.window().panels[INDEX_ZX], "X = 0");
    EXPECT_EQ(e.window().panels[INDEX_ZY], "Y = 9");
    e.OpenGLCMouseUp(MouseButton::Left, 112, 300);

    const int before = host.invalidations;
    e.OpenGLCMouseDown(MouseButton::Left, 448, 360);
    EXPECT_TRUE(holds(16, 12, 33, 0x4A));
    EXPECT_TRUE(monitorShows(e, cellIndex(16, 12), 33, 0x4A));
    EXPECT_EQ(e.history().UNDOCNT(), 1);
    // The record holds the cell's index and what the cell contained before the press, symbol 0 and
    // attribute 0x78, which is what Undo needs to put back. Indices run down the columns: 16 * 24
    // + 12 for this cell.
    EXPECT_EQ(e.history().undoRecords()[0], (TSTACK{cellIndex(16, 12), 0, 0x78, 0}));
    EXPECT_TRUE(e.window().tool(Tool::Undo).enabled);
    EXPECT_EQ(e.window().panels[INDEX_ZX], "X = 16");
    EXPECT_GT(host.invalidations, before);
}

TEST_F(MouseTest, MoveShowsTheCellWithoutBlank) {
    moveTo(3, 7);
    EXPECT_TRUE(e.pointer().CURSORON);
    // Moves write the panel text without the blank before the equals sign, presses write it with
    // one, so the two forms are not interchangeable in these checks.
    EXPECT_EQ(e.window().panels[INDEX_ZX], "X= 3");
    EXPECT_EQ(e.window().panels[INDEX_ZY], "Y= 7");
    EXPECT_EQ(e.cellCursor().NX, 3);
    EXPECT_EQ(e.cellCursor().NY, 7);
    EXPECT_EQ(e.history().UNDOCNT(), 0);  // no button held

    e.FormMouseMove();
    EXPECT_FALSE(e.pointer().CURSORON);
}

TEST_F(MouseTest, SecondPressWithoutMovementRecordsNothing) {
    press(4, 4);
    release();
    press(4, 4);
    release();
    EXPECT_EQ(e.history().UNDOCNT(), 1);
    // Any movement, even within the cell, lets the next press draw again.
    e.OpenGLCMouseMove(px(4) + 1, py(4));
    press(4, 4);
    EXPECT_EQ(e.history().UNDOCNT(), 2);
}

// The press has already drawn the cell, so moves that map to the same cell must add no record: a
// second one would save the freshly drawn content as the cell's old content.
TEST_F(MouseTest, DragWithinOneCellYieldsOneRecord) {
    press(4, 4);
    e.OpenGLCMouseMove(px(4) + 2, py(4) + 2);
    e.OpenGLCMouseMove(px(4) - 2, py(4));
    release();
    EXPECT_EQ(e.history().UNDOCNT(), 1);
}

TEST_F(MouseTest, OnlyTheLeftButtonDraws) {
    // A right press ends the stroke; the drag afterwards draws nothing.
    press(1, 1);
    press(1, 1, MouseButton::Right);
    moveTo(2, 1);
    release();
    EXPECT_EQ(e.history().UNDOCNT(), 1);
    EXPECT_EQ(e.pointer().MBMOUSE, 0);

    // A middle press starts nothing.
    press(5, 5, MouseButton::Middle);
    EXPECT_EQ(e.pointer().MBMOUSE, 0);
    moveTo(6, 5);
    moveTo(7, 5);
    release(MouseButton::Middle);
    EXPECT_EQ(e.history().UNDOCNT(), 1);
    EXPECT_TRUE(holds(6, 5, 0, 0x78));
}

// A stroke whose press drew nothing opens its own action: one Undo takes back
// only its cells, never the action before it.
TEST_F(MouseTest, StrokeWhosePressDrewNothingIsItsOwnAction) {
    struct Case {
        const char* name;
        bool pressOverMargin;
    };
    for (const Case& c : {Case{"margin", true}, Case{"second press", false}}) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case keeps history and pointer state from leaking into the next.
        // The host is declared first because the editor is built on it and must be destroyed
        // before it.
        RecordingHost localHost;
        auto local = std::make_unique<Editor>(localHost);
        Editor& ed = *local;
        EditorSetup::penSymbol(ed, 9);
        ed.OpenGLCMouseDown(MouseButton::Left, px(0), py(5));
        // The release position is not taken as movement: although it is (0, 0), the second press
        // at the same cell still draws nothing in the other case.
        ed.OpenGLCMouseUp(MouseButton::Left, 0, 0);
        if (c.pressOverMargin) ed.OpenGLCMouseDown(MouseButton::Left, 100, py(5));
        else ed.OpenGLCMouseDown(MouseButton::Left, px(0), py(5));
        ed.OpenGLCMouseMove(px(1), py(5));
        ed.OpenGLCMouseMove(px(2), py(5));
        ed.OpenGLCMouseUp(MouseButton::Left, 0, 0);
        // From the margin the line to the first cell reached crosses cell (0, 5) again.
        ASSERT_EQ(ed.history().UNDOCNT(), c.pressOverMargin ? 4 : 3);
        // Record 0 belongs to the first press and record 1 is the first cell of the new stroke.
        // Its MOUSEACTION of 0 marks the start of an action, which is where the Undo below has to
        // stop.
        EXPECT_EQ(ed.history().undoRecords()[1].MOUSEACTION, 0);

        ed.UndoClick();
        EXPECT_EQ(ed.history().UNDOCNT(), 1);
        // In the margin case this cell was recorded twice, the second time with symbol 9 as its
        // old content, so undoing the stroke leaves the 9 of the first press in place.
        EXPECT_EQ(ed.document().SIMBOL_NEW[cellIndex(0, 5)], 9);
        EXPECT_EQ(ed.document().SIMBOL_NEW[cellIndex(1, 5)], 0);
        EXPECT_EQ(ed.document().SIMBOL_NEW[cellIndex(2, 5)], 0);
    }
}

TEST_F(MouseTest, PipettePicksTheAttributeWithSwitchesAndIndicators) {
    struct Case {
        int atribut;
        bool bright, flash;
        Colour ink, paper;
    };
    // Bit 7 of the attribute is FLASH, bit 6 BRIGHT, bits 3 to 5 the paper and bits 0 to 2 the
    // ink. Colours are written blue, green, red: 0xC5 has ink 5, bright cyan, hence 0xFFFF00, on
    // paper 0. 0x0A has ink 2 on paper 1, normal red 0x0000D7 on normal blue 0xD70000.
    for (const Case& c : {Case{0xC5, true, true, 0xFFFF00, 0x000000}, Case{0x0A, false, false, 0x0000D7, 0xD70000},
                          Case{0x8A, false, true, 0x0000D7, 0xD70000}, Case{0x78, true, false, 0x000000, 0xFFFFFF}}) {
        SCOPED_TRACE(c.atribut);
        setCell(6, 2, 17, c.atribut);
        // Pipette mode survives a pick, so the button is clicked only when the mode is off.
        if (!e.modes().PIPETTEBTNON) e.PipetteBTNClick();
        EditorSetup::penSymbol(e, 40);
        press(6, 2);
        EXPECT_EQ(e.pen().ATRIBUT, c.atribut);
        EXPECT_EQ(e.window().BRING, c.bright);
        EXPECT_EQ(e.window().FLASH, c.flash);
        EXPECT_EQ(e.window().INKShape, c.ink);
        EXPECT_EQ(e.window().PaperShape, c.paper);
        EXPECT_EQ(e.pen().INKCOL, inkOf(c.atribut));
        EXPECT_EQ(e.pen().PAPERCOL, paperOf(c.atribut));
        EXPECT_EQ(e.pen().NSIMBOL, 40);
        EXPECT_EQ(e.window().panels[INDEX_SIMBOL], QStringLiteral("SC = 40 AT = %1").arg(c.atribut));
        // The palette follows BRIGHT: INK row 1 is blue.
        EXPECT_EQ(e.palette().Palitr.pixel(28, 27 + 13), c.bright ? 0xFF0000 : 0xD70000);
        EXPECT_EQ(e.history().UNDOCNT(), 0);
        EXPECT_TRUE(e.modes().PIPETTEBTNON);
        release();
    }
}

TEST_F(MouseTest, PipetteRightPressPicksTheSymbol) {
    setCell(6, 2, 33, 0x0A);
    e.PipetteBTNClick();
    press(6, 2, MouseButton::Right);
    EXPECT_EQ(e.pen().NSIMBOL, 33);
    // The frame position is the glyph's place in the picker, which has 24-pixel squares and 16
    // glyphs to a column: 33 is column 2, row 1, so 48 and 24.
    EXPECT_EQ(e.picker().X_SC, 48);
    EXPECT_EQ(e.picker().Y_SC, 24);
    EXPECT_EQ(e.pen().ATRIBUT, 0x78);
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 33 AT = 120");
    EXPECT_EQ(e.pointer().MBMOUSE, 0);
}

TEST_F(MouseTest, PipetteOverTheMarginPicksNothing) {
    // Below the screen the row lies past 23, yet column x 24 + row names a cell
    // inside the arrays: (16, 27) would read cell (17, 3).
    setCell(17, 3, 50, 0xC5);
    e.PipetteBTNClick();
    for (auto [X, Y] : {std::pair{448, 700}, std::pair{100, 50}, std::pair{895, 719}, std::pair{0, 0}}) {
        e.OpenGLCMouseDown(MouseButton::Left, X, Y);
        e.OpenGLCMouseDown(MouseButton::Right, X, Y);
    }
    EXPECT_EQ(e.pen().ATRIBUT, 0x78);
    EXPECT_EQ(e.pen().NSIMBOL, FULL_BLOCK_GLYPH);
    EXPECT_TRUE(e.window().BRING);
    EXPECT_FALSE(e.window().FLASH);
}

TEST_F(MouseTest, SelectionDragSetsClampedCorners) {
    selectBlock(5, 3, 8, 6);
    EXPECT_EQ((std::array{e.selection().SELX, e.selection().SELY, e.selection().SELX_END, e.selection().SELY_END}), (std::array{5, 3, 8, 6}));
    EXPECT_FALSE(e.selection().SELECTFLAG);
    EXPECT_TRUE(e.window().tool(Tool::CutBTN).enabled);
    EXPECT_TRUE(e.window().tool(Tool::CopyBTN).enabled);
    EXPECT_FALSE(e.window().tool(Tool::PasteBTN).enabled);

    // Past the bottom-right the second corner stops at the edge; a press over the top-left margin at 0.
    press(5, 3);
    e.OpenGLCMouseMove(895, 719);
    // The second corner is exclusive, one past the cell under the pointer. Here the pointer maps
    // to column 37 and row 27, and the corner is held at 32 and 24, the limits that still include
    // the last column and row.
    EXPECT_EQ(e.selection().SELX_END, 32);
    EXPECT_EQ(e.selection().SELY_END, 24);
    release();
    e.OpenGLCMouseDown(MouseButton::Left, 0, 0);
    EXPECT_EQ(e.selection().SELX, 0);
    EXPECT_EQ(e.selection().SELY, 0);
    // A right press freezes the second corner until the release.
    moveTo(4, 4);
    e.OpenGLCMouseDown(MouseButton::Right, px(4), py(4));
    moveTo(9, 9);
    EXPECT_EQ(e.selection().SELX_END, 5);
    release();
    EXPECT_EQ(e.history().UNDOCNT(), 0);
}

TEST_F(MouseTest, WheelStepsTheZoomWithinItsRange) {
    struct Step {
        int delta;
        float near;
    };
    // A turn moves the zoom by 1.5 and clamps it to -1.5 .. 1.0; the size of delta does not
    // matter, as 1 and 120 step alike. From 1.0 down: -0.5, then -2.0 clamped to -1.5. Back up:
    // 0.0, then 1.5 clamped to 1.0. The way up thus passes through other levels than the way down.
    const Step steps[] = {{-120, -0.5f}, {-120, -1.5f}, {-1, -1.5f}, {0, -1.5f}, {-120, -1.5f},
                          {120, 0.0f},   {1, 1.0f},     {120, 1.0f}, {-120, -0.5f}, {120, 1.0f}};
    for (const Step& s : steps) {
        const int before = host.invalidations;
        e.OpenGLCMouseWheel(s.delta);
        ASSERT_EQ(e.buffers().NEAR_Z, s.near) << s.delta;
        // One repaint is requested per wheel event, even where the zoom was already at its limit
        // and did not change.
        EXPECT_EQ(host.invalidations, before + 1);
        EXPECT_EQ(e.buffers().VERTEXBUFFER.front().Z, s.near);
        EXPECT_EQ(e.buffers().VERTEXBUFFER.back().Z, s.near);
        EXPECT_EQ(e.buffers().VERTEXBUFFERCURS.back().Z, s.near);
    }
    // The next press maps at the new zoom: at -0.5 the screen starts at x 257.
    e.OpenGLCMouseWheel(-120);
    e.OpenGLCMouseDown(MouseButton::Left, 257, 207);
    EXPECT_TRUE(e.pointer().CURSORON);
    EXPECT_EQ(e.history().undoRecords()[0].INDEX, 0);
}

TEST_F(MouseTest, PlacingTheClipboardSkipsCellsOffTheScreen) {
    // A 4 x 3 block of distinct cells.
    for (int c = 3; c < 7; ++c)
        for (int r = 2; r < 5; ++r) setCell(c, r, c * 10 + r, 0x40 + c);
    selectBlock(3, 2, 7, 5);
    e.CopyBTNClick();
    ASSERT_EQ(e.clipboard().PASTECNT(), 12);
    moveTo(30, 10);
    e.PasteBTNClick();
    // With the pointer at column 30 only two of the block's four columns fit before column 32, so
    // the paste frame is cut to 2 wide. All three rows fit below row 10.
    EXPECT_EQ(e.selection().PASTESELX, 2);
    EXPECT_EQ(e.selection().PASTESELY, 3);

    press(30, 10);
    EXPECT_FALSE(e.modes().PASTEBTNON);
    // Two visible columns by three rows make six records; the block's other two columns would land
    // on 32 and 33 and are dropped. Without that check their indices would run past the end of the
    // arrays.
    EXPECT_EQ(e.history().UNDOCNT(), 6);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) {
            EXPECT_TRUE(holds(30 + c, 10 + r, (3 + c) * 10 + 2 + r, 0x43 + c));
            EXPECT_TRUE(monitorShows(e, cellIndex(30 + c, 10 + r), (3 + c) * 10 + 2 + r, 0x43 + c));
        }
    EXPECT_EQ(e.clipboard().PASTECNT(), 12);
    // The cell cursor is back on the pressed cell, not on the last placed one.
    EXPECT_EQ(e.cellCursor().NX, 30);
    EXPECT_EQ(e.cellCursor().NY, 10);
    release();
    // The placement is one action: one Undo takes all six cells back.
    e.UndoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_TRUE(holds(30, 10, 0, 0x78));

    // Pasted again, with the anchor over the top-left margin.
    e.PasteBTNClick();
    e.OpenGLCMouseDown(MouseButton::Left, 0, 0);  // anchor (-5, -4)
    // From this anchor the 4 x 3 block covers columns -5 to -2 and rows -4 to -2, so no cell is on
    // the screen and nothing is recorded.
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_EQ(e.clipboard().PASTECNT(), 12);
}

TEST_F(MouseTest, CopyOfNoBlockKeepsTheClipboardBeingPlaced) {
    selectBlock(0, 0, 1, 1);
    e.CopyBTNClick();
    const int copied = e.clipboard().PASTECNT();
    e.PasteBTNClick();
    ASSERT_TRUE(e.modes().PASTEBTNON);
    // Switching select mode on sets all corners to 0: no block is shown, so the copy
    // copies nothing and the clipboard being placed stays as it was.
    e.SelectBTNClick();
    e.CopyBTNClick();
    ASSERT_EQ(e.clipboard().PASTECNT(), copied);
    ASSERT_TRUE(e.modes().PASTEBTNON);
    // Select mode has to be off again before the press, so that the press places the clipboard
    // instead of starting a selection.
    e.SelectBTNClick();
    press(5, 5);
    EXPECT_FALSE(e.modes().PASTEBTNON);
    EXPECT_EQ(e.history().UNDOCNT(), copied);
}

TEST_F(MouseTest, DragAfterAPlacementContinuesItsAction) {
    selectBlock(0, 0, 1, 1);
    e.CopyBTNClick();
    e.PasteBTNClick();
    EditorSetup::penSymbol(e, 5);
    press(10, 10);
    // The placing press ended paste mode, but the button is still held, so this move draws with
    // the pen. Its record joins the one-cell placement, and a single Undo removes both.
    moveTo(11, 10);
    release();
    ASSERT_EQ(e.history().UNDOCNT(), 2);
    e.UndoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 0);
}

}  // namespace
}  // namespace mosaikon
