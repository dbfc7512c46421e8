// The status bar says where the user is, driven by the main window's keys: the
// tool in use, the mirror and, with several screens, which one is edited.
#include <QLabel>

#include "gui_fixture.h"
#include "status_bar.h"

namespace mosaikon {
namespace {

TEST_F(GuiTest, StatusBarNamesTheToolAndTheScreen) {
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window->OpenGLC, k, modifiers); };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    EXPECT_EQ(panel(INDEX_PLACE), "Pen");
    key(Qt::Key_R, ctrlShift);
    EXPECT_EQ(panel(INDEX_PLACE), "Rectangle");
    key(Qt::Key_R, ctrlShift);
    EXPECT_EQ(panel(INDEX_PLACE), "Filled rectangle");
    key(Qt::Key_N, ctrlShift);  // a screen added after the first
    key(Qt::Key_N, ctrlShift);
    EXPECT_EQ(panel(INDEX_PLACE), "Filled rectangle, screen 3 of 3");
    key(Qt::Key_PageUp, Qt::ControlModifier);
    key(Qt::Key_L, ctrlShift);
    EXPECT_EQ(panel(INDEX_PLACE), "Line, screen 2 of 3");
    key(Qt::Key_M, ctrlShift);
    EXPECT_EQ(panel(INDEX_PLACE), "Line, mirror left\u2013right, screen 2 of 3");

    // The panel is on the bar after the file name's, wide enough for its longest text.
    QLabel* place = window->StatusBar1->panel(INDEX_PLACE);
    QLabel* name = window->StatusBar1->panel(INDEX_NAME);
    EXPECT_EQ(place->x(), name->x() + name->width());
    EXPECT_EQ(place->text(), "Line, mirror left\u2013right, screen 2 of 3");
    EXPECT_GE(place->contentsRect().width() - 2 * place->indent(),
              place->fontMetrics().horizontalAdvance("Filled rectangle, mirror left\u2013right, screen 256 of 256"));
    // Then how many characters the cells show, wide enough for the most.
    QLabel* glyphs = window->StatusBar1->panel(INDEX_GLYPHS);
    EXPECT_EQ(glyphs->x(), place->x() + place->width());
    EXPECT_EQ(glyphs->text(), "Characters: 1 of 112 in use");
    EXPECT_GE(glyphs->contentsRect().width() - 2 * glyphs->indent(),
              glyphs->fontMetrics().horizontalAdvance("Characters: 112 of 112 in use"));
    // A message lies over the characters panel while it shows, with room for one like
    // "Added 12 screens from title-screens.zxt"; then the panel is back.
    const auto* message = window->StatusBar1->findChild<QLabel*>("StatusMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isVisible());
    window->StatusBar1->showMessage("Added 12 screens from title-screens.zxt");
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(glyphs->isVisible());
    EXPECT_EQ(message->x(), glyphs->x());
    EXPECT_GE(window->StatusBar1->width() - message->x(),
              message->fontMetrics().horizontalAdvance("Added 12 screens from title-screens.zxt"));
    window->StatusBar1->showMessage(QString());  // what the message's timer shows at its end
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(glyphs->isVisible());
    EXPECT_EQ(glyphs->text(), "Characters: 1 of 112 in use");
}

}  // namespace
}  // namespace mosaikon
