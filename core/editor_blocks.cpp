// Modes (select, pipette, grid) and the commands on the selected block,
// the clipboard and the whole screen.
#include <algorithm>
#include <cstdlib>

#include "editor.h"

namespace mosaikon {

namespace {

// The cells between the two selection corners.
struct Block {
    std::int32_t X, Y, DX, DY;
};

// The corners may come in either order, and the far edge is left out: SELX 7 and SELX_END 3 give X
// 3 and DX 4, so walkBlock visits columns 3 to 6. Corners equal on either axis give an empty
// block.
Block selectedBlock(const Selection& s) {
    return {std::min(s.SELX, s.SELX_END), std::min(s.SELY, s.SELY_END), std::abs(s.SELX - s.SELX_END),
            std::abs(s.SELY - s.SELY_END)};
}

// Visits the block column by column, top to bottom: f(K, offset of the cell inside the block).
template <typename F>
void walkBlock(const Block& b, F f) {
    for (std::int32_t J = b.X; J < b.X + b.DX; ++J) {
        // The offset counts ROWS per column whatever the block's height, so that PasteBTNClick can
        // split it again: column 2, row 3 is 2 * ROWS + 3.
        for (std::int32_t I = 0; I < b.DY; ++I) f(cellIndex(J, b.Y + I), (J - b.X) * ROWS + I);
    }
}

}  // namespace

// A toggle, which the block commands also call to leave select mode, so they count on it being on.
// Leaving keeps the corners, from which PasteBTNClick takes its size; entering zeroes them and
// ends pipette mode.
void Editor::SelectBTNClick() {
    if (modes.SELECTBTNON) {
        modes.SELECTBTNON = false;
        ui.tool(Tool::SelectBTN).down = false;
        ui.tool(Tool::CutBTN).enabled = false;
        ui.tool(Tool::CopyBTN).enabled = false;
        ui.tool(Tool::PasteBTN).enabled = false;
    } else {
        modes.SELECTBTNON = true;
        ui.tool(Tool::SelectBTN).down = true;
        modes.PIPETTEBTNON = false;
        ui.tool(Tool::PipetteBTN).down = false;
        ui.tool(Tool::PasteBTN).enabled = false;
        selection.SELX = selection.SELY = selection.SELX_END = selection.SELY_END = 0;
    }
    invalidate();
}

void Editor::PipetteBTNClick() {
    if (modes.PIPETTEBTNON) {
        modes.PIPETTEBTNON = false;
        ui.tool(Tool::PipetteBTN).down = false;
    } else {
        modes.PIPETTEBTNON = true;
        ui.tool(Tool::PipetteBTN).down = true;
        modes.SELECTBTNON = false;
        ui.tool(Tool::SelectBTN).down = false;
    }
    invalidate();
}

void Editor::CopyBTNClick() {
    history.clearClipboard();
    walkBlock(selectedBlock(selection), [this](int K, std::int32_t offset) {
        history.copyToClipboard(offset, doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]);
    });
    SelectBTNClick();
    // Has to follow SelectBTNClick, which disables Paste.
    ui.tool(Tool::PasteBTN).enabled = true;
    invalidate();
}

void Editor::CutBTNClick() {
    history.clearClipboard();
    history.beginAction();
    walkBlock(selectedBlock(selection), [this](int K, std::int32_t offset) {
        // The copy comes first, as setCell then overwrites the cell with the blank.
        history.copyToClipboard(offset, doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]);
        setCell(K, 0, DEFAULT_ATRIBUT, Recording::On);
    });
    finishEdit();
    SelectBTNClick();
    ui.tool(Tool::PasteBTN).enabled = true;
    pointAtCursorCell();
    invalidate();
}

void Editor::fillSelectedBlock(std::int32_t symbol, std::int32_t atribut) {
    history.beginAction();
    walkBlock(selectedBlock(selection),
              [&](int K, std::int32_t) { setCell(K, symbol, atribut, Recording::On); });
    finishEdit();
    SelectBTNClick();
    pointAtCursorCell();
    invalidate();
}

void Editor::DeletBTNClick() { fillSelectedBlock(0, DEFAULT_ATRIBUT); }

void Editor::EraseBTNClick() { fillSelectedBlock(pen.NSIMBOL, pen.ATRIBUT); }

// Only prepares the paste: it sets the mode and size and draws the clipboard into the paste
// buffer, but changes no document cell.
void Editor::PasteBTNClick() {
    if (history.PASTECNT() == 0) return;
    modes.PASTEBTNON = true;
    selection.PASTESELX = std::abs(selection.SELX - selection.SELX_END);
    selection.PASTESELY = std::abs(selection.SELY - selection.SELY_END);
    // Cut at the screen's edges as seen from the cursor cell, which may lie past them.
    if (selection.PASTESELX + pointer.ZX + 1 > COLUMNS) selection.PASTESELX = std::max(COLUMNS - pointer.ZX, 0);
    // With ZY at ROWS - 2, a block 5 rows high is cut to 2; one that just fits keeps its size, and
    // ZY at ROWS or beyond gives 0.
    if (selection.PASTESELY + pointer.ZY + 1 > ROWS) selection.PASTESELY = std::max(ROWS - pointer.ZY, 0);
    gl.INITPASTEGL(selection.PASTESELX, selection.PASTESELY);
    // Every record is drawn once, the last copied first; the clipboard stays intact.
    const TSTACK* records = history.clipboardRecords();
    for (std::int32_t n = history.PASTECNT() - 1; n >= 0; --n) {
        const TSTACK& R = records[n];
        // Dividing by ROWS gives the column inside the block and the remainder the row; the glyphs
        // come from the document's set as it is now, not as it was at the copy.
        MonitorBuffers::DRAWSIMBOLGL(gl.COLORBUFFERPASTE.data(), cellPoint(R.INDEX / ROWS, R.INDEX % ROWS, R.ATRIBUT, SIZE_PIX),
                                     R.NSIMBOL, doc.SIMBOL);
    }
    invalidate();
}

void Editor::FillScreenBTNClick() {
    history.beginAction();
    for (int K = 0; K < SIZE_MONITOR; ++K) setCell(K, pen.NSIMBOL, pen.ATRIBUT, Recording::On);
    finishEdit();
    pointAtCursorCell();
    invalidate();
}

// Only the flag and the button change; no cell is edited, so nothing is recorded.
void Editor::GridBTNClick() {
    modes.GRIDON = !modes.GRIDON;
    invalidate();
    ui.tool(Tool::GridBTN).down = modes.GRIDON;
}

}  // namespace mosaikon
