// Undo and Redo: records move between the two stacks, one action or one record at a time.
#include "editor.h"

namespace mosaikon {

void Editor::UndoClick() {
    if (UNDOCNT <= 0) return;
    REDOST.MOUSEACTION = 0;
    do {
        UNDOST = POP(UNDOSTACK.data(), UNDOCNT);
        const int K = UNDOST.INDEX;
        REDOST.INDEX = K;
        REDOST.NSIMBOL = doc.SIMBOL_NEW[K];
        REDOST.ATRIBUT = doc.ATRIBUT_NEW[K];
        PUSH(REDOSTACK.data(), REDOST, REDOCNT);
        ++REDOST.MOUSEACTION;
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(UNDOST.NSIMBOL);
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(UNDOST.ATRIBUT);
        redrawCell(K);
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
        REDOST = POP(REDOSTACK.data(), REDOCNT);
        const int K = REDOST.INDEX;
        UNDOST.INDEX = K;
        UNDOST.NSIMBOL = doc.SIMBOL_NEW[K];
        UNDOST.ATRIBUT = doc.ATRIBUT_NEW[K];
        PUSH(UNDOSTACK.data(), UNDOST, UNDOCNT);
        ++UNDOST.MOUSEACTION;
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(REDOST.NSIMBOL);
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(REDOST.ATRIBUT);
        redrawCell(K);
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
