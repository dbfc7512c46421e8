#include "panels/panels_view.h"

namespace mosaikon {

void PanelsView::penChanged() {
    const bool bright = (pen_.ATRIBUT & BRIGHT_BIT) != 0;
    if (bright != paletteBright_) {
        DRAWPALITR(palette_.Palitr, palette_.GRIDPL, pen_.ATRIBUT, false);
        paletteBright_ = bright;
    }
}

void PanelsView::glyphChanged(int k) {
    drawnGlyphs_ = doc_.SIMBOL;
    DRAWPICKERGLYPH(picker_.Simbol, picker_.GRIDSC, k, picker_.framed, picker_.X_SC, picker_.Y_SC, doc_.SIMBOL);
}

void PanelsView::documentReplaced() {
    if (doc_.SIMBOL == drawnGlyphs_) return;
    drawnGlyphs_ = doc_.SIMBOL;
    DRAWSIMBOLS(picker_.Simbol, picker_.GRIDSC, doc_.SIMBOL, false);
    // The glyphs were drawn over the red frame: frame the same glyph again.
    if (picker_.framed)
        MARKSIMBOL(picker_.Simbol, picker_.GRIDSC, picker_.X_SC, picker_.Y_SC,
                   pickerGlyphAt(picker_.GRIDSC, picker_.X_SC, picker_.Y_SC), doc_.SIMBOL);
}

}  // namespace mosaikon
