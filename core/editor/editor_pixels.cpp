// Drawing in ZX pixels: the resolution's switch, the budget of glyphs it may
// redefine, the pixel under the pointer in the cursor, and the writing of drawn
// pixels with the glyphs they make as one edit.
#include "editor/editor.h"

namespace mosaikon {

namespace {

QString noFreeGlyphMessage(const GlyphCounts& shown) {
    if (glyphsInUse(shown) == GLYPHS)
        return QStringLiteral("All %1 characters are in use: no new character for this cell").arg(GLYPHS);
    // Glyphs are left, but the Drawing tools window's choice keeps them.
    return QStringLiteral("Every character that pixels may redefine is in use: no new character for this cell");
}

}  // namespace

void Editor::ZxPixelsClick() {
    setResolution(tools_.resolution == Resolution::ZxPixels ? Resolution::Cells : Resolution::ZxPixels);
}

void Editor::setGlyphBudget(GlyphBudget budget) {
    tools_.budget = budget;
    canvas_.reset();
    if (drag_.shape) showShapePreview();
}

PixelInk Editor::pixelInk() const {
    return {static_cast<std::uint8_t>(pen_.ATRIBUT), tools_.parts, !drag_.clearing};
}

void Editor::writePixels(EditKind kind, const std::vector<GridPoint>& pixels) {
    // A stroke draws on from where its canvas stands; anything else, a stroke after
    // another edit closed it included, starts from the document.
    const bool continues = kind == EditKind::Stroke && edited_.heldKind() == EditKind::Stroke && canvas_;
    if (!continues) canvas_.emplace(document(), shownGlyphs_.counts(), tools_.budget);
    const PixelEdit drawn = canvas_->draw(pixels, pixelInk());
    if (drawn.refused) host_.showStatus(noFreeGlyphMessage(canvas_->shown()));
    if (drawn.empty()) {
        if (kind != EditKind::Stroke) canvas_.reset();
        return;  // an edit that writes nothing must not empty the redo stack
    }
    const auto write = [&drawn](DocumentEdit& writing) {
        // The glyphs first, so that no cell ever shows a glyph not yet made.
        for (const GlyphChange& g : drawn.glyphs) writing.redefineGlyph(g.k, g.glyph);
        for (const PaintedCell& c : drawn.cells) writing.setCell(c.K, c.value.glyph, c.value.attribute);
    };
    if (kind == EditKind::Stroke) {
        write(edited_.hold(kind));
    } else {
        DocumentEdit writing = edit(kind);
        write(writing);
        canvas_.reset();
    }
    pointAtCursorCell();
}

}  // namespace mosaikon
