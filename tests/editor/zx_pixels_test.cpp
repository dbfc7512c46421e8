// ZX pixels through the editor's handlers: the switch, strokes and fills across
// cell edges, every cell left a glyph of its set, the refusal when no glyph is free,
// and one Undo taking a stroke back with the glyphs it made, on every screen sharing them.
#include <set>

#include "editing_fixture.h"

namespace mosaikon {
namespace {

constexpr std::uint8_t PEN = 0x3A;  // ink 2 on paper 7
constexpr int LETTER_A = 33, FIRST_BLOCK = 96;

struct DocumentChanges : ChangeListener {
    int closed = 0;
    void documentChanged(const DocumentChange&) override { ++closed; }
};

class ZxPixelsTest : public EditingTest {
public:
    ZxPixelsTest() {
        EditorSetup::pen(e, 0, PEN);
        key(KEY_X, CTRL | SHIFT);
    }
    void key(std::uint16_t code, ShiftState shift) {
        std::uint16_t k = code;
        e.FormKeyDown(k, shift, false);
    }

    // The pixels of the screen showing the pen's ink.
    std::set<std::pair<int, int>> inkPixels() const {
        std::set<std::pair<int, int>> ink;
        for (int y = 0; y < PIXEL_ROWS; ++y)
            for (int x = 0; x < PIXEL_COLUMNS; ++x)
                if (pixelColour(e.document(), {x, y}) == SETATRIBUT(PEN).COLORINK) ink.insert({x, y});
        return ink;
    }
    static std::set<std::pair<int, int>> asSet(const std::vector<GridPoint>& points) {
        std::set<std::pair<int, int>> set;
        for (GridPoint p : points) set.insert({p.x, p.y});
        return set;
    }
};

TEST_F(ZxPixelsTest, TheKeyTurnsTheResolutionOnAndOff) {
    EXPECT_EQ(e.drawingTools().resolution, Resolution::ZxPixels);
    key(KEY_Q, CTRL | SHIFT);  // block pixels instead
    EXPECT_EQ(e.drawingTools().resolution, Resolution::BlockPixels);
    key(KEY_X, CTRL | SHIFT);
    EXPECT_EQ(e.drawingTools().resolution, Resolution::ZxPixels);
    key(KEY_X, CTRL | SHIFT);
    EXPECT_EQ(e.drawingTools().resolution, Resolution::Cells);
}

TEST_F(ZxPixelsTest, TheCursorShowsThePixelUnderThePointer) {
    // Each pixel is 3 x 3 points of the cursor's cell: the one under the pointer in the ink,
    // blended over the white blank cell.
    for (const GridPoint p : {GridPoint{37, 21}, GridPoint{38, 21}, GridPoint{32, 16}}) {
        moveToPixel(p);
        EXPECT_EQ(e.cellCursor().NX, p.x / 8);
        EXPECT_EQ(e.cellCursor().NY, p.y / 8);
        TCOLORGL ink, paper;
        convertColour(SETATRIBUT(PEN).COLORINK, ink);
        convertColour(SETATRIBUT(PEN).COLORPAPE, paper);
        for (int y = 0; y < CELL_POINTS; ++y)
            for (int x = 0; x < CELL_POINTS; ++x) {
                const TCOLORGL& c = e.buffers().COLORBUFFERCURS[y * CELL_POINTS + x];
                const TCOLORGL& pen = (x / 3 == p.x % 8 && y / 3 == p.y % 8) ? ink : paper;
                const auto over = [](float v) { return CURSOR_OPACITY * v + (1 - CURSOR_OPACITY); };
                ASSERT_TRUE(c.R == over(pen.R) && c.G == over(pen.G) && c.B == over(pen.B))
                    << p.x << "," << p.y << ": " << x << "," << y;
            }
    }
}

TEST_F(ZxPixelsTest, AStrokeAcrossCellEdgesLeavesNoGapsAndOneUndoTakesItBack) {
    const Document before = e.document();
    DocumentChanges changes;
    e.addListener(&changes);
    // Two long moves: the pointer skips pixels and cells, the stroke does not.
    const GridPoint from{3, 5}, via{45, 20}, to{20, 40};
    pressPixel(from);
    moveToPixel(via);
    moveToPixel(to);
    release();
    std::vector<GridPoint> line = lineCells(from, via);
    for (GridPoint p : lineCells(via, to)) line.push_back(p);
    EXPECT_EQ(inkPixels(), asSet(line));
    EXPECT_EQ(changes.closed, 1);  // the recovery copy hears of the stroke once
    EXPECT_EQ(e.shownGlyphs().inUse(), glyphsInUse(shownGlyphs(e.document())));
    EXPECT_EQ(e.window().panels[INDEX_GLYPHS],
              QStringLiteral("Characters: %1 of 112 in use").arg(glyphsInUse(shownGlyphs(e.document()))));
    EXPECT_NE(e.document().SIMBOL, before.SIMBOL);  // glyphs were made

    e.UndoClick();
    EXPECT_EQ(e.document(), before);  // cells and glyphs
    EXPECT_EQ(e.window().panels[INDEX_GLYPHS], "Characters: 1 of 112 in use");
    e.RedoClick();
    EXPECT_EQ(inkPixels(), asSet(line));
    e.removeListener(&changes);
}

TEST_F(ZxPixelsTest, ShapesAndTheRegionFillWorkInPixelsAcrossCells) {
    // A rectangle's outline across six cells, then the fill of its inside.
    key(KEY_R, CTRL | SHIFT);
    const GridPoint a{4, 3}, b{20, 13};
    pressPixel(a);
    moveToPixel(b);
    release();
    EXPECT_EQ(inkPixels(), asSet(rectangleCells(a, b, false)));
    key(KEY_B, CTRL | SHIFT);
    pressPixel({10, 8});
    release();
    EXPECT_EQ(inkPixels(), asSet(rectangleCells(a, b, true)));
    // The fill is one action: its Undo leaves the outline.
    e.UndoClick();
    EXPECT_EQ(inkPixels(), asSet(rectangleCells(a, b, false)));
}

TEST_F(ZxPixelsTest, TheRightButtonDrawsPaper) {
    pressPixel({8, 8});
    moveToPixel({15, 8});
    release();
    pressPixel({10, 8}, MouseButton::Right);
    moveToPixel({12, 8});
    release(MouseButton::Right);
    EXPECT_EQ(inkPixels(), (std::set<std::pair<int, int>>{{8, 8}, {9, 8}, {13, 8}, {14, 8}, {15, 8}}));
}

TEST_F(ZxPixelsTest, WithNoGlyphFreeThePixelIsRefusedAndSaysSo) {
    Document full = e.document();
    for (int k = 0; k < GLYPHS; ++k) full.SIMBOL_NEW[300 + k] = static_cast<std::uint8_t>(k);
    EditorSetup::document(e, full);
    EditorSetup::resetHistory(e);
    EXPECT_EQ(e.window().panels[INDEX_GLYPHS], "Characters: 112 of 112 in use");
    pressPixel({2, 2});
    release();
    EXPECT_EQ(e.document(), full);
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    ASSERT_FALSE(host.statusLines.empty());
    EXPECT_EQ(host.statusLines.back(), "All 112 characters are in use: no new character for this cell");
}

TEST_F(ZxPixelsTest, UndoAndRedoTakeTheGlyphsOfEveryScreenSharingThemAlong) {
    // Screen 2 shares the set and shows the first block graphic, which screen 1 may not take.
    e.addScreen();
    key(KEY_X, CTRL | SHIFT);  // cells, to place whole characters
    EditorSetup::recordedCell(e, cellIndex(5, 5), FIRST_BLOCK, 0x38);
    e.selectScreen(0);
    EditorSetup::recordedCell(e, cellIndex(0, 0), LETTER_A, 0x38);
    key(KEY_X, CTRL | SHIFT);
    const Screens before = e.project().screens();
    EditorSetup::pen(e, FIRST_BLOCK + 1, PEN);  // the symbol editor shows the pen's glyph

    // A stroke from the letter into the blank cell beside it.
    pressPixel({2, 7});
    moveToPixel({12, 7});
    release();
    const Document& doc = e.document();
    // The letter's cell needed a new glyph: the first free one, not screen 2's block graphic.
    EXPECT_EQ(doc.SIMBOL_NEW[cellIndex(0, 0)], FIRST_BLOCK + 1);
    EXPECT_EQ(doc.SIMBOL_NEW[cellIndex(1, 0)], FIRST_BLOCK + 2);
    EXPECT_EQ(e.symbolEditorWindow().glyph, glyphAt(doc.SIMBOL, FIRST_BLOCK + 1));
    EXPECT_NE(glyphAt(doc.SIMBOL, FIRST_BLOCK + 1), builtInGlyph(FIRST_BLOCK + 1));
    // The letter, shown by no cell now, is free again and kept as it was.
    EXPECT_EQ(e.shownGlyphs().counts()[LETTER_A], 0);
    EXPECT_EQ(glyphAt(doc.SIMBOL, LETTER_A), builtInGlyph(LETTER_A));
    // Screen 2 took the new glyphs too: the two still share one set.
    EXPECT_EQ(e.project().screenDocument(1).SIMBOL, doc.SIMBOL);

    e.UndoClick();
    EXPECT_EQ(e.project().screens(), before);
    EXPECT_EQ(e.symbolEditorWindow().glyph, builtInGlyph(FIRST_BLOCK + 1));
    e.RedoClick();
    EXPECT_EQ(e.document().SIMBOL_NEW[cellIndex(0, 0)], FIRST_BLOCK + 1);
    EXPECT_EQ(e.project().screenDocument(1).SIMBOL, e.document().SIMBOL);
    EXPECT_NE(e.document().SIMBOL, before[0].document.SIMBOL);

    // Once screen 2 shows a glyph the stroke made, undoing the stroke leaves screen 2 its glyph:
    // its cell keeps its picture, and its set goes its own way.
    const GlyphBitmap made = glyphAt(e.document().SIMBOL, FIRST_BLOCK + 2);
    e.selectScreen(1);
    key(KEY_X, CTRL | SHIFT);
    EditorSetup::recordedCell(e, cellIndex(9, 9), FIRST_BLOCK + 2, 0x38);
    e.selectScreen(0);
    e.UndoClick();
    EXPECT_EQ(e.project().screenDocument(0), before[0].document);
    EXPECT_EQ(glyphAt(e.project().screenDocument(1).SIMBOL, FIRST_BLOCK + 2), made);
}

}  // namespace
}  // namespace mosaikon
