#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "drawing/block_pixels.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "panels/panels.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

constexpr Colour INK = 0x0000FF, PAPER = 0x00FF00, GREY = 0xD0D0D0;

// Compares every pixel of a rectangle with `expected(x, y)`; stops at the first difference.
void expectPixels(const Canvas& canvas, int x1, int y1, int x2, int y2, const std::function<Colour(int, int)>& expected) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            ASSERT_EQ(canvas.pixel(x, y), expected(x, y)) << "pixel " << x << "," << y;
}


TEST(Canvas, StartsWhiteAndStoresColourValues) {
    Canvas canvas(4, 3);
    EXPECT_EQ(canvas.pixel(3, 2), 0xFFFFFF);
    canvas.setBrushColour(0x0000FF);
    canvas.setPen(0x0000FF, 1);
    canvas.fillRect(0, 0, 1, 1);
    EXPECT_EQ(canvas.pixel(0, 0), 0x0000FF);
    EXPECT_EQ(canvas.image().pixel(0, 0), qRgb(255, 0, 0));  // red in the lowest byte
}

TEST(Canvas, FillRectPaintsTheHalfOpenAreaWithAnOutlineOnItsEdge) {
    Canvas canvas(10, 10);
    canvas.setBrushColour(PAPER);
    canvas.setPen(INK, 1);
    canvas.fillRect(2, 3, 7, 8);  // pixels 2..6 by 3..7
    expectPixels(canvas, 0, 0, 10, 10, [](int x, int y) -> Colour {
        if (x < 2 || x > 6 || y < 3 || y > 7) return 0xFFFFFF;
        return (x == 2 || x == 6 || y == 3 || y == 7) ? INK : PAPER;
    });
    const QImage before = canvas.image();
    canvas.fillRect(5, 5, 5, 9);  // empty
    canvas.fillRect(7, 7, 3, 3);  // inverted
    EXPECT_EQ(canvas.image(), before);
}

TEST(Canvas, LinesLeaveTheirEndPoint) {
    Canvas canvas(10, 10);
    canvas.setPen(INK, 1);
    canvas.line(1, 1, 5, 1);
    canvas.line(8, 8, 8, 2);
    expectPixels(canvas, 0, 0, 10, 10, [](int x, int y) -> Colour {
        const bool horizontal = y == 1 && x >= 1 && x <= 4;
        const bool vertical = x == 8 && y >= 3 && y <= 8;
        return horizontal || vertical ? INK : 0xFFFFFF;
    });
}

TEST(Panels, DrawSimbolCoversExactlyItsSquare) {
    Charset SIMBOL;
    INISIMBOL(SIMBOL);
    struct Case {
        int glyph;
        std::function<bool(int, int)> ink;  // by pixel within the 24 x 24 square
    };
    const Case cases[] = {
        {0, [](int, int) { return false; }},
        {111, [](int, int) { return true; }},
        {97, [](int x, int y) { return x >= 12 && y < 12; }},
        {33, [&](int x, int y) { return glyphBit(SIMBOL[33 * 8 + y / 3], x / 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        Canvas canvas(40, 40);
        TPOINTS point;
        point.XYZ = {10, 5, 0};
        point.SIZE = 3;
        point.COLORINK = INK;
        point.COLORPAPE = PAPER;
        DRAWSIMBOL(canvas, point, c.glyph, SIMBOL);
        expectPixels(canvas, 0, 0, 40, 40, [&](int x, int y) -> Colour {
            if (x < 10 || x >= 34 || y < 5 || y >= 29) return 0xFFFFFF;
            return c.ink(x - 10, y - 5) ? INK : PAPER;
        });
    }
    // The letter A's first row is empty: its top three pixel rows are paper.
    Canvas canvas(24, 24);
    TPOINTS point;
    point.SIZE = 3;
    point.COLORINK = INK;
    point.COLORPAPE = PAPER;
    DRAWSIMBOL(canvas, point, 33, SIMBOL);
    expectPixels(canvas, 0, 0, 24, 3, [](int, int) { return PAPER; });
}

TEST(Panels, DrawSimbolIgnoresGlyphsTheSetDoesNotHold) {
    Charset SIMBOL;
    INISIMBOL(SIMBOL);
    Canvas canvas(30, 30);
    TPOINTS point;
    point.SIZE = 3;
    point.COLORINK = INK;
    for (int glyph : {-1, 112, 1000}) DRAWSIMBOL(canvas, point, glyph, SIMBOL);
    expectPixels(canvas, 0, 0, 30, 30, [](int, int) { return 0xFFFFFF; });
}

TEST(Panels, GridTrimsToWholeCellsOnce) {
    Canvas palitr(PALITR_WIDTH, PALITR_HEIGHT);
    TGRID GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);
    GRID(palitr, GRIDPL);
    EXPECT_EQ(GRIDPL.DELT_GRID.DX, 56);
    EXPECT_EQ(GRIDPL.DELT_GRID.DY, 27);
    EXPECT_EQ(GRIDPL.WIDTH, 168);
    EXPECT_EQ(GRIDPL.HEIGHT, 216);
    const TGRID first = GRIDPL;
    GRID(palitr, GRIDPL);
    EXPECT_EQ(std::memcmp(&first, &GRIDPL, sizeof first), 0);

    expectPixels(palitr, 0, 0, PALITR_WIDTH, PALITR_HEIGHT, [](int x, int y) -> Colour {
        if (y == 217) return 0xFFFFFF;  // below the grid
        return (x % 56 == 0 || (y % 27 == 0 && y <= 216)) ? GREY : 0xFFFFFF;
    });
}

TEST(Panels, GridOfNoCellsDrawsNothing) {
    Canvas canvas(20, 20);
    for (auto [columns, rows] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 3}}) {
        TGRID grid = gridRecord(columns, rows, 20, 20);
        const TGRID before = grid;
        GRID(canvas, grid);
        EXPECT_EQ(std::memcmp(&before, &grid, sizeof grid), 0);
    }
    expectPixels(canvas, 0, 0, 20, 20, [](int, int) { return 0xFFFFFF; });
}

TEST(Panels, PaletteColumnsFollowBright) {
    Canvas palitr(PALITR_WIDTH, PALITR_HEIGHT);
    TGRID GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);
    GRID(palitr, GRIDPL);
    DRAWPALITR(palitr, GRIDPL, 0x78, true);
    struct Case {
        std::int32_t atribut;
        Colour ink, paper;
    };
    for (const Case& c : {Case{0x38, 0xD70000, 0x00D7D7}, Case{0x78, 0xFF0000, 0x00FFFF}}) {
        SCOPED_TRACE(c.atribut);
        DRAWPALITR(palitr, GRIDPL, c.atribut, false);
        // Row 1 spans y 28..53; each swatch leaves the grid lines around it.
        expectPixels(palitr, 0, 27, 168, 55, [&](int x, int y) -> Colour {
            if (x % 56 == 0 || y == 27 || y == 54) return GREY;
            return x < 56 ? c.ink : x < 112 ? c.paper : BLUE_COLOR_NORMAL;
        });
    }
    EXPECT_EQ(palitr.pixel(1, 1), 0x000000);
    EXPECT_EQ(palitr.pixel(57, 1), 0xFFFFFF);
    EXPECT_EQ(palitr.pixel(167, 215), WHITE_COLOR_NORMAL);
}

class StartedEditor : public ::testing::Test {
protected:
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
};

TEST_F(StartedEditor, PickerShowsTheGlyphsInsideTheGrid) {
    const Canvas& picker = editor->picker().Simbol;
    EXPECT_EQ(editor->picker().GRIDSC.DELT_GRID.DX, 24);
    EXPECT_EQ(editor->picker().GRIDSC.DELT_GRID.DY, 24);
    // Glyph 0 in cell (0, 0), glyph 111 in the last cell (144, 360), inside the pen's red frame.
    expectPixels(picker, 1, 1, 24, 24, [](int, int) { return 0xFFFFFF; });
    expectPixels(picker, 146, 362, 166, 382, [](int, int) { return 0x000000; });
    for (int x = 0; x < 168; x += 24) EXPECT_EQ(picker.pixel(x, 200), GREY) << x;
    for (int y = 0; y < 384; y += 24) EXPECT_EQ(picker.pixel(100, y), GREY) << y;
    // The letter A (glyph 33) sits one pixel into its cell at (48, 24).
    EXPECT_EQ(picker.pixel(49 + 6, 25 + 3), 0x000000);
    EXPECT_EQ(picker.pixel(49 + 3, 25 + 3), 0xFFFFFF);
}

TEST_F(StartedEditor, PaletteStartsBrightWithNormalBorders) {
    const Canvas& palette = editor->palette().Palitr;
    for (int K = 0; K < 8; ++K) {
        SCOPED_TRACE(K);
        EXPECT_EQ(palette.pixel(1, 27 * K + 1), BRIGHT_COLOURS[K]);
        EXPECT_EQ(palette.pixel(111, 27 * K + 26), BRIGHT_COLOURS[7 - K]);
        EXPECT_EQ(palette.pixel(113, 27 * K + 13), NORMAL_COLOURS[K]);
    }
    EXPECT_EQ(palette.pixel(0, 217), 0xFFFFFF);
}

// The rows whose swatch in a palette column carries the mark: black, white, black
// from two pixels inside its left edge, which no plain swatch shows.
std::vector<int> markedRows(const Canvas& palette, int column) {
    std::vector<int> rows;
    for (int row = 0; row < 8; ++row) {
        const int x = 56 * column + 2, y = 27 * row + 13;
        if (palette.pixel(x, y) == 0x000000 && palette.pixel(x + 1, y) == 0xFFFFFF && palette.pixel(x + 2, y) == 0x000000)
            rows.push_back(row);
    }
    return rows;
}

// The first minute: the pen is the full block in the pen's colours, so the first press
// shows; the picker frames it and the palette marks the pen's ink and paper and the
// border from the start, and the marks follow every choice, New's border included.
TEST_F(StartedEditor, ThePenAndItsMarksShowFromTheStart) {
    Editor& e = *editor;
    const Canvas& palette = e.palette().Palitr;
    EXPECT_EQ(e.pen().NSIMBOL, FULL_BLOCK_GLYPH);
    EXPECT_EQ(e.pen().ATRIBUT, DEFAULT_ATRIBUT);
    EXPECT_EQ(pickerGlyphAt(e.picker().GRIDSC, e.picker().X_SC, e.picker().Y_SC), FULL_BLOCK_GLYPH);
    EXPECT_EQ(e.picker().Simbol.pixel(145, 372), 0x0000FF);  // the red frame's left side
    struct Marks {
        std::vector<int> ink, paper, border;
    };
    const auto expectMarks = [&](const Marks& want) {
        EXPECT_EQ(markedRows(palette, 0), want.ink);
        EXPECT_EQ(markedRows(palette, 1), want.paper);
        EXPECT_EQ(markedRows(palette, 2), want.border);
    };
    expectMarks({{0}, {0}, {7}});  // black ink, white paper (the paper column runs from white), white border
    e.chooseInk(2);
    e.choosePaper(5);
    e.setBringChecked(false);  // the columns drawn again in normal colours keep their marks
    e.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 28, 1 * 27 + 13);
    expectMarks({{2}, {5}, {1}});
    EXPECT_EQ(palette.pixel(28, 2 * 27 + 13), RED_COLOR_NORMAL);
    host.answers.push_back(Answer::DontSave);
    e.NewBTNClick();
    expectMarks({{2}, {5}, {7}});  // New's border; the pen stays the user's

    const QPoint cell = EditorSetup::pixelOf(e, 3, 3);
    e.OpenGLCMouseDown(MouseButton::Left, cell.x(), cell.y());
    EXPECT_EQ(e.document().SIMBOL_NEW[cellIndex(3, 3)], FULL_BLOCK_GLYPH);
    EXPECT_EQ(e.document().ATRIBUT_NEW[cellIndex(3, 3)], e.pen().ATRIBUT);
}

TEST_F(StartedEditor, MarkSimbolMovesTheRedFrame) {
    Editor& e = *editor;
    const Canvas& picker = e.picker().Simbol;
    auto redIn = [&](int left, int top) {
        int red = 0;
        for (int y = top; y < top + 24; ++y)
            for (int x = left; x < left + 24; ++x) red += picker.pixel(x, y) == 0x0000FF;
        return red;
    };
    e.chooseGlyph(33);
    EXPECT_EQ(e.picker().X_SC, 48);
    EXPECT_EQ(e.picker().Y_SC, 24);
    for (auto [x, y] : {std::pair{49, 36}, std::pair{70, 36}, std::pair{60, 25}, std::pair{60, 46}})
        EXPECT_EQ(picker.pixel(x, y), 0x0000FF) << x << "," << y;
    EXPECT_EQ(redIn(0, 0), 0);
    EXPECT_EQ(picker.pixel(60, 38), 0x000000);  // the bar of the A stays inside the frame

    e.chooseGlyph(0);
    EXPECT_EQ(redIn(48, 24), 0);
    EXPECT_GT(redIn(0, 0), 0);
    // Glyph 33 redrawn at its cell's corner, grid lines back on top.
    EXPECT_EQ(picker.pixel(48 + 6, 24 + 3), 0x000000);
    EXPECT_EQ(picker.pixel(48, 30), GREY);
    EXPECT_EQ(picker.pixel(55, 24), GREY);
}

// A glyph change redraws only its square, yet the picker ends as a whole redraw
// leaves it: for the framed glyph, its neighbours (whose squares touch the frame) and
// one far away.
TEST_F(StartedEditor, AChangedGlyphLeavesThePickerAsAWholeRedrawWould) {
    Editor& e = *editor;
    constexpr int FRAMED = 33;
    e.chooseGlyph(FRAMED);
    for (const int k : {FRAMED, FRAMED - 1, FRAMED + 1, FRAMED - 16, FRAMED + 16, 100}) {
        SCOPED_TRACE(k);
        Charset glyphs = e.document().SIMBOL;
        putGlyph(glyphs, k, invertGlyph(glyphAt(glyphs, k)));
        e.setCharset(glyphs);

        // As a new document redraws it: every glyph, then the framed one framed again.
        Picker whole;
        whole.GRIDSC = gridRecord(7, 16, SIMBOL_WIDTH, SIMBOL_HEIGHT);
        DRAWSIMBOLS(whole.Simbol, whole.GRIDSC, glyphs, true);
        MARKSIMBOL(whole.Simbol, whole.GRIDSC, whole.X_SC, whole.Y_SC, FULL_BLOCK_GLYPH, glyphs);  // as at start-up
        MARKSIMBOL(whole.Simbol, whole.GRIDSC, whole.X_SC, whole.Y_SC, FRAMED, glyphs);
        MARKSIMBOL(whole.Simbol, whole.GRIDSC, whole.X_SC, whole.Y_SC, FRAMED, glyphs);
        EXPECT_EQ(e.picker().Simbol.image(), whole.Simbol.image());
    }
}

}  // namespace
}  // namespace mosaikon
