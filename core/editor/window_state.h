// What the main window shows besides the monitor: the window mirrors it.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "commands/commands.h"
#include "model/attributes.h"
#include "model/glyph_operations.h"

namespace mosaikon {

struct ToolState {
    bool enabled = true;
    bool down = false;
    QString hint;
};

constexpr int INDEX_VERS = 0;
constexpr int INDEX_ZX = 1;
constexpr int INDEX_ZY = 2;
constexpr int INDEX_SIMBOL = 3;
constexpr int INDEX_NAME = 4;
constexpr int INDEX_PLACE = 5;  // where the user is: "Pen", "Filled ellipse, mirror both ways, screen 2 of 3"
constexpr int INDEX_GLYPHS = 6;  // "Characters: 87 of 112 in use"
constexpr int STATUS_PANELS = 7;

// A menu item as the window shows it: offered or not and, for an on/off command, its check mark.
struct MenuItemState {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool operator==(const MenuItemState&) const = default;
};

struct WindowState {
    std::array<ToolState, TOOL_COUNT> tools;
    bool BRING = false;  // check box "BRIGHT"
    bool FLASH = false;  // check box "FLASH"
    Colour BorderShape = 0, PaperShape = 0, INKShape = 0;
    std::array<QString, STATUS_PANELS> panels;
    bool Timer1 = false;  // the blink timer is enabled
    // The checked choices of the Undo and FLASH buttons' menus.
    bool undoWholeActions = true;
    bool flashTimerMode = true;
    bool playTimer = false;  // Play's timer runs, a tick every fiftieth of a second
    std::vector<MenuItemState> menuItems;  // one for each of menuItems(), in its order
    // "Mosaikon editor — NAME", with " *" while unsaved; "untitled" before the first save.
    QString title;

    ToolState& tool(Tool t) { return tools[static_cast<int>(t)]; }
    const ToolState& tool(Tool t) const { return tools[static_cast<int>(t)]; }
};

// What the symbol editor's window shows: the pen's glyph and which commands are offered.
struct SymbolEditorState {
    QString caption;  // "Character 65 “A”"
    GlyphBitmap glyph{};
    Colour ink = 0, paper = 0;  // the grid's squares: the pen's ink and paper colours
    bool undo = false, redo = false, paste = false;
};

}  // namespace mosaikon
