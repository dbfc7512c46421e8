/*
 * Keeps the monitor's point buffers in step with the document. Each change notice first redraws
 * the screen cells concerned, then the cursor and the previews, which are blended over those cells
 * and so must come after them. The last cursor press, paste block and shape are remembered in
 * cursor_, paste_ and shape_, so they can be drawn again without the caller supplying them.
 */
#include "monitor/monitor_view.h"

namespace mosaikon {

void MonitorView::cellChanged(int K) {
    gl_.drawCell(doc_, K);
    if (onScreen(cursor_.ZX, cursor_.ZY) && K == cellIndex(cursor_.ZX, cursor_.ZY)) drawCursor();
    drawPreviewsOver([K](int under) { return under == K; });
}

// The cursor and previews are redrawn whatever lies under them, as they may show glyph k where no
// cell of the document does.
void MonitorView::glyphChanged(int k) {
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (doc_.SIMBOL_NEW[K] == k) gl_.drawCell(doc_, K);
    drawCursor();
    drawPreviewsOver([](int) { return true; });
}

void MonitorView::documentReplaced() {
    gl_.DRAWSCREENGL(doc_);
    drawCursor();
    drawPreviewsOver([](int) { return true; });
}

void MonitorView::drawBlinkStep(bool swapped) {
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc_.ATRIBUT_NEW[K];
        if (!(a & FLASH_BIT)) continue;
        // DRAWSIMBOLGL is static and sees only the colour array, so the cell has to be marked as
        // changed separately.
        gl_.markCell(K);
        MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, swapped),
                                     doc_.SIMBOL_NEW[K], doc_.SIMBOL);
    }
    // A FLASH cell blinks under the cursor too.
    if (onScreen(cursor_.ZX, cursor_.ZY) && (doc_.ATRIBUT_NEW[cellIndex(cursor_.ZX, cursor_.ZY)] & FLASH_BIT)) drawCursor();
    drawPreviewsOver([this](int K) { return (doc_.ATRIBUT_NEW[K] & FLASH_BIT) != 0; });
}

// Writes the screen's colours alone: the cursor and previews are not redrawn, and they still
// follow doc_ even when `doc` is another document.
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
    // An empty result means the press would paint nothing, and the pen is shown instead. ZX pixels
    // over the margin also come this way, since drawPixelCursor needs a cell of the screen.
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
    const CellValue cell = cellValue(doc_, K);
    // With the character part off, applyParts can change only the colours; the bitmap comes from
    // the one-glyph set below.
    CellParts colours = cursor_.ink.parts;
    colours.character = false;
    const CellValue shown = applyParts(cell, cursor_.ink.pen, colours);
    Charset one{};
    // The remainder turns a screen pixel into one inside the cell: x = 77 lies in column 9, at
    // pixel 5.
    putGlyph(one, 0, withPixel(glyphAt(doc_.SIMBOL, cell.glyph), cursor_.point.y % 8, cursor_.point.x % 8, true));
    gl_.CURSORGL(cellPoint(cursor_.ZX, cursor_.ZY, shown.attribute, SIZE_PIX), 0, one);
    gl_.blendCursorOver(K);
}

void MonitorView::drawPastePreview(std::vector<PaintedCell> block, const CellParts& parts) {
    // Stored before drawing because drawPasteCell reads paste_. Slot n of the buffer belongs to
    // block[n], which lets drawPreviewsOver redraw single cells later.
    paste_ = {std::move(block), parts};
    gl_.INITPASTEGL(static_cast<int>(paste_.block.size()));
    for (std::size_t slot = 0; slot < paste_.block.size(); ++slot) drawPasteCell(static_cast<int>(slot));
}

void MonitorView::drawShapePreview(std::vector<PaintedCell> cells) { drawShape({std::move(cells), std::nullopt}); }

void MonitorView::drawShapePreview(std::vector<PaintedCell> cells, const Charset& glyphs) {
    drawShape({std::move(cells), glyphs});
}

void MonitorView::drawShape(ShapePreview shape) {
    shape_ = std::move(shape);
    gl_.INITSHAPEGL(static_cast<int>(shape_.cells.size()));
    for (std::size_t slot = 0; slot < shape_.cells.size(); ++slot) drawShapeCell(static_cast<int>(slot));
}

void MonitorView::drawPreviewsOver(const std::function<bool(int)>& under) {
    for (std::size_t slot = 0; slot < paste_.block.size(); ++slot)
        if (under(paste_.block[slot].K)) drawPasteCell(static_cast<int>(slot));
    for (std::size_t slot = 0; slot < shape_.cells.size(); ++slot)
        if (under(shape_.cells[slot].K)) drawShapeCell(static_cast<int>(slot));
}

void MonitorView::drawPasteCell(int slot) {
    const PaintedCell& c = paste_.block[slot];
    // Merged with the cell's present value, so a part left out of the paste follows later edits of
    // the document.
    const CellValue placed = applyParts(cellValue(doc_, c.K), c.value, paste_.parts);
    gl_.PASTEGL(slot, cellPoint(columnOf(c.K), rowOf(c.K), placed.attribute, SIZE_PIX), placed.glyph, doc_.SIMBOL);
}

// Shape cells already hold their final values, so no parts are merged here, unlike in the paste
// preview.
void MonitorView::drawShapeCell(int slot) {
    const PaintedCell& c = shape_.cells[slot];
    gl_.SHAPEGL(slot, cellPoint(columnOf(c.K), rowOf(c.K), c.value.attribute, SIZE_PIX), c.value.glyph,
                shape_.glyphs ? *shape_.glyphs : doc_.SIMBOL);
}

}  // namespace mosaikon
