// The monitor's point buffers follow the document: a changed cell is drawn again.
// The blink step, the cell cursor and the paste preview are drawn here too, so that
// nothing else writes the buffers' colours.
#pragma once

#include "drawing/painted_cells.h"
#include "model/change_listener.h"
#include "model/document.h"
#include "model/history.h"
#include "monitor/monitor_buffers.h"

namespace mosaikon {

class MonitorView : public ChangeListener {
public:
    MonitorView(MonitorBuffers& gl, const Document& doc) : gl_(gl), doc_(doc) {}
    // The cursor follows its cell, which it shows as a press would leave it.
    void cellChanged(int K) override;
    // Only the cells that show glyph k.
    void glyphChanged(int k) override;
    void documentReplaced() override;

    // Any document, FLASH cells swapped or not: Play shows the project's screens so.
    void drawScreen(const Document& doc, bool flashSwapped);
    // FLASH cells with ink and paper swapped, or back.
    void drawBlinkStep(bool swapped);
    // The cursor buffer, for cell (ZX, ZY), shows what a press of `ink` at `point` (a
    // point of the ink's resolution inside that cell) would leave there: only the
    // parts the tool applies change the cell's own. It is drawn again whenever the
    // document changes that cell, blended over it. Over the margin it shows the pen. At ZX
    // pixels it shows the cell with the pixel at `point` in the ink.
    void drawCursor(const ToolInk& ink, GridPoint point, std::int32_t ZX, std::int32_t ZY);
    // The paste preview: a block `width` by `height` cells showing the clipboard's
    // records, the last copied first.
    void drawPastePreview(std::int32_t width, std::int32_t height, const TSTACK* records, std::int32_t count);
    // The shape preview: each cell as the shape would leave it; no cells hide it.
    void drawShapePreview(const std::vector<PaintedCell>& cells);
    // The same with the glyphs of `glyphs`, which a shape in ZX pixels would redefine.
    void drawShapePreview(const std::vector<PaintedCell>& cells, const Charset& glyphs);

private:
    void drawCursor();
    // The cursor at ZX pixels, over a cell of the screen.
    void drawPixelCursor();

    MonitorBuffers& gl_;
    const Document& doc_;
    struct CursorPress {
        ToolInk ink;
        GridPoint point;
        std::int32_t ZX = 0, ZY = 0;
    } cursor_;
};

}  // namespace mosaikon
