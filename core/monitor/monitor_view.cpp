#include "monitor/monitor_view.h"

namespace mosaikon {

void MonitorView::glyphChanged(int k) {
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (doc_.SIMBOL_NEW[K] == k) gl_.drawCell(doc_, K);
}

void MonitorView::drawBlinkStep(bool swapped) {
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc_.ATRIBUT_NEW[K];
        if (!(a & FLASH_BIT)) continue;
        gl_.markCell(K);
        MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, swapped),
                                     doc_.SIMBOL_NEW[K], doc_.SIMBOL);
    }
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

void MonitorView::drawCursor(const Pen& pen, std::int32_t ZX, std::int32_t ZY) {
    gl_.CURSORGL(cellPoint(ZX, ZY, pen.ATRIBUT, SIZE_PIX), pen.NSIMBOL, doc_.SIMBOL);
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

void MonitorView::drawCursorGlyph(const Pen& pen, std::int32_t ZX, std::int32_t ZY, const GlyphBitmap& glyph) {
    Charset shown{};
    putGlyph(shown, 0, glyph);
    gl_.CURSORGL(cellPoint(ZX, ZY, pen.ATRIBUT, SIZE_PIX), 0, shown);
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
