// The mouse on the monitor: drawing strokes, the pipette, selection drags,
// placing the clipboard, zoom, and the cell cursor.
#include <algorithm>
#include <cmath>

#include "editor.h"

namespace mosaikon {

namespace {

// Nearest integer, halves to even (the default rounding mode).
std::int64_t roundEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// The selection corners are grid lines 0-32 and 0-24.
std::int32_t cornerColumn(std::int32_t ZX) { return std::clamp(ZX, 0, COLUMNS); }
std::int32_t cornerRow(std::int32_t ZY) { return std::clamp(ZY, 0, ROWS); }

void setCellRecord(TPOINTS& point, std::int32_t column, std::int32_t row, std::int32_t atribut) {
    const TCOLORIT colours = SETATRIBUT(atribut);
    point.XYZ.NX = column;
    point.XYZ.NY = row;
    point.COLORINK = colours.COLORINK;
    point.COLORPAPE = colours.COLORPAPE;
}

}  // namespace

PointerCell mapPointer(int X, int Y, int W, int H, float near, const TGRID& GRIDXY) {
    // MK is the inverse magnification; the screen is centred at every zoom.
    const float MK = 2.0f + near * (-0.6666667f);
    const std::int64_t hw = roundEven(W / static_cast<double>(MK)) / 2;
    const std::int64_t hh = roundEven(H / static_cast<double>(MK)) / 2;
    const std::int64_t XM = W / 2 - hw, WM = W / 2 + hw;
    const std::int64_t YM = H / 2 - hh, HM = H / 2 + hh;
    PointerCell cell;
    cell.inside = XM < X && X < WM && YM < Y && Y < HM;
    const std::int64_t dx = roundEven((static_cast<double>(X) - XM) * MK);
    const std::int64_t dy = roundEven((static_cast<double>(Y) - YM) * MK);
    cell.ZX = static_cast<std::int32_t>(dx / GRIDXY.DELT_GRID.DX);
    cell.ZY = static_cast<std::int32_t>(dy / GRIDXY.DELT_GRID.DY);
    return cell;
}

namespace {

// Left pipette press: the pen takes the cell's attribute, with the check
// boxes, the palette and the indicators following it.
void pickAttribute(Editor& e, int K) {
    const std::int32_t a = e.doc.ATRIBUT_NEW[K];
    // Pre-toggled so that BringhtClick, which runs only on a change, toggles it back.
    e.ATRIBUT = a ^ BRIGHT_BIT;
    e.setBringChecked((a & BRIGHT_BIT) != 0);
    e.setFlashChecked((e.ATRIBUT & FLASH_BIT) != 0);
    e.ATRIBUT = a;
    e.followPenColours();
}

}  // namespace

void Editor::drawStrokeCell() {
    const int K = cellIndex(ZX, ZY);
    recordCell(K);
    strokeRecorded_ = true;
    writeCell(K, NSIMBOL, ATRIBUT);
    finishEdit();
}

void Editor::OpenGLCMouseDown(MouseButton Button, int X, int Y) {
    const bool left = Button == MouseButton::Left;
    const bool right = Button == MouseButton::Right;
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl.NEAR_Z, GRIDXY);
    CURSORON = cell.inside;
    ZX = cell.ZX;
    ZY = cell.ZY;
    if (left) {
        MBMOUSE = 1;
        strokeRecorded_ = false;
    }

    if (PIPETTEBTNON) {
        // Over the margin the pointer names no cell, so nothing is picked.
        if (onScreen(ZX, ZY)) {
            const int K = cellIndex(ZX, ZY);
            if (left) pickAttribute(*this, K);
            if (right) {
                NSIMBOL = doc.SIMBOL_NEW[K];
                MARKSIMBOL(Simbol, GRIDSC, X_SC, Y_SC, NSIMBOL, doc.SIMBOL);
            }
        }
        showPen();
        setCellRecord(PIXEL1, ZX, ZY, ATRIBUT);
        gl.CURSORGL(PIXEL1, NSIMBOL, doc.SIMBOL);
    }

    if (SELECTBTNON && left) {
        SELX = cornerColumn(ZX);
        SELY = cornerRow(ZY);
        SELX_END = SELX;
        SELY_END = SELY;
        SELECTFLAG = true;
    }

    // CTBTN keeps a second press without movement from drawing again.
    if (left && !PIPETTEBTNON && !SELECTBTNON && !PASTEBTNON && CURSORON && CTBTN < 1) {
        ++CTBTN;
        UNDOST.MOUSEACTION = 0;
        drawStrokeCell();
    }

    // A right press ends a stroke or freezes a selection drag in every mode.
    if (right) MBMOUSE = 0;

    if (PASTEBTNON) {
        // Placing keeps the redo stack, so an undone action can still be redone.
        const std::int32_t PASTE_POP = PASTECNT;
        UNDOST.MOUSEACTION = 0;
        while (PASTECNT > 0) {
            const TSTACK R = POP(PASTESTACK.data(), PASTECNT);
            const std::int32_t column = ZX + R.INDEX / ROWS, row = ZY + R.INDEX % ROWS;
            if (!onScreen(column, row)) continue;
            const int K = cellIndex(column, row);
            recordCell(K);
            strokeRecorded_ = true;
            writeCell(K, R.NSIMBOL, R.ATRIBUT);
        }
        PASTEBTNON = false;
        PASTECNT = PASTE_POP;
        updateUndoRedoButtons();
        pointAtCursorCell();
    }

    showCursorCell(true);
    invalidate();
}

void Editor::OpenGLCMouseMove(int X, int Y) {
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl.NEAR_Z, GRIDXY);
    CURSORON = cell.inside;
    CTBTN = 0;
    const bool moved = cell.ZX != ZX || cell.ZY != ZY;
    ZX = cell.ZX;
    ZY = cell.ZY;

    // Past the screen's edge the drag selects up to the edge.
    if (SELECTFLAG && MBMOUSE == 1) {
        SELX_END = cornerColumn(ZX);
        SELY_END = cornerRow(ZY);
    }

    if (CURSORON && moved) {
        showCursorCell(false);
        setCellRecord(PIXEL1, ZX, ZY, ATRIBUT);
        gl.CURSORGL(PIXEL1, NSIMBOL, doc.SIMBOL);
        if (PASTEBTNON) PasteBTNClick();
        if (MBMOUSE == 1 && !PIPETTEBTNON && !SELECTBTNON && !PASTEBTNON) {
            if (!strokeRecorded_) UNDOST.MOUSEACTION = 0;
            drawStrokeCell();
        }
        updateUndoRedoButtons();
    }
    invalidate();
}

void Editor::OpenGLCMouseUp(MouseButton Button, int, int) {
    if (Button == MouseButton::Left) {
        MBMOUSE = 0;
        SELECTFLAG = false;
    }
    if (SELECTBTNON && !SELECTFLAG) {
        ui.tool(Tool::CutBTN).enabled = true;
        ui.tool(Tool::CopyBTN).enabled = true;
        ui.tool(Tool::PasteBTN).enabled = false;
    }
}

void Editor::OpenGLCMouseWheel(int WheelDelta) {
    // One event is one step whatever its size.
    const float DELT = WheelDelta > 0 ? 1.5f : -1.5f;
    gl.setNear(std::clamp(gl.NEAR_Z + DELT, MIN_NEAR, MAX_NEAR));
    invalidate();
}

void Editor::FormMouseMove() {
    CURSORON = false;
    invalidate();
}

}  // namespace mosaikon
