#include "editor/window_layout.h"

#include <algorithm>

#include "editor/editor.h"

namespace mosaikon {

namespace {

constexpr int TOOLBAR_HEIGHT = 50, STATUS_HEIGHT = 23;
constexpr int PANEL_TOP = 48, PANEL_WIDTH = 172, PALETTE_HEIGHT = 334, SYMBOLS_HEIGHT = 404;
constexpr int SYMBOLS_BELOW_PALETTE = 384;  // the symbol panel's top under the palette
constexpr int GAP = 1;  // between the monitor and the panels, and between the panels
// The toolbar's last button (TOOLS at 985, 48 wide) and a margin as wide as its first one's.
constexpr int TOOLBAR_WIDTH = 985 + 48 + 1;
// A group box's frame around its client area: 2 each side, 18 above (the caption), 2 below.
constexpr QMargins GROUP_FRAME(2, 18, 2, 2);
constexpr int SIDE_GAP = 8;  // between a side window and the main window

// The two panels one above the other need the full height; below it they stand side by side.
bool panelsStacked(QSize window) { return window.height() >= FULL_WINDOW.height(); }

// The largest rectangle of the full monitor's shape inside `room`, centred in it: the
// picture keeps its proportions at every size.
QRect fitMonitor(const QRect& room) {
    const int width = std::min(room.width(), room.height() * MONITOR_WIDTH / MONITOR_HEIGHT);
    const int height = std::min(room.height(), room.width() * MONITOR_HEIGHT / MONITOR_WIDTH);
    return {room.left() + (room.width() - width) / 2, room.top() + (room.height() - height) / 2, width, height};
}

}  // namespace

QSize minimumWindow() {
    return {std::max(TOOLBAR_WIDTH, 2 * (PANEL_WIDTH + GAP) + MONITOR_WIDTH / 2),
            MENU_BAR_HEIGHT + PANEL_TOP + SYMBOLS_HEIGHT + STATUS_HEIGHT};
}

WindowLayout layOutWindow(QSize window) {
    window = window.expandedTo(minimumWindow());
    const int width = window.width(), height = window.height();
    WindowLayout layout;
    layout.menuBar = {0, 0, width, MENU_BAR_HEIGHT};
    // The parts below the menu bar, first laid out from the top of the room they share.
    layout.toolbar = {0, 0, width, TOOLBAR_HEIGHT};
    layout.statusBar = {0, height - MENU_BAR_HEIGHT - STATUS_HEIGHT, width, STATUS_HEIGHT};
    const int bottom = layout.statusBar.top() - 1;  // the frames' last row: 787 under the menu bar at the full size
    const int right = width - PANEL_WIDTH - GAP;    // 901 at the full size
    if (panelsStacked(window)) {
        layout.palette = {right, PANEL_TOP, PANEL_WIDTH, PALETTE_HEIGHT};
        layout.symbols = {right, SYMBOLS_BELOW_PALETTE, PANEL_WIDTH, SYMBOLS_HEIGHT};
        layout.monitor = QRect(QPoint(0, PANEL_TOP), QPoint(right - GAP - 1, bottom));
    } else {
        layout.symbols = {right, PANEL_TOP, PANEL_WIDTH, SYMBOLS_HEIGHT};
        layout.palette = {right - PANEL_WIDTH - GAP, PANEL_TOP, PANEL_WIDTH, PALETTE_HEIGHT};
        layout.monitor = QRect(QPoint(0, PANEL_TOP), QPoint(layout.palette.left() - GAP - 1, bottom));
    }
    layout.monitorControl = fitMonitor(QRect(QPoint(0, 0), layout.monitor.size()).marginsRemoved(GROUP_FRAME));
    for (QRect* part : {&layout.toolbar, &layout.monitor, &layout.palette, &layout.symbols, &layout.statusBar})
        part->translate(0, MENU_BAR_HEIGHT);
    return layout;
}

QSize openingSize(const QRect& available) {
    if (available.width() >= FULL_WINDOW.width() && available.height() >= FULL_WINDOW.height()) return FULL_WINDOW;
    return available.size();
}

QPoint sideWindowPlace(const QRect& available, const QRect& mainFrame, const QRect& coverable, const QSize& window,
                       SideWindowWish wish) {
    const auto onScreen = [&](int x) { return x >= available.left() && x + window.width() - 1 <= available.right(); };
    const int right = mainFrame.right() + SIDE_GAP, left = mainFrame.left() - window.width() - SIDE_GAP;
    const int beside = wish.side == Side::Right ? right : left, across = wish.side == Side::Right ? left : right;
    const auto clampInto = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    const int lowestTop = available.bottom() + 1 - window.height();
    if (onScreen(beside) || onScreen(across))
        return {onScreen(beside) ? beside : across, clampInto(wish.top, available.top(), lowestTop)};
    // Over the monitor: its own area first, the screen's edges above all.
    int x = wish.side == Side::Right ? coverable.right() + 1 - window.width() : coverable.left();
    x = clampInto(x, coverable.left(), coverable.right() + 1 - window.width());
    int y = clampInto(wish.top, coverable.top(), coverable.bottom() + 1 - window.height());
    x = clampInto(x, available.left(), available.right() + 1 - window.width());
    y = clampInto(y, available.top(), lowestTop);
    return {x, y};
}

}  // namespace mosaikon
