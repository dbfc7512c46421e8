/*
 * Sets up the editor's starting state and holds the small steps its handlers share. A cell write
 * goes through setCell, which records the old content if asked, changes the document and then
 * tells the listeners. finishEdit follows an edit, dropping the redo records and bringing the Undo
 * and Redo buttons in line with the history's counts. The pen takes a similar path: announcePen
 * derives its ink and paper from the attribute before any listener hears of the change.
 */
#include "editor.h"

namespace mosaikon {

namespace {

void setTool(WindowState& ui, Tool tool, const char* hint, bool enabled, bool down) {
    ToolState& t = ui.tool(tool);
    t.hint = QString::fromLatin1(hint);
    t.enabled = enabled;
    t.down = down;
}

void layOutToolbar(WindowState& ui) {
    setTool(ui, Tool::NewBTN, "NEW", true, false);
    setTool(ui, Tool::Open, "OPEN", true, false);
    setTool(ui, Tool::Save, "SAVE", true, false);
    setTool(ui, Tool::SaveAS, "SAVE AS", true, false);
    // Undo and Redo start disabled but down; updateUndoRedoButtons later changes their enabled
    // flag and leaves the down state alone.
    setTool(ui, Tool::Undo, "UNDO FULL", false, true);
    setTool(ui, Tool::Redo, "REDO", false, true);
    setTool(ui, Tool::GridBTN, "GRID", true, true);
    setTool(ui, Tool::FlashBTN, "FLASH", true, false);
    setTool(ui, Tool::SelectBTN, "SELECT", true, false);
    setTool(ui, Tool::CutBTN, "CUT", false, false);
    setTool(ui, Tool::CopyBTN, "COPY", false, false);
    setTool(ui, Tool::PasteBTN, "PASTE", false, false);
    setTool(ui, Tool::FillScreenBTN, "FILL SCREEN", true, false);
    setTool(ui, Tool::PipetteBTN, "PIPETTE", true, false);
    setTool(ui, Tool::BaseBTN, "BASE", false, false);
    setTool(ui, Tool::EditorSymbolBTN, "EDITOR SYMBOL ", false, false);
    setTool(ui, Tool::HelpBTN, "HELP", true, false);
    setTool(ui, Tool::Quit, "EXIT", true, false);
}

}  // namespace

Editor::Editor(Host& host) : host_(host) {
    layOutToolbar(ui);
    doc.BORDER = START_BORDER;
    ui.BorderShape = START_BORDER;
    // Has to come before DRAWSIMBOLS below, which draws the picker from this same character set.
    INISIMBOL(doc.SIMBOL);
    ui.BRING = true;
    ui.Timer1 = false;
    pen.ATRIBUT = DEFAULT_ATRIBUT;

    GRIDXY = gridRecord(COLUMNS, ROWS, MONITOR_WIDTH, MONITOR_HEIGHT);
    setCellSize(GRIDXY);
    picker.GRIDSC = gridRecord(7, 16, SIMBOL_WIDTH, SIMBOL_HEIGHT);
    palette.GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);

    picker.Simbol.setBrushColour(WHITE_COLOR_BRIGHT);
    picker.Simbol.setPen(WHITE_COLOR_BRIGHT, 3);
    DRAWSIMBOLS(picker.Simbol, picker.GRIDSC, doc.SIMBOL, true);
    palette.Palitr.setBrushColour(WHITE_COLOR_BRIGHT);
    palette.Palitr.setPen(WHITE_COLOR_BRIGHT, 3);
    GRID(palette.Palitr, palette.GRIDPL);
    DRAWPALITR(palette.Palitr, palette.GRIDPL, pen.ATRIBUT, true);
    panelsView_.paletteDrawnIn((pen.ATRIBUT & BRIGHT_BIT) != 0);
    doc.clearCells();

    ui.panels[INDEX_VERS] = QStringLiteral("VERSION: ") + QStringLiteral(MOSAIKON_VERSION);
    showCursorCell(true);
    // ATRIBUT was assigned directly above, so INKCOL and PAPERCOL do not match it until this call
    // derives them.
    announcePen();
    ui.panels[INDEX_NAME].clear();
}

// K indexes the arrays unchecked, so the caller keeps it in range. Recording comes before the two
// writes because the history takes the cell from doc; done afterwards, it would keep the new
// content and undo would change nothing. The casts keep the low 8 bits, so an attribute of 0x147
// is stored as 0x47.
void Editor::setCell(int K, std::int32_t symbol, std::int32_t atribut, Recording record) {
    if (record == Recording::On) history.record(K, doc);
    if (record == Recording::InStroke) history.recordInStroke(K, doc);
    doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(symbol);
    doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(atribut);
    for (ChangeListener* listener : listeners_) listener->cellChanged(K);
}

void Editor::announceAllCells() {
    for (ChangeListener* listener : listeners_) listener->allCellsChanged();
}

void Editor::announceBorder() {
    for (ChangeListener* listener : listeners_) listener->borderChanged();
}

void Editor::announceCharset() {
    for (ChangeListener* listener : listeners_) listener->charsetChanged();
}

void Editor::announcePen() {
    pen.INKCOL = inkOf(pen.ATRIBUT);
    pen.PAPERCOL = paperOf(pen.ATRIBUT);
    for (ChangeListener* listener : listeners_) listener->penChanged();
}

// The redo records go first, so that the buttons are set from the counts left afterwards.
void Editor::finishEdit() {
    history.discardRedo();
    updateUndoRedoButtons();
}

void Editor::updateUndoRedoButtons() {
    ui.tool(Tool::Undo).enabled = history.UNDOCNT() > 0;
    ui.tool(Tool::Redo).enabled = history.REDOCNT() > 0;
}

// For ZX = 5 the panel reads "X = 5" with blank and "X= 5" without.
void Editor::showCursorCell(bool blank) {
    const QString equals = blank ? QStringLiteral(" = ") : QStringLiteral("= ");
    ui.panels[INDEX_ZX] = QStringLiteral("X") + equals + QString::number(pointer.ZX);
    ui.panels[INDEX_ZY] = QStringLiteral("Y") + equals + QString::number(pointer.ZY);
}

void Editor::drawCursor() {
    pointAtCursorCell();
    gl.CURSORGL(cellPoint(pointer.ZX, pointer.ZY, pen.ATRIBUT, SIZE_PIX), pen.NSIMBOL, doc.SIMBOL);
}

void Editor::pointAtCursorCell() {
    cellCursor.NX = pointer.ZX;
    cellCursor.NY = pointer.ZY;
}

void Editor::markGlyph(std::int32_t N) {
    MARKSIMBOL(picker.Simbol, picker.GRIDSC, picker.X_SC, picker.Y_SC, N, doc.SIMBOL);
    picker.framed = true;
}

// The border flag lives outside the history, so emptying the stacks alone would leave it set.
void Editor::resetHistory() {
    history.clear();
    borderUnsaved_ = false;
    updateUndoRedoButtons();
}

void Editor::HelpBTNClick() { host_.showHelp(); }

}  // namespace mosaikon
