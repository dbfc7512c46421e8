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

Block selectedBlock(const Editor& e) {
    return {std::min(e.SELX, e.SELX_END), std::min(e.SELY, e.SELY_END), std::abs(e.SELX - e.SELX_END),
            std::abs(e.SELY - e.SELY_END)};
}

// Visits the block column by column, top to bottom: f(K, column offset, row offset).
template <typename F>
void walkBlock(const Block& b, F f) {
    for (std::int32_t J = b.X; J < b.X + b.DX; ++J) {
        for (std::int32_t I = 0; I < b.DY; ++I) f(cellIndex(J, b.Y + I), J - b.X, I);
    }
}

void emptyClipboard(Editor& e) {
    e.PASTECNT = 0;
    e.PASTEST.MOUSEACTION = 0;
}

void copyCell(Editor& e, int K, std::int32_t column, std::int32_t I) {
    e.PASTEST.INDEX = column * ROWS + I;
    e.PASTEST.NSIMBOL = e.doc.SIMBOL_NEW[K];
    e.PASTEST.ATRIBUT = e.doc.ATRIBUT_NEW[K];
    PUSH(e.PASTESTACK.data(), e.PASTEST, e.PASTECNT);
    ++e.PASTEST.MOUSEACTION;
}

}  // namespace

void Editor::SelectBTNClick() {
    if (SELECTBTNON) {
        SELECTBTNON = false;
        ui.tool(Tool::SelectBTN).down = false;
        ui.tool(Tool::CutBTN).enabled = false;
        ui.tool(Tool::CopyBTN).enabled = false;
        ui.tool(Tool::PasteBTN).enabled = false;
    } else {
        SELECTBTNON = true;
        ui.tool(Tool::SelectBTN).down = true;
        PIPETTEBTNON = false;
        ui.tool(Tool::PipetteBTN).down = false;
        ui.tool(Tool::PasteBTN).enabled = false;
        SELX = SELY = SELX_END = SELY_END = 0;
    }
    invalidate();
}

void Editor::PipetteBTNClick() {
    if (PIPETTEBTNON) {
        PIPETTEBTNON = false;
        ui.tool(Tool::PipetteBTN).down = false;
    } else {
        PIPETTEBTNON = true;
        ui.tool(Tool::PipetteBTN).down = true;
        SELECTBTNON = false;
        ui.tool(Tool::SelectBTN).down = false;
    }
    invalidate();
}

void Editor::CopyBTNClick() {
    emptyClipboard(*this);
    walkBlock(selectedBlock(*this), [this](int K, std::int32_t J, std::int32_t I) { copyCell(*this, K, J, I); });
    SelectBTNClick();
    ui.tool(Tool::PasteBTN).enabled = true;
    invalidate();
}

void Editor::CutBTNClick() {
    emptyClipboard(*this);
    UNDOST.MOUSEACTION = 0;
    walkBlock(selectedBlock(*this), [this](int K, std::int32_t J, std::int32_t I) {
        recordCell(K);
        copyCell(*this, K, J, I);
        writeCell(K, 0, DEFAULT_ATRIBUT);
    });
    finishEdit();
    SelectBTNClick();
    ui.tool(Tool::PasteBTN).enabled = true;
    pointAtCursorCell();
    invalidate();
}

void Editor::fillSelectedBlock(std::int32_t symbol, std::int32_t atribut) {
    UNDOST.MOUSEACTION = 0;
    walkBlock(selectedBlock(*this), [&](int K, std::int32_t, std::int32_t) {
        recordCell(K);
        writeCell(K, symbol, atribut);
    });
    finishEdit();
    SelectBTNClick();
    pointAtCursorCell();
    invalidate();
}

void Editor::DeletBTNClick() { fillSelectedBlock(0, DEFAULT_ATRIBUT); }

void Editor::EraseBTNClick() { fillSelectedBlock(NSIMBOL, ATRIBUT); }

void Editor::PasteBTNClick() {
    if (PASTECNT == 0) return;
    PASTEBTNON = true;
    PASTESELX = std::abs(SELX - SELX_END);
    PASTESELY = std::abs(SELY - SELY_END);
    // Cut at the screen's edges as seen from the cursor cell, which may lie past them.
    if (PASTESELX + ZX + 1 > COLUMNS) PASTESELX = std::max(COLUMNS - ZX, 0);
    if (PASTESELY + ZY + 1 > ROWS) PASTESELY = std::max(ROWS - ZY, 0);
    gl.INITPASTEGL(PASTESELX, PASTESELY);
    // Every record is drawn once, the last copied first; the clipboard stays intact.
    TPOINTS point;
    point.SIZE = SIZE_PIX;
    for (std::int32_t n = PASTECNT - 1; n >= 0; --n) {
        PASTEST = PASTESTACK.data()[n];
        const TCOLORIT colours = SETATRIBUT(PASTEST.ATRIBUT);
        point.XYZ.NX = PASTEST.INDEX / ROWS;
        point.XYZ.NY = PASTEST.INDEX % ROWS;
        point.COLORINK = colours.COLORINK;
        point.COLORPAPE = colours.COLORPAPE;
        MonitorBuffers::DRAWSIMBOLGL(gl.COLORBUFFERPASTE.data(), point, PASTEST.NSIMBOL, doc.SIMBOL);
    }
    invalidate();
}

void Editor::FillScreenBTNClick() {
    UNDOST.MOUSEACTION = 0;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        recordCell(K);
        writeCell(K, NSIMBOL, ATRIBUT);
    }
    finishEdit();
    pointAtCursorCell();
    invalidate();
}

void Editor::GridBTNClick() {
    GRIDON = !GRIDON;
    invalidate();
    ui.tool(Tool::GridBTN).down = GRIDON;
}

}  // namespace mosaikon
