// The toolbar's buttons, each listed once: the enumeration, the toolbar, the
// window description and the dispatch of a click are all made from TOOLBAR_BUTTONS.
// The table is below the editor, which names the buttons in its window state and
// its keys; the editor makes the dispatch of a click (handleToolClick) from it.
#pragma once

#include <array>

namespace mosaikon {

// How a button acts: a plain button, one with a down state of its own, or one
// with a drop-down menu beside it (and a down state).
enum class ToolKind { Button, Toggle, DropDown };

// Left to right, one row a button: its name (the widget's; its icon is
// :/icons/<name in lower case>.svg), hint, left edge on the toolbar, kind, and the
// editor's handler of a click.
#define TOOLBAR_BUTTONS(BUTTON)                                             \
    BUTTON(NewBTN, "NEW", 1, Button, NewBTNClick)                           \
    BUTTON(Open, "OPEN", 53, Button, OpenBTNClick)                          \
    BUTTON(Save, "SAVE", 105, Button, SaveBTNClick)                         \
    BUTTON(SaveAS, "SAVE AS", 157, Button, SaveAsBTNClick)                  \
    BUTTON(Undo, "UNDO FULL", 213, DropDown, UndoClick)                     \
    BUTTON(Redo, "REDO", 277, Toggle, RedoClick)                            \
    BUTTON(GridBTN, "GRID", 333, Toggle, GridBTNClick)                      \
    BUTTON(FlashBTN, "FLASH", 385, DropDown, FlashBTNClick)                 \
    BUTTON(SelectBTN, "SELECT", 449, Toggle, SelectBTNClick)                \
    BUTTON(CutBTN, "CUT", 505, Button, CutBTNClick)                         \
    BUTTON(CopyBTN, "COPY", 557, Button, CopyBTNClick)                      \
    BUTTON(PasteBTN, "PASTE", 609, Button, PasteBTNClick)                   \
    BUTTON(FillScreenBTN, "FILL SCREEN", 665, Button, FillScreenBTNClick)   \
    BUTTON(PipetteBTN, "PIPETTE", 717, Toggle, PipetteBTNClick)             \
    BUTTON(BaseBTN, "BASE", 769, Button, BaseBTNClick)                      \
    BUTTON(EditorSymbolBTN, "EDITOR SYMBOL ", 825, Button, EditorSymbolBTNClick) \
    BUTTON(HelpBTN, "HELP", 881, Button, HelpBTNClick)                      \
    BUTTON(Quit, "EXIT", 933, Button, QuitBTNClick)                         \
    BUTTON(ToolsBTN, "TOOLS", 985, Button, DrawingToolsBTNClick)

#define TOOL_ENUMERATOR(name, hint, x, kind, handler) name,
enum class Tool { TOOLBAR_BUTTONS(TOOL_ENUMERATOR) };
#undef TOOL_ENUMERATOR

#define TOOL_COUNTED(name, hint, x, kind, handler) +1
constexpr int TOOL_COUNT = 0 TOOLBAR_BUTTONS(TOOL_COUNTED);
#undef TOOL_COUNTED

struct ToolRow {
    Tool tool;
    const char* name;
    const char* hint;
    int x;
    ToolKind kind;
};

// The rows of TOOLBAR_BUTTONS, in order.
const std::array<ToolRow, TOOL_COUNT>& toolRows();

}  // namespace mosaikon
