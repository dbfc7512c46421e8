// The symbol editor's commands as its window makes its buttons and keys of them:
// the rows of the command table that are the symbol editor's, with their keys as
// Qt's key sequences. The help window lists the symbol editor's keys from the same
// rows, so neither can fall behind the other.
#pragma once

#include <QKeySequence>
#include <functional>
#include <vector>

namespace mosaikon {

class Editor;

struct SymbolEditorCommand {
    const char* name;  // the button's text, also the action's name
    const char* hint;
    QKeySequence key;
    std::function<void(Editor&)> run;
    bool showsDialog;  // the keys are to come back to the symbol editor after it
};

const std::vector<SymbolEditorCommand>& symbolEditorCommands();

}  // namespace mosaikon
