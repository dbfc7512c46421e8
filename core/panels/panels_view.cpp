#include "panels/panels_view.h"

namespace mosaikon {

void PanelsView::showPalette() {
    const PaletteChoice choice = paletteChoice(pen_.ATRIBUT, doc_.BORDER);
    if (choice == drawnChoice_) return;
    MARKPALITR(palette_.Palitr, palette_.GRIDPL, choice);
    drawnChoice_ = choice;
}

void PanelsView::glyphChanged(int k) {
    drawnGlyphs_ = doc_.SIMBOL;
    DRAWPICKERGLYPH(picker_.Simbol, picker_.GRIDSC, k, picker_.X_SC, picker_.Y_SC, doc_.SIMBOL);
}

void PanelsView::documentReplaced() {
    showPalette();  // another screen or document may have another border
    if (doc_.SIMBOL == drawnGlyphs_) return;
    drawnGlyphs_ = doc_.SIMBOL;
    DRAWSIMBOLS(picker_.Simbol, picker_.GRIDSC, doc_.SIMBOL, false);
    // The glyphs were drawn over the red frame: frame the same glyph again.
    MARKSIMBOL(picker_.Simbol, picker_.GRIDSC, picker_.X_SC, picker_.Y_SC,
               pickerGlyphAt(picker_.GRIDSC, picker_.X_SC, picker_.Y_SC), doc_.SIMBOL);
}

}  // namespace mosaikon
