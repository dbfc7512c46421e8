// The side panels and the status follow the pen, the border and the character set.
#pragma once

#include "change_listener.h"
#include "document.h"
#include "editor_parts.h"
#include "window_state.h"

namespace mosaikon {

class PanelsView : public ChangeListener {
public:
    PanelsView(WindowState& ui, const Pen& pen, const Document& doc, Picker& picker, Palette& palette)
        : ui_(ui), pen_(pen), doc_(doc), picker_(picker), palette_(palette) {}

    // Status panel 3 ("SC = n AT = a"), the INK and PAPER indicators in the pen's
    // BRIGHT, and the palette's INK and PAPER columns when BRIGHT changed.
    void penChanged() override;
    void borderChanged() override { ui_.BorderShape = doc_.BORDER; }
    // The picker shows the new glyphs, with the frame where it was.
    void charsetChanged() override;

    // Draws the palette's columns in the pen's BRIGHT from now on.
    void paletteDrawnIn(bool bright) { paletteBright_ = bright; }

private:
    WindowState& ui_;
    const Pen& pen_;
    const Document& doc_;
    Picker& picker_;
    Palette& palette_;
    bool paletteBright_ = false;
};

}  // namespace mosaikon
