// The monitor's point buffers follow the document: a changed cell is drawn again.
// The blink step, the cell cursor and the paste preview are drawn here too, so that
// nothing else writes the buffers' colours.
#pragma once

#include <functional>
#include <optional>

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
    // The paste preview: `block` holds the clipboard's cells at the screen's cells a
    // press would place them on; each shows what the press would leave there (the
    // parts `parts` from the block, the others from the cell). Like every preview it
    // is blended over its cells and drawn again whenever the document changes them.
    void drawPastePreview(std::vector<PaintedCell> block, const CellParts& parts);
    // The shape preview: each cell as the shape would leave it.
    void drawShapePreview(std::vector<PaintedCell> cells);
    // The same with the glyphs of `glyphs`, which a shape in ZX pixels would redefine.
    void drawShapePreview(std::vector<PaintedCell> cells, const Charset& glyphs);

private:
    void drawCursor();
    // The cursor at ZX pixels, over a cell of the screen.
    void drawPixelCursor();
    // The preview cells over the screen cells K for which under(K) holds.
    void drawPreviewsOver(const std::function<bool(int)>& under);
    void drawPasteCell(int slot);
    void drawShapeCell(int slot);

    MonitorBuffers& gl_;
    const Document& doc_;
    struct CursorPress {
        ToolInk ink;
        GridPoint point;
        std::int32_t ZX = 0, ZY = 0;
    } cursor_;
    struct PastePreview {
        std::vector<PaintedCell> block;
        CellParts parts;
    } paste_;
    struct ShapePreview {
        std::vector<PaintedCell> cells;
        std::optional<Charset> glyphs;  // none: the document's
    } shape_;
    void drawShape(ShapePreview shape);
};

}  // namespace mosaikon
