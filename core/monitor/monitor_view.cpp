#include "monitor/monitor_view.h"

namespace mosaikon {

void MonitorView::cellChanged(int K) {
    gl_.drawCell(doc_, K);
    if (onScreen(cursor_.ZX, cursor_.ZY) && K == cellIndex(cursor_.ZX, cursor_.ZY)) drawCursor();
}

void MonitorView::glyphChanged(int k) {
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (doc_.SIMBOL_NEW[K] == k) gl_.drawCell(doc_, K);
    drawCursor();
}

void MonitorView::documentReplaced() {
    gl_.DRAWSCREENGL(doc_);
    drawCursor();
}

void MonitorView::drawBlinkStep(bool swapped) {
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc_.ATRIBUT_NEW[K];
        if (!(a & FLASH_BIT)) continue;
        gl_.markCell(K);
        MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, swapped),
                                     doc_.SIMBOL_NEW[K], doc_.SIMBOL);
    }
    // A FLASH cell blinks under the cursor too.
    if (onScreen(cursor_.ZX, cursor_.ZY) && (doc_.ATRIBUT_NEW[cellIndex(cursor_.ZX, cursor_.ZY)] & FLASH_BIT)) drawCursor();
}

void MonitorView::drawScreen(const Document& doc, bool flashSwapped) {
    gl_.markAll();
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc.ATRIBUT_NEW[K];
        MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFER.data(),
                                     cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, flashSwapped && (a & FLASH_BIT)),
                                     doc.SIMBOL_NEW[K], doc.SIMBOL);
    }
}

void MonitorView::drawCursor(const ToolInk& ink, GridPoint point, std::int32_t ZX, std::int32_t ZY) {
    cursor_ = {ink, point, ZX, ZY};
    drawCursor();
}

void MonitorView::drawCursor() {
    if (cursor_.ink.resolution == Resolution::ZxPixels && onScreen(cursor_.ZX, cursor_.ZY)) {
        drawPixelCursor();
        return;
    }
    const std::vector<PaintedCell> pressed = paintedCells({cursor_.point}, cursor_.ink, doc_);
    const CellValue shown = pressed.empty() ? cursor_.ink.pen : pressed.front().value;
    gl_.CURSORGL(cellPoint(cursor_.ZX, cursor_.ZY, shown.attribute, SIZE_PIX), shown.glyph, doc_.SIMBOL);
    // Over the margin no cell lies under it.
    if (onScreen(cursor_.ZX, cursor_.ZY)) gl_.blendCursorOver(cellIndex(cursor_.ZX, cursor_.ZY));
}

void MonitorView::drawPixelCursor() {
    // The cell's own bitmap with the pixel in the ink, in the colours the pen's applied parts
    // give it: which glyph the press would take or make shows the same picture.
    const int K = cellIndex(cursor_.ZX, cursor_.ZY);
    const CellValue cell{doc_.SIMBOL_NEW[K], doc_.ATRIBUT_NEW[K]};
    CellParts colours = cursor_.ink.parts;
    colours.character = false;
    const CellValue shown = applyParts(cell, cursor_.ink.pen, colours);
    Charset one{};
    putGlyph(one, 0, withPixel(glyphAt(doc_.SIMBOL, cell.glyph), cursor_.point.y % 8, cursor_.point.x % 8, true));
    gl_.CURSORGL(cellPoint(cursor_.ZX, cursor_.ZY, shown.attribute, SIZE_PIX), 0, one);
    gl_.blendCursorOver(K);
}

void MonitorView::drawPastePreview(std::int32_t width, std::int32_t height, const TSTACK* records,
                                   std::int32_t count) {
    gl_.INITPASTEGL(width, height);
    for (std::int32_t n = count - 1; n >= 0; --n) {
        const TSTACK& R = records[n];
        MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFERPASTE.data(),
                                     cellPoint(R.INDEX / ROWS, R.INDEX % ROWS, R.ATRIBUT, SIZE_PIX), R.NSIMBOL,
                                     doc_.SIMBOL);
    }
}

void MonitorView::drawShapePreview(const std::vector<PaintedCell>& cells) { drawShapePreview(cells, doc_.SIMBOL); }

void MonitorView::drawShapePreview(const std::vector<PaintedCell>& cells, const Charset& glyphs) {
    gl_.INITSHAPEGL(static_cast<int>(cells.size()));
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        const PaintedCell& c = cells[slot];
        gl_.SHAPEGL(static_cast<int>(slot), cellPoint(columnOf(c.K), rowOf(c.K), c.value.attribute, SIZE_PIX),
                    c.value.glyph, glyphs);
    }
}

}  // namespace mosaikon
