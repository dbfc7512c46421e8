// The monitor's point buffers follow the document: a changed cell is drawn again.
// The blink step, the cell cursor and the paste preview are drawn here too, so that
// nothing else writes the buffers' colours.
#pragma once

#include "drawing/painted_cells.h"
#include "model/change_listener.h"
#include "model/document.h"
#include "model/editor_parts.h"
#include "model/history.h"
#include "monitor/monitor_buffers.h"

namespace mosaikon {

class MonitorView : public ChangeListener {
public:
    MonitorView(MonitorBuffers& gl, const Document& doc) : gl_(gl), doc_(doc) {}
    void cellChanged(int K) override { gl_.drawCell(doc_, K); }
    // Only the cells that show glyph k.
    void glyphChanged(int k) override;
    void documentReplaced() override { gl_.DRAWSCREENGL(doc_); }

    // Any document, FLASH cells swapped or not: Play shows the project's screens so.
    void drawScreen(const Document& doc, bool flashSwapped);
    // FLASH cells with ink and paper swapped, or back.
    void drawBlinkStep(bool swapped);
    // The cursor buffer shows the pen's glyph in the pen's colours, for cell (ZX, ZY).
    void drawCursor(const Pen& pen, std::int32_t ZX, std::int32_t ZY);
    // The cursor shows `glyph` in the pen's colours: a ZX pixel under the pointer.
    void drawCursorGlyph(const Pen& pen, std::int32_t ZX, std::int32_t ZY, const GlyphBitmap& glyph);
    // The paste preview: a block `width` by `height` cells showing the clipboard's
    // records, the last copied first.
    void drawPastePreview(std::int32_t width, std::int32_t height, const TSTACK* records, std::int32_t count);
    // The shape preview: each cell as the shape would leave it; no cells hide it.
    void drawShapePreview(const std::vector<PaintedCell>& cells);
    // The same with the glyphs of `glyphs`, which a shape in ZX pixels would redefine.
    void drawShapePreview(const std::vector<PaintedCell>& cells, const Charset& glyphs);

private:
    MonitorBuffers& gl_;
    const Document& doc_;
};

}  // namespace mosaikon
