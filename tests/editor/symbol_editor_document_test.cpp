// The symbol editor on a real editor: glyph changes are changes of the document,
// and its history stays apart from the cell history.
#include "editor_fixture.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"
#include "editor/symbol_editor.h"

namespace mosaikon {
namespace {

// The symbol editor's commands as its window sends them: on the pen's glyph.
struct GlyphCommands {
    Editor& e;
    void run(GlyphCommand command, int k) {
        e.chooseGlyph(k);
        e.runGlyphCommand(command);
    }
    void undo() { e.undoGlyphChange(); }
    bool canUndo() const { return e.symbolEditor().canUndo(); }
    bool canRedo() const { return e.symbolEditor().canRedo(); }
};

class SymbolEditorDocumentTest : public EditorTest {
protected:
    GlyphCommands glyphs{editor};
    GlyphBitmap glyph(int k) { return glyphAt(editor.document().SIMBOL, k); }
};

TEST_F(SymbolEditorDocumentTest, TheButtonIsEnabledAndAsksForTheWindow) {
    EXPECT_TRUE(editor.window().tool(Tool::EditorSymbolBTN).enabled);
    command(CommandId::SymbolEditor).showWindow(host);
    EXPECT_EQ(host.symbolEditorToggles, 1);
}

TEST_F(SymbolEditorDocumentTest, GlyphChangesAndCellChangesUndoApart) {
    change(5, 33);
    ASSERT_TRUE(editor.window().tool(Tool::Undo).enabled);
    glyphs.run(GlyphCommand::Invert, 33);
    EXPECT_TRUE(editor.hasUnsavedChanges());

    editor.UndoClick();  // the cell goes, the glyph stays
    EXPECT_EQ(editor.document().SIMBOL_NEW[5], 0);
    EXPECT_EQ(glyph(33), invertGlyph(builtInGlyph(33)));
    glyphs.undo();  // the glyph comes back, the cell's redo stays
    EXPECT_EQ(glyph(33), builtInGlyph(33));
    EXPECT_TRUE(editor.window().tool(Tool::Redo).enabled);
    editor.RedoClick();
    EXPECT_EQ(editor.document().SIMBOL_NEW[5], 33);
    EXPECT_TRUE(glyphs.canRedo());
}

TEST_F(SymbolEditorDocumentTest, SaveWritesTheGlyphsAndNewOrOpenClearTheHistory) {
    glyphs.run(GlyphCommand::RotateClockwise, 40);
    const GlyphBitmap rotated = glyph(40);
    host.saveChoices.push_back(DialogAnswer{path("glyphs.zxt"), 1});
    ASSERT_TRUE(editor.SaveAsBTNClick());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_TRUE(glyphs.canUndo());  // Save keeps the glyph history

    editor.NewBTNClick();
    EXPECT_FALSE(glyphs.canUndo());
    EXPECT_EQ(glyph(40), builtInGlyph(40));  // a new document starts from the ZX glyphs

    glyphs.run(GlyphCommand::Invert, 40);
    host.answers.push_back(Answer::DontSave);
    ASSERT_TRUE(editor.openFile(path("glyphs.zxt")));
    EXPECT_FALSE(glyphs.canUndo());
    EXPECT_EQ(glyph(40), rotated);
}

TEST_F(SymbolEditorDocumentTest, ImportRecognisesScreensDrawnWithChangedGlyphs) {
    glyphs.run(GlyphCommand::RotateClockwise, 33);  // A on its side is no other glyph
    Document drawn = editor.document();
    drawn.SIMBOL_NEW.fill(33);
    ASSERT_TRUE(writeBytes(path("drawn.scr"), screenDumpBytes(drawn)));
    const ImportResult withBuiltIn =
        importBytes(screenDumpBytes(drawn), ImportKind::Screen, QString(), Document().SIMBOL, {});
    ASSERT_TRUE(withBuiltIn.screen);
    EXPECT_LT(withBuiltIn.screen->exact, SIZE_MONITOR);

    ASSERT_TRUE(editor.importFile(path("drawn.scr"), {}));
    EXPECT_EQ(host.importReports, std::vector<QString>{"768 cells: 768 exact, 0 approximated"});
    EXPECT_EQ(editor.document().SIMBOL_NEW, drawn.SIMBOL_NEW);
}

}  // namespace
}  // namespace mosaikon
