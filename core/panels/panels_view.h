// The side panels' images follow the pen and the character set.
#pragma once

#include <optional>

#include "model/change_listener.h"
#include "model/document.h"
#include "model/editor_parts.h"
#include "panels/panels.h"

namespace mosaikon {

class PanelsView : public ChangeListener {
public:
    PanelsView(const Pen& pen, const Document& doc, Picker& picker, Palette& palette)
        : pen_(pen), doc_(doc), picker_(picker), palette_(palette), drawnGlyphs_(doc.SIMBOL) {}

    // The palette's columns when the pen's BRIGHT or its marked swatches changed.
    void penChanged() override { showPalette(); }
    void borderChanged() override { showPalette(); }
    // Glyph k's square in the picker.
    void glyphChanged(int k) override;
    // The picker shows the new glyphs, with the frame where it was. Screens of one
    // glyph set switch without drawing them again.
    void documentReplaced() override;

private:
    void showPalette();

    const Pen& pen_;
    const Document& doc_;
    Picker& picker_;
    Palette& palette_;
    std::optional<PaletteChoice> drawnChoice_;  // what the palette shows; nothing before it is first drawn
    Charset drawnGlyphs_;  // what the picker shows
};

}  // namespace mosaikon
