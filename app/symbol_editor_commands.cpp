#include "symbol_editor_commands.h"

#include "editor/editor.h"

namespace mosaikon {

const std::vector<SymbolEditorCommand>& symbolEditorCommands() {
    using K = QKeySequence;
    static const std::vector<SymbolEditorCommand> commands = {
        {"Invert", "Invert the glyph", K(Qt::Key_I), [](Editor& e) { e.runGlyphCommand(GlyphCommand::Invert); }, false},
        {"Flip H", "Flip left-right", K(Qt::Key_H), [](Editor& e) { e.runGlyphCommand(GlyphCommand::FlipLeftRight); },
         false},
        {"Flip V", "Flip top-bottom", K(Qt::Key_V), [](Editor& e) { e.runGlyphCommand(GlyphCommand::FlipTopBottom); },
         false},
        {"Rotate", "Rotate a quarter turn clockwise", K(Qt::Key_R),
         [](Editor& e) { e.runGlyphCommand(GlyphCommand::RotateClockwise); }, false},
        {"\u2190", "Shift one pixel left, wrapping around", K(Qt::Key_Left),
         [](Editor& e) { e.runGlyphCommand(GlyphCommand::ShiftLeft); }, false},
        {"\u2192", "Shift one pixel right, wrapping around", K(Qt::Key_Right),
         [](Editor& e) { e.runGlyphCommand(GlyphCommand::ShiftRight); }, false},
        {"\u2191", "Shift one pixel up, wrapping around", K(Qt::Key_Up),
         [](Editor& e) { e.runGlyphCommand(GlyphCommand::ShiftUp); }, false},
        {"\u2193", "Shift one pixel down, wrapping around", K(Qt::Key_Down),
         [](Editor& e) { e.runGlyphCommand(GlyphCommand::ShiftDown); }, false},
        {"Clear", "Clear the glyph", K(Qt::Key_Delete), [](Editor& e) { e.runGlyphCommand(GlyphCommand::Clear); }, false},
        {"Copy", "Copy the glyph", K(K::Copy), [](Editor& e) { e.copyGlyph(); }, false},
        {"Paste", "Paste the copied glyph", K(K::Paste), [](Editor& e) { e.pasteGlyph(); }, false},
        {"Restore", "Restore this glyph from the ZX font", K(Qt::CTRL | Qt::Key_R), [](Editor& e) { e.restoreGlyph(); },
         false},
        {"Restore all", "Restore all glyphs from the ZX font", K(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         [](Editor& e) { e.restoreAllGlyphs(); }, true},
        {"Undo", "Undo the last glyph change", K(Qt::CTRL | Qt::Key_Z), [](Editor& e) { e.undoGlyphChange(); }, false},
        {"Redo", "Redo the glyph change undone", K(Qt::CTRL | Qt::Key_Y), [](Editor& e) { e.redoGlyphChange(); }, false},
        {"Previous", "Previous glyph", K(Qt::Key_PageUp), [](Editor& e) { e.stepGlyph(-1); }, false},
        {"Next", "Next glyph", K(Qt::Key_PageDown), [](Editor& e) { e.stepGlyph(1); }, false},
        {"Load font...", "Load a font: .ch8, .bin, a project file or a tape", K(Qt::CTRL | Qt::Key_O),
         [](Editor& e) { e.loadFont(); }, true},
        {"Save font...", "Save the font: .ch8 (codes 32-127) or .bin (all 112 glyphs)", K(Qt::CTRL | Qt::Key_S),
         [](Editor& e) { e.saveFont(); }, true},
    };
    return commands;
}

}  // namespace mosaikon
