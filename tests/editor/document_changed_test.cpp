// Every path that changes the document or its glyphs closes exactly one edit: one
// announcement that says what changed, by then already in the document, and one
// write of the recovery copy.
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "editing_fixture.h"
#include "file_helpers.h"
#include "formats/project_file.h"
#include "recovery/recovery_recorder.h"
#include "formats/screen_dump.h"

namespace mosaikon {
namespace {

// Stores the document and the change report side by side: entry n of both vectors belongs to the
// same announcement, and both are copies that later edits cannot alter.
class Observer : public ChangeListener {
public:
    explicit Observer(const Editor& e) : e_(e) {}
    void documentChanged(const DocumentChange& what) override {
        seen.push_back(e_.document());
        changes.push_back(what);
    }
    std::vector<Document> seen;
    std::vector<DocumentChange> changes;

private:
    const Editor& e_;
};

class DocumentChangedTest : public EditingTest {
public:
    QTemporaryDir dir;
    Observer observer{e};
    // Members are built in the order they stand here: the keeper needs dir for its path, and the
    // recorder needs the keeper and the editor of the base class.
    RecoveryKeeper keeper{dir.filePath("recovery")};
    int recoveryWrites = 0;
    // The first callback turns whatever text it is handed into a test failure; the second counts,
    // so a test can tell how many copies an edit caused.
    RecoveryRecorder recorder{e.project(), keeper, [](const QString& text) { ADD_FAILURE() << text.toStdString(); },
                              [this] { ++recoveryWrites; }};
    void SetUp() override { e.addListener(&observer); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Reads the recovery file back from the disk. The parser returns std::nullopt when it has
    // nothing to report, and at(0) throws instead of reading past the end if the copy holds no
    // screen.
    Document onDiskDocument() const {
        RecoveryCopy copy;
        EXPECT_EQ(parseRecoveryFile(fileBytes(keeper.path()), copy), std::nullopt);
        return copy.screens.at(0).document;
    }
};

void typed(Editor& e, std::uint16_t key) { e.FormKeyDown(key, 0, false); }

// A change of these cells, glyphs and flags.
DocumentChange changeOf(std::initializer_list<std::pair<int, int>> cells, std::initializer_list<int> glyphs = {},
                        bool saved = false) {
    DocumentChange change;
    for (auto [column, row] : cells) change.cells.set(static_cast<std::size_t>(cellIndex(column, row)));
    for (int k : glyphs) change.glyphs.set(static_cast<std::size_t>(k));
    change.saved = saved;
    return change;
}

// Takes grid corners as selectBlock does, the second one exclusive, so block(5, 5, 7, 7) marks
// four cells.
DocumentChange block(int c0, int r0, int c1, int r1) {
    DocumentChange change;
    for (int c = c0; c < c1; ++c)
        for (int r = r0; r < r1; ++r) change.cells.set(static_cast<std::size_t>(cellIndex(c, r)));
    return change;
}

DocumentChange allCells() {
    DocumentChange change;
    change.cells.set();
    return change;
}

DocumentChange flags(bool border, bool replaced, bool saved) {
    DocumentChange change;
    change.border = border;
    change.replaced = replaced;
    change.saved = saved;
    return change;
}

// The glyphs that differ between two sets.
DocumentChange glyphsBetween(const Charset& a, const Charset& b) {
    // Marks only glyphs whose bits differ, so one that a load or a restore leaves the same is not
    // expected in the report.
    DocumentChange change;
    for (int k = 0; k < GLYPHS; ++k)
        if (glyphAt(a, k) != glyphAt(b, k)) change.glyphs.set(static_cast<std::size_t>(k));
    return change;
}

// Glyphs count from the space, code 32, so "F", code 70, is 70 - 32 = 38.
constexpr int F = 38;  // "F": no flip or turn leaves it as it was

TEST_F(DocumentChangedTest, EveryPathClosesOneEditThatSaysWhatChangedAndWritesTheCopyOnce) {
    Document other;
    other.SIMBOL_NEW[5] = 40;
    other.BORDER = RED_COLOR_NORMAL;
    ASSERT_TRUE(writeBytes(path("other.zxt"), projectBytes(other)));
    other.SIMBOL_NEW[7] = 41;
    ASSERT_TRUE(writeBytes(path("other.scr"), screenDumpBytes(other)));
    ASSERT_TRUE(writeBytes(path("font.ch8"), QByteArray(768, 0x24)));
    // The dialog's answer has to be queued before the call that asks for it. Saving first means
    // the opening stroke takes the document from saved to unsaved, so its report is expected to
    // have saved set; the typing after it finds the document already unsaved and is not.
    host.saveChoices.push_back(DialogAnswer{path("start.zxt"), 1});
    ASSERT_TRUE(e.SaveAsBTNClick());

    // Declared outside the table because its lambdas hold a reference to it: run fills it before
    // the change and expected reads it afterwards.
    Charset fontBefore;
    // expected is a function, not a value, because the reports for restoring the glyphs and
    // loading a font can only be worked out after run, from the sets before and after.
    struct Path {
        const char* name;
        std::function<void(DocumentChangedTest&)> run;
        std::function<DocumentChange()> expected;
    };
    // The steps form a chain on one editor. Typing lands at (3, 1), where the stroke ended, the
    // paste places the 2 x 2 block from the cut, and undo and redo act on the fill, hence
    // allCells. Reports mark the cells written, not just those that end up different: the cut is
    // expected to mark (0, 0), which was blank already.
    const std::vector<Path> paths = {
        {"a stroke through three cells", [](DocumentChangedTest& t) { t.stroke({{1, 1}, {2, 1}, {3, 1}}); },
         [] { return changeOf({{1, 1}, {2, 1}, {3, 1}}, {}, true); }},
        {"typing", [](DocumentChangedTest& t) { typed(t.e, KEY_A); }, [] { return changeOf({{3, 1}}); }},
        {"cut", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 2, 2); t.e.CutBTNClick(); },
         [] { return block(0, 0, 2, 2); }},
        {"paste placed", [](DocumentChangedTest& t) { t.e.PasteBTNClick(); t.press(5, 5); t.release(); },
         [] { return block(5, 5, 7, 7); }},
        {"delete", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 4, 4); t.e.DeletBTNClick(); },
         [] { return block(0, 0, 4, 4); }},
        {"erase", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 4, 4); t.e.EraseBTNClick(); },
         [] { return block(0, 0, 4, 4); }},
        {"fill", [](DocumentChangedTest& t) { t.e.FillScreenBTNClick(); }, allCells},
        {"undo", [](DocumentChangedTest& t) { t.e.UndoClick(); }, allCells},
        {"redo", [](DocumentChangedTest& t) { t.e.RedoClick(); }, allCells},
        {"border", [](DocumentChangedTest& t) { t.e.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 28, 2 * 27 + 13); },
         [] { return flags(true, false, false); }},
        {"invert", [](DocumentChangedTest& t) { t.e.chooseGlyph(F); t.e.runGlyphCommand(GlyphCommand::Invert); },
         [] { return changeOf({}, {F}); }},
        {"flip left-right", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::FlipLeftRight); },
         [] { return changeOf({}, {F}); }},
        {"flip top-bottom", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::FlipTopBottom); },
         [] { return changeOf({}, {F}); }},
        {"rotate", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::RotateClockwise); },
         [] { return changeOf({}, {F}); }},
        {"shift left", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::ShiftLeft); },
         [] { return changeOf({}, {F}); }},
        {"shift right", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::ShiftRight); },
         [] { return changeOf({}, {F}); }},
        {"shift up", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::ShiftUp); },
         [] { return changeOf({}, {F}); }},
        {"shift down", [](DocumentChangedTest& t) { t.e.runGlyphCommand(GlyphCommand::ShiftDown); },
         [] { return changeOf({}, {F}); }},
        {"glyph drag over four pixels",
         [](DocumentChangedTest& t) {
             // One press and three drag steps touch four pixels, yet the edit closes only at the
             // release, so a single announcement is expected.
             t.e.glyphPressed(2, 2, true);
             for (int c : {3, 4, 5}) t.e.glyphDragged(2, c);
             t.e.glyphReleased();
         },
         [] { return changeOf({}, {F}); }},
        {"paste a glyph",
         [](DocumentChangedTest& t) {
             // Glyph F is copied and pasted on the next one, which then stays chosen: the restore,
             // undo and redo steps after this expect F + 1, until the clear step goes back to F.
             t.e.copyGlyph();
             t.e.stepGlyph(1);
             t.e.pasteGlyph();
         },
         [] { return changeOf({}, {F + 1}); }},
        {"restore a glyph", [](DocumentChangedTest& t) { t.e.restoreGlyph(); }, [] { return changeOf({}, {F + 1}); }},
        {"undo a glyph change", [](DocumentChangedTest& t) { t.e.undoGlyphChange(); },
         [] { return changeOf({}, {F + 1}); }},
        {"redo a glyph change", [](DocumentChangedTest& t) { t.e.redoGlyphChange(); },
         [] { return changeOf({}, {F + 1}); }},
        {"clear", [](DocumentChangedTest& t) { t.e.stepGlyph(-1); t.e.runGlyphCommand(GlyphCommand::Clear); },
         [] { return changeOf({}, {F}); }},
        {"restore all",
         [&fontBefore](DocumentChangedTest& t) {
             fontBefore = t.e.document().SIMBOL;
             // The command asks for confirmation, so the yes has to be queued before it runs.
             t.host.confirmations.push_back(true);
             t.e.restoreAllGlyphs();
         },
         [&fontBefore, this] { return glyphsBetween(fontBefore, e.document().SIMBOL); }},
        {"font load",
         [&fontBefore](DocumentChangedTest& t) {
             fontBefore = t.e.document().SIMBOL;
             t.host.openChoices.push_back(t.path("font.ch8"));
             t.e.loadFont();
         },
         [&fontBefore, this] { return glyphsBetween(fontBefore, e.document().SIMBOL); }},
        {"save", [](DocumentChangedTest& t) { t.e.SaveBTNClick(); }, [] { return flags(false, false, true); }},
        {"new", [](DocumentChangedTest& t) { t.e.NewBTNClick(); }, [] { return flags(false, true, true); }},
        {"open", [](DocumentChangedTest& t) { t.e.openFile(t.path("other.zxt")); },
         [] { return flags(false, true, true); }},
        {"import",
         [](DocumentChangedTest& t) { t.e.importFile(t.path("other.scr"), ImportOptions{}); },
         [] {
             // Unlike open, an import is expected to report cells and not a replaced document. The
             // saved flag belongs to it because the open just before left the document saved.
             DocumentChange change = allCells();
             change.saved = true;
             return change;
         }},
        {"recovered", [](DocumentChangedTest& t) { t.e.restoreDocument(Document(), t.path("lost.zxt")); },
         [] { return flags(false, true, true); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        observer.seen.clear();
        observer.changes.clear();
        const int writes = recoveryWrites;
        p.run(*this);
        // Stops here if the count is not 1: back() needs an entry, and the following steps need
        // this one to have worked.
        ASSERT_EQ(observer.seen.size(), 1u);
        EXPECT_EQ(observer.seen.back(), e.document());
        const DocumentChange expected = p.expected();
        // Cells and glyphs are compared on their own first, so a failure names the part that
        // differs; the comparison of the whole then takes in the flags.
        EXPECT_EQ(observer.changes.back().cells, expected.cells);
        EXPECT_EQ(observer.changes.back().glyphs, expected.glyphs);
        EXPECT_EQ(observer.changes.back(), expected);
        EXPECT_EQ(recoveryWrites - writes, 1);
    }
}

TEST_F(DocumentChangedTest, AStrokeOverTwentyCellsWritesTheCopyOnceAtTheRelease) {
    press(2, 3);
    // One press and 19 moves, to columns 3 to 21, make the 20 cells counted below.
    for (int column = 3; column < 22; ++column) moveTo(column, 3);
    EXPECT_EQ(recoveryWrites, 0);   // the stroke is still open
    EXPECT_TRUE(observer.seen.empty());
    EXPECT_TRUE(holds(21, 3, e.pen().NSIMBOL, e.pen().ATRIBUT));  // each cell reached the document
    EXPECT_TRUE(monitorShows(e, cellIndex(21, 3), e.pen().NSIMBOL, e.pen().ATRIBUT));  // and the monitor
    release();
    EXPECT_EQ(recoveryWrites, 1);
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].cells.count(), 20u);
    // Reading the file back shows that the one write held the finished stroke, not a state from
    // midway.
    EXPECT_EQ(onDiskDocument(), e.document());

    e.UndoClick();  // the twenty cells are one action, as before
    // The document was new before the stroke, so this one undo must bring back a default Document.
    EXPECT_EQ(e.document(), Document());
}

TEST_F(DocumentChangedTest, CommandsThatChangeNothingStayQuiet) {
    e.UndoClick();  // nothing to undo
    e.PasteBTNClick();  // nothing copied
    e.SelectBTNClick();
    // Select mode is on but no block was dragged, so there is nothing to copy.
    e.CopyBTNClick();
    e.GridBTNClick();
    e.OpenGLCMouseWheel(120);
    e.MenuOne1Click();
    e.undoGlyphChange();
    e.runGlyphCommand(GlyphCommand::FlipLeftRight);  // the pen's full block is its own mirror image
    EXPECT_TRUE(observer.seen.empty());
    EXPECT_EQ(recoveryWrites, 0);
}

}  // namespace
}  // namespace mosaikon
