// The side panels' images follow the pen and the character set.
#pragma once

#include "model/change_listener.h"
#include "model/document.h"
#include "model/editor_parts.h"
#include "panels/panels.h"

namespace mosaikon {

class PanelsView : public ChangeListener {
public:
    PanelsView(const Pen& pen, const Document& doc, Picker& picker, Palette& palette)
        : pen_(pen), doc_(doc), picker_(picker), palette_(palette), drawnGlyphs_(doc.SIMBOL) {}

    // The palette's INK and PAPER columns when the pen's BRIGHT changed.
    void penChanged() override;
    // Glyph k's square in the picker.
    void glyphChanged(int k) override;
    // The picker shows the new glyphs, with the frame where it was. Screens of one
    // glyph set switch without drawing them again.
    void documentReplaced() override;

    // Draws the palette's columns in the pen's BRIGHT from now on.
    void paletteDrawnIn(bool bright) { paletteBright_ = bright; }

private:
    const Pen& pen_;
    const Document& doc_;
    Picker& picker_;
    Palette& palette_;
    bool paletteBright_ = false;
    Charset drawnGlyphs_;  // what the picker shows
};

}  // namespace mosaikon
