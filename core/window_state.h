// What the main window shows besides the monitor: the window mirrors it.
#pragma once

#include <QString>
#include <array>

#include "attributes.h"

namespace mosaikon {

// Toolbar buttons, left to right.
enum class Tool {
    NewBTN, Open, Save, SaveAS, Undo, Redo, GridBTN, FlashBTN, SelectBTN,
    CutBTN, CopyBTN, PasteBTN, FillScreenBTN, PipetteBTN, BaseBTN, EditorSymbolBTN, HelpBTN, Quit, ToolsBTN,
};
constexpr int TOOL_COUNT = 19;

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
constexpr int STATUS_PANELS = 5;

struct WindowState {
    std::array<ToolState, TOOL_COUNT> tools;
    bool BRING = false;  // check box "BRIGHT"
    bool FLASH = false;  // check box "FLASH"
    Colour BorderShape = 0, PaperShape = 0, INKShape = 0;
    std::array<QString, STATUS_PANELS> panels;
    bool Timer1 = false;  // the blink timer is enabled

    ToolState& tool(Tool t) { return tools[static_cast<int>(t)]; }
    const ToolState& tool(Tool t) const { return tools[static_cast<int>(t)]; }
};

}  // namespace mosaikon
