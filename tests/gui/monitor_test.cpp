// What the OpenGL monitor shows, read back from its framebuffer.
#include <QCheckBox>
#include <QWheelEvent>

#include "gui_fixture.h"

namespace mosaikon {
namespace {

constexpr QRgb BLACK = 0x000000, WHITE = 0xFFFFFF, BORDER_GREY = 0xD7D7D7;

// Whether a black pixel lies within one pixel of the vertical line x at height y
// (or of the horizontal line y at x): line rasterisation may round either way.
bool blackNearColumn(const QImage& image, double x, int y) {
    for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x) + 1; ++px)
        if (px >= 0 && px < image.width() && pixelAt(image, px, y) == BLACK) return true;
    return false;
}
bool blackNearRow(const QImage& image, int x, double y) {
    for (int py = static_cast<int>(y) - 1; py <= static_cast<int>(y) + 1; ++py)
        if (py >= 0 && py < image.height() && pixelAt(image, x, py) == BLACK) return true;
    return false;
}

TEST_F(GuiTest, MonitorShowsBorderPictureGridAndCells) {
    QImage image = monitor();
    ASSERT_EQ(image.size(), QSize(896, 720));
    for (QPoint outside : {QPoint(50, 50), QPoint(105, 360), QPoint(791, 360), QPoint(448, 83), QPoint(448, 637)})
        EXPECT_EQ(pixelAt(image, outside.x(), outside.y()), BORDER_GREY) << outside.x() << "," << outside.y();
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            const QPoint c = cellCentre(column, row);
            ASSERT_EQ(pixelAt(image, c.x(), c.y()), WHITE) << column << "," << row;
        }
    for (int k = 0; k <= COLUMNS; ++k)
        EXPECT_TRUE(blackNearColumn(image, PICTURE_LEFT + CELL_WIDTH * k, cellCentre(0, 5).y())) << "column line " << k;
    for (int k = 0; k <= ROWS; ++k)
        EXPECT_TRUE(blackNearRow(image, cellCentre(7, 0).x(), PICTURE_TOP + CELL_HEIGHT * k)) << "row line " << k;

    // Without the grid only the frame stays.
    clickTool(Tool::GridBTN);
    EXPECT_FALSE(tool(Tool::GridBTN)->isChecked());
    image = monitor();
    EXPECT_TRUE(blackNearColumn(image, PICTURE_LEFT, 300));
    EXPECT_TRUE(blackNearColumn(image, PICTURE_LEFT + 672, 300));
    EXPECT_TRUE(blackNearRow(image, 300, PICTURE_TOP));
    EXPECT_TRUE(blackNearRow(image, 300, PICTURE_TOP + 540));
    for (int k = 1; k < COLUMNS; ++k)
        EXPECT_FALSE(blackNearColumn(image, PICTURE_LEFT + CELL_WIDTH * k, cellCentre(0, 5).y())) << k;
    for (int k = 1; k < ROWS; ++k) EXPECT_FALSE(blackNearRow(image, cellCentre(7, 0).x(), PICTURE_TOP + CELL_HEIGHT * k)) << k;

    // A cell of the document: letter A, red ink on blue paper, BRIGHT.
    const int column = 16, row = 12, K = cellIndex(column, row);
    EditorSetup::cell(editor(), K, 33, 0x4A);
    window->OpenGLC->invalidate();
    image = monitor();
    const double zxPixelWidth = CELL_WIDTH / 8, zxPixelHeight = CELL_HEIGHT / 8;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const bool ink = glyphBit(editor().document().SIMBOL[33 * 8 + j], i);
            const int x = static_cast<int>(PICTURE_LEFT + (column * 8 + i + 0.5) * zxPixelWidth);
            const int y = static_cast<int>(PICTURE_TOP + (row * 8 + j + 0.5) * zxPixelHeight);
            EXPECT_EQ(pixelAt(image, x, y), ink ? rgb(RED_COLOR_BRIGHT) : rgb(BLUE_COLOR_BRIGHT)) << "glyph pixel " << i << "," << j;
        }
}

// A paint with nothing new keeps the frame in the framebuffer rather than drawing the
// points again; what it shows must be what drawing them again shows, in every state.
TEST_F(GuiTest, KeptFrameIsTheFrameDrawnAgain) {
    const auto expectKeptFrameIsFresh = [this](const char* state) {
        const QImage kept = monitor();
        window->OpenGLC->invalidate();
        EXPECT_EQ(kept, monitor()) << state;
    };
    QWidget* gl = window->OpenGLC;
    expectKeptFrameIsFresh("start");

    const QImage before = monitor();
    QTest::mouseMove(gl, cellCentre(3, 4));
    QTest::mouseClick(gl, Qt::LeftButton, {}, cellCentre(3, 4));
    EXPECT_NE(monitor(), before);  // the edit asked for a new frame
    expectKeptFrameIsFresh("after drawing a cell");

    QTest::keyClick(window->BRING, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->BRING, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window->BRING, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseMove(gl, cellCentre(10, 10));
    ASSERT_TRUE(editor().modes().PASTEBTNON);
    expectKeptFrameIsFresh("paste preview");
    QTest::keyClick(window->BRING, Qt::Key_Escape);

    QWheelEvent wheel(QPointF(448, 360), gl->mapToGlobal(QPointF(448, 360)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gl, &wheel);
    expectKeptFrameIsFresh("zoomed");

    // Hidden and shown again: the expose finds the frame it left.
    const QImage shown = monitor();
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(monitor(), shown);
    expectKeptFrameIsFresh("shown again");
}

TEST_F(GuiTest, WheelZoomsOutToOneThird) {
    for (int step = 0; step < 2; ++step) {
        QWheelEvent wheel(QPointF(448, 360), window->OpenGLC->mapToGlobal(QPointF(448, 360)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->OpenGLC, &wheel);
    }
    EXPECT_EQ(editor().buffers().NEAR_Z, -1.5f);
    const QImage image = monitor();
    // The picture spans 298.7 to 597.3 across and 240 to 480 down.
    for (QPoint outside : {QPoint(294, 360), QPoint(602, 360), QPoint(448, 235), QPoint(448, 485)})
        EXPECT_EQ(pixelAt(image, outside.x(), outside.y()), BORDER_GREY) << outside.x() << "," << outside.y();
    for (QPoint inside : {QPoint(302, 246), QPoint(594, 246), QPoint(302, 474), QPoint(594, 474)})
        EXPECT_NE(pixelAt(image, inside.x(), inside.y()), BORDER_GREY) << inside.x() << "," << inside.y();
}

}  // namespace
}  // namespace mosaikon
