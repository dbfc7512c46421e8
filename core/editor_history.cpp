// Undo and Redo: records move between the two stacks, one action or one record at a time.
#include "editor.h"

namespace mosaikon {

void Editor::moveTopRecord(StackStorage& from, std::int32_t& fromCount, TSTACK& taken, StackStorage& to,
                           std::int32_t& toCount, TSTACK& kept) {
    taken = POP(from.data(), fromCount);
    const int K = taken.INDEX;
    kept.INDEX = K;
    kept.NSIMBOL = doc.SIMBOL_NEW[K];
    kept.ATRIBUT = doc.ATRIBUT_NEW[K];
    PUSH(to.data(), kept, toCount);
    ++kept.MOUSEACTION;
    writeCell(K, taken.NSIMBOL, taken.ATRIBUT);
}

void Editor::UndoClick() {
    if (UNDOCNT <= 0) return;
    REDOST.MOUSEACTION = 0;
    do {
        moveTopRecord(UNDOSTACK, UNDOCNT, UNDOST, REDOSTACK, REDOCNT, REDOST);
        // The stack may have lost the lower records of this action when it was full.
        if (UNDOCNT <= 0) UNDOST.MOUSEACTION = 0;
    } while (UNDOST.MOUSEACTION != 0 && UNREDOREG != UNDO_ONE_RECORD);
    updateUndoRedoButtons();
    pointAtCursorCell();
    invalidate();
}

void Editor::RedoClick() {
    if (REDOCNT <= 0) return;
    UNDOST.MOUSEACTION = 0;
    do {
        moveTopRecord(REDOSTACK, REDOCNT, REDOST, UNDOSTACK, UNDOCNT, UNDOST);
    } while (REDOST.MOUSEACTION != 0 && UNREDOREG != UNDO_ONE_RECORD && REDOCNT > 0);
    updateUndoRedoButtons();
    pointAtCursorCell();
    invalidate();
}

void Editor::MenuFull1Click() {
    UNREDOREG = UNDO_WHOLE_ACTION;
    ui.tool(Tool::Undo).hint = QStringLiteral("UNDO FULL");
}

void Editor::MenuOne1Click() {
    UNREDOREG = UNDO_ONE_RECORD;
    ui.tool(Tool::Undo).hint = QStringLiteral("UNDO ONE");
}

}  // namespace mosaikon
