// The pen's colours and symbol, the border, and the blinking of FLASH cells.
#include "editor.h"

namespace mosaikon {

void Editor::ZXPalitMouseDown(MouseButton Button, int X, int Y) {
    if (Button != MouseButton::Left || X < 0 || Y < 0) return;
    const std::int32_t col = X / GRIDPL.DELT_GRID.DX;
    const std::int32_t row = Y / GRIDPL.DELT_GRID.DY;
    // The strip below the last row and anything outside the image name no swatch.
    if (col >= GRIDPL.N_GRID.NX || row >= GRIDPL.N_GRID.NY) return;
    switch (col) {
        case 0:
            ATRIBUT = (ATRIBUT & 0xF8) + row;
            break;
        case 1:
            ATRIBUT = ((7 - row) << 3) + (ATRIBUT & 0xC7);
            break;
        default:
            // The ZX border has no BRIGHT.
            doc.BORDER = COLOR_NORMAL[row];
            ui.BorderShape = doc.BORDER;
            invalidate();
            break;
    }
    showPen();
    followPenColours();
}

void Editor::ZXSimbolMouseDown(MouseButton Button, int X, int Y) {
    if (Button != MouseButton::Left || X < 0 || Y < 0 || X >= SIMBOL_WIDTH || Y >= SIMBOL_HEIGHT) return;
    NSIMBOL = (X / GRIDSC.DELT_GRID.DX) * GRIDSC.N_GRID.NY + Y / GRIDSC.DELT_GRID.DY;
    showPen();
    MARKSIMBOL(Simbol, GRIDSC, X_SC, Y_SC, NSIMBOL, doc.SIMBOL);
}

void Editor::BringhtClick() {
    // Toggles rather than reading the check box: it runs once per change.
    ATRIBUT ^= BRIGHT_BIT;
    showPen();
    DRAWPALITR(Palitr, GRIDPL, ATRIBUT, false);
    updateIndicators();
}

void Editor::FlashClick() {
    ATRIBUT ^= FLASH_BIT;
    showPen();
}

void Editor::setBringChecked(bool checked) {
    if (ui.BRING == checked) return;
    ui.BRING = checked;
    BringhtClick();
}

void Editor::setFlashChecked(bool checked) {
    if (ui.FLASH == checked) return;
    ui.FLASH = checked;
    FlashClick();
}

void Editor::ToggleClick() {
    const std::int32_t i = inkOf(ATRIBUT), p = paperOf(ATRIBUT);
    ATRIBUT = (ATRIBUT & 0xF8) + p;
    ATRIBUT = (ATRIBUT & 0xC7) + (i << 3);
    showPen();
    followPenColours();
}

void Editor::Timer1Timer() {
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc.ATRIBUT_NEW[K];
        if (!(a & FLASH_BIT)) continue;
        const TCOLORIT colours = SETATRIBUT(a);
        PIXTIM.COLORINK = FLASHON ? colours.COLORINK : colours.COLORPAPE;
        PIXTIM.COLORPAPE = FLASHON ? colours.COLORPAPE : colours.COLORINK;
        PIXTIM.XYZ.NX = columnOf(K);
        PIXTIM.XYZ.NY = rowOf(K);
        MonitorBuffers::DRAWSIMBOLGL(gl.COLORBUFFER.data(), PIXTIM, doc.SIMBOL_NEW[K], doc.SIMBOL);
    }
    invalidate();
    FLASHON = !FLASHON;
}

void Editor::FlashBTNClick() {
    FLASHBTNON = !FLASHBTNON;
    invalidate();
    ui.tool(Tool::FlashBTN).down = FLASHBTNON;
    if (FLASHING == FLASH_MODE_TIMER) {
        ui.Timer1 = FLASHBTNON;
    } else {
        Timer1Timer();
    }
}

void Editor::MenuFlasing2Click() { FLASHING = FLASH_MODE_TIMER; }

void Editor::MenuSwitch2Click() { FLASHING = FLASH_MODE_SWITCH; }

}  // namespace mosaikon
