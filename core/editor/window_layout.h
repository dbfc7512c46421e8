// Where the main window's parts lie for a window of any size, where it opens and
// where a side window opens: rules without a widget, so that they are tested alone.
// At the full size the parts lie where they always did; a smaller window keeps the
// palette and the symbol panel at their size and gives the monitor what is left.
#pragma once

#include <QRect>

namespace mosaikon {

// The menu bar across the top, of a fixed height so that the parts below it lie where
// the rules put them; below it the parts lie as they did before there was one.
constexpr int MENU_BAR_HEIGHT = 22;
constexpr QSize FULL_WINDOW(1074, MENU_BAR_HEIGHT + 811);

// The parts' frames in the window's client pixels.
struct WindowLayout {
    QRect menuBar, toolbar, monitor, palette, symbols, statusBar;
    QRect monitorControl;  // the monitor's picture inside its frame, of the full monitor's shape
};

// The smallest window whose controls all show: the toolbar's buttons across, the
// palette and symbol panels side by side down.
QSize minimumWindow();
WindowLayout layOutWindow(QSize window);

// The window's size when it opens: the full size where the screen's free area has
// room for it, otherwise that area's size.
QSize openingSize(const QRect& available);

// A side window opens beside the main window on the side it prefers, else on the
// other side; where neither has room, over the main window's monitor (`coverable`,
// in screen pixels) on its preferred side, clear of the panels and the toolbar.
// It lies wholly on the screen's free area in every case it fits there.
enum class Side { Left, Right };
struct SideWindowWish {
    Side side;
    int top;  // the top it prefers, in screen pixels
};
QPoint sideWindowPlace(const QRect& available, const QRect& mainFrame, const QRect& coverable, const QSize& window,
                       SideWindowWish wish);

}  // namespace mosaikon
