// The screens through the window: BASE opens the Screens window, the main window's
// keys step through the screens, each screen keeps its drawing and its Undo, and a
// deleted screen comes back with Insert in the Screens window, where Ctrl+Z is the
// drawing's Undo as everywhere.
#include <QAbstractButton>
#include <QInputDialog>
#include <QListWidget>

#include "gui_fixture.h"
#include "screens_window.h"

namespace mosaikon {
namespace {

constexpr int FULL_BLOCK = 111, RED_ON_WHITE = 0x7A;

class ScreensWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        EditorSetup::pen(editor(), FULL_BLOCK, RED_ON_WHITE);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window->OpenGLC, key, modifiers); }
    void click(int column, int row) {
        QWidget* gl = window->OpenGLC;
        QTest::mouseMove(gl, cellCentre(column, row));
        QTest::mouseClick(gl, Qt::LeftButton, {}, cellCentre(column, row));
    }
    // The colour of the cell's middle on the monitor, the cell cursor parked away.
    QRgb shown(int column, int row) {
        parking_ = !parking_;
        QTest::mouseMove(window->ToolBar1, QPoint(parking_ ? 1060 : 1066, 25));
        const QImage image = monitor();
        const QPoint c = cellCentre(column, row);
        return pixelAt(image, c.x(), c.y());
    }
    int current() { return editor().project().currentScreen(); }

    bool parking_ = false;
};

TEST_F(ScreensWindowTest, EachScreenKeepsItsDrawingAndItsUndoAndADeletedOneComesBack) {
    const QRgb red = rgb(RED_COLOR_BRIGHT), white = rgb(WHITE_COLOR_BRIGHT);
    clickTool(Tool::BaseBTN);
    ScreensWindow* screens = window->screens;
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screens));
    EXPECT_EQ(screens->windowTitle(), "Screens");
    clickTool(Tool::BaseBTN);
    EXPECT_EQ(window->screens, screens);  // one window

    click(1, 1);  // screen 1's own drawing
    QTest::mouseClick(screens->control(ScreensControlId::Add), Qt::LeftButton);
    ASSERT_EQ(editor().project().screenCount(), 2);
    ASSERT_EQ(screens->list()->count(), 2);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(shown(1, 1), white);
    click(3, 3);
    EXPECT_EQ(shown(3, 3), red);

    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(shown(3, 3), white);
    EXPECT_EQ(shown(1, 1), red);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(shown(3, 3), red);
    EXPECT_EQ(shown(1, 1), white);

    key(Qt::Key_Z, Qt::ControlModifier);  // screen 2's drawing goes
    EXPECT_EQ(shown(3, 3), white);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(shown(1, 1), red);
    key(Qt::Key_Z, Qt::ControlModifier);  // and then screen 1's
    EXPECT_EQ(shown(1, 1), white);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(1, 1), red);

    // A click on screen 2's line makes it current; Delete there deletes it, Insert brings it back.
    key(Qt::Key_PageDown, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(3, 3), red);
    QListWidget* list = screens->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(current(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(current(), 1);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(editor().project().screenCount(), 1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(shown(1, 1), red);
    QTest::keyClick(list, Qt::Key_Insert);
    ASSERT_EQ(editor().project().screenCount(), 2);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(shown(3, 3), red);
    // Ctrl+Z on the list is the drawing's Undo, as everywhere; the screen's history came back with it.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().project().screenCount(), 2);
    EXPECT_EQ(shown(3, 3), white);

    // The onion skin: screen 1's red cell at 30 % over screen 2's white one.
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    const QRgb blended = shown(1, 1);
    EXPECT_EQ(qRed(blended), 255);
    EXPECT_NEAR(qGreen(blended), 0.7 * 255, 2);
    EXPECT_NEAR(qBlue(blended), 0.7 * 255, 2);
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(1, 1), white);
}

// Rename and Delay ask in boxes wide enough for their titles; the delay is asked and
// shown in seconds.
TEST_F(ScreensWindowTest, RenameAndDelayBoxesShowTheirTitlesAndSeconds) {
    clickTool(Tool::BaseBTN);
    ScreensWindow* screens = window->screens;
    ASSERT_NE(screens, nullptr);
    QString title;
    bool wideEnough = false;
    const auto answer = [&](const std::function<void(QInputDialog*)>& fill) {
        whenModalShows<QInputDialog>([&, fill](QInputDialog* box) {
            title = box->windowTitle();
            // A title bar's font is often bold and larger than the box's own.
            wideEnough = box->width() >= box->fontMetrics().horizontalAdvance(title) * 7 / 5 + TITLE_BAR_ROOM;
            fill(box);
            box->accept();
        });
    };
    answer([](QInputDialog* box) { box->setTextValue("walk"); });
    QTest::mouseClick(screens->control(ScreensControlId::Rename), Qt::LeftButton);
    EXPECT_EQ(title, "Rename screen");
    EXPECT_TRUE(wideEnough);
    EXPECT_TRUE(screens->list()->item(0)->text().endsWith("1  walk  0.50 s")) << screens->list()->item(0)->text().toStdString();

    answer([](QInputDialog* box) {
        EXPECT_EQ(box->inputMode(), QInputDialog::DoubleInput);
        EXPECT_DOUBLE_EQ(box->doubleValue(), 0.5);
        box->setDoubleValue(1.5);
    });
    QTest::mouseClick(screens->control(ScreensControlId::Delay), Qt::LeftButton);
    EXPECT_EQ(title, "Screen delay");
    EXPECT_TRUE(wideEnough);
    EXPECT_EQ(editor().project().screenDelay(0), 75);
    EXPECT_TRUE(screens->list()->item(0)->text().endsWith("1  walk  1.50 s"));
}

}  // namespace
}  // namespace mosaikon
