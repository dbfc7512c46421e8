// The editor's side of the command table: for each row the handler that runs it
// and, for a button, when it is enabled and when it shows as down. Bound here, in
// one array indexed by CommandId, because the handlers call the editor, which lies
// above the table.
#pragma once

#include "commands/commands.h"

namespace mosaikon {

class Editor;

struct CommandHandler {
    CommandId id;
    // `n`: the key's place in its run (Ctrl+1...8); 0 for a single key and a button.
    // Null for a row that only shows a window (Command::showWindow).
    void (*run)(Editor& e, int n) = nullptr;
    bool (*enabled)(const Editor& e) = nullptr;     // the button's; null: always
    bool (*down)(const Editor& e) = nullptr;        // the button's down state; null: never
    bool (*keyApplies)(const Editor& e) = nullptr;  // null: the key always runs the command
};

const CommandHandler& commandHandler(CommandId id);

// Runs a row that the editor handles (a button click, a key of the symbol editor).
void runCommand(Editor& e, CommandId id, int n = 0);

}  // namespace mosaikon
