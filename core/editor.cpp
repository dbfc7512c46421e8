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

TGRID gridRecord(std::int32_t columns, std::int32_t rows, std::int32_t width, std::int32_t height) {
    TGRID grid;
    grid.N_GRID.NX = columns;
    grid.N_GRID.NY = rows;
    grid.LEFT = 0;
    grid.TOP = 0;
    grid.WIDTH = width;
    grid.HEIGHT = height;
    grid.WIDTH_LINE = WIDTH_GRID;
    grid.COLOR = COLOR_GRID;
    grid.STYLE_LINE = STYLE_GRID;
    return grid;
}

}  // namespace

Editor::Editor(Host& host) : host_(host) {
    // The construction order matters: setting BRIGHT runs its change handler
    // while the pen is still zero, and later steps overwrite all it touched.
    layOutToolbar(ui);
    doc.BORDER = START_BORDER;
    ui.BorderShape = START_BORDER;
    VERS = VERSION_NUMBER;
    INISIMBOL(doc.SIMBOL);
    GRIDON = true;
    FLASHON = false;
    FLASHING = FLASH_MODE_TIMER;
    ui.Timer1 = false;
    UNDOCNT = 0;
    REDOCNT = 0;
    UNREDOREG = UNDO_WHOLE_ACTION;
    setBringChecked(true);
    Palitr.setBrushColour(WHITE_COLOR_BRIGHT);
    Simbol.setBrushColour(WHITE_COLOR_BRIGHT);
    COLOR_BRIGHT = BRIGHT_COLOURS;
    COLOR_NORMAL = NORMAL_COLOURS;
    INKCOL = 0;
    PAPERCOL = 7;
    ui.INKShape = COLOR_BRIGHT[0];
    ui.PaperShape = COLOR_BRIGHT[7];
    GRIDXY = gridRecord(COLUMNS, ROWS, MONITOR_WIDTH, MONITOR_HEIGHT);
    GRIDXY.DELT_GRID.DX = (GRIDXY.WIDTH - GRIDXY.LEFT) / GRIDXY.N_GRID.NX;
    GRIDXY.DELT_GRID.DY = (GRIDXY.HEIGHT - GRIDXY.TOP) / GRIDXY.N_GRID.NY;
    GRIDSC = gridRecord(7, 16, SIMBOL_WIDTH, SIMBOL_HEIGHT);
    GRIDPL = gridRecord(3, 8, PALITR_WIDTH, PALITR_HEIGHT);
    Palitr.setPen(WHITE_COLOR_BRIGHT, 3);
    Simbol.setPen(WHITE_COLOR_BRIGHT, 3);
    ATRIBUT = DEFAULT_ATRIBUT;
    const TCOLORIT pen = SETATRIBUT(ATRIBUT);
    PIXEL1.COLORINK = pen.COLORINK;
    PIXEL1.COLORPAPE = pen.COLORPAPE;
    PIXEL1.SIZE = SIZE_SC;
    DRAWSIMBOLS(Simbol, GRIDSC, doc.SIMBOL, true);
    doc.clearCells();
    GRID(Palitr, GRIDPL);
    DRAWPALITR(Palitr, GRIDPL, ATRIBUT, true);
    ui.panels[INDEX_VERS] = QStringLiteral("VERSION: ") + QString::number(VERS);
    showCursorCell(true);
    showPen();
    ui.panels[INDEX_NAME].clear();
}

void Editor::redrawCell(int K) {
    const TCOLORIT colours = SETATRIBUT(doc.ATRIBUT_NEW[K]);
    PIXEL1.XYZ.NX = columnOf(K);
    PIXEL1.XYZ.NY = rowOf(K);
    PIXEL1.SIZE = SIZE_PIX;
    PIXEL1.COLORINK = colours.COLORINK;
    PIXEL1.COLORPAPE = colours.COLORPAPE;
    MonitorBuffers::DRAWSIMBOLGL(gl.COLORBUFFER.data(), PIXEL1, doc.SIMBOL_NEW[K], doc.SIMBOL);
}

void Editor::writeCell(int K, std::int32_t symbol, std::int32_t atribut) {
    doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(symbol);
    doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(atribut);
    redrawCell(K);
}

void Editor::recordCell(int K) {
    UNDOST.INDEX = K;
    UNDOST.NSIMBOL = doc.SIMBOL_NEW[K];
    UNDOST.ATRIBUT = doc.ATRIBUT_NEW[K];
    PUSH(UNDOSTACK.data(), UNDOST, UNDOCNT);
    ++UNDOST.MOUSEACTION;
}

void Editor::finishEdit() {
    REDOCNT = 0;
    updateUndoRedoButtons();
}

void Editor::updateUndoRedoButtons() {
    ui.tool(Tool::Undo).enabled = UNDOCNT > 0;
    ui.tool(Tool::Redo).enabled = REDOCNT > 0;
}

void Editor::showPen() {
    ui.panels[INDEX_SIMBOL] = QStringLiteral("SC = %1 AT = %2").arg(NSIMBOL).arg(ATRIBUT);
}

void Editor::showCursorCell(bool blank) {
    const QString equals = blank ? QStringLiteral(" = ") : QStringLiteral("= ");
    ui.panels[INDEX_ZX] = QStringLiteral("X") + equals + QString::number(ZX);
    ui.panels[INDEX_ZY] = QStringLiteral("Y") + equals + QString::number(ZY);
}

void Editor::updateIndicators() {
    const ColourTable& table = (ATRIBUT & BRIGHT_BIT) ? COLOR_BRIGHT : COLOR_NORMAL;
    ui.INKShape = table[INKCOL & 7];
    ui.PaperShape = table[PAPERCOL & 7];
}

void Editor::pointAtCursorCell() {
    PIXEL1.XYZ.NX = ZX;
    PIXEL1.XYZ.NY = ZY;
    PIXEL1.SIZE = SIZE_PIX;
}

void Editor::followPenColours() {
    INKCOL = inkOf(ATRIBUT);
    PAPERCOL = paperOf(ATRIBUT);
    updateIndicators();
}

void Editor::resetHistory() {
    REDOCNT = 0;
    UNDOCNT = 0;
    UNDOST.MOUSEACTION = 0;
    updateUndoRedoButtons();
}

void Editor::HelpBTNClick() { host_.showHelp(); }

}  // namespace mosaikon
