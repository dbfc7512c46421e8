// The main window's menu bar, made from the table of commands: each row's item in
// its menu, in the order of the items' places, with the words of the row's key.
// A row whose key is a run (Ctrl+1...8) has a submenu of one item a key.
#pragma once

#include <QString>
#include <vector>

#include "commands/commands.h"

namespace mosaikon {

// "&File", "&Edit"...: the menu's title, "&" before the letter that opens it with Alt.
QString menuTitle(Menu menu);

struct MenuItem {
    Menu menu = Menu::None;
    CommandId id{};
    int n = 0;         // the key's place in its run; 0 for a single key and a command without one
    QString text;      // "&Grid", "Black"
    QString keyWords;  // "Ctrl+Shift+G"; empty for a command without a key
    QString submenu;   // for an item of a run: the submenu's title ("&Ink"), else empty
    bool separatorBefore = false;  // the first of a new group of its menu
};

// Every item, menu by menu from the left, each menu's items in their order.
const std::vector<MenuItem>& menuItems();

}  // namespace mosaikon
