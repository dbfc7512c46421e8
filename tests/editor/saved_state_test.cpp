// The saved state is a mark in each history: unsaved exactly while a history stands
// away from the point of the last Save or Open. Save keeps both histories.
#include "editor_fixture.h"

namespace mosaikon {
namespace {

class SavedStateTest : public EditorTest {
protected:
    void SetUp() override {
        host.saveChoices.push_back(DialogAnswer{path("saved.zxt"), 1});
        ASSERT_TRUE(editor.SaveAsBTNClick());
        ASSERT_FALSE(editor.hasUnsavedChanges());
    }
    void glyphChange(int k) {
        editor.chooseGlyph(k);
        editor.runGlyphCommand(GlyphCommand::Invert);
    }
};

TEST_F(SavedStateTest, SaveKeepsBothHistoriesAndUndoAfterItMakesTheDocumentUnsaved) {
    change(5, 40);
    glyphChange(33);
    ASSERT_TRUE(editor.SaveBTNClick());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(editor.history().UNDOCNT(), 1);
    EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);
    EXPECT_TRUE(editor.symbolEditorWindow().undo);

    editor.UndoClick();
    EXPECT_EQ(editor.document().SIMBOL_NEW[5], 0);
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.RedoClick();  // back where the file is
    EXPECT_FALSE(editor.hasUnsavedChanges());

    editor.undoGlyphChange();
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.redoGlyphChange();
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

TEST_F(SavedStateTest, UndoingEveryChangeSinceTheSaveLeavesNothingUnsavedAndNewAsksNothing) {
    glyphChange(33);
    glyphChange(34);
    change(7, 50);
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.undoGlyphChange();
    editor.undoGlyphChange();
    EXPECT_TRUE(editor.hasUnsavedChanges());  // the cell is still changed
    editor.UndoClick();
    EXPECT_FALSE(editor.hasUnsavedChanges());

    editor.NewBTNClick();  // no answer queued: a question would cancel
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_TRUE(editor.currentFileName().isEmpty());
}

TEST_F(SavedStateTest, TheMarkIsLostWithTheWayBackToIt) {
    change(5, 40);
    ASSERT_TRUE(editor.SaveBTNClick());
    editor.UndoClick();
    change(6, 41);  // the redo that led to the saved point is gone
    editor.UndoClick();
    EXPECT_TRUE(editor.hasUnsavedChanges());  // the undo stack stands where the file was, with other records

    glyphChange(33);
    ASSERT_TRUE(editor.SaveBTNClick());
    editor.undoGlyphChange();
    glyphChange(34);
    editor.undoGlyphChange();
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

TEST_F(SavedStateTest, TheBorderKeepsTheDocumentUnsavedUntilTheNextSave) {
    editor.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 28, 2 * 27 + 13);
    EXPECT_TRUE(editor.hasUnsavedChanges());
    ASSERT_TRUE(editor.SaveBTNClick());
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

}  // namespace
}  // namespace mosaikon
