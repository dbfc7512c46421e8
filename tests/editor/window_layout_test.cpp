// Where the main window's parts lie at each size, where it opens, and where a side
// window opens: the rules alone, without a window.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "editor/window_layout.h"

// Failures name the rectangle, not its bytes (found by argument lookup, beside Qt's types).
void PrintTo(const QRect& r, std::ostream* out) { *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); }
void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }

namespace mosaikon {
namespace {

QRect whole(QSize size) { return {QPoint(0, 0), size}; }

// At the full size every part lies where it always has, below the menu bar.
TEST(WindowLayoutTest, FullSizeIsTheFixedLayout) {
    const WindowLayout layout = layOutWindow(FULL_WINDOW);
    EXPECT_EQ(FULL_WINDOW, QSize(1074, 22 + 811));
    EXPECT_EQ(layout.menuBar, QRect(0, 0, 1074, 22));
    EXPECT_EQ(layout.toolbar, QRect(0, 22, 1074, 50));
    EXPECT_EQ(layout.monitor, QRect(0, 22 + 48, 900, 740));
    EXPECT_EQ(layout.monitorControl, QRect(2, 18, MONITOR_WIDTH, MONITOR_HEIGHT));
    EXPECT_EQ(layout.palette, QRect(901, 22 + 48, 172, 334));
    EXPECT_EQ(layout.symbols, QRect(901, 22 + 384, 172, 404));
    EXPECT_EQ(layout.statusBar, QRect(0, 22 + 788, 1074, 23));
}

// At any size from the smallest up, every part lies inside the window and clear of
// the others, the panels keep their size, the toolbar's buttons (to x = 1033) and
// the status bar show, and the monitor's picture keeps its shape inside its frame.
TEST(WindowLayoutTest, EveryPartShowsAtEverySize) {
    const QSize minimum = minimumWindow();
    EXPECT_LE(minimum.width(), 1280);
    EXPECT_LE(minimum.height(), 720 - 80);  // a panel and a title bar leave this much of a 720 high screen
    for (const QSize size : {minimum, QSize(1280, 720), QSize(1280, 660), QSize(1366, 768), QSize(1366, 705),
                             QSize(1074, 700), QSize(1074, 810), QSize(1100, 811), QSize(1920, 1080), QSize(1040, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const WindowLayout l = layOutWindow(size);
        const QRect window = whole(size);
        for (const QRect& part : {l.menuBar, l.toolbar, l.monitor, l.palette, l.symbols, l.statusBar})
            EXPECT_TRUE(window.contains(part)) << testing::PrintToString(part);
        // The menu bar across the top, the toolbar right under it.
        EXPECT_EQ(l.menuBar, QRect(0, 0, size.width(), MENU_BAR_HEIGHT));
        EXPECT_EQ(l.toolbar.top(), l.menuBar.bottom() + 1);
        EXPECT_EQ(l.palette.size(), QSize(172, 334));
        EXPECT_EQ(l.symbols.size(), QSize(172, 404));
        EXPECT_GE(l.toolbar.width(), 1034);
        EXPECT_EQ(l.statusBar.bottom(), size.height() - 1);
        for (const auto& [a, b] : {std::pair{l.menuBar, l.toolbar}, {l.menuBar, l.monitor}, {l.menuBar, l.palette},
                                   {l.menuBar, l.symbols}, {l.monitor, l.palette}, {l.monitor, l.symbols}, {l.palette, l.symbols},
                                   {l.monitor, l.statusBar}, {l.palette, l.statusBar}, {l.symbols, l.statusBar}})
            EXPECT_FALSE(a.intersects(b));
        // The monitor takes the room the panels leave.
        EXPECT_EQ(l.monitor.left(), 0);
        EXPECT_EQ(l.monitor.bottom() + 1, l.statusBar.top());
        EXPECT_EQ(std::min(l.palette.left(), l.symbols.left()) - 2, l.monitor.right());
        const QRect control = l.monitorControl;
        EXPECT_TRUE(whole(l.monitor.size()).contains(control));
        EXPECT_NEAR(double(control.width()) / control.height(), double(MONITOR_WIDTH) / MONITOR_HEIGHT, 0.01);
        EXPECT_TRUE(control.width() == l.monitor.width() - 4 || control.height() == l.monitor.height() - 20);
    }
}

TEST(WindowLayoutTest, LargerAndSmallerWindowsGiveTheMonitorTheRoom) {
    // 1366 x 768: too low for the panels one above the other, so they stand side by side.
    const WindowLayout laptop = layOutWindow({1366, 768});
    EXPECT_EQ(laptop.symbols, QRect(1193, 22 + 48, 172, 404));
    EXPECT_EQ(laptop.palette, QRect(1020, 22 + 48, 172, 334));
    EXPECT_EQ(laptop.monitor, QRect(0, 22 + 48, 1019, 675));
    EXPECT_EQ(laptop.monitorControl.height(), 655);
    // A larger window: a larger monitor, the panels at the right as at the full size.
    const WindowLayout large = layOutWindow({1920, 1050});
    EXPECT_EQ(large.palette, QRect(1747, 22 + 48, 172, 334));
    EXPECT_EQ(large.symbols, QRect(1747, 22 + 384, 172, 404));
    EXPECT_GT(large.monitorControl.width(), MONITOR_WIDTH);
    EXPECT_GT(large.monitorControl.height(), MONITOR_HEIGHT);
}

TEST(WindowLayoutTest, OpensAtTheFullSizeWhereItFits) {
    const struct {
        QRect available;
        QSize expected;
    } CASES[] = {
        {QRect(0, 0, 1920, 1080), FULL_WINDOW},
        {QRect(0, 0, 1074, 833), FULL_WINDOW},       // just fits
        {QRect(0, 0, 1366, 768), QSize(1366, 768)},  // too low: the free area
        {QRect(0, 27, 1366, 741), QSize(1366, 741)}, // below a panel
        {QRect(0, 0, 1280, 720), QSize(1280, 720)},
        {QRect(0, 0, 1073, 1000), QSize(1073, 1000)}, // too narrow
    };
    for (const auto& c : CASES) EXPECT_EQ(openingSize(c.available), c.expected) << c.available.height();
}

// The main window's frame and its monitor's, in screen pixels, for these cases.
constexpr QRect SCREEN(0, 0, 1920, 1080), LAPTOP(0, 0, 1366, 768);
constexpr QRect MAIN_AT_230(230, 0, 1074, 811), MONITOR_AT_230(230, 48, 900, 740);
constexpr QRect MAIN_FILLING(0, 0, 1366, 768), MONITOR_FILLING(0, 48, 1019, 697);

TEST(SideWindowPlaceTest, BesideTheMainWindowElseOverItsMonitorAndAlwaysOnTheScreen) {
    const struct {
        const char* what;
        QRect available, main, monitor;
        QSize window;
        SideWindowWish wish;
        QPoint expected;
    } CASES[] = {
        {"right, where there is room", SCREEN, MAIN_AT_230, MONITOR_AT_230, {300, 400}, {Side::Right, 0}, {1311, 0}},
        {"left, where there is room", SCREEN, MAIN_AT_230, MONITOR_AT_230, {200, 300}, {Side::Left, 0}, {22, 0}},
        {"left is too narrow: right", SCREEN, MAIN_AT_230, MONITOR_AT_230, {250, 300}, {Side::Left, 0}, {1311, 0}},
        {"its top kept on the screen", SCREEN, MAIN_AT_230, MONITOR_AT_230, {200, 300}, {Side::Left, 900}, {22, 780}},
        {"no room either side: over the monitor's right", SCREEN, MAIN_AT_230, MONITOR_AT_230, {638, 600},
         {Side::Right, 0}, {492, 48}},
        {"main window fills the screen: over the monitor", LAPTOP, MAIN_FILLING, MONITOR_FILLING, {300, 400},
         {Side::Right, 0}, {719, 48}},
        {"over the monitor's left", LAPTOP, MAIN_FILLING, MONITOR_FILLING, {200, 300}, {Side::Left, 384}, {0, 384}},
        {"over the monitor, kept above the status bar", LAPTOP, MAIN_FILLING, MONITOR_FILLING, {200, 500},
         {Side::Left, 384}, {0, 245}},
        {"taller than the monitor: on the screen first", LAPTOP, MAIN_FILLING, MONITOR_FILLING, {200, 740},
         {Side::Left, 0}, {0, 28}},
        {"a screen right of another", QRect(1920, 0, 1366, 768), MAIN_FILLING.translated(1920, 0),
         MONITOR_FILLING.translated(1920, 0), {300, 400}, {Side::Left, 0}, {1920, 48}},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        const QPoint place = sideWindowPlace(c.available, c.main, c.monitor, c.window, c.wish);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.available.contains(QRect(place, c.window)));
    }
}

}  // namespace
}  // namespace mosaikon
