// The symbol editor's window: its events change the pen's glyph through the
// core's SymbolEditor, and the monitor's cell cursor follows the glyph it shows.
#include "editor/editor.h"

namespace mosaikon {

namespace {

const QString PROMPT_RESTORE_ALL = QStringLiteral("Restore all 112 glyphs from the ZX font?");

}  // namespace

void Editor::glyphPressed(int row, int column, bool ink) {
    symbols_.press(pen_.NSIMBOL, row, column, ink);
    afterGlyphChange();
}

void Editor::glyphDragged(int row, int column) {
    symbols_.drag(row, column);
    afterGlyphChange();
}

void Editor::glyphReleased() { symbols_.release(); }

void Editor::runGlyphCommand(GlyphCommand command) {
    symbols_.run(command, pen_.NSIMBOL);
    afterGlyphChange();
}

void Editor::copyGlyph() { symbols_.copyGlyph(pen_.NSIMBOL); }

void Editor::pasteGlyph() {
    symbols_.pasteGlyph(pen_.NSIMBOL);
    afterGlyphChange();
}

void Editor::restoreGlyph() {
    symbols_.restoreGlyph(pen_.NSIMBOL);
    afterGlyphChange();
}

void Editor::restoreAllGlyphs() {
    symbols_.release();
    if (!host_.confirm(PROMPT_RESTORE_ALL, QStringLiteral("Restore all"))) return;
    symbols_.restoreAll();
    afterGlyphChange();
}

void Editor::undoGlyphChange() {
    symbols_.undo();
    afterGlyphChange();
}

void Editor::redoGlyphChange() {
    symbols_.redo();
    afterGlyphChange();
}

void Editor::stepGlyph(int by) {
    symbols_.release();
    chooseGlyph((pen_.NSIMBOL + by + GLYPHS) % GLYPHS);
}

void Editor::setCharset(const Charset& glyphs) {
    symbols_.replaceSet(glyphs);
    afterGlyphChange();
}

void Editor::loadFont() {
    fonts_.loadFont();
    afterGlyphChange();
}

void Editor::afterGlyphChange() {
    // The cell cursor shows the pen's glyph, which may be the one changed.
    drawCursorCell(cellCursor_.NX, cellCursor_.NY);
    invalidate();
}

}  // namespace mosaikon
