// The drawing tools through the editor's handlers: shapes with their preview and one
// action each, the gap-free pen, the region fill, block pixels and the parts applied.
#include <memory>
#include <set>

#include "drawing/block_pixels.h"
#include "describe/drawing_tools_description.h"
#include "editing_fixture.h"
#include "monitor/monitor_frame.h"

namespace mosaikon {
namespace {

constexpr std::uint8_t FULL_BLOCK = FIRST_BLOCK_GLYPH + 15, LETTER_A = 33;

class ToolsTest : public EditingTest {
public:
    void key(std::uint16_t code, ShiftState shift) {
        std::uint16_t k = code;
        e.FormKeyDown(k, shift, false);
    }
    // Control pixels near the centre of block pixel (x, y), two across and two down a cell.
    static int bx(int x) { return 112 + (14 * x + 7) * 3 / 4; }
    static int by(int y) { return 90 + (15 * y + 7) * 3 / 4; }
    void pressBlock(int x, int y, MouseButton button = MouseButton::Left) { e.OpenGLCMouseDown(button, bx(x), by(y)); }
    void moveToBlock(int x, int y) { e.OpenGLCMouseMove(bx(x), by(y)); }

    CellValue cell(int column, int row) const {
        const int K = cellIndex(column, row);
        return {e.document().SIMBOL_NEW[K], e.document().ATRIBUT_NEW[K]};
    }
    // The cells of the screen that no longer hold the start's blank on 0x78.
    std::set<std::pair<int, int>> drawnCells() const {
        std::set<std::pair<int, int>> drawn;
        for (int x = 0; x < COLUMNS; ++x)
            for (int y = 0; y < ROWS; ++y)
                if (cell(x, y) != CellValue{0, DEFAULT_ATRIBUT}) drawn.insert({x, y});
        return drawn;
    }
    static std::set<std::pair<int, int>> asSet(const std::vector<GridPoint>& points) {
        std::set<std::pair<int, int>> set;
        for (GridPoint p : points) set.insert({p.x, p.y});
        return set;
    }
    // The records of the last action, oldest first, each numbered from 0.
    void expectOneAction(std::size_t cells) {
        ASSERT_EQ(e.history().UNDOCNT(), static_cast<int>(cells));
        for (std::size_t n = 0; n < cells; ++n) EXPECT_EQ(e.history().undoRecords()[n].MOUSEACTION, int(n)) << n;
    }
};

TEST_F(ToolsTest, EachShapeIsItsCellsAsOneActionWithALivePreview) {
    struct Case {
        const char* what;
        std::uint16_t toolKey;
        int presses;  // the rectangle's and ellipse's key pressed again: filled
        std::vector<GridPoint> cells;
    };
    const GridPoint a{2, 3}, b{11, 8};
    const Case cases[] = {
        {"line", KEY_L, 1, lineCells(a, b)},
        {"rectangle", KEY_R, 1, rectangleCells(a, b, false)},
        {"filled rectangle", KEY_R, 2, rectangleCells(a, b, true)},
        {"ellipse", KEY_E, 1, ellipseCells(a, b, false)},
        {"filled ellipse", KEY_E, 2, ellipseCells(a, b, true)},
    };
    EditorSetup::pen(e, FULL_BLOCK, 0x4A);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        key(KEY_P, CTRL | SHIFT);
        for (int n = 0; n < c.presses; ++n) key(c.toolKey, CTRL | SHIFT);
        press(a.x, a.y);
        moveTo(6, 4);
        moveTo(b.x, b.y);
        // While dragging: the document is untouched and the preview shows the shape's cells.
        EXPECT_TRUE(drawnCells().empty());
        EXPECT_EQ(e.buffers().shapePoints(), int(asSet(c.cells).size()) * MAX_POINT_CURSOR);
        const MonitorFrame frame = describeFrame(e.monitorScene());
        EXPECT_TRUE(std::ranges::any_of(frame.layers, [](const FrameLayer& l) {
            return l.name == FrameLayer::Name::ShapePreview;
        }));
        EXPECT_EQ(e.window().panels[INDEX_VERS], QStringLiteral("SIZE = 10 \u00D7 6"));
        release();

        EXPECT_EQ(drawnCells(), asSet(c.cells));
        for (GridPoint p : c.cells) EXPECT_TRUE(monitorShows(e, cellIndex(p.x, p.y), FULL_BLOCK, 0x4A));
        expectOneAction(asSet(c.cells).size());
        EXPECT_EQ(e.buffers().shapePoints(), 0);
        EXPECT_TRUE(e.window().panels[INDEX_VERS].startsWith("VERSION: "));
        e.UndoClick();
        EXPECT_TRUE(drawnCells().empty());
        EXPECT_EQ(e.history().UNDOCNT(), 0);
        EditorSetup::resetHistory(e);
    }
}

TEST_F(ToolsTest, RightPressCancelsTheShapeAndTheEdgesStopIt) {
    EditorSetup::pen(e, FULL_BLOCK, 0x4A);
    key(KEY_R, CTRL | SHIFT);
    press(4, 4);
    moveTo(9, 9);
    press(9, 9, MouseButton::Right);
    release();
    EXPECT_TRUE(drawnCells().empty());
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_EQ(e.buffers().shapePoints(), 0);

    // Dragged past the bottom right, the rectangle reaches the screen's last cells.
    press(29, 21);
    e.OpenGLCMouseMove(893, 718);
    release();
    EXPECT_EQ(drawnCells(), asSet(rectangleCells({29, 21}, {31, 23}, false)));
    // A line from the top left corner to past the top edge stays on row 0.
    key(KEY_L, CTRL | SHIFT);
    press(0, 0);
    e.OpenGLCMouseMove(px(5), 10);
    release();
    for (int x = 0; x <= 5; ++x) EXPECT_NE(cell(x, 0), (CellValue{0, DEFAULT_ATRIBUT})) << x;
}

TEST_F(ToolsTest, ModesTakePrecedenceOverTheTool) {
    EditorSetup::pen(e, FULL_BLOCK, 0x4A);
    key(KEY_L, CTRL | SHIFT);
    e.SelectBTNClick();
    press(1, 1);
    moveTo(5, 5);
    release();
    EXPECT_TRUE(drawnCells().empty());
    EXPECT_EQ(e.selection().SELX_END, 6);
    e.SelectBTNClick();
    press(1, 1);
    moveTo(5, 5);
    release();
    EXPECT_EQ(drawnCells(), asSet(lineCells({1, 1}, {5, 5})));
}

TEST_F(ToolsTest, PenFillsTheGapsOfAFastDragWithOneRecordACell) {
    EditorSetup::pen(e, FULL_BLOCK, 0x4A);
    stroke({{1, 1}, {9, 4}, {9, 12}});
    std::vector<GridPoint> expected = lineCells({1, 1}, {9, 4});
    const std::vector<GridPoint> second = lineCells({9, 4}, {9, 12});
    expected.insert(expected.end(), second.begin() + 1, second.end());
    EXPECT_EQ(drawnCells(), asSet(expected));
    expectOneAction(expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ(e.history().undoRecords()[n].INDEX, cellIndex(expected[n].x, expected[n].y)) << n;
    e.UndoClick();
    EXPECT_TRUE(drawnCells().empty());

    // Leaving the screen and coming back joins the two places the pointer was sampled at.
    press(5, 20);
    e.OpenGLCMouseMove(px(5), 650);  // below the screen, column 5
    moveTo(8, 22);
    release();
    EXPECT_EQ(drawnCells(), asSet({{5, 20}, {5, 21}, {5, 22}, {5, 23}, {6, 23}, {7, 23}, {8, 22}}));
}

TEST_F(ToolsTest, RegionFillComparesOnlyThePartsApplied) {
    // The screen is one region but for cell (10, 10), which differs from it in one part.
    struct Case {
        CellPart part;
        CellValue odd;
    };
    const CellValue pen{FULL_BLOCK, 0xC2};  // red ink on black paper, BRIGHT, FLASH
    const Case cases[] = {{CellPart::Character, {LETTER_A, DEFAULT_ATRIBUT}},
                          {CellPart::Ink, {0, DEFAULT_ATRIBUT | 1}},
                          {CellPart::Paper, {0, 0x50}},
                          {CellPart::Bright, {0, 0x38}},
                          {CellPart::Flash, {0, 0xF8}}};
    EditorSetup::pen(e, pen.glyph, pen.attribute);
    key(KEY_B, CTRL | SHIFT);
    for (const Case& c : cases) {
        for (bool partOn : {true, false}) {
            SCOPED_TRACE(int(c.part) * 2 + partOn);
            EditorSetup::document(e, Document{});
            EditorSetup::resetHistory(e);
            setCell(10, 10, c.odd.glyph, c.odd.attribute);
            if (!partOn) key(KEY_1 + int(c.part), ALT);
            press(3, 3);
            CellParts parts;
            partSwitch(parts, c.part) = partOn;
            EXPECT_EQ(cell(0, 0), applyParts({0, DEFAULT_ATRIBUT}, pen, parts));
            EXPECT_EQ(cell(31, 23), applyParts({0, DEFAULT_ATRIBUT}, pen, parts));
            // Applied, the part sets the odd cell apart; left alone, the odd cell joins and keeps it.
            EXPECT_EQ(cell(10, 10), partOn ? c.odd : applyParts(c.odd, pen, parts));
            expectOneAction(partOn ? SIZE_MONITOR - 1 : SIZE_MONITOR);
            if (!partOn) key(KEY_1 + int(c.part), ALT);
        }
    }
    EXPECT_EQ(e.drawingTools().parts, CellParts{});
}

// The cell cursor previews the press: each part the tool applies comes from the pen,
// each other part from the cell under it, and at block-pixel resolution the quadrant
// under the pointer joins the cell's block character. It follows its cell when the
// cell changes under it.
TEST_F(ToolsTest, CursorShowsWhatThePressWouldLeave) {
    // The preview `value`, blended over the cell as the monitor shows it.
    const auto cursorShows = [this](CellValue value) {
        MonitorBuffers expected;
        expected.drawCell(e.document(), cellIndex(6, 4));
        expected.CURSORGL(cellPoint(6, 4, value.attribute, SIZE_PIX), value.glyph, e.document().SIMBOL);
        expected.blendCursorOver(cellIndex(6, 4));
        return e.buffers().COLORBUFFERCURS == expected.COLORBUFFERCURS;
    };
    const CellValue pen{FIRST_BLOCK_GLYPH + 4, 0x06};  // the bottom right quadrant, yellow on black
    const CellValue under{LETTER_A, 0xCA};             // red on blue, BRIGHT, FLASH
    EditorSetup::pen(e, pen.glyph, pen.attribute);
    for (int off = -1; off < 5; ++off) {
        SCOPED_TRACE(off);
        CellParts parts;
        if (off >= 0) {
            key(KEY_1 + off, ALT);
            partSwitch(parts, CellPart(off)) = false;
        }
        setCell(6, 4, under.glyph, under.attribute);
        moveTo(6, 4);
        const CellValue pressed = applyParts(under, pen, parts);
        EXPECT_TRUE(cursorShows(pressed));
        press(6, 4);
        release();
        EXPECT_EQ(cell(6, 4), pressed);
        EXPECT_TRUE(cursorShows(pressed));  // the cell now holds what the cursor showed
        setCell(6, 4, 17, under.attribute);  // the "1", written under the cursor
        EXPECT_TRUE(cursorShows(applyParts({17, under.attribute}, pen, parts)));
        if (off >= 0) key(KEY_1 + off, ALT);
    }

    key(KEY_Q, CTRL | SHIFT);  // block pixels
    setCell(6, 4, FIRST_BLOCK_GLYPH + 8, under.attribute);  // the bottom left quadrant
    moveToBlock(13, 8);  // the top right quadrant of cell (6, 4)
    const CellValue pressed = setQuadrant({FIRST_BLOCK_GLYPH + 8, under.attribute}, 1, pen.attribute, CellParts{});
    ASSERT_EQ(pressed, (CellValue{FIRST_BLOCK_GLYPH + 9, pen.attribute}));
    EXPECT_TRUE(cursorShows(pressed));
    pressBlock(13, 8);
    release();
    EXPECT_EQ(cell(6, 4), pressed);
}

// The shape preview shows, cell by cell, what the release leaves, blended over the cell
// under it; with the character switched off the cells' own glyphs show.
TEST_F(ToolsTest, ShapePreviewShowsWhatTheReleaseLeavesOverTheCells) {
    const CellValue pen{FULL_BLOCK, 0x06};  // yellow on black
    EditorSetup::pen(e, pen.glyph, pen.attribute);
    for (int c = 2; c < 12; ++c)
        for (int r = 3; r < 9; ++r) setCell(c, r, LETTER_A + c, 0xCA);  // red on blue, BRIGHT, FLASH
    const auto previewIs = [&](const MonitorBuffers& gl, const std::vector<PaintedCell>& cells, const Charset& glyphs) {
        return previewShows(gl, gl.VERTEXBUFFERSHAPE, gl.COLORBUFFERSHAPE, gl.shapePoints(), cells, glyphs);
    };
    const std::vector<GridPoint> rectangle = rectangleCells({2, 3}, {11, 8}, false);
    key(KEY_R, CTRL | SHIFT);
    for (int off = -1; off < CELL_PART_COUNT; ++off) {
        SCOPED_TRACE(off);
        if (off >= 0) key(KEY_1 + off, ALT);
        press(2, 3);
        moveTo(11, 8);
        const auto shown = std::make_unique<MonitorBuffers>(e.buffers());
        release();
        std::vector<PaintedCell> drawn;
        for (GridPoint p : rectangle) drawn.push_back({cellIndex(p.x, p.y), cell(p.x, p.y)});
        e.UndoClick();
        CellParts parts;
        if (off >= 0) partSwitch(parts, CellPart(off)) = false;
        for (const PaintedCell& c : drawn) EXPECT_EQ(c.value, applyParts(cell(columnOf(c.K), rowOf(c.K)), pen, parts));
        EXPECT_TRUE(previewIs(*shown, drawn, e.document().SIMBOL));
        if (off >= 0) key(KEY_1 + off, ALT);
    }

    // In ZX pixels the preview shows the glyphs the line would make.
    key(KEY_X, CTRL | SHIFT);
    ASSERT_EQ(e.drawingTools().resolution, Resolution::ZxPixels);
    key(KEY_L, CTRL | SHIFT);
    pressPixel({17, 26});
    moveToPixel({70, 50});
    const auto shown = std::make_unique<MonitorBuffers>(e.buffers());
    const Document before = e.document();
    release();
    std::vector<PaintedCell> drawn;
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (e.document().SIMBOL_NEW[K] != before.SIMBOL_NEW[K]) drawn.push_back({K, cell(columnOf(K), rowOf(K))});
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(previewIs(*shown, drawn, e.document().SIMBOL));
}

// Where a press does not draw, the cursor shows the cell as it is, not the pen over it.
TEST_F(ToolsTest, CursorShowsTheCellWhereAPressDoesNotDraw) {
    const auto cursorShowsTheCell = [this] {
        MonitorBuffers expected;
        expected.drawCell(e.document(), cellIndex(6, 4));
        expected.CURSORGL(cellPoint(6, 4, 0xCA, SIZE_PIX), LETTER_A, e.document().SIMBOL);
        expected.blendCursorOver(cellIndex(6, 4));
        return e.buffers().COLORBUFFERCURS == expected.COLORBUFFERCURS;
    };
    EditorSetup::pen(e, FIRST_BLOCK_GLYPH + 4, 0x06);
    setCell(6, 4, LETTER_A, 0xCA);
    moveTo(6, 4);
    ASSERT_FALSE(cursorShowsTheCell());  // the pen's block over the letter
    const struct {
        const char* mode;
        std::function<void()> on, off;
    } MODES[] = {
        {"pipette", [this] { key(KEY_P, CTRL); }, [this] { key(KEY_P, CTRL); }},
        {"select", [this] { key(KEY_S, CTRL | ALT); }, [this] { key(KEY_S, CTRL | ALT); }},
        {"text tool", [this] { key(KEY_T, CTRL | SHIFT); }, [this] { key(KEY_P, CTRL | SHIFT); }},
    };
    for (const auto& m : MODES) {
        SCOPED_TRACE(m.mode);
        m.on();
        EXPECT_TRUE(cursorShowsTheCell());
        m.off();
        EXPECT_FALSE(cursorShowsTheCell());
    }
}

// The cell showing through the cursor blinks there as everywhere else.
TEST_F(ToolsTest, CursorOverAFlashCellBlinksWithIt) {
    setCell(6, 4, LETTER_A, 0xCA);  // red on blue, FLASH
    moveTo(6, 4);
    const std::vector<TCOLORGL> steady = e.buffers().COLORBUFFERCURS;
    e.Timer1Timer();
    EXPECT_NE(e.buffers().COLORBUFFERCURS, steady);
    e.Timer1Timer();
    EXPECT_EQ(e.buffers().COLORBUFFERCURS, steady);
}

TEST_F(ToolsTest, RegionFillStopsAtABoxAndShiftReplacesEveryMatchingCell) {
    EditorSetup::pen(e, FULL_BLOCK, 0x38);
    key(KEY_R, CTRL | SHIFT);
    press(4, 4);
    moveTo(12, 10);
    release();
    EditorSetup::pen(e, FULL_BLOCK, 0x3A);
    key(KEY_B, CTRL | SHIFT);
    press(8, 7);
    EXPECT_EQ(cell(8, 7), (CellValue{FULL_BLOCK, 0x3A}));
    EXPECT_EQ(cell(5, 5), (CellValue{FULL_BLOCK, 0x3A}));
    EXPECT_EQ(cell(11, 9), (CellValue{FULL_BLOCK, 0x3A}));
    EXPECT_EQ(cell(4, 4), (CellValue{FULL_BLOCK, 0x38}));
    EXPECT_EQ(cell(3, 3), (CellValue{0, DEFAULT_ATRIBUT}));
    // One action of the 7 x 5 cells inside, after the box's 28.
    ASSERT_EQ(e.history().UNDOCNT(), 28 + 35);
    for (int n = 0; n < 35; ++n) EXPECT_EQ(e.history().undoRecords()[28 + n].MOUSEACTION, n);
    e.UndoClick();
    EXPECT_EQ(cell(8, 7), (CellValue{0, DEFAULT_ATRIBUT}));

    // With Shift the blank cells inside and outside the box all take the pen.
    EditorSetup::pen(e, 0, 0x10);
    e.OpenGLCMouseDown(MouseButton::Left, px(8), py(7), SHIFT);
    EXPECT_EQ(cell(8, 7), (CellValue{0, 0x10}));
    EXPECT_EQ(cell(0, 0), (CellValue{0, 0x10}));
    EXPECT_EQ(cell(4, 4), (CellValue{FULL_BLOCK, 0x38}));
}

TEST_F(ToolsTest, BlockPixelsSetWithTheLeftButtonAndClearWithTheRight) {
    EditorSetup::pen(e, LETTER_A, 0x0E);  // yellow ink on blue paper
    key(KEY_Q, CTRL | SHIFT);
    ASSERT_EQ(e.drawingTools().resolution, Resolution::BlockPixels);
    // The cursor shows the quadrant under the pointer in the pen's colours, over the white blank cell.
    moveToBlock(9, 6);
    const auto cursorShows = [this](int x, int y, Colour want) {
        TCOLORGL w;
        convertColour(want, w);
        const auto over = [](float pen) { return CURSOR_OPACITY * pen + (1 - CURSOR_OPACITY); };
        const TCOLORGL& c = e.buffers().COLORBUFFERCURS[y * CELL_POINTS + x];
        return c.R == over(w.R) && c.G == over(w.G) && c.B == over(w.B);
    };
    EXPECT_TRUE(cursorShows(18, 3, YELLOW_COLOR_NORMAL));  // the top right quadrant in ink
    EXPECT_TRUE(cursorShows(3, 3, BLUE_COLOR_NORMAL));
    EXPECT_TRUE(cursorShows(18, 20, BLUE_COLOR_NORMAL));
    EXPECT_EQ(e.cellCursor().NX, 4);
    EXPECT_EQ(e.cellCursor().NY, 3);

    // Two block pixels of one cell, a letter before: it starts from no quadrants.
    setCell(4, 3, LETTER_A, 0x38);
    pressBlock(8, 6);
    moveToBlock(9, 7);
    release();
    EXPECT_EQ(cell(4, 3), (CellValue{FIRST_BLOCK_GLYPH + 2 + 4, 0x0E}));
    EXPECT_TRUE(monitorShows(e, cellIndex(4, 3), FIRST_BLOCK_GLYPH + 6, 0x0E));
    e.UndoClick();
    EXPECT_EQ(cell(4, 3), (CellValue{LETTER_A, 0x38}));

    // A block character keeps its quadrants; the right button clears one, colours untouched.
    setCell(4, 3, FIRST_BLOCK_GLYPH + 8, 0x38);
    pressBlock(9, 6);
    release();
    EXPECT_EQ(cell(4, 3), (CellValue{FIRST_BLOCK_GLYPH + 9, 0x0E}));
    pressBlock(8, 7, MouseButton::Right);
    moveToBlock(9, 6);
    release(MouseButton::Right);
    EXPECT_EQ(cell(4, 3), (CellValue{FIRST_BLOCK_GLYPH, 0x0E}));

    // A clearing drag over two cells is one edit from the press to the release.
    setCell(4, 3, FIRST_BLOCK_GLYPH + 15, 0x0E);
    setCell(5, 3, FIRST_BLOCK_GLYPH + 15, 0x0E);
    pressBlock(8, 6, MouseButton::Right);
    moveToBlock(11, 6);
    release(MouseButton::Right);
    EXPECT_NE(cell(4, 3).glyph, FIRST_BLOCK_GLYPH + 15);
    EXPECT_NE(cell(5, 3).glyph, FIRST_BLOCK_GLYPH + 15);
    e.UndoClick();
    EXPECT_EQ(cell(4, 3), (CellValue{FIRST_BLOCK_GLYPH + 15, 0x0E}));
    EXPECT_EQ(cell(5, 3), (CellValue{FIRST_BLOCK_GLYPH + 15, 0x0E}));
    EXPECT_EQ(e.history().UNDOCNT(), 0);

    // A right press during a left drag ends it and clears nothing.
    pressBlock(0, 0);
    pressBlock(0, 0, MouseButton::Right);
    moveToBlock(1, 0);
    release();
    EXPECT_EQ(cell(0, 0), (CellValue{FIRST_BLOCK_GLYPH + 2, 0x0E}));
}

TEST_F(ToolsTest, ShapesAndRegionFillAtBlockPixelResolution) {
    EditorSetup::pen(e, 0, 0x0E);
    key(KEY_Q, CTRL | SHIFT);
    key(KEY_L, CTRL | SHIFT);
    // A diagonal of four block pixels: two quadrants in each of two cells, one action.
    pressBlock(0, 0);
    moveToBlock(3, 3);
    EXPECT_EQ(e.window().panels[INDEX_VERS], QStringLiteral("SIZE = 4 \u00D7 4"));
    release();
    EXPECT_EQ(cell(0, 0), (CellValue{FIRST_BLOCK_GLYPH + 2 + 4, 0x0E}));
    EXPECT_EQ(cell(1, 1), (CellValue{FIRST_BLOCK_GLYPH + 2 + 4, 0x0E}));
    expectOneAction(2);

    // The fill follows the colour each quadrant shows: every white one is joined, the
    // diagonal's yellow and blue quadrants stay apart.
    key(KEY_B, CTRL | SHIFT);
    EditorSetup::pen(e, 0, 0x10);  // black ink on red paper
    pressBlock(20, 20);
    EXPECT_EQ(cell(10, 10), (CellValue{FIRST_BLOCK_GLYPH + 15, 0x10}));
    EXPECT_EQ(cell(31, 23), (CellValue{FIRST_BLOCK_GLYPH + 15, 0x10}));
    EXPECT_EQ(cell(0, 0), (CellValue{FIRST_BLOCK_GLYPH + 6, 0x0E}));
    // The blue top right quadrant of cell (0, 0) is a region of its own.
    pressBlock(1, 0);
    EXPECT_EQ(cell(0, 0), (CellValue{FIRST_BLOCK_GLYPH + 7, 0x10}));
    EXPECT_EQ(cell(1, 1), (CellValue{FIRST_BLOCK_GLYPH + 6, 0x0E}));
}

TEST_F(ToolsTest, PasteAndFillScreenChangeOnlyThePartsApplied) {
    setCell(3, 3, LETTER_A, 0x38);
    setCell(20, 20, FULL_BLOCK, 0x80 | 0x07);
    selectBlock(20, 20, 21, 21);
    e.CopyBTNClick();
    EditorSetup::pen(e, FULL_BLOCK, 0x4A);
    key(KEY_1, ALT);  // the character is left alone
    key(KEY_1 + 4, ALT);  // and so is FLASH
    e.FillScreenBTNClick();
    EXPECT_EQ(cell(3, 3), (CellValue{LETTER_A, 0x4A}));
    EXPECT_EQ(cell(0, 0), (CellValue{0, 0x4A}));

    e.PasteBTNClick();
    press(3, 3);
    release();
    EXPECT_EQ(cell(3, 3), (CellValue{LETTER_A, 0x07}));
}

TEST_F(ToolsTest, KeysAndTheWindowChooseTheSameState) {
    const auto checked = [this](ToolControlId id) {
        for (const ToolControl& c : describeDrawingTools(e.drawingTools()))
            if (c.id == id) return c.checked;
        ADD_FAILURE() << "no control";
        return false;
    };
    EXPECT_TRUE(checked(ToolControlId::Pen));
    key(KEY_R, CTRL | SHIFT);
    EXPECT_TRUE(checked(ToolControlId::Rectangle));
    EXPECT_FALSE(checked(ToolControlId::Pen));
    EXPECT_FALSE(checked(ToolControlId::FilledRectangle));
    key(KEY_R, CTRL | SHIFT);
    EXPECT_TRUE(checked(ToolControlId::FilledRectangle));
    key(KEY_R, CTRL | SHIFT);
    EXPECT_FALSE(checked(ToolControlId::FilledRectangle));
    useToolControl(e, ToolControlId::Ellipse);
    useToolControl(e, ToolControlId::FilledEllipse);
    EXPECT_EQ(e.drawingTools().active, DrawingTool::Ellipse);
    EXPECT_TRUE(e.drawingTools().filledEllipse);
    key(KEY_E, CTRL | SHIFT);
    EXPECT_FALSE(checked(ToolControlId::FilledEllipse));
    key(KEY_Q, CTRL | SHIFT);
    EXPECT_TRUE(checked(ToolControlId::BlockPixels));
    useToolControl(e, ToolControlId::BlockPixels);
    EXPECT_EQ(e.drawingTools().resolution, Resolution::Cells);
    key(KEY_1 + 2, ALT);  // the paper
    EXPECT_FALSE(checked(ToolControlId::Paper));
    useToolControl(e, ToolControlId::Paper);
    EXPECT_TRUE(e.drawingTools().parts.paper);
    key(KEY_P, CTRL | SHIFT);
    EXPECT_EQ(e.drawingTools().active, DrawingTool::Pen);
    key(KEY_B, CTRL | SHIFT);
    EXPECT_EQ(e.drawingTools().active, DrawingTool::RegionFill);
    key(KEY_L, CTRL | SHIFT);
    EXPECT_EQ(e.drawingTools().active, DrawingTool::Line);
    // None of these keys types a character.
    EXPECT_TRUE(drawnCells().empty());
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    command(CommandId::Tools).showWindow(host);
    EXPECT_EQ(host.drawingToolsShown, 1);
}

}  // namespace
}  // namespace mosaikon
