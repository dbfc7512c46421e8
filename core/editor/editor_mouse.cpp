// The mouse on the monitor: drawing strokes, the pipette, selection drags,
// placing the clipboard, zoom, and the cell cursor.
#include <algorithm>
#include <cmath>

#include "editor/editor.h"

namespace mosaikon {

namespace {

// Nearest integer, halves to even (the default rounding mode).
std::int64_t roundEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// Over the margin the pointer names a cell off the screen: the selection takes the
// nearest cell on it, so a drag past an edge selects up to that edge.
std::int32_t selectedColumn(std::int32_t ZX) { return std::clamp(ZX, 0, COLUMNS - 1); }
std::int32_t selectedRow(std::int32_t ZY) { return std::clamp(ZY, 0, ROWS - 1); }

// The corners (grid lines 0-32 and 0-24) of the block from the pressed cell to the
// one under the pointer, both included, in any direction.
void stretchSelection(Selection& s, std::int32_t ZX, std::int32_t ZY) {
    const std::int32_t column = selectedColumn(ZX), row = selectedRow(ZY);
    s.SELX = std::min(s.pressColumn, column);
    s.SELY = std::min(s.pressRow, row);
    s.SELX_END = std::max(s.pressColumn, column) + 1;
    s.SELY_END = std::max(s.pressRow, row) + 1;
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
    const auto half = [](std::int64_t offset, std::int32_t cellSize) {
        const std::int64_t size = cellSize / 2;
        return static_cast<std::int32_t>(offset >= 0 ? offset / size : -((size - 1 - offset) / size));
    };
    cell.BX = half(dx, GRIDXY.DELT_GRID.DX);
    cell.BY = half(dy, GRIDXY.DELT_GRID.DY);
    const auto pixel = [](std::int64_t offset, std::int32_t cellSize) {
        const std::int64_t scaled = offset * 8;
        return static_cast<std::int32_t>(scaled >= 0 ? scaled / cellSize : -((cellSize - 1 - scaled) / cellSize));
    };
    cell.PX = pixel(dx, GRIDXY.DELT_GRID.DX);
    cell.PY = pixel(dy, GRIDXY.DELT_GRID.DY);
    return cell;
}

void Editor::pickAttribute(int K) {
    pen_.ATRIBUT = document().ATRIBUT_NEW[K];
    announcePen();
}

void Editor::drawStrokeCell() {
    const GridPoint to = toolPoint();
    std::vector<GridPoint> line = lineCells(drag_.strokeLast, to);
    line.erase(line.begin());  // the last place was drawn, or lay off the screen
    drag_.strokeLast = to;
    drawPoints(EditKind::Stroke, line);
}

void Editor::endStroke() {
    canvas_.reset();
    const std::optional<EditKind> held = edited_.heldKind();
    if (held == EditKind::Stroke || held == EditKind::Placement) edited_.closeHeld();
}

void Editor::OpenGLCMouseDown(MouseButton Button, int X, int Y, ShiftState Shift) {
    stopPlay();
    const bool left = Button == MouseButton::Left;
    const bool right = Button == MouseButton::Right;
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl_.NEAR_Z, GRIDXY_);
    pointer_.CURSORON = cell.inside;
    pointer_.ZX = cell.ZX;
    pointer_.ZY = cell.ZY;
    drag_.block = {cell.BX, cell.BY};
    drag_.pixel = {cell.PX, cell.PY};
    // A stroke starts here, also one that a drag after placing the clipboard draws.
    drag_.strokeLast = toolPoint();
    if (left) {
        pointer_.MBMOUSE = 1;
        endStroke();  // a press starts a stroke of its own
    }

    if (modes_.PIPETTEBTNON && pickReferenceColour(Button, Shift, cell.PX, cell.PY)) {
        drawCursor();
    } else if (modes_.PIPETTEBTNON) {
        // Over the margin the pointer names no cell, so nothing is picked.
        if (onScreen(pointer_.ZX, pointer_.ZY)) {
            const int K = cellIndex(pointer_.ZX, pointer_.ZY);
            if (left) pickAttribute(K);
            if (right) {
                pen_.NSIMBOL = document().SIMBOL_NEW[K];
                markGlyph(pen_.NSIMBOL);
            }
        }
        announcePen();
        drawCursor();
    }

    if (modes_.SELECTBTNON && left) {
        selection_.pressColumn = selectedColumn(pointer_.ZX);
        selection_.pressRow = selectedRow(pointer_.ZY);
        stretchSelection(selection_, pointer_.ZX, pointer_.ZY);  // the pressed cell alone
        selection_.SELECTFLAG = true;
    }

    if (!modes_.PIPETTEBTNON && !modes_.SELECTBTNON && !modes_.PASTEBTNON) toolPress(Button, Shift);

    // A right press ends a stroke or freezes a selection drag in every mode.
    if (right) pointer_.MBMOUSE = 0;

    if (modes_.PASTEBTNON) {
        // Hidden first: it need not follow the cells being placed.
        monitorView_.drawPastePreview({}, tools_.parts);
        // The last copied record is placed first; a drag that follows continues the action.
        DocumentEdit& placing = edited_.hold(EditKind::Placement);
        for (const PaintedCell& c : pastedBlock()) {
            const CellValue placed = withParts(c.K, c.value);
            placing.setCell(c.K, placed.glyph, placed.attribute);
        }
        modes_.PASTEBTNON = false;
        pointAtCursorCell();
        showCursorPress();
    }
    // Only a left press, or a right one clearing block pixels, is followed by a drag.
    if (pointer_.MBMOUSE != 1 && !drag_.clearing) endStroke();

    showCursorCell(true);
    invalidate();
}

void Editor::OpenGLCMouseMove(int X, int Y) {
    const PointerCell cell = mapPointer(X, Y, MONITOR_WIDTH, MONITOR_HEIGHT, gl_.NEAR_Z, GRIDXY_);
    pointer_.CURSORON = cell.inside;
    pointer_.CTBTN = 0;
    const bool moved = cell.ZX != pointer_.ZX || cell.ZY != pointer_.ZY;
    pointer_.ZX = cell.ZX;
    pointer_.ZY = cell.ZY;
    const GridPoint block = drag_.block, pixel = drag_.pixel;
    drag_.block = {cell.BX, cell.BY};
    drag_.pixel = {cell.PX, cell.PY};

    if (selection_.SELECTFLAG && pointer_.MBMOUSE == 1) stretchSelection(selection_, pointer_.ZX, pointer_.ZY);

    if (pointer_.CURSORON && moved) {
        showCursorCell(false);
        drawCursor();
        if (modes_.PASTEBTNON) showPastePreview();  // the preview follows the pointer
    } else if (pointer_.CURSORON && ((tools_.resolution == Resolution::BlockPixels && drag_.block != block) ||
                                     (tools_.resolution == Resolution::ZxPixels && drag_.pixel != pixel))) {
        drawCursor();  // the quadrant or the pixel under the pointer
    }
    if (!modes_.PIPETTEBTNON && !modes_.SELECTBTNON && !modes_.PASTEBTNON) toolMove(moved);
    invalidate();
}

void Editor::OpenGLCMouseUp(MouseButton Button, int, int) {
    if (Button == MouseButton::Left) {
        pointer_.MBMOUSE = 0;
        selection_.SELECTFLAG = false;
        endStroke();
    }
    toolRelease(Button);
    if (modes_.SELECTBTNON && !selection_.SELECTFLAG) {
        modes_.cutCopyEnabled = true;
        modes_.pasteEnabled = false;
    }
}

void Editor::OpenGLCMouseWheel(int WheelDelta, ShiftState Shift) {
    if (referenceWheel(WheelDelta, Shift)) return;
    // One event is one step whatever its size.
    const float DELT = WheelDelta > 0 ? 1.5f : -1.5f;
    gl_.setNear(std::clamp(gl_.NEAR_Z + DELT, MIN_NEAR, MAX_NEAR));
    invalidate();
}

void Editor::FormMouseMove() {
    pointer_.CURSORON = false;
    showTextPreview();  // off the screen, the text tool shows no figure
    invalidate();
}

}  // namespace mosaikon
