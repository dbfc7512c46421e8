// Every path that changes the document tells its observers once per closed edit,
// and by then the document already holds the new content.
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "editing_fixture.h"
#include "file_helpers.h"
#include "project_file.h"
#include "screen_dump.h"

namespace mosaikon {
namespace {

// Keeps a copy of the whole document taken inside the callback, so the size of seen gives the
// number of announcements and each entry shows what an observer could read at that moment.
class Observer : public ChangeListener {
public:
    explicit Observer(const Editor& e) : e_(e) {}
    void documentChanged() override { seen.push_back(e_.document()); }
    std::vector<Document> seen;

private:
    const Editor& e_;
};

class DocumentChangedTest : public EditingTest {
public:
    QTemporaryDir dir;
    Observer observer{e};
    void SetUp() override { e.addListener(&observer); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

void typed(Editor& e, std::uint16_t key) { e.FormKeyDown(key, 0, false); }

TEST_F(DocumentChangedTest, OneAnnouncementPerClosedEditOnEveryPath) {
    Document other;
    other.SIMBOL_NEW[5] = 40;
    other.BORDER = RED_COLOR_NORMAL;
    ASSERT_TRUE(writeBytes(path("other.zxt"), projectFileBytes(other)));
    // The dump differs from the project file in cell 7, so the import that follows the open brings
    // in other content.
    other.SIMBOL_NEW[7] = 41;
    ASSERT_TRUE(writeBytes(path("other.scr"), screenDumpBytes(other)));

    struct Path {
        const char* name;
        std::function<void(DocumentChangedTest&)> run;
        int edits;  // closed edits that change the document
    };
    // The steps share one editor and run in this order, and several live on what an earlier one
    // left: the paste places the block that cut copied, undo takes back the fill, and redo needs
    // that undo. The stroke counts three edits, one for each cell it enters.
    const std::vector<Path> paths = {
        {"a stroke through three cells", [](DocumentChangedTest& t) { t.stroke({{1, 1}, {2, 1}, {3, 1}}); }, 3},
        {"typing", [](DocumentChangedTest& t) { typed(t.e, KEY_A); }, 1},
        {"cut", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 2, 2); t.e.CutBTNClick(); }, 1},
        {"paste placed", [](DocumentChangedTest& t) { t.e.PasteBTNClick(); t.press(5, 5); t.release(); }, 1},
        {"delete", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 4, 4); t.e.DeletBTNClick(); }, 1},
        {"erase", [](DocumentChangedTest& t) { t.selectBlock(0, 0, 4, 4); t.e.EraseBTNClick(); }, 1},
        {"fill", [](DocumentChangedTest& t) { t.e.FillScreenBTNClick(); }, 1},
        {"undo", [](DocumentChangedTest& t) { t.e.UndoClick(); }, 1},
        {"redo", [](DocumentChangedTest& t) { t.e.RedoClick(); }, 1},
        {"border", [](DocumentChangedTest& t) { t.e.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 28, 2 * 27 + 13); }, 1},
        {"new", [](DocumentChangedTest& t) { t.host.answers.push_back(Answer::No); t.e.NewBTNClick(); }, 1},
        {"open", [](DocumentChangedTest& t) { t.e.openFile(t.path("other.zxt")); }, 1},
        {"import", [](DocumentChangedTest& t) { t.e.importFile(t.path("other.scr"), ImportOptions{}); }, 1},
        {"glyphs", [](DocumentChangedTest& t) {
             // Eight bytes make a glyph, so byte 8 is the top row of glyph 1; the XOR flips its
             // eight pixels and is therefore sure to change the set.
             Charset glyphs = t.e.document().SIMBOL;
             glyphs[8] ^= 0xFF;
             t.e.setCharset(glyphs);
         }, 1},
        {"save", [](DocumentChangedTest& t) { t.e.SaveBTNClick(); }, 1},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        observer.seen.clear();
        p.run(*this);
        // Stops the test on a mismatch: back() below needs at least one entry, and later steps
        // build on this one.
        ASSERT_EQ(static_cast<int>(observer.seen.size()), p.edits);
        // A copy taken before the write would lack the step's change and differ here.
        EXPECT_EQ(observer.seen.back(), e.document());
    }
}

TEST_F(DocumentChangedTest, CommandsThatChangeNothingStayQuiet) {
    e.UndoClick();  // nothing to undo
    e.PasteBTNClick();  // nothing copied
    e.SelectBTNClick();
    e.CopyBTNClick();
    e.GridBTNClick();
    e.OpenGLCMouseWheel(120);
    EXPECT_TRUE(observer.seen.empty());
}

}  // namespace
}  // namespace mosaikon
