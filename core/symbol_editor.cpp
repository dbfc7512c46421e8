/*
 * Edits the document's glyph set through two callbacks: one reads the current set, the other hands
 * over a changed copy. Commands, paste and restore build a whole new set and go through change(),
 * which applies it and records the sets before and after. Drawing applies each pixel as it comes
 * and records only on release. Undo and redo move those records between two stacks.
 */
#include "symbol_editor.h"

#include <utility>

namespace mosaikon {

Glyph applyCommand(GlyphCommand command, const Glyph& glyph) {
    switch (command) {
        case GlyphCommand::Invert: return invertGlyph(glyph);
        case GlyphCommand::FlipLeftRight: return flipLeftRight(glyph);
        case GlyphCommand::FlipTopBottom: return flipTopBottom(glyph);
        case GlyphCommand::RotateClockwise: return rotateClockwise(glyph);
        case GlyphCommand::ShiftLeft: return shiftGlyph(glyph, -1, 0);
        case GlyphCommand::ShiftRight: return shiftGlyph(glyph, 1, 0);
        case GlyphCommand::ShiftUp: return shiftGlyph(glyph, 0, -1);
        case GlyphCommand::ShiftDown: return shiftGlyph(glyph, 0, 1);
        case GlyphCommand::Clear: return Glyph{};
    }
    return glyph;
}

SymbolEditor::SymbolEditor(Current current, Apply apply) : current_(std::move(current)), apply_(std::move(apply)) {}

void SymbolEditor::run(GlyphCommand command, int glyph) {
    changeGlyph(glyph, applyCommand(command, glyphAt(current_(), glyph)));
}

void SymbolEditor::press(int glyph, int row, int column, bool ink) {
    release();
    // The set is copied before the first pixel is drawn, so release() has something to compare
    // with.
    drag_ = Drag{glyph, ink, current_()};
    drag(row, column);
}

void SymbolEditor::drag(int row, int column) {
    if (!drag_ || row < 0 || row >= GLYPH_EDGE || column < 0 || column >= GLYPH_EDGE) return;
    Charset glyphs = current_();
    const Glyph before = glyphAt(glyphs, drag_->glyph);
    const Glyph after = withPixel(before, row, column, drag_->ink);
    // A pixel that already has the wanted ink applies nothing.
    if (after == before) return;
    putGlyph(glyphs, drag_->glyph, after);
    apply_(glyphs);
}

void SymbolEditor::release() {
    if (!drag_) return;
    const Charset before = std::exchange(drag_, std::nullopt)->before;
    keep(before, current_());
}

void SymbolEditor::pasteGlyph(int glyph) {
    if (clipboard_) changeGlyph(glyph, *clipboard_);
}

void SymbolEditor::restoreGlyph(int glyph) { changeGlyph(glyph, builtInGlyph(glyph)); }

void SymbolEditor::restoreAll() {
    Charset glyphs;
    INISIMBOL(glyphs);
    change(glyphs);
}

void SymbolEditor::undo() { takeBack(undo_, redo_, &Change::before); }

void SymbolEditor::redo() { takeBack(redo_, undo_, &Change::after); }

void SymbolEditor::takeBack(std::vector<Change>& from, std::vector<Change>& to, Charset Change::*shown) {
    // An open drag is recorded first, so undo takes back that drag. For redo, a drag that changed
    // pixels empties the redo stack, hence the empty check comes after.
    release();
    if (from.empty()) return;
    Change last = std::move(from.back());
    from.pop_back();
    apply_(last.*shown);
    to.push_back(std::move(last));
}

void SymbolEditor::clearHistory() {
    // Dropped without recording, since its starting set belongs to the old history. The clipboard
    // stays.
    drag_.reset();
    undo_.clear();
    redo_.clear();
}

void SymbolEditor::changeGlyph(int glyph, const Glyph& to) {
    Charset glyphs = current_();
    putGlyph(glyphs, glyph, to);
    change(glyphs);
}

void SymbolEditor::change(const Charset& after) {
    release();
    const Charset before = current_();
    if (after == before) return;
    apply_(after);
    keep(before, after);
}

void SymbolEditor::keep(const Charset& before, const Charset& after) {
    if (before == after) return;
    // At 1000 changes the oldest goes before the new one is added.
    if (undo_.size() == MAX_CHANGES) undo_.erase(undo_.begin());
    undo_.push_back({before, after});
    redo_.clear();
}

}  // namespace mosaikon
