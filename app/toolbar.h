// ToolBar1: the buttons of the command table at their places, the dividers and
// the drop-down menus of Undo (PopupMenu1) and FlashBTN (PopupMenu2).
#pragma once

#include <QWidget>
#include <array>

#include "editor/window_state.h"

class QAction;
class QMenu;
class QToolButton;

namespace mosaikon {

class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent);

    QToolButton* button(Tool tool) const { return buttons_[static_cast<int>(tool)]; }
    // Shows the enabled and down states, the hints and the menus' checked choices.
    void mirror(const WindowState& ui);

    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* MenuFull1 = nullptr;
    QAction* MenuOne1 = nullptr;
    QAction* MenuFlasing2 = nullptr;
    QAction* MenuSwitch2 = nullptr;

signals:
    void clicked(mosaikon::Tool tool);

private:
    std::array<QToolButton*, TOOL_COUNT> buttons_{};
};

}  // namespace mosaikon
