// Undo and Redo: the history moves records between its stacks and puts the cells back.
#include "editor.h"

namespace mosaikon {

namespace {

EditHistory::CellWriter restoreInto(Editor& e) {
    return [&e](int K, std::int32_t symbol, std::int32_t atribut) {
        e.setCell(K, symbol, atribut, Editor::Recording::Off);
    };
}

}  // namespace

void Editor::UndoClick() {
    if (!history.undo(doc, restoreInto(*this))) return;
    updateUndoRedoButtons();
    pointAtCursorCell();
    invalidate();
}

void Editor::RedoClick() {
    if (!history.redo(doc, restoreInto(*this))) return;
    updateUndoRedoButtons();
    pointAtCursorCell();
    invalidate();
}

void Editor::MenuFull1Click() {
    history.setUndoMode(UNDO_WHOLE_ACTION);
    ui.tool(Tool::Undo).hint = QStringLiteral("UNDO FULL");
}

void Editor::MenuOne1Click() {
    history.setUndoMode(UNDO_ONE_RECORD);
    ui.tool(Tool::Undo).hint = QStringLiteral("UNDO ONE");
}

}  // namespace mosaikon
