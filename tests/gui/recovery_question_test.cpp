// The start-up questions about dead editors' copies, answered with real keys and clicks.
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <ctime>
#include <utime.h>

#include "file_helpers.h"
#include "gui_fixture.h"
#include "recovery_session.h"

namespace mosaikon {
namespace {

// Leaves recovery copies in a temporary folder, lets a RecoverySession ask about them, and
// compares the question texts, the editor's state and the files left behind. The questions come up
// while askAboutOrphanCopies is running, so a test queues its replies with answerInTurn before
// that call. A timer then finds each box from inside the event loop, notes its text in questions
// and answers it. The checks on questions run once the call has returned.
enum class Reply { ReturnKey, EscapeKey, ClickDiscard };

class RecoveryQuestionTest : public GuiTest {
protected:
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    QString folder = dir.filePath("recovery");
    QStringList questions;

    // A copy left as a killed editor leaves it, changed `minutesAgo` before now.
    QString leaveCopy(const QString& name, int glyph, int minutesAgo) {
        RecoveryCopy copy{{Screen{.document = Document()}}, name, true};
        copy.screens[0].document.SIMBOL_NEW[cellIndex(2, 3)] = static_cast<std::uint8_t>(glyph);
        RecoveryKeeper keeper(folder);
        EXPECT_EQ(keeper.write(copy), std::nullopt);
        // Set after the write, which would otherwise leave the present time on the file. 20
        // minutes ago is now less 1200 seconds.
        const time_t when = time(nullptr) - 60 * minutesAgo;
        const utimbuf times{when, when};
        EXPECT_EQ(utime(QFile::encodeName(keeper.path()).constData(), &times), 0);
        return keeper.path();
    }

    // Answers each question as it shows, in order, and notes its text.
    void answerInTurn(std::vector<Reply> replies) {
        auto* poll = new QTimer(window.get());
        // A QPointer clears itself when its box is destroyed, so a later box at the same address
        // still counts as new.
        auto handled = std::make_shared<QPointer<QWidget>>();
        QObject::connect(poll, &QTimer::timeout, [this, poll, handled, replies, next = std::size_t{0}]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick without a new visible box uses up no reply; a box still closing is thus not
            // answered twice.
            if (!box || box == *handled || !box->isVisible()) return;
            *handled = box;
            questions << box->text();
            // With an empty list the first box gets Escape.
            const Reply reply = next < replies.size() ? replies[next++] : Reply::EscapeKey;
            if (reply == Reply::ClickDiscard) {
                // The text is compared with its mnemonic ampersand.
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == "&Discard") QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Return presses the box's default button and Escape its escape button, so these
                // replies also test which buttons have those roles.
                QTest::keyClick(box, reply == Reply::ReturnKey ? Qt::Key_Return : Qt::Key_Escape);
            }
            // Give one reply for each expected question: after the last one nothing answers a
            // further box.
            if (next == replies.size()) poll->stop();
        });
        poll->start(20);
    }
};

TEST_F(RecoveryQuestionTest, NewestFirstAndReturnRecovers) {
    // The ages of 1, 20 and 300 minutes fix the order of the questions.
    const QString later = leaveCopy("/screens/later.zxt", 40, 1);
    const QString dropped = leaveCopy("/screens/dropped.zxt", 50, 20);
    const QString wanted = leaveCopy("/screens/wanted.zxt", 60, 300);
    RecoverySession session(*window, folder);

    // Later; Discard, then Escape on the confirmation asks again; Discard twice; Return recovers.
    answerInTurn({Reply::EscapeKey, Reply::ClickDiscard, Reply::EscapeKey, Reply::ClickDiscard, Reply::ClickDiscard,
                  Reply::ReturnKey});
    session.askAboutOrphanCopies();

    // The prefix stops before the time of the change, which depends on the clock.
    const auto asked = [](const char* name) {
        return QStringLiteral("Mosaikon editor stopped without saving \u201C%1\u201D (last changed ").arg(name);
    };
    const QString confirm = "Discard the unsaved changes to dropped.zxt for good?";
    // Must stop the test on a mismatch, as the loop below indexes six entries.
    ASSERT_EQ(questions.size(), 6);
    const QStringList expected{asked("later.zxt"), asked("dropped.zxt"), confirm,
                               asked("dropped.zxt"), confirm, asked("wanted.zxt")};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(questions[i].startsWith(expected[i])) << questions[i].toStdString();
    EXPECT_EQ(editor().document().SIMBOL_NEW[cellIndex(2, 3)], 60);
    EXPECT_EQ(editor().currentFileName(), "/screens/wanted.zxt");
    EXPECT_TRUE(editor().hasUnsavedChanges());
    EXPECT_TRUE(QFile::exists(later));    // Later: kept for the next start
    EXPECT_FALSE(QFile::exists(dropped));  // Discard
    EXPECT_FALSE(QFile::exists(wanted));   // Recover: now held in this editor's own copy
    const QStringList copies = QDir(folder).entryList({"*.recovery"}, QDir::Files);
    // The one kept for later and this editor's own, which holds the recovered work.
    EXPECT_EQ(copies.size(), 2) << copies.join(' ').toStdString();

    // The copy kept for later is offered again by the next editor, and nothing else is.
    session.discard();
    RecoverySession next(*window, folder);
    // answerInTurn appends, so the first six texts have to go.
    questions.clear();
    answerInTurn({Reply::EscapeKey});
    next.askAboutOrphanCopies();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("later.zxt")) << questions[0].toStdString();
    next.discard();
}

// Recovered, the window is back on the screen that was being edited, and says so.
TEST_F(RecoveryQuestionTest, RecoverReturnsToTheScreenBeingEdited) {
    // The last value is the current screen counted from 0: 2 is the panel's "screen 3 of 3".
    RecoveryCopy copy{Screens(3), "/screens/three.zxt", true, 2};
    copy.screens[2].document.SIMBOL_NEW[cellIndex(2, 3)] = 70;
    {
        // The block ends the keeper before the session starts, leaving the copy without a living
        // owner.
        RecoveryKeeper keeper(folder);
        ASSERT_EQ(keeper.write(copy), std::nullopt);
    }
    RecoverySession session(*window, folder);
    answerInTurn({Reply::ReturnKey});
    session.askAboutOrphanCopies();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(editor().project().currentScreen(), 2);
    EXPECT_EQ(editor().document().SIMBOL_NEW[cellIndex(2, 3)], 70);
    EXPECT_EQ(panel(INDEX_PLACE), "Pen, screen 3 of 3");
    session.discard();
}

TEST_F(RecoveryQuestionTest, DamagedCopyIsToldOnceAndSetAside) {
    const QString path = leaveCopy("/screens/broken.zxt", 40, 1);
    QByteArray bytes = fileBytes(path);
    // XOR with a nonzero value changes the byte whatever it was, and the file keeps its length.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
    ASSERT_TRUE(writeBytes(path, bytes));
    const Document before = editor().document();
    RecoverySession session(*window, folder);

    answerInTurn({Reply::ReturnKey});
    session.askAboutOrphanCopies();

    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith("Some unsaved work could not be recovered")) << questions[0].toStdString();
    EXPECT_EQ(editor().document(), before);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder).entryList({"*.damaged"}, QDir::Files).size(), 1);
    session.discard();
}

}  // namespace
}  // namespace mosaikon
