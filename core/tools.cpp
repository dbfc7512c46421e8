/*
 * Expands TOOLBAR_BUTTONS into one static table and runs a click by indexing it with the Tool
 * value, since both share one order.
 */
#include "tools.h"

#include "editor.h"

namespace mosaikon {

const std::array<ToolRow, TOOL_COUNT>& toolRows() {
#define TOOL_ROW(name, hint, x, kind, handler) \
    ToolRow{Tool::name, #name, hint, x, ToolKind::kind, [](Editor& e) { e.handler(); }},
    static const std::array<ToolRow, TOOL_COUNT> rows = {TOOLBAR_BUTTONS(TOOL_ROW)};
#undef TOOL_ROW
    return rows;
}

void handleToolClick(Editor& e, Tool tool) { toolRows()[static_cast<int>(tool)].click(e); }

}  // namespace mosaikon
