#include "menu_bar.h"

#include <QAction>
#include <QMenu>

#include "commands/menus.h"

namespace mosaikon {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar"));
    // The window is not a main window: no platform menu bar takes the menus away from it.
    setNativeMenuBar(false);
    QMenu* menu = nullptr;
    Menu menuShown = Menu::None;
    QMenu* submenu = nullptr;
    for (const MenuItem& item : menuItems()) {
        if (item.menu != menuShown) {
            menu = addMenu(menuTitle(item.menu));
            menuShown = item.menu;
            submenu = nullptr;
        }
        if (item.separatorBefore) menu->addSeparator();
        QMenu* into = menu;
        if (!item.submenu.isEmpty()) {
            if (!submenu || submenu->title() != item.submenu) submenu = menu->addMenu(item.submenu);
            into = submenu;
        }
        // The key shown after a tab, where a menu shows a shortcut, and not bound.
        QAction* action = into->addAction(item.keyWords.isEmpty() ? item.text : item.text + u'\t' + item.keyWords);
        const CommandId id = item.id;
        const int n = item.n;
        connect(action, &QAction::triggered, this, [this, id, n] { emit chosen(id, n); });
        items_.push_back(action);
    }
}

void MenuBar::mirror(const WindowState& ui) {
    // Every time, not only on a change: a click on a checkable item turns its mark over
    // by itself, and the editor's state is what the mark must show.
    for (std::size_t i = 0; i < items_.size() && i < ui.menuItems.size(); ++i) {
        const MenuItemState& state = ui.menuItems[i];
        items_[i]->setEnabled(state.enabled);
        items_[i]->setCheckable(state.checkable);
        items_[i]->setChecked(state.checked);
    }
}

QAction* MenuBar::item(CommandId id, int n) const {
    const std::vector<MenuItem>& items = menuItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id && items[i].n == n) return items_[i];
    return nullptr;
}

}  // namespace mosaikon
