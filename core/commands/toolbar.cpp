/*
 * Names toolbar places from TOOLBAR_PLACES, which also makes Tool, so each value indexes its name.
 */
#include "commands/toolbar.h"

namespace mosaikon {

const char* toolName(Tool tool) {
#define TOOL_NAME(name) #name,
    static constexpr const char* NAMES[] = {TOOLBAR_PLACES(TOOL_NAME)};
#undef TOOL_NAME
    return NAMES[static_cast<int>(tool)];
}

}  // namespace mosaikon
