// Undo and Redo: the history moves records between its stacks and puts the cells back.
#include "editor/editor.h"

namespace mosaikon {

void Editor::UndoClick() {
    if (!edit(EditKind::Restore).undo()) return;
    pointAtCursorCell();
    invalidate();
}

void Editor::RedoClick() {
    if (!edit(EditKind::Restore).redo()) return;
    pointAtCursorCell();
    invalidate();
}

void Editor::MenuFull1Click() { edit(EditKind::UndoMode).setUndoMode(UNDO_WHOLE_ACTION); }

void Editor::MenuOne1Click() { edit(EditKind::UndoMode).setUndoMode(UNDO_ONE_RECORD); }

}  // namespace mosaikon
