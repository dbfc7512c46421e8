#include "editor/editor.h"

#include "drawing/block_pixels.h"
#include "editor/window_description.h"

namespace mosaikon {

Editor::Editor(Host& host) : host_(host) {
    // The full block, so that the first stroke shows in the pen's colours.
    pen_.NSIMBOL = FULL_BLOCK_GLYPH;
    pen_.ATRIBUT = DEFAULT_ATRIBUT;

    GRIDXY_ = gridRecord(COLUMNS, ROWS, MONITOR_WIDTH, MONITOR_HEIGHT);
    setCellSize(GRIDXY_);
    picker_.GRIDSC = gridRecord(7, 16, SIMBOL_WIDTH, SIMBOL_HEIGHT);
    palette_.GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);

    picker_.Simbol.setBrushColour(WHITE_COLOR_BRIGHT);
    picker_.Simbol.setPen(WHITE_COLOR_BRIGHT, 3);
    DRAWSIMBOLS(picker_.Simbol, picker_.GRIDSC, document().SIMBOL, true);
    markGlyph(pen_.NSIMBOL);
    palette_.Palitr.setBrushColour(WHITE_COLOR_BRIGHT);
    palette_.Palitr.setPen(WHITE_COLOR_BRIGHT, 3);
    GRID(palette_.Palitr, palette_.GRIDPL);
    edited_.addListener(&monitorView_);
    edited_.addListener(&panelsView_);
    edited_.addListener(&onionFollower_);
    // The palette draws its columns and marks the pen's and the border's swatches.
    announcePen();
    // The keyboard cursor shows from the start, on the first cell.
    pointer_.CURSORON = true;
    drawCursor();
}

// A stroke or drag still held is dropped with the document, unannounced.
Editor::~Editor() = default;

void Editor::announcePen() {
    pen_.INKCOL = inkOf(pen_.ATRIBUT);
    pen_.PAPERCOL = paperOf(pen_.ATRIBUT);
    edited_.announcePen();
    if (text_.previewShown) showTextPreview();  // the figure shows the pen's colours
    showCursorPress();
}

void Editor::showCursorCell(bool blank) { cellReadout_ = {pointer_.ZX, pointer_.ZY, blank}; }

void Editor::drawCursor() {
    pointAtCursorCell();
    showCursorPress();
}

void Editor::pointAtCursorCell() {
    cellCursor_.NX = pointer_.ZX;
    cellCursor_.NY = pointer_.ZY;
}

void Editor::markGlyph(std::int32_t N) {
    MARKSIMBOL(picker_.Simbol, picker_.GRIDSC, picker_.X_SC, picker_.Y_SC, N, document().SIMBOL);
}

WindowState Editor::window() const { return describeWindow(*this); }

SymbolEditorState Editor::symbolEditorWindow() const { return describeSymbolEditor(*this); }

MonitorScene Editor::monitorScene() const {
    // Play shows each screen whole, its border with it.
    const Document& shown = show_.playing ? edited_.screenDocument(show_.screen) : document();
    return {gl_, GRIDXY_, shown.BORDER, cellCursor_, pointer_.CURSORON, modes_, selection_, &reference_};
}

}  // namespace mosaikon
