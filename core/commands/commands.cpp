/*
 * Looks up rows of the constant command table by id, by key press or by toolbar place. Key lookups
 * scan the rows in order; the other lookups index by enum value, so they depend on table and enums
 * staying in step.
 */
#include "commands/commands.h"

namespace mosaikon {

std::span<const Command> commands() { return COMMAND_ROWS; }

const Command& command(CommandId id) { return COMMAND_ROWS[static_cast<int>(id)]; }

const Command* keyCommand(CommandWindow window, std::uint16_t key, ShiftState shift) {
    for (const Command& row : COMMAND_ROWS)
        if (row.window == window && row.key.matches(key, shift)) return &row;
    return nullptr;
}

const Command* forwardedKey(std::optional<CommandWindow> own, std::uint16_t key, ShiftState shift) {
    // The window's own row wins: Ctrl+Z stays in the symbol editor as GlyphUndo, but from the
    // Screens window it reaches the main Undo.
    if (own && keyCommand(*own, key, shift)) return nullptr;
    const Command* row = keyCommand(CommandWindow::Main, key, shift);
    if (!row) return nullptr;
    using enum CommandId;
    if (row->id == Cancel || row->id == MoveCursor || row->id == Quit) return nullptr;
    // A key with any modifiers does not stop typing: Help's F1 with Shift types a block
    // graphic as well, and goes on only when pressed alone.
    return row->key.hotKey || shift == 0 ? row : nullptr;
}

const Command& toolCommand(Tool tool) {
    // Built on the first call and kept. Each toolbar place needs a row naming it, or its entry
    // stays null and the dereference below fails.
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
    // Made from the same list as the Tool enum, so the positions agree.
    static constexpr const char* NAMES[] = {TOOLBAR_PLACES(TOOL_NAME)};
#undef TOOL_NAME
    return NAMES[static_cast<int>(tool)];
}

QString keyWords(CommandId id) { return keyWords(command(id).key); }

QString keyWords(CommandId id, int n) { return keyWords(command(id).key, n); }

}  // namespace mosaikon
