/*
 * Turns the symbol editor's commands into edits of the document's glyph set. Changes to one glyph
 * meet in changeGlyph and changes to the whole set in replaceSet, each as a single edit, while
 * press, drag and release keep one edit held across many pixels. Both helpers, like press, undo
 * and redo, call release first, so a drag under way ends before the next change starts.
 */
#include "editor/symbol_editor.h"

namespace mosaikon {

GlyphBitmap applyCommand(GlyphCommand command, const GlyphBitmap& glyph) {
    switch (command) {
        case GlyphCommand::Invert: return invertGlyph(glyph);
        case GlyphCommand::FlipLeftRight: return flipLeftRight(glyph);
        case GlyphCommand::FlipTopBottom: return flipTopBottom(glyph);
        case GlyphCommand::RotateClockwise: return rotateClockwise(glyph);
        case GlyphCommand::ShiftLeft: return shiftGlyph(glyph, -1, 0);
        case GlyphCommand::ShiftRight: return shiftGlyph(glyph, 1, 0);
        case GlyphCommand::ShiftUp: return shiftGlyph(glyph, 0, -1);
        case GlyphCommand::ShiftDown: return shiftGlyph(glyph, 0, 1);
        case GlyphCommand::Clear: return GlyphBitmap{};
    }
    return glyph;
}

void SymbolEditor::run(GlyphCommand command, int glyph) {
    changeGlyph(glyph, applyCommand(command, glyphAt(glyphs(), glyph)));
}

// Both halves are needed: drag_ can outlive its edit when another edit closes the held one.
bool SymbolEditor::dragging() const { return drag_ && edited_.heldKind() == EditKind::Glyphs; }

void SymbolEditor::press(int glyph, int row, int column, bool ink) {
    release();
    drag_ = Drag{glyph, ink};
    edited_.hold(EditKind::Glyphs);
    // Draws the first pixel, and needs drag_ and the held edit in place, since drag returns at
    // once unless dragging() is true.
    drag(row, column);
}

void SymbolEditor::drag(int row, int column) {
    // A drag ends with its edit: another edit of the document closes it.
    if (!dragging() || row < 0 || row >= GLYPH_EDGE || column < 0 || column >= GLYPH_EDGE) return;
    const GlyphBitmap before = glyphAt(glyphs(), drag_->glyph);
    edited_.hold(EditKind::Glyphs).setGlyph(drag_->glyph, withPixel(before, row, column, drag_->ink));
}

void SymbolEditor::release() {
    // Tested before drag_ is cleared, because dragging() reads it; a held edit of another kind is
    // left alone.
    if (dragging()) edited_.closeHeld();
    drag_.reset();
}

void SymbolEditor::pasteGlyph(int glyph) {
    if (clipboard_) changeGlyph(glyph, *clipboard_);
}

void SymbolEditor::restoreGlyph(int glyph) { changeGlyph(glyph, builtInGlyph(glyph)); }

void SymbolEditor::restoreAll() {
    Charset builtIn;
    INISIMBOL(builtIn);
    replaceSet(builtIn);
}

void SymbolEditor::replaceSet(const Charset& set) {
    release();
    DocumentEdit(edited_, EditKind::Glyphs).setCharset(set);
}

void SymbolEditor::undo() {
    release();
    DocumentEdit(edited_, EditKind::RestoreGlyphs).undoGlyphs();
}

void SymbolEditor::redo() {
    release();
    DocumentEdit(edited_, EditKind::RestoreGlyphs).redoGlyphs();
}

void SymbolEditor::changeGlyph(int glyph, const GlyphBitmap& to) {
    release();
    DocumentEdit(edited_, EditKind::Glyphs).setGlyph(glyph, to);
}

}  // namespace mosaikon
