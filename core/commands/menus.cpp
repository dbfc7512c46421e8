/*
 * Builds the menu bar's items from the command table. menuItems() makes the list on its first call
 * and returns that same list afterwards, so a later change to the table would not show in it. The
 * rows are sorted before any item is made, because separators come from comparing a row with the
 * one before it.
 */
#include "commands/menus.h"

#include <algorithm>

namespace mosaikon {

QString menuTitle(Menu menu) {
    switch (menu) {
        case Menu::File: return QStringLiteral("&File");
        case Menu::Edit: return QStringLiteral("&Edit");
        case Menu::View: return QStringLiteral("&View");
        case Menu::Draw: return QStringLiteral("&Draw");
        case Menu::ScreensMenu: return QStringLiteral("&Screens");
        case Menu::Tools: return QStringLiteral("&Tools");
        case Menu::Help: return QStringLiteral("&Help");
        case Menu::None: break;
    }
    return {};
}

namespace {

std::vector<MenuItem> makeMenuItems() {
    std::vector<const Command*> rows;
    for (const Command& row : commands())
        if (row.menu.has()) rows.push_back(&row);
    // Rows with the same menu and place keep their order in the table, as the sort is stable.
    std::ranges::stable_sort(rows, [](const Command* a, const Command* b) {
        return std::pair(a->menu.menu, a->menu.place) < std::pair(b->menu.menu, b->menu.place);
    });
    std::vector<MenuItem> items;
    const Command* previous = nullptr;
    for (const Command* row : rows) {
        const MenuPlace& place = row->menu;
        // Places 19 and 20 give 1 and 2, so a separator falls between them; a menu's first row
        // never gets one.
        const bool newGroup =
            previous && previous->menu.menu == place.menu && previous->menu.place / 10 != place.place / 10;
        const QString text = QString::fromUtf8(place.text);
        const QString keys = row->key.has() ? keyWords(row->key) : QString();
        if (place.runNames.empty()) {
            items.push_back({place.menu, row->id, 0, text, keys, {}, newGroup});
        } else {
            // The row's own text becomes the submenu's title, and only the first key's item
            // carries the separator.
            for (int n = 0; n < static_cast<int>(place.runNames.size()); ++n)
                items.push_back({place.menu, row->id, n, QString::fromUtf8(place.runNames[n]), keyWords(row->key, n),
                                 text, newGroup && n == 0});
        }
        previous = row;
    }
    return items;
}

}  // namespace

const std::vector<MenuItem>& menuItems() {
    static const std::vector<MenuItem> items = makeMenuItems();
    return items;
}

}  // namespace mosaikon
