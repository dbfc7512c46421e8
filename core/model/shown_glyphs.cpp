/*
 * Keeps its own copy of the glyph in each cell, so that a change can be counted without scanning
 * the screen, and puts off counting the other screens until someone asks.
 */
#include "model/shown_glyphs.h"

namespace mosaikon {

ShownGlyphs::ShownGlyphs(const EditedDocument& project) : project_(project) {
    documentReplaced();
    project_.addListener(this);
}

ShownGlyphs::~ShownGlyphs() { project_.removeListener(this); }

GlyphCounts ShownGlyphs::counts() const {
    GlyphCounts all = others();
    for (int k = 0; k < GLYPHS; ++k) all[k] += own_[k];
    return all;
}

const GlyphCounts& ShownGlyphs::others() const {
    if (!othersCounted_) {
        const int current = project_.currentScreen();
        others_ = shownGlyphs(screenDocuments(project_), current, current);
        othersCounted_ = true;
    }
    return others_;
}

void ShownGlyphs::cellChanged(int K) {
    const std::uint8_t now = project_.document().SIMBOL_NEW[K];
    // The document already holds the new glyph, cells_ still the old one: a cell going from 5 to 9
    // lowers own_[5] and raises own_[9].
    std::uint8_t& was = cells_[K];
    if (was < GLYPHS) --own_[was];
    if (now < GLYPHS) ++own_[now];
    was = now;
}

void ShownGlyphs::documentReplaced() {
    cells_ = project_.document().SIMBOL_NEW;
    own_ = shownGlyphs(project_.document());
    othersCounted_ = false;
}

}  // namespace mosaikon
