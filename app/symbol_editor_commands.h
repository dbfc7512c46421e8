// The symbol editor's commands, one row each: the button's text, its hint, its key
// and the editor's handler. The window makes its buttons and keys from this table
// and the help window its list of the symbol editor's keys, so neither can fall
// behind the other.
#pragma once

#include <QKeySequence>
#include <vector>

namespace mosaikon {

class Editor;

struct SymbolEditorCommand {
    const char* name;  // the button's text, also the action's name
    const char* hint;
    QKeySequence key;
    void (*run)(Editor& e);
    bool showsDialog;  // the keys are to come back to the symbol editor after it
};

const std::vector<SymbolEditorCommand>& symbolEditorCommands();

}  // namespace mosaikon
