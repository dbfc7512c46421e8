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
    e.pen.ATRIBUT = a ^ BRIGHT_BIT;
    e.setBringChecked((a & BRIGHT_BIT) != 0);
    e.setFlashChecked((e.pen.ATRIBUT & FLASH_BIT) != 0);
    e.pen.ATRIBUT = a;
    e.announcePen();
}

}  // namespace

void Editor::drawStrokeCell() {
    const int K = cellIndex(pointer.ZX, pointer.ZY);
    setCell(K, pen.NSIMBOL, pen.ATRIBUT, Recording::InStroke);
    pointAtCursorCell();
    finishEdit();
}

void Editor::OpenGLCMouseDown(MouseButton Button, int X, int Y) {
    const bool left = Button == MouseButton::Left;
    const bool right = Button == MouseButton::Right;
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl.NEAR_Z, GRIDXY);
    pointer.CURSORON = cell.inside;
    pointer.ZX = cell.ZX;
    pointer.ZY = cell.ZY;
    if (left) {
        pointer.MBMOUSE = 1;
        history.beginStroke();
    }

    if (modes.PIPETTEBTNON) {
        // Over the margin the pointer names no cell, so nothing is picked.
        if (onScreen(pointer.ZX, pointer.ZY)) {
            const int K = cellIndex(pointer.ZX, pointer.ZY);
            if (left) pickAttribute(*this, K);
            if (right) {
                pen.NSIMBOL = doc.SIMBOL_NEW[K];
                markGlyph(pen.NSIMBOL);
            }
        }
        announcePen();
        drawCursor();
    }

    if (modes.SELECTBTNON && left) {
        selection.SELX = cornerColumn(pointer.ZX);
        selection.SELY = cornerRow(pointer.ZY);
        selection.SELX_END = selection.SELX;
        selection.SELY_END = selection.SELY;
        selection.SELECTFLAG = true;
    }

    // CTBTN keeps a second press without movement from drawing again.
    if (left && !modes.PIPETTEBTNON && !modes.SELECTBTNON && !modes.PASTEBTNON && pointer.CURSORON &&
        pointer.CTBTN < 1) {
        ++pointer.CTBTN;
        drawStrokeCell();
    }

    // A right press ends a stroke or freezes a selection drag in every mode.
    if (right) pointer.MBMOUSE = 0;

    if (modes.PASTEBTNON) {
        // Placing keeps the redo stack, so an undone action can still be redone. The
        // last copied record is placed first; a drag that follows continues the action.
        history.beginAction();
        const TSTACK* records = history.clipboardRecords();
        for (std::int32_t n = history.PASTECNT() - 1; n >= 0; --n) {
            const TSTACK& R = records[n];
            const std::int32_t column = pointer.ZX + R.INDEX / ROWS, row = pointer.ZY + R.INDEX % ROWS;
            if (!onScreen(column, row)) continue;
            setCell(cellIndex(column, row), R.NSIMBOL, R.ATRIBUT, Recording::InStroke);
        }
        modes.PASTEBTNON = false;
        updateUndoRedoButtons();
        pointAtCursorCell();
    }

    showCursorCell(true);
    invalidate();
}

void Editor::OpenGLCMouseMove(int X, int Y) {
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl.NEAR_Z, GRIDXY);
    pointer.CURSORON = cell.inside;
    pointer.CTBTN = 0;
    const bool moved = cell.ZX != pointer.ZX || cell.ZY != pointer.ZY;
    pointer.ZX = cell.ZX;
    pointer.ZY = cell.ZY;

    // Past the screen's edge the drag selects up to the edge.
    if (selection.SELECTFLAG && pointer.MBMOUSE == 1) {
        selection.SELX_END = cornerColumn(pointer.ZX);
        selection.SELY_END = cornerRow(pointer.ZY);
    }

    if (pointer.CURSORON && moved) {
        showCursorCell(false);
        drawCursor();
        if (modes.PASTEBTNON) PasteBTNClick();
        if (pointer.MBMOUSE == 1 && !modes.PIPETTEBTNON && !modes.SELECTBTNON && !modes.PASTEBTNON) drawStrokeCell();
        updateUndoRedoButtons();
    }
    invalidate();
}

void Editor::OpenGLCMouseUp(MouseButton Button, int, int) {
    if (Button == MouseButton::Left) {
        pointer.MBMOUSE = 0;
        selection.SELECTFLAG = false;
    }
    if (modes.SELECTBTNON && !selection.SELECTFLAG) {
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
    pointer.CURSORON = false;
    invalidate();
}

}  // namespace mosaikon
