// A command's item in the main window's menu bar, as its row of the table gives it:
// the menu, the item's text and its place there, or why the command has no item.
#pragma once

#include <span>

namespace mosaikon {

// The menu bar's menus, left to right ("Screens" is ScreensMenu: the project's Screens is a type).
enum class Menu { None, File, Edit, View, Draw, ScreensMenu, Tools, Help };
constexpr int MENU_COUNT = static_cast<int>(Menu::Help);  // the menus, None left out

struct MenuPlace {
    Menu menu = Menu::None;
    // The item's text, "&" before the letter that chooses it in its open menu; for a
    // command whose key is a run (Ctrl+1...8), the title of a submenu of one item a key.
    const char* text = nullptr;
    // The item's place in its menu, lowest first; a separator stands between places of
    // different tens (10-19 one group, 20-29 the next).
    int place = 0;
    // For a run: each key's item text, in the order of the run's keys.
    std::span<const char* const> runNames{};
    // For a main-window command without an item: why it has none.
    const char* noItem = nullptr;

    constexpr bool has() const { return menu != Menu::None; }
};

constexpr MenuPlace noMenuItem(const char* why) { return {.noItem = why}; }

// The ZX colours 0-7 by their names; Ctrl+1...8, the ink of the palette's rows, shows them in this order.
inline constexpr const char* ZX_COLOUR_NAMES[] = {"Black", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"};
// The names of the other runs' keys as their items show them.
// Ctrl+Shift+1...8: the paper of the palette's rows, which list the colours in reverse.
inline constexpr const char* PAPER_ITEMS[] = {"White", "Yellow", "Cyan", "Green", "Magenta", "Red", "Blue", "Black"};
// Alt+1...5: the parts of a cell a tool applies, in the order of CellPart.
inline constexpr const char* PART_ITEMS[] = {"Character", "Ink", "Paper", "Bright", "Flash"};
// Alt+Shift+1...3: the characters drawing in ZX pixels may redefine, in the order of GlyphBudget.
inline constexpr const char* BUDGET_ITEMS[] = {"Any character no cell shows", "Block graphics and punctuation only",
                                               "None"};
// Alt+arrows: the rolls, in the order of the arrow keys.
inline constexpr const char* ROLL_ITEMS[] = {"Left", "Up", "Right", "Down"};

}  // namespace mosaikon
