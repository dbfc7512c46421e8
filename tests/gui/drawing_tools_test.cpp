// The drawing tools driven through the window: keys, drags on the monitor, the
// frame it shows, the saved project, and the Drawing tools window.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <set>

#include "drawing_tools_window.h"
#include "gui_fixture.h"
#include "formats/project_file.h"

namespace mosaikon {
namespace {

// Code 96 plus all four quarter bits, 1 + 2 + 4 + 8 = 15, gives 111. The glyph is all ink, so the
// centre of its cell shows the ink colour.
constexpr int FULL_BLOCK = 111;
// The low three bits are the ink, 2 for red and 1 for blue. The next three are the paper, 7 for
// white, and 0x40 is BRIGHT.
constexpr int RED_ON_WHITE = 0x7A, BLUE_ON_WHITE = 0x79;  // bright white paper
using Cells = std::set<std::pair<int, int>>;

// Drops order and repeats, so that shapes compare by the cells they cover.
Cells asSet(const std::vector<GridPoint>& points) {
    Cells set;
    for (GridPoint p : points) set.insert({p.x, p.y});
    return set;
}

// Draws by key and mouse as a user would, then lets a test check the result in two ways: as pixels
// on the monitor with expectFrame, and as cell codes in the saved file with savedCells.
class DrawingToolsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        EditorSetup::pen(editor(), FULL_BLOCK, RED_ON_WHITE);
        // With the file named here, savedCells can save by Ctrl+S with no save dialog to answer.
        EditorSetup::fileName(editor(), dir.filePath("drawn.zxt"));
    }

    // The default modifiers go with the keys that choose a tool; Undo, Redo and Save pass Ctrl
    // alone.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier | Qt::ShiftModifier) {
        QTest::keyClick(window->OpenGLC, key, modifiers);
    }
    void drag(QPoint from, QPoint to) {
        QWidget* gl = window->OpenGLC;
        QTest::mouseMove(gl, from);
        QTest::mousePress(gl, Qt::LeftButton, {}, from);
        // The stop halfway makes the tool show a smaller shape first. Cells left behind from that
        // shape would show up in expectFrame.
        QTest::mouseMove(gl, (from + to) / 2);
        QTest::mouseMove(gl, to);
        QTest::mouseRelease(gl, Qt::LeftButton, {}, to);
    }
    void dragCells(GridPoint a, GridPoint b) { drag(cellCentre(a.x, a.y), cellCentre(b.x, b.y)); }
    // The frame with the cell cursor hidden: the pointer over the toolbar, at another
    // place each time, since a move to where the pointer already is may not arrive.
    QImage frame() {
        parking_ = !parking_;
        QTest::mouseMove(window->ToolBar1, QPoint(parking_ ? 1060 : 1066, 25));
        return monitor();
    }
    // Every cell of the frame shows its colour: `inked` in the pen's ink, the rest white.
    void expectFrame(const QImage& image, const std::map<std::pair<int, int>, QRgb>& inked) {
        for (int column = 0; column < COLUMNS; ++column)
            for (int row = 0; row < ROWS; ++row) {
                const auto found = inked.find({column, row});
                const QRgb want = found == inked.end() ? rgb(WHITE_COLOR_BRIGHT) : found->second;
                const QPoint c = cellCentre(column, row);
                // ASSERT leaves only this helper at the first wrong cell; the calling test goes
                // on.
                ASSERT_EQ(pixelAt(image, c.x(), c.y()), want) << column << "," << row;
            }
    }
    std::map<std::pair<int, int>, QRgb> coloured(const Cells& cells, Colour colour) {
        std::map<std::pair<int, int>, QRgb> map;
        for (const auto& c : cells) map[c] = rgb(colour);
        return map;
    }
    // Saves with Ctrl+S and reads the project back: the cells that hold the full block.
    Cells savedCells() {
        keys(Qt::Key_S, Qt::ControlModifier);
        Document saved;
        // This has to be EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(OPENFILE(dir.filePath("drawn.zxt"), saved).status == ReadStatus::Accepted);
        Cells drawn;
        for (int K = 0; K < SIZE_MONITOR; ++K)
            if (saved.SIMBOL_NEW[K] == FULL_BLOCK) drawn.insert({columnOf(K), rowOf(K)});
        return drawn;
    }

    QTemporaryDir dir;
    bool parking_ = false;
};

TEST_F(DrawingToolsTest, LineAndFilledRectangleShowTheirCellsAndUndoAsOne) {
    keys(Qt::Key_L);
    const GridPoint a{3, 4}, b{14, 9};
    dragCells(a, b);
    const Cells line = asSet(lineCells(a, b));
    expectFrame(frame(), coloured(line, RED_COLOR_BRIGHT));
    // One Undo must take away the whole line, not just its last cell.
    keys(Qt::Key_Z, Qt::ControlModifier);
    expectFrame(frame(), {});
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(savedCells(), line);

    keys(Qt::Key_R);
    // The second press changes the rectangle from outline to filled.
    keys(Qt::Key_R);
    dragCells({20, 15}, {25, 19});
    Cells both = asSet(rectangleCells({20, 15}, {25, 19}, true));
    both.insert(line.begin(), line.end());
    expectFrame(frame(), coloured(both, RED_COLOR_BRIGHT));
    keys(Qt::Key_Z, Qt::ControlModifier);
    expectFrame(frame(), coloured(line, RED_COLOR_BRIGHT));
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(savedCells(), both);
    // Save keeps the history: Undo after it still takes the rectangle away.
    keys(Qt::Key_Z, Qt::ControlModifier);
    expectFrame(frame(), coloured(line, RED_COLOR_BRIGHT));
}

TEST_F(DrawingToolsTest, PreviewFollowsTheDragAndARightPressCancels) {
    keys(Qt::Key_E);
    QWidget* gl = window->OpenGLC;
    QTest::mouseMove(gl, cellCentre(2, 2));
    QTest::mousePress(gl, Qt::LeftButton, {}, cellCentre(2, 2));
    QTest::mouseMove(gl, cellCentre(12, 8));
    EXPECT_EQ(panel(INDEX_VERS), QStringLiteral("SIZE = 11 \u00D7 7"));
    // The preview is on the monitor, not in the document: red with the white cell showing through.
    const QPoint left = cellCentre(2, 5);
    const QRgb shown = pixelAt(monitor(), left.x(), left.y());
    const int through = static_cast<int>(std::lround(255 * (1 - CURSOR_OPACITY)));
    EXPECT_EQ(qRed(shown), 255);
    EXPECT_NEAR(qGreen(shown), through, 2);
    EXPECT_NEAR(qBlue(shown), through, 2);
    EXPECT_EQ(editor().history().UNDOCNT(), 0);
    QTest::mousePress(gl, Qt::RightButton, {}, cellCentre(12, 8));
    QTest::mouseRelease(gl, Qt::RightButton, {}, cellCentre(12, 8));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, cellCentre(12, 8));
    EXPECT_TRUE(panel(INDEX_VERS).startsWith("VERSION: "));
    expectFrame(frame(), {});
    EXPECT_EQ(editor().history().UNDOCNT(), 0);
}

TEST_F(DrawingToolsTest, RegionFillInsideADrawnBox) {
    keys(Qt::Key_R);
    dragCells({10, 10}, {16, 15});
    // The box already drawn stays red, so the blue pen tells the fill from its border.
    EditorSetup::pen(editor(), FULL_BLOCK, BLUE_ON_WHITE);
    keys(Qt::Key_B);
    QWidget* gl = window->OpenGLC;
    QTest::mouseMove(gl, cellCentre(13, 12));
    QTest::mouseClick(gl, Qt::LeftButton, {}, cellCentre(13, 12));
    std::map<std::pair<int, int>, QRgb> expected = coloured(asSet(rectangleCells({10, 10}, {16, 15}, false)), RED_COLOR_BRIGHT);
    // The fill stops at the box: columns 11 to 15 and rows 11 to 14 are 5 * 4 = 20 cells. With the
    // 22 border cells, expected holds 42.
    for (const auto& c : asSet(rectangleCells({11, 11}, {15, 14}, true))) expected[c] = rgb(BLUE_COLOR_BRIGHT);
    expectFrame(frame(), expected);
    keys(Qt::Key_Z, Qt::ControlModifier);
    expectFrame(frame(), coloured(asSet(rectangleCells({10, 10}, {16, 15}, false)), RED_COLOR_BRIGHT));
    keys(Qt::Key_Y, Qt::ControlModifier);
    // savedCells looks at codes and not colours, so its count takes in border and fill together.
    EXPECT_EQ(savedCells().size(), expected.size());
}

TEST_F(DrawingToolsTest, TwoBlockPixelsInOneCell) {
    keys(Qt::Key_Q);
    QWidget* gl = window->OpenGLC;
    const int column = 20, row = 3;
    // Turns a fraction of the cell into a monitor point. 0.25 and 0.75 are the middles of its
    // quarters, well away from the edges between them.
    const auto quadrant = [&](double dx, double dy) {
        return QPoint(static_cast<int>(PICTURE_LEFT + CELL_WIDTH * (column + dx)),
                      static_cast<int>(PICTURE_TOP + CELL_HEIGHT * (row + dy)));
    };
    // The second click must add its quarter to the glyph the first one left in the cell, not
    // replace it.
    for (QPoint at : {quadrant(0.25, 0.25), quadrant(0.75, 0.75)}) {
        QTest::mouseMove(gl, at);
        QTest::mouseClick(gl, Qt::LeftButton, {}, at);
    }
    const QImage image = frame();
    const QRgb red = rgb(RED_COLOR_BRIGHT), white = rgb(WHITE_COLOR_BRIGHT);
    const std::pair<QPoint, QRgb> expected[] = {{quadrant(0.25, 0.25), red}, {quadrant(0.75, 0.25), white},
                                                {quadrant(0.25, 0.75), white}, {quadrant(0.75, 0.75), red}};
    for (const auto& [at, colour] : expected) EXPECT_EQ(pixelAt(image, at.x(), at.y()), colour) << at.x() << "," << at.y();
    // 96 is the base code of the block glyphs, and 2 and 4 are the bits of the two inked quarters,
    // which makes 102.
    EXPECT_EQ(editor().document().SIMBOL_NEW[cellIndex(column, row)], 96 + 2 + 4);
    keys(Qt::Key_S, Qt::ControlModifier);
    Document saved;
    ASSERT_TRUE(OPENFILE(dir.filePath("drawn.zxt"), saved).status == ReadStatus::Accepted);
    EXPECT_EQ(saved.SIMBOL_NEW[cellIndex(column, row)], 96 + 2 + 4);
}

TEST_F(DrawingToolsTest, ToolsButtonOpensOneWindowThatFollowsTheEditor) {
    clickTool(Tool::ToolsBTN);
    DrawingToolsWindow* tools = window->drawingTools;
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    EXPECT_EQ(tools->windowTitle(), "Drawing tools");
    EXPECT_TRUE(tools->control(ToolControlId::Pen)->isChecked());
    clickTool(Tool::ToolsBTN);
    EXPECT_EQ(window->drawingTools, tools);

    // A click there chooses the tool the monitor uses; a key here shows there.
    QTest::mouseClick(tools->control(ToolControlId::Line), Qt::LeftButton);
    EXPECT_EQ(editor().drawingTools().active, DrawingTool::Line);
    EXPECT_FALSE(tools->control(ToolControlId::Pen)->isChecked());
    dragCells({1, 1}, {6, 3});
    expectFrame(frame(), coloured(asSet(lineCells({1, 1}, {6, 3})), RED_COLOR_BRIGHT));
    keys(Qt::Key_Q);
    EXPECT_TRUE(tools->control(ToolControlId::BlockPixels)->isChecked());
    keys(Qt::Key_2, Qt::AltModifier);
    EXPECT_FALSE(tools->control(ToolControlId::Ink)->isChecked());
    EXPECT_FALSE(editor().drawingTools().parts.ink);
    EXPECT_EQ(tools->control(ToolControlId::Ink)->toolTip(), "Tools write the pen's ink (Alt+2)");

    // The mirror's control tells its mode in its text; a click steps it as the key does.
    QAbstractButton* mirror = tools->control(ToolControlId::Mirror);
    EXPECT_EQ(mirror->text(), "Mirror: off");
    EXPECT_FALSE(mirror->isChecked());
    keys(Qt::Key_M);
    EXPECT_TRUE(mirror->isChecked());
    EXPECT_EQ(mirror->text(), "Mirror: left\u2013right");
    QTest::mouseClick(mirror, Qt::LeftButton);
    EXPECT_EQ(editor().drawingTools().mirror.mode, MirrorMode::TopBottom);
    EXPECT_TRUE(mirror->isChecked()) << "a click on the checked box steps on, it does not turn the mirror off";
    EXPECT_EQ(mirror->text(), "Mirror: top\u2013bottom");
    EXPECT_EQ(panel(INDEX_PLACE), "Line, mirror top\u2013bottom");

    // ZX pixels take the block pixels' place, and the glyph budget is one choice of three.
    keys(Qt::Key_X);
    EXPECT_TRUE(tools->control(ToolControlId::ZxPixels)->isChecked());
    EXPECT_FALSE(tools->control(ToolControlId::BlockPixels)->isChecked());
    EXPECT_TRUE(tools->control(ToolControlId::BudgetUnshown)->isChecked());
    QTest::mouseClick(tools->control(ToolControlId::BudgetNone), Qt::LeftButton);
    EXPECT_EQ(editor().drawingTools().budget, GlyphBudget::None);
    EXPECT_TRUE(tools->control(ToolControlId::BudgetNone)->isChecked());
    EXPECT_FALSE(tools->control(ToolControlId::BudgetUnshown)->isChecked());
    keys(Qt::Key_2, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(tools->control(ToolControlId::BudgetBlocksAndPunctuation)->isChecked());
    EXPECT_FALSE(tools->control(ToolControlId::BudgetNone)->isChecked());
}

// Ctrl+Shift+T over the monitor: the window comes with the text tool chosen, a font in
// its box, and the keys in its line, where typing sets the text and never a cell.
TEST_F(DrawingToolsTest, TextToolKeyGivesTheWindowsLineTheTyping) {
    window->activateWindow();
    keys(Qt::Key_T);
    DrawingToolsWindow* tools = window->drawingTools;
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tools));
    EXPECT_TRUE(tools->control(ToolControlId::Text)->isChecked());
    EXPECT_EQ(tools->textFont()->currentText(), "standard.flf");
    EXPECT_TRUE(tools->textLine()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Hi");
    EXPECT_EQ(editor().textTool().text, "Hi");
    EXPECT_EQ(tools->textLine()->text(), "Hi");
    EXPECT_TRUE(std::ranges::all_of(editor().document().SIMBOL_NEW, [](std::uint8_t glyph) { return glyph == 0; }));

    // Another tool chosen there leaves the line, and the keys go back to the main window.
    QTest::mouseClick(tools->control(ToolControlId::Pen), Qt::LeftButton);
    EXPECT_FALSE(tools->textLine()->hasFocus());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

}  // namespace
}  // namespace mosaikon
