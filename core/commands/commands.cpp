#include "commands/commands.h"

namespace mosaikon {

std::span<const Command> commands() { return COMMAND_ROWS; }

const Command& command(CommandId id) { return COMMAND_ROWS[static_cast<int>(id)]; }

const Command* keyCommand(CommandWindow window, std::uint16_t key, ShiftState shift) {
    for (const Command& row : COMMAND_ROWS)
        if (row.window == window && row.key.matches(key, shift)) return &row;
    return nullptr;
}

const Command& toolCommand(Tool tool) {
    static const std::array<const Command*, TOOL_COUNT> atPlace = [] {
        std::array<const Command*, TOOL_COUNT> rows{};
        for (const Command& row : COMMAND_ROWS)
            if (row.toolbar.has()) rows[static_cast<int>(row.toolbar.tool)] = &row;
        return rows;
    }();
    return *atPlace[static_cast<int>(tool)];
}

const char* toolName(Tool tool) {
#define TOOL_NAME(name) #name,
    static constexpr const char* NAMES[] = {TOOLBAR_PLACES(TOOL_NAME)};
#undef TOOL_NAME
    return NAMES[static_cast<int>(tool)];
}

QString keyWords(CommandId id) { return keyWords(command(id).key); }

QString keyWords(CommandId id, int n) { return keyWords(command(id).key, n); }

}  // namespace mosaikon
