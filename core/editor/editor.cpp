/*
 * Sets up the editor and turns its state into what the windows and the monitor show. The
 * constructor prepares the grids, draws the picker and the palette, and connects the views to the
 * document. The descriptions of the windows and the monitor are built from the current state at
 * each call, so no stored copy here can fall behind.
 */
#include "editor/editor.h"

#include "editor/window_description.h"

namespace mosaikon {

Editor::Editor(Host& host) : host_(host) {
    pen_.ATRIBUT = DEFAULT_ATRIBUT;

    GRIDXY_ = gridRecord(COLUMNS, ROWS, MONITOR_WIDTH, MONITOR_HEIGHT);
    setCellSize(GRIDXY_);
    picker_.GRIDSC = gridRecord(7, 16, SIMBOL_WIDTH, SIMBOL_HEIGHT);
    palette_.GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);

    picker_.Simbol.setBrushColour(WHITE_COLOR_BRIGHT);
    picker_.Simbol.setPen(WHITE_COLOR_BRIGHT, 3);
    DRAWSIMBOLS(picker_.Simbol, picker_.GRIDSC, document().SIMBOL, true);
    palette_.Palitr.setBrushColour(WHITE_COLOR_BRIGHT);
    palette_.Palitr.setPen(WHITE_COLOR_BRIGHT, 3);
    GRID(palette_.Palitr, palette_.GRIDPL);
    DRAWPALITR(palette_.Palitr, palette_.GRIDPL, pen_.ATRIBUT, true);
    panelsView_.paletteDrawnIn((pen_.ATRIBUT & BRIGHT_BIT) != 0);
    // Registered before announcePen below, so that these listeners hear the first pen
    // announcement.
    edited_.addListener(&monitorView_);
    edited_.addListener(&panelsView_);
    edited_.addListener(&onionFollower_);
    announcePen();
}

// A stroke or drag still held is dropped with the document, unannounced.
Editor::~Editor() = default;

void Editor::announcePen() {
    pen_.INKCOL = inkOf(pen_.ATRIBUT);
    pen_.PAPERCOL = paperOf(pen_.ATRIBUT);
    edited_.announcePen();
}

// Stores a copy of the cell, so the readout stays put until the next call even if the pointer
// moves on.
void Editor::showCursorCell(bool blank) { cellReadout_ = {pointer_.ZX, pointer_.ZY, blank}; }

void Editor::drawCursor() {
    pointAtCursorCell();
    drawCursorCell(pointer_.ZX, pointer_.ZY);
}

void Editor::pointAtCursorCell() {
    cellCursor_.NX = pointer_.ZX;
    cellCursor_.NY = pointer_.ZY;
}

void Editor::markGlyph(std::int32_t N) {
    MARKSIMBOL(picker_.Simbol, picker_.GRIDSC, picker_.X_SC, picker_.Y_SC, N, document().SIMBOL);
    picker_.framed = true;
}

WindowState Editor::window() const { return describeWindow(*this); }

SymbolEditorState Editor::symbolEditorWindow() const { return describeSymbolEditor(*this); }

MonitorScene Editor::monitorScene() const {
    // Play shows each screen whole, its border with it.
    const Document& shown = show_.playing ? edited_.screenDocument(show_.screen) : document();
    // During Play, the border alone comes from the screen being played. The scene holds a pointer
    // to reference_, so it must not outlive the editor.
    return {gl_, GRIDXY_, shown.BORDER, cellCursor_, pointer_.CURSORON, modes_, selection_, &reference_};
}

}  // namespace mosaikon
