/*
 * Expands TOOLBAR_BUTTONS once into a lasting array, whose order matches Tool, so a Tool value
 * indexes its row.
 */
#include "commands/tools.h"

namespace mosaikon {

const std::array<ToolRow, TOOL_COUNT>& toolRows() {
#define TOOL_ROW(name, hint, x, kind, handler) ToolRow{Tool::name, #name, hint, x, ToolKind::kind},
    static const std::array<ToolRow, TOOL_COUNT> rows = {TOOLBAR_BUTTONS(TOOL_ROW)};
#undef TOOL_ROW
    return rows;
}

}  // namespace mosaikon
