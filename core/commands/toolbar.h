// The toolbar's places, left to right. A command that has a button names its place,
// hint, left edge and kind in its row of the command table (commands/commands.h);
// the editor's window state and the toolbar are indexed by place.
#pragma once

namespace mosaikon {

// The places, each named as its widget is (its icon is :/icons/<name in lower case>.svg).
#define TOOLBAR_PLACES(PLACE)                                                                  \
    PLACE(NewBTN) PLACE(Open) PLACE(Save) PLACE(SaveAS) PLACE(Undo) PLACE(Redo) PLACE(GridBTN)  \
    PLACE(FlashBTN) PLACE(SelectBTN) PLACE(CutBTN) PLACE(CopyBTN) PLACE(PasteBTN)               \
    PLACE(FillScreenBTN) PLACE(PipetteBTN) PLACE(BaseBTN) PLACE(EditorSymbolBTN) PLACE(HelpBTN) \
    PLACE(Quit) PLACE(ToolsBTN)

#define TOOL_ENUMERATOR(name) name,
enum class Tool { TOOLBAR_PLACES(TOOL_ENUMERATOR) };
#undef TOOL_ENUMERATOR

#define TOOL_COUNTED(name) +1
constexpr int TOOL_COUNT = 0 TOOLBAR_PLACES(TOOL_COUNTED);
#undef TOOL_COUNTED

// The widget's name of the button at `tool` ("SaveAS").
const char* toolName(Tool tool);

// How a button acts: a plain button, one with a down state of its own, or one
// with a drop-down menu beside it (and a down state).
enum class ToolKind { Button, Toggle, DropDown };

// A command's button: its place, hint and left edge on the toolbar, and kind.
struct ToolbarPlace {
    Tool tool{};
    const char* hint = nullptr;  // null: the command has no button
    int x = 0;
    ToolKind kind = ToolKind::Button;

    constexpr bool has() const { return hint != nullptr; }
};

}  // namespace mosaikon
