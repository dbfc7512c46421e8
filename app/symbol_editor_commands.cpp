/*
 * Picks the symbol editor's rows out of the command table and gives each a handler that runs its
 * command by id.
 */
#include "symbol_editor_commands.h"

#include "commands/commands.h"
#include "editor/command_handlers.h"
#include "key_map.h"

namespace mosaikon {

const std::vector<SymbolEditorCommand>& symbolEditorCommands() {
    // Built on the first call, in table order; later calls return the same vector.
    static const std::vector<SymbolEditorCommand> rows = [] {
        std::vector<SymbolEditorCommand> made;
        for (const Command& command : commands())
            if (command.window == CommandWindow::SymbolEditor)
                made.push_back({command.button, command.words, keySequence(command.key),
                                [id = command.id](Editor& e) { runCommand(e, id); }, command.showsDialog});
        return made;
    }();
    return rows;
}

}  // namespace mosaikon
