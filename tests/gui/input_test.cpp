// Real mouse and key events on the window reach the editor, and the monitor shows the result.
#include <QCheckBox>

#include "gui_fixture.h"
#include "indicator_shape.h"
#include "panel_view.h"

namespace mosaikon {
namespace {

class InputTest : public GuiTest {
protected:
    QRgb cellColour(const QImage& image, int column, int row) {
        const QPoint c = cellCentre(column, row);
        return pixelAt(image, c.x(), c.y());
    }
};

TEST_F(InputTest, StrokeUndoRedoCopyAndPaste) {
    // Pen: the full block (glyph 111) in bright red ink.
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, QPoint(156, 372));
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, QPoint(28, 2 * 27 + 13));
    const QRgb red = rgb(RED_COLOR_BRIGHT), white = rgb(WHITE_COLOR_BRIGHT);

    QWidget* gl = window->OpenGLC;
    QTest::mouseMove(gl, cellCentre(16, 12));
    QTest::mousePress(gl, Qt::LeftButton, {}, cellCentre(16, 12));
    EXPECT_EQ(panel(INDEX_ZX), "X = 16");
    EXPECT_EQ(panel(INDEX_ZY), "Y = 12");
    QTest::mouseMove(gl, cellCentre(17, 12));
    QTest::mouseMove(gl, cellCentre(18, 12));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, cellCentre(18, 12));
    EXPECT_EQ(panel(INDEX_ZX), "X= 18");
    EXPECT_EQ(panel(INDEX_ZY), "Y= 12");
    EXPECT_TRUE(tool(Tool::Undo)->isEnabled());
    // The cell cursor would cover the last cell with the pen: a move over the toolbar hides it.
    QTest::mouseMove(window->ToolBar1, QPoint(1040, 25));
    EXPECT_FALSE(editor().pointer.CURSORON);
    QImage image = monitor();
    for (int column : {16, 17, 18}) EXPECT_EQ(cellColour(image, column, 12), red) << column;
    EXPECT_EQ(cellColour(image, 19, 12), white);

    clickTool(Tool::Undo);
    image = monitor();
    for (int column : {16, 17, 18}) EXPECT_EQ(cellColour(image, column, 12), white) << column;
    EXPECT_TRUE(tool(Tool::Redo)->isEnabled());
    clickTool(Tool::Redo);
    image = monitor();
    for (int column : {16, 17, 18}) EXPECT_EQ(cellColour(image, column, 12), red) << column;

    // Select cells 16-18 of row 12 (corners (16, 12) and (19, 13)), copy, paste at (5, 3).
    clickTool(Tool::SelectBTN);
    EXPECT_TRUE(tool(Tool::SelectBTN)->isChecked());
    QTest::mousePress(gl, Qt::LeftButton, {}, cellCentre(16, 12));
    QTest::mouseMove(gl, cellCentre(19, 13));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, cellCentre(19, 13));
    ASSERT_TRUE(tool(Tool::CopyBTN)->isEnabled());
    clickTool(Tool::CopyBTN);
    ASSERT_TRUE(tool(Tool::PasteBTN)->isEnabled());
    clickTool(Tool::PasteBTN);
    QTest::mouseMove(gl, cellCentre(5, 3));
    QTest::mousePress(gl, Qt::LeftButton, {}, cellCentre(5, 3));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, cellCentre(5, 3));
    QTest::mouseMove(window->ToolBar1, QPoint(1040, 25));
    image = monitor();
    for (int column : {5, 6, 7}) EXPECT_EQ(cellColour(image, column, 3), red) << column;
    EXPECT_EQ(cellColour(image, 8, 3), white);
    EXPECT_EQ(cellColour(image, 5, 4), white);
}

TEST_F(InputTest, KeysReachTheEditorBeforeTheFocusedControl) {
    QWidget* focused = window->BRING;
    QTest::keyClick(focused, Qt::Key_H, Qt::ShiftModifier);
    QTest::keyClicks(focused, "ello");
    const int typed[] = {40, 69, 76, 76, 79};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(editor().doc.SIMBOL_NEW[cellIndex(column, 0)], typed[column]) << column;
    EXPECT_EQ(panel(INDEX_ZX), "X = 4");
    EXPECT_EQ(panel(INDEX_ZY), "Y = 0");
    EXPECT_EQ(editor().pointer.ZX, 5);
    const QImage image = monitor();
    int inkPixels = 0;
    for (int y = static_cast<int>(PICTURE_TOP) + 2; y < PICTURE_TOP + CELL_HEIGHT - 2; ++y)
        for (int x = static_cast<int>(PICTURE_LEFT) + 2; x < PICTURE_LEFT + CELL_WIDTH - 2; ++x)
            inkPixels += pixelAt(image, x, y) == rgb(BLACK_COLOR_BRIGHT);
    EXPECT_GT(inkPixels, 20) << "the typed H shows on the monitor";

    // The editor consumes the space bar: it types a space and the check box keeps its state.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(window->BRING->isChecked());
    EXPECT_EQ(editor().pen.ATRIBUT, 0x78);
    EXPECT_EQ(editor().pointer.ZX, 6);

    // Ctrl+3 sets red ink without typing; the indicator follows at once.
    QTest::keyClick(focused, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(editor().pen.ATRIBUT, 0x7A);
    EXPECT_EQ(editor().pointer.ZX, 6);
    EXPECT_EQ(window->INKShape->fill(), RED_COLOR_BRIGHT);
}

}  // namespace
}  // namespace mosaikon
