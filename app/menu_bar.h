// The main window's menu bar: File, Edit, View, Draw, Screens, Tools and Help, one
// item for each of the table's menu items, showing the command's key beside it. The
// keys are not bound here a second time: the editor's key handling stays the one
// place that acts on them, and an item reports its command as a press would.
#pragma once

#include <QMenuBar>
#include <vector>

#include "editor/window_state.h"

class QAction;

namespace mosaikon {

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent);

    // Shows the items' enabled states and check marks (`ui.menuItems`).
    void mirror(const WindowState& ui);
    // The item of `id` (the nth of a run), for tests.
    QAction* item(CommandId id, int n = 0) const;

signals:
    void chosen(mosaikon::CommandId id, int n);

private:
    std::vector<QAction*> items_;  // in the order of menuItems()
};

}  // namespace mosaikon
