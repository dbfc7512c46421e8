// Real mouse and key events on the window reach the editor, and the monitor shows the result.
#include <QCheckBox>
#include <QLabel>
#include <QWheelEvent>
#include <tuple>

#include "gui_fixture.h"
#include "indicator_shape.h"
#include "canvas_widget.h"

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
    EXPECT_FALSE(editor().pointer().CURSORON);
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

    // Select cells 16-18 of row 12 by a drag from the first to the last, copy, paste at (5, 3).
    clickTool(Tool::SelectBTN);
    EXPECT_TRUE(tool(Tool::SelectBTN)->isChecked());
    QTest::mousePress(gl, Qt::LeftButton, {}, cellCentre(16, 12));
    QTest::mouseMove(gl, cellCentre(18, 12));
    QTest::mouseRelease(gl, Qt::LeftButton, {}, cellCentre(18, 12));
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
        EXPECT_EQ(editor().document().SIMBOL_NEW[cellIndex(column, 0)], typed[column]) << column;
    EXPECT_EQ(panel(INDEX_ZX), "X = 4");
    EXPECT_EQ(panel(INDEX_ZY), "Y = 0");
    EXPECT_EQ(editor().pointer().ZX, 5);
    const QImage image = monitor();
    int inkPixels = 0;
    for (int y = static_cast<int>(PICTURE_TOP) + 2; y < PICTURE_TOP + CELL_HEIGHT - 2; ++y)
        for (int x = static_cast<int>(PICTURE_LEFT) + 2; x < PICTURE_LEFT + CELL_WIDTH - 2; ++x)
            inkPixels += pixelAt(image, x, y) == rgb(BLACK_COLOR_BRIGHT);
    EXPECT_GT(inkPixels, 20) << "the typed H shows on the monitor";

    // The editor consumes the space bar: it types a space and the check box keeps its state.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(window->BRING->isChecked());
    EXPECT_EQ(editor().pen().ATRIBUT, 0x78);
    EXPECT_EQ(editor().pointer().ZX, 6);

    // Ctrl+3 sets red ink without typing; the indicator follows at once.
    QTest::keyClick(focused, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(editor().pen().ATRIBUT, 0x7A);
    EXPECT_EQ(editor().pointer().ZX, 6);
    EXPECT_EQ(window->INKShape->fill(), RED_COLOR_BRIGHT);
}

// The cell cursor shows the pen glyph in grey outlines; moving straight from the monitor
// onto any other widget must take it away, not only the widgets that report moves.
TEST_F(InputTest, CellCursorGoesWhenThePointerLeavesTheMonitorForAnyWidget) {
    QWidget* gl = window->OpenGLC;
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, QPoint(156, 372));  // pen: the full block
    const std::pair<const char*, QWidget*> targets[] = {
        {"toolbar button", tool(Tool::Open)},   {"status panel 1", window->StatusBar1->panel(1)},
        {"check box", window->FLASH},           {"palette", window->Palitr},
        {"picker", window->Simbol},
    };
    const QRgb white = rgb(WHITE_COLOR_BRIGHT);
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        QTest::mouseMove(gl, cellCentre(3, 3));
        QTest::mouseMove(gl, cellCentre(10, 10));
        ASSERT_TRUE(editor().pointer().CURSORON);
        ASSERT_NE(pixelAt(monitor(), cellCentre(10, 10).x(), cellCentre(10, 10).y()), white);
        QTest::mouseMove(target, target->rect().center());
        for (int waited = 0; editor().pointer().CURSORON && waited < 2000; waited += 20) QTest::qWait(20);
        EXPECT_FALSE(editor().pointer().CURSORON);
        // The cell shows the blank document again: white inside, no grey outline.
        const QImage image = monitor();
        const QPoint c = cellCentre(10, 10);
        int notWhite = 0;
        for (int y = c.y() - 13; y <= c.y() + 13; ++y)
            for (int x = c.x() - 12; x <= c.x() + 12; ++x) notWhite += pixelAt(image, x, y) != white;
        const int gridLines = 2 * 27 + 2 * 25;  // at most the grid lines crossing the area
        EXPECT_LE(notWhite, gridLines);
        EXPECT_EQ(pixelAt(image, c.x(), c.y()), white);
    }
}

TEST_F(InputTest, OnlyTheVerticalWheelZooms) {
    QWidget* gl = window->OpenGLC;
    const float start = editor().buffers().NEAR_Z;
    const auto wheel = [gl](QPoint delta) {
        QWheelEvent event(QPointF(448, 360), gl->mapToGlobal(QPointF(448, 360)), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(gl, &event);
    };
    wheel(QPoint(120, 0));
    wheel(QPoint(-120, 0));
    EXPECT_EQ(editor().buffers().NEAR_Z, start);
    wheel(QPoint(0, -120));
    EXPECT_EQ(editor().buffers().NEAR_Z, start - 1.5f);
}

// The number pad is not the main row: its keys type their own characters and run no command.
TEST_F(InputTest, NumberPadTypesItsCharactersAndRunsNoCommand) {
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> typed[] = {
        {Qt::Key_Asterisk, {}, 10},     {Qt::Key_Plus, {}, 11},   {Qt::Key_Minus, {}, 13},
        {Qt::Key_Period, {}, 14},       {Qt::Key_Slash, {}, 15},  {Qt::Key_7, {}, 23},
        {Qt::Key_0, Qt::ShiftModifier, 16},
    };
    QWidget* gl = window->OpenGLC;
    int column = 0;
    for (const auto& [key, modifiers, glyph] : typed) {
        SCOPED_TRACE(glyph);
        const int undos = editor().history().UNDOCNT();
        QTest::keyClick(gl, key, modifiers | Qt::KeypadModifier);
        EXPECT_EQ(editor().document().SIMBOL_NEW[cellIndex(column, 0)], glyph);
        EXPECT_EQ(editor().history().UNDOCNT(), undos + 1);
        EXPECT_EQ(editor().pointer().ZX, ++column);
    }
    // With Ctrl the keypad's * is no ink key, its 1 no palette row; with Num Lock off
    // (navigation keys) nothing moves.
    const Document before = editor().document();
    const std::int32_t pen = editor().pen().ATRIBUT;
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Asterisk, Qt::ControlModifier}, {Qt::Key_1, Qt::ControlModifier},
                                         {Qt::Key_1, Qt::AltModifier}, {Qt::Key_Left, Qt::NoModifier},
                                         {Qt::Key_Home, Qt::NoModifier}}) {
        QTest::keyClick(gl, key, modifiers | Qt::KeypadModifier);
        EXPECT_EQ(editor().pen().ATRIBUT, pen);
        EXPECT_EQ(editor().document(), before);
        EXPECT_EQ(editor().pointer().ZX, column);
    }
}

}  // namespace
}  // namespace mosaikon
