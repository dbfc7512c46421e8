// What the OpenGL monitor shows, read back from its framebuffer.
#include <QCheckBox>
#include <QTemporaryDir>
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
    // The keyboard cursor shows from the start on the first cell: the pen's full block,
    // black, with the white cell showing through it.
    const int through = static_cast<int>(std::lround(255 * (1 - CURSOR_OPACITY)));
    const QRgb cursor = pixelAt(image, cellCentre(0, 0).x(), cellCentre(0, 0).y());
    for (const int channel : {qRed(cursor), qGreen(cursor), qBlue(cursor)}) EXPECT_NEAR(channel, through, 2);
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = column == 0 ? 1 : 0; row < ROWS; ++row) {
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

// A paint draws only what changed since the frame in the framebuffer (the cells a
// stroke wrote, the cells the cursor left and entered; nothing after an expose).
// What it shows must be what drawing the whole frame again shows, in every state.
TEST_F(GuiTest, FrameDrawnInPartsIsTheWholeFrameDrawnAgain) {
    QWidget* gl = window->OpenGLC;
    const auto expectSameAsWholeFrame = [this](const char* state) {
        const QImage kept = monitor();
        window->OpenGLC->redrawAll();
        EXPECT_EQ(kept, monitor()) << state;
    };
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window->BRING, k, modifiers); };
    const auto wheel = [gl](int delta) {
        QWheelEvent event(QPointF(448, 360), gl->mapToGlobal(QPointF(448, 360)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(gl, &event);
    };
    // A stroke with a paint after each step, as the event loop paints between pointer moves.
    const auto stroke = [this, gl](std::initializer_list<QPoint> cells) {
        const auto at = [this](QPoint cell) { return EditorSetup::pixelOf(editor(), cell.x(), cell.y()); };
        QTest::mouseMove(gl, at(*cells.begin()));
        monitor();
        QTest::mousePress(gl, Qt::LeftButton, {}, at(*cells.begin()));
        monitor();
        for (QPoint cell : cells) {
            QTest::mouseMove(gl, at(cell));
            monitor();
        }
        QTest::mouseRelease(gl, Qt::LeftButton, {}, at(*std::prev(cells.end())));
        monitor();
    };
    expectSameAsWholeFrame("start");

    const QImage before = monitor();
    stroke({{3, 4}, {4, 4}, {5, 5}, {6, 5}, {6, 6}, {31, 23}, {0, 0}, {0, 23}});
    EXPECT_NE(monitor(), before);
    expectSameAsWholeFrame("after a stroke");
    QTest::mouseMove(gl, EditorSetup::pixelOf(editor(), 20, 10));
    monitor();
    QTest::mouseMove(gl, EditorSetup::pixelOf(editor(), 21, 11));
    expectSameAsWholeFrame("after the cursor moved");

    // Other zooms put cells' edges across pixels in other places.
    for (const int delta : {-120, -120}) {
        wheel(delta);
        stroke({{10, 10}, {11, 10}, {12, 11}, {12, 12}, {31, 0}});
        expectSameAsWholeFrame("zoomed out, after a stroke");
    }
    wheel(120);
    wheel(120);

    // Under a blended layer: the onion skin of the screen before, then a reference picture.
    key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    stroke({{3, 3}, {4, 4}, {4, 5}});
    expectSameAsWholeFrame("with the onion skin");
    QTemporaryDir dir;
    QImage picture(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
    ASSERT_TRUE(picture.save(dir.filePath("reference.png")));
    ASSERT_TRUE(editor().loadReferenceFile(dir.filePath("reference.png")));
    window->OpenGLC->invalidate();
    stroke({{8, 3}, {9, 3}, {9, 4}});
    expectSameAsWholeFrame("with a reference picture");

    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseMove(gl, cellCentre(10, 10));
    ASSERT_TRUE(editor().modes().PASTEBTNON);
    expectSameAsWholeFrame("paste preview");
    key(Qt::Key_Escape, Qt::NoModifier);
    expectSameAsWholeFrame("paste preview closed");

    // Hidden and shown again: the expose finds the frame it left.
    const QImage shown = monitor();
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(monitor(), shown);
    expectSameAsWholeFrame("shown again");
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
