/*
 * Checks that RecoveryRecorder keeps the copy on disk equal to the editor's project. The tests act
 * on an Editor through its event handlers; the recorder notices the changes in the project and has
 * the RecoveryKeeper write them, reporting failures and finished writes through two callbacks. The
 * fixture's recorder has written by the time the editing call returns, so the file is read at
 * once. The recorder that writes in the background must first be settled or destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <mutex>

#include "editor/editor.h"
#include "file_helpers.h"
#include "recording_host.h"
#include "recovery/recovery_recorder.h"

namespace mosaikon {
namespace {

// Control pixels near the centre of a cell at the start zoom, and of a palette swatch.
int px(int column) { return 112 + (28 * column + 14) * 3 / 4; }
// A cell of 28 by 30 units is shown at three quarters. Row 4 gives 90 + 135 * 3 / 4 = 191. Adding
// half a cell before scaling keeps the rounded result well inside the cell.
int py(int row) { return 90 + (30 * row + 15) * 3 / 4; }
int swatchX(int column) { return column * 56 + 28; }
int swatchY(int row) { return row * 27 + 13; }

// The order of the members matters: the recorder uses the editor, the keeper and both results, so
// it is declared last and destroyed first.
class RecoveryRecorderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingHost host;
    Editor editor{host};
    RecoveryKeeper keeper{dir.filePath("recovery")};
    std::vector<QString> told;
    int written = 0;
    RecoveryRecorder recorder{editor.project(), keeper, [this](const QString& text) { told.push_back(text); },
                              [this] { ++written; }};

    // The current screen is not passed and keeps its default, which fits these tests as they work
    // on a single screen.
    RecoveryCopy shown() const { return {editor.project().screens(), editor.currentFileName(), editor.hasUnsavedChanges()}; }

    RecoveryCopy onDisk() const {
        RecoveryCopy copy;
        const std::optional<QString> reason = parseRecoveryFile(fileBytes(keeper.path()), copy);
        EXPECT_EQ(reason, std::nullopt) << reason.value_or("").toStdString();
        return copy;
    }

    // Touches this row and the next, so strokes two rows apart, such as 6 and 8, do not cover each
    // other. The release carries the position 0, 0 and must end the stroke all the same.
    void stroke(int row) {
        editor.OpenGLCMouseDown(MouseButton::Left, px(3), py(row));
        editor.OpenGLCMouseMove(px(4), py(row));
        editor.OpenGLCMouseMove(px(5), py(row + 1));
        editor.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    }
};

TEST_F(RecoveryRecorderTest, CopyEqualsTheDocumentAfterEveryKindOfChange) {
    const QString saved = dir.filePath("saved.zxt");
    Document restored;
    restored.SIMBOL_NEW[40] = 99;
    restored.BORDER = CYAN_COLOR_BRIGHT;
    // The order counts: undo takes back the fill, the stroke after saving gives "new" something to
    // ask about, and "open" reads the file that "save as" wrote. Answers are queued before the
    // command that asks for them.
    const struct {
        const char* what;
        std::function<void()> change;
    } CHANGES[] = {
        {"stroke", [&] { stroke(4); }},
        {"typed key", [&] {
             editor.OpenGLCMouseMove(px(10), py(10));
             std::uint16_t key = 'A';
             editor.FormKeyDown(key, 0, false);
         }},
        {"border", [&] { editor.ZXPalitMouseDown(MouseButton::Left, swatchX(2), swatchY(3)); }},
        {"glyphs", [&] {
             Charset glyphs = editor.document().SIMBOL;
             glyphs[8 * 33 + 3] ^= 0xFF;
             editor.setCharset(glyphs);
         }},
        {"fill screen", [&] { editor.FillScreenBTNClick(); }},
        {"undo", [&] { editor.UndoClick(); }},
        {"save as", [&] {
             host.saveChoices.push_back(DialogAnswer{saved, 1});
             editor.SaveAsBTNClick();
         }},
        {"stroke after saving", [&] { stroke(12); }},
        {"new", [&] {
             host.answers.push_back(Answer::DontSave);
             editor.NewBTNClick();
         }},
        {"open", [&] {
             host.openChoices.push_back(saved);
             editor.OpenBTNClick();
         }},
        {"recovered", [&] { editor.restoreDocument(restored, dir.filePath("lost.zxt")); }},
    };
    RecoveryCopy before = shown();
    for (const auto& c : CHANGES) {
        SCOPED_TRACE(c.what);
        const int writtenBefore = written;
        c.change();
        // Without this check, a change that did nothing would pass the next comparison against the
        // copy from the step before.
        EXPECT_NE(shown(), before) << "the change changed nothing the copy holds";
        EXPECT_EQ(onDisk(), shown());
        EXPECT_GT(written, writtenBefore);
        before = shown();
    }
    EXPECT_TRUE(told.empty());
    // Compares with values written out here, not with shown(), so an error common to the editor
    // and the copy would still be seen.
    EXPECT_EQ(onDisk(), (RecoveryCopy{{Screen{.document = restored}}, dir.filePath("lost.zxt"), true}));
}

TEST_F(RecoveryRecorderTest, EditingGoesOnWhenTheCopyCannotBeWritten) {
    stroke(2);
    const RecoveryCopy last = onDisk();
    // A folder where the copy is written before its rename: every write fails there.
    const QString writing = keeper.path() + ".new";
    ASSERT_TRUE(QDir().mkpath(writing + "/in-the-way"));
    stroke(6);
    stroke(8);
    // The stroke reached the document although its copy failed.
    EXPECT_EQ(editor.document().SIMBOL_NEW[cellIndex(3, 8)], editor.pen().NSIMBOL);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].startsWith("Unsaved work is not protected")) << told[0].toStdString();
    EXPECT_EQ(onDisk(), last);

    ASSERT_TRUE(QDir(writing).removeRecursively());
    stroke(10);
    EXPECT_EQ(onDisk(), shown());
    EXPECT_EQ(told.size(), 1u);
}

// The window's recorder writes on a thread of its own: after settle() the copy on
// disk is the last change's, a failure is told once from that thread, and a change
// still waiting when the recorder goes is written first.
TEST(RecoveryInTheBackgroundTest, SettledCopyIsTheLastChangeAndNothingWaitingIsLost) {
    QTemporaryDir dir;
    RecordingHost host;
    Editor editor{host};
    RecoveryKeeper keeper{dir.filePath("recovery")};
    // The text callback runs on the recorder's thread while the test owns the vector, hence the
    // lock; the counter is atomic for the same reason.
    std::mutex heard;
    std::vector<QString> told;
    std::atomic<int> written = 0;
    const auto shown = [&] {
        return RecoveryCopy{editor.project().screens(), editor.currentFileName(), editor.hasUnsavedChanges()};
    };
    const auto onDisk = [&] {
        RecoveryCopy copy;
        EXPECT_EQ(parseRecoveryFile(fileBytes(keeper.path()), copy), std::nullopt);
        return copy;
    };
    const auto click = [&](int column, int row) {
        editor.OpenGLCMouseMove(px(column), py(row));
        editor.OpenGLCMouseDown(MouseButton::Left, px(column), py(row));
        editor.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    };
    {
        // The inner block destroys the recorder before the last comparison, while the editor and
        // the keeper it uses are still there.
        RecoveryRecorder recorder{editor.project(), keeper,
                                  [&](const QString& text) {
                                      const std::lock_guard lock(heard);
                                      told.push_back(text);
                                  },
                                  [&] { ++written; }, RecoveryWrites::InTheBackground};
        editor.chooseGlyph(33);
        // The 24 clicks go down a diagonal, each in a cell of its own, so each one changes the
        // document.
        for (int row = 0; row < 24; ++row) click(row % 32, row);
        recorder.settle();
        EXPECT_EQ(onDisk(), shown());
        // One write is enough to pass: how many the clicks cause may depend on timing.
        EXPECT_GE(written, 1);

        const QString writing = keeper.path() + ".new";
        ASSERT_TRUE(QDir().mkpath(writing + "/in-the-way"));
        click(30, 1);
        click(30, 2);
        recorder.settle();
        EXPECT_EQ(told.size(), 1u);
        EXPECT_NE(onDisk(), shown());
        ASSERT_TRUE(QDir(writing).removeRecursively());
        // The obstacle is gone, so this copy can be written. No settle() follows, which leaves the
        // finishing to the recorder's destructor.
        click(30, 3);  // waiting, or being written, as the recorder goes
    }
    EXPECT_EQ(onDisk(), shown());
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace mosaikon
