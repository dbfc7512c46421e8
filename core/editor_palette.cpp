// The pen's colours and symbol, the border, and the blinking of FLASH cells.
#include "editor.h"

namespace mosaikon {

void Editor::ZXPalitMouseDown(MouseButton Button, int X, int Y) {
    if (Button != MouseButton::Left || X < 0 || Y < 0) return;
    const TGRID& grid = palette.GRIDPL;
    const std::int32_t col = X / grid.DELT_GRID.DX;
    const std::int32_t row = Y / grid.DELT_GRID.DY;
    // The strip below the last row and anything outside the image name no swatch.
    if (col >= grid.N_GRID.NX || row >= grid.N_GRID.NY) return;
    switch (col) {
        case 0:
            pen.ATRIBUT = (pen.ATRIBUT & 0xF8) + row;
            break;
        case 1:
            pen.ATRIBUT = ((7 - row) << 3) + (pen.ATRIBUT & 0xC7);
            break;
        default:
            // The ZX border has no BRIGHT.
            doc.BORDER = NORMAL_COLOURS[row];
            borderUnsaved_ = true;
            announceBorder();
            invalidate();
            break;
    }
    announcePen();
}

void Editor::ZXSimbolMouseDown(MouseButton Button, int X, int Y) {
    if (Button != MouseButton::Left || X < 0 || Y < 0 || X >= SIMBOL_WIDTH || Y >= SIMBOL_HEIGHT) return;
    pen.NSIMBOL = pickerGlyphAt(picker.GRIDSC, X, Y);
    announcePen();
    markGlyph(pen.NSIMBOL);
}

void Editor::BringhtClick() {
    // Toggles rather than reading the check box: it runs once per change.
    pen.ATRIBUT ^= BRIGHT_BIT;
    announcePen();
}

void Editor::FlashClick() {
    pen.ATRIBUT ^= FLASH_BIT;
    announcePen();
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
    pen.ATRIBUT = withInkAndPaperSwapped(pen.ATRIBUT);
    announcePen();
}

void Editor::Timer1Timer() {
    // One blink step: FLASH cells drawn with ink and paper swapped, or back.
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::uint8_t a = doc.ATRIBUT_NEW[K];
        if (!(a & FLASH_BIT)) continue;
        MonitorBuffers::DRAWSIMBOLGL(gl.COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, !flash.FLASHON),
                                     doc.SIMBOL_NEW[K], doc.SIMBOL);
    }
    invalidate();
    flash.FLASHON = !flash.FLASHON;
}

void Editor::FlashBTNClick() {
    flash.FLASHBTNON = !flash.FLASHBTNON;
    invalidate();
    ui.tool(Tool::FlashBTN).down = flash.FLASHBTNON;
    if (flash.FLASHING == FLASH_MODE_TIMER) {
        ui.Timer1 = flash.FLASHBTNON;
    } else {
        Timer1Timer();
    }
}

void Editor::MenuFlasing2Click() { flash.FLASHING = FLASH_MODE_TIMER; }

void Editor::MenuSwitch2Click() { flash.FLASHING = FLASH_MODE_SWITCH; }

}  // namespace mosaikon
