// The symbol editor's rules on a document of its own.
#include <gtest/gtest.h>

#include "editor/symbol_editor.h"

namespace mosaikon {
namespace {

// Glyph numbers here are character codes less 32, so the letter A, code 65, is 65 - 32 = 33.
constexpr int A = 33, B = 34;

// Every set the document shows as a glyph changes, in order.
class SetsShown : public ChangeListener {
public:
    explicit SetsShown(const EditedDocument& edited) : edited_(edited) {}
    // Copies the whole set at each notice, whichever glyph it names, so the vector's size is also
    // the number of notices the document gave.
    void glyphChanged(int) override { sets.push_back(edited_.document().SIMBOL); }
    std::vector<Charset> sets;

private:
    const EditedDocument& edited_;
};

class SymbolEditorTest : public ::testing::Test {
protected:
    EditedDocument edited;
    // A live view of the document, not a snapshot: a test that compares before and after has to
    // copy it into a Charset of its own first. The members below bind to `edited`, so it has to
    // stay declared ahead of them.
    const Charset& glyphs = edited.document().SIMBOL;
    SetsShown shown{edited};
    std::vector<Charset>& applied = shown.sets;  // every set handed to the document, in order
    SymbolEditor editor{edited};

    void SetUp() override { edited.addListener(&shown); }
    GlyphBitmap glyph(int k) const { return glyphAt(glyphs, k); }
};

TEST_F(SymbolEditorTest, CommandChangesOnlyItsGlyphAndUndoesAlone) {
    const Charset before = glyphs;
    editor.run(GlyphCommand::Invert, A);
    EXPECT_EQ(glyph(A), invertGlyph(builtInGlyph(A)));
    // The expected set is the old one with a single glyph replaced, so comparing whole sets also
    // catches a change to a neighbouring glyph.
    Charset expected = before;
    putGlyph(expected, A, invertGlyph(builtInGlyph(A)));
    EXPECT_EQ(glyphs, expected);
    EXPECT_EQ(applied.size(), 1u);

    editor.undo();
    EXPECT_EQ(glyphs, before);
    EXPECT_FALSE(editor.canUndo());
    editor.redo();
    EXPECT_EQ(glyphs, expected);
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(SymbolEditorTest, OneDragIsOneChangeEachPixelShownAtOnce) {
    const Charset before = glyphs;
    editor.press(A, 0, 0, true);
    EXPECT_EQ(glyph(A)[0], 0x80);  // the document has it before the release
    editor.drag(0, 1);
    editor.drag(0, 1);   // the same pixel again: nothing new
    editor.drag(8, 3);   // off the grid
    editor.drag(-1, 0);
    editor.drag(1, 7);
    editor.release();
    // Three notices for six calls: the press at (0, 0) and the drags to (0, 1) and (1, 7). The
    // repeated pixel and the two off the grid give none.
    EXPECT_EQ(applied.size(), 3u);
    // Column 0 is the top bit of a row's byte, so columns 0 and 1 make 0x80 | 0x40 = 0xC0. In the
    // next row column 7 is the lowest bit: 0x3C | 0x01 = 0x3D.
    EXPECT_EQ(glyph(A)[0], 0xC0);
    EXPECT_EQ(glyph(A)[1], 0x3D);
    const Charset drawn = glyphs;

    editor.press(A, 0, 0, false);  // the right button clears
    editor.drag(0, 1);
    editor.release();
    EXPECT_EQ(glyph(A)[0], 0x00);

    // One undo takes back both pixels the second drag cleared, the next all three the first one
    // set.
    editor.undo();
    EXPECT_EQ(glyphs, drawn);
    editor.undo();
    EXPECT_EQ(glyphs, before);
    EXPECT_FALSE(editor.canUndo());
    editor.redo();
    EXPECT_EQ(glyphs, drawn);
}

TEST_F(SymbolEditorTest, ChangesThatChangeNothingAreNotKept) {
    editor.press(A, 0, 0, false);  // already paper
    editor.release();
    editor.run(GlyphCommand::Clear, 0);  // the space is blank
    editor.restoreGlyph(A);
    editor.restoreAll();
    // The document's own set is handed back to it, so no glyph differs.
    editor.replaceSet(glyphs);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_TRUE(applied.empty());
}

TEST_F(SymbolEditorTest, CopyAndPasteAGlyph) {
    editor.pasteGlyph(B);  // nothing copied yet
    EXPECT_FALSE(editor.canPaste());
    EXPECT_EQ(glyph(B), builtInGlyph(B));

    editor.copyGlyph(A);
    editor.run(GlyphCommand::Clear, A);  // the copy is of what the glyph was
    editor.pasteGlyph(B);
    EXPECT_EQ(glyph(B), builtInGlyph(A));
    // Takes back the paste alone; the Clear before it stands, so A is still blank.
    editor.undo();
    EXPECT_EQ(glyph(B), builtInGlyph(B));
    EXPECT_EQ(glyph(A), GlyphBitmap{});
}

TEST_F(SymbolEditorTest, RestoreOneGlyphOrAll) {
    for (const int k : {A, 100}) editor.run(GlyphCommand::Invert, k);
    editor.run(GlyphCommand::RotateClockwise, B);
    const Charset changed = glyphs;

    editor.restoreGlyph(100);  // block graphics come back too
    EXPECT_EQ(glyph(100), builtInGlyph(100));
    EXPECT_EQ(glyph(A), invertGlyph(builtInGlyph(A)));

    editor.restoreAll();
    Charset builtIn;
    INISIMBOL(builtIn);
    EXPECT_EQ(glyphs, builtIn);
    // The first undo reverses restoreAll as a single change, the second restoreGlyph(100), which
    // leaves the three commands run at the start.
    editor.undo();
    editor.undo();
    EXPECT_EQ(glyphs, changed);
}

TEST_F(SymbolEditorTest, ANewChangeDropsTheRedoAndALoadIsOneChange) {
    editor.run(GlyphCommand::Invert, A);
    editor.undo();
    ASSERT_TRUE(editor.canRedo());
    Charset font{};
    font.fill(0x55);
    editor.replaceSet(font);
    EXPECT_FALSE(editor.canRedo());
    EXPECT_EQ(glyphs, font);
    editor.undo();
    EXPECT_EQ(glyph(A), builtInGlyph(A));
    // The load is the only change in the history, as the Invert had been undone before it.
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(SymbolEditorTest, ClearedHistoryKeepsTheGlyphs) {
    editor.run(GlyphCommand::Invert, A);
    editor.run(GlyphCommand::Invert, B);
    editor.undo();
    editor.press(A, 3, 1, true);  // a drag cut short by a new document
    // Replaces the document with its own content, so the glyphs stay while the history goes. The
    // release that follows must not record the interrupted drag as a new change.
    DocumentEdit(edited, EditKind::Replace).replace(edited.document(), QString(), false);
    editor.release();
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    // The pixel pressed at row 3, column 1 is 0x80 >> 1 = 0x40, and it outlives the replacement.
    EXPECT_EQ(glyph(A)[3], invertGlyph(builtInGlyph(A))[3] | 0x40);
}

TEST_F(SymbolEditorTest, OnlyTheNewestChangesAreKept) {
    Charset firstChangeOnly = glyphs;
    putGlyph(firstChangeOnly, 0, invertGlyph(builtInGlyph(0)));
    // Runs one change more than the limit, so the oldest, glyph 0's Invert, drops out of the
    // history and can't be undone. The remainder keeps the glyph number within the set however
    // large the limit is.
    for (std::size_t i = 0; i <= SymbolEditor::MAX_CHANGES; ++i)
        editor.run(GlyphCommand::Invert, static_cast<int>(i % GLYPHS));
    std::size_t undone = 0;
    for (; editor.canUndo(); ++undone) editor.undo();
    EXPECT_EQ(undone, SymbolEditor::MAX_CHANGES);
    EXPECT_EQ(glyphs, firstChangeOnly);
}

}  // namespace
}  // namespace mosaikon
