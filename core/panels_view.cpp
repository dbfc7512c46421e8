/*
 * Copies the pen's state into the status text and the colour indicators, and redraws the shared
 * palette and picker images in place when BRIGHT or the glyphs change.
 */
#include "panels_view.h"

namespace mosaikon {

void PanelsView::penChanged() {
    ui_.panels[INDEX_SIMBOL] = QStringLiteral("SC = %1 AT = %2").arg(pen_.NSIMBOL).arg(pen_.ATRIBUT);
    const bool bright = (pen_.ATRIBUT & BRIGHT_BIT) != 0;
    const ColourTable& table = bright ? BRIGHT_COLOURS : NORMAL_COLOURS;
    ui_.INKShape = table[pen_.INKCOL & 7];
    ui_.PaperShape = table[pen_.PAPERCOL & 7];
    // The two columns depend on the pen only through BRIGHT, so a new ink or paper costs no
    // redraw.
    if (bright != paletteBright_) {
        DRAWPALITR(palette_.Palitr, palette_.GRIDPL, pen_.ATRIBUT, false);
        paletteBright_ = bright;
    }
}

void PanelsView::charsetChanged() {
    DRAWSIMBOLS(picker_.Simbol, picker_.GRIDSC, doc_.SIMBOL, false);
    // The glyphs were drawn over the red frame: frame the same glyph again.
    if (picker_.framed)
        MARKSIMBOL(picker_.Simbol, picker_.GRIDSC, picker_.X_SC, picker_.Y_SC,
                   pickerGlyphAt(picker_.GRIDSC, picker_.X_SC, picker_.Y_SC), doc_.SIMBOL);
}

}  // namespace mosaikon
