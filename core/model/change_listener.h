// What an edit announces. While an edit is open each cell, glyph or border it
// writes is announced at once, so that the views show a stroke or a glyph drag as
// it is drawn; when the edit closes, one announcement says what it changed in all.
// The pen, which is no part of the document, is announced to the same listeners,
// so that a view learns of everything it shows one way.
#pragma once

#include <bitset>

#include "model/charset.h"
#include "model/document.h"

namespace mosaikon {

// What one closed edit changed.
struct DocumentChange {
    std::bitset<SIZE_MONITOR> cells;  // cells by index K
    std::bitset<GLYPHS> glyphs;       // glyphs of the character set by number k
    bool border = false;
    bool replaced = false;  // another document: New, Open, a recovered copy
    bool saved = false;     // the file name or the unsaved state is not what it was
    bool screens = false;   // the list of screens, or which of them is current (a replaced document: all of it)

    bool any() const { return cells.any() || glyphs.any() || border || replaced || saved || screens; }
    bool operator==(const DocumentChange&) const = default;
};

class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    virtual void cellChanged(int /*K*/) {}
    virtual void glyphChanged(int /*k*/) {}
    virtual void borderChanged() {}
    // Every cell, glyph and the border may differ; the histories are empty.
    virtual void documentReplaced() {}
    // Once per closed edit that changed anything.
    virtual void documentChanged(const DocumentChange& /*what*/) {}
    // The pen's glyph or attribute may differ.
    virtual void penChanged() {}
};

}  // namespace mosaikon
