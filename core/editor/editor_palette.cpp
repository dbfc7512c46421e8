// The pen's colours and symbol, the border, and the blinking of FLASH cells.
#include "editor/editor.h"

namespace mosaikon {

void Editor::ZXPalitMouseDown(MouseButton Button, int X, int Y) {
    // Negative positions are refused before the division, which rounds towards zero: with cells 16
    // wide, X = -3 would otherwise land in column 0.
    if (Button != MouseButton::Left || X < 0 || Y < 0) return;
    const TGRID& grid = palette_.GRIDPL;
    const std::int32_t col = X / grid.DELT_GRID.DX;
    const std::int32_t row = Y / grid.DELT_GRID.DY;
    // The strip below the last row and anything outside the image name no swatch.
    if (col >= grid.N_GRID.NX || row >= grid.N_GRID.NY) return;
    switch (col) {
        case 0:
            chooseInk(row);
            break;
        case 1:
            choosePaper(row);
            break;
        default:
            // The ZX border has no BRIGHT.
            edit(EditKind::Border).setBorder(NORMAL_COLOURS[row]);
            invalidate();
            announcePen();
            break;
    }
}

// Ink is bits 0-2, and the mask keeps the rest: 0x47 with row 2 becomes 0x42. The row must be 0-7,
// or the sum would carry into the paper bits.
void Editor::chooseInk(std::int32_t row) {
    pen_.ATRIBUT = (pen_.ATRIBUT & 0xF8) + row;
    announcePen();
}

// Paper is bits 3-5 and counts down the rows, so row 0 is paper 7. With row 5, 0x47 becomes 0x10 +
// 0x47 = 0x57.
void Editor::choosePaper(std::int32_t row) {
    pen_.ATRIBUT = ((7 - row) << 3) + (pen_.ATRIBUT & 0xC7);
    announcePen();
}

void Editor::ZXSimbolMouseDown(MouseButton Button, int X, int Y) {
    if (Button != MouseButton::Left || X < 0 || Y < 0 || X >= SIMBOL_WIDTH || Y >= SIMBOL_HEIGHT) return;
    chooseGlyph(pickerGlyphAt(picker_.GRIDSC, X, Y));
}

void Editor::chooseGlyph(std::int32_t N) {
    pen_.NSIMBOL = N;
    announcePen();
    markGlyph(N);
}

// Takes a mask, not a bit number; the other attribute bits stay as they are.
void Editor::togglePenBit(std::int32_t bit) {
    pen_.ATRIBUT ^= bit;
    announcePen();
}

void Editor::BringhtClick() { togglePenBit(BRIGHT_BIT); }

void Editor::FlashClick() { togglePenBit(FLASH_BIT); }

// Asking for the state the pen already has changes nothing and announces nothing.
void Editor::setBringChecked(bool checked) {
    if (((pen_.ATRIBUT & BRIGHT_BIT) != 0) != checked) togglePenBit(BRIGHT_BIT);
}

void Editor::setFlashChecked(bool checked) {
    if (((pen_.ATRIBUT & FLASH_BIT) != 0) != checked) togglePenBit(FLASH_BIT);
}

void Editor::ToggleClick() {
    pen_.ATRIBUT = withInkAndPaperSwapped(pen_.ATRIBUT);
    announcePen();
}

void Editor::Timer1Timer() { blinkStep(); }

// Draws the phase that FLASHON is about to take, then flips the flag to match what is drawn.
void Editor::blinkStep() {
    if (show_.playing) return;  // Play blinks the screens it shows itself
    monitorView_.drawBlinkStep(!flash_.FLASHON);
    invalidate();
    flash_.FLASHON = !flash_.FLASHON;
}

// In timer mode the button switches the timer on and off; in the other mode each press makes a
// single blink step by hand.
void Editor::FlashBTNClick() {
    flash_.FLASHBTNON = !flash_.FLASHBTNON;
    invalidate();
    if (flash_.FLASHING == FLASH_MODE_TIMER) {
        flash_.timerOn = flash_.FLASHBTNON;
    } else {
        blinkStep();
    }
}

void Editor::MenuFlasing2Click() { flash_.FLASHING = FLASH_MODE_TIMER; }

void Editor::MenuSwitch2Click() { flash_.FLASHING = FLASH_MODE_SWITCH; }

}  // namespace mosaikon
