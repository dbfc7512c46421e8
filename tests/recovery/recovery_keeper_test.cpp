/*
 * Exercises the life of a recovery copy on disk, from RecoveryKeeper writing it to
 * claimOrphanCopies() offering it after its editor has gone. A keeper holds a lock beside its
 * copy, and a scan offers a copy only when that lock is free. The scan then holds the claim
 * itself, so the result has to stay alive while an answer is pending and go before the same copy
 * can be offered again. Copies that are damaged or hold nothing unsaved are not offered.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "file_helpers.h"
#include "recovery/orphan_copies.h"
#include "recovery/recovery_keeper.h"

namespace mosaikon {
namespace {

// The copy is marked unsaved, as a scan would otherwise remove it without offering it. The border
// is what tells one copy from another in the tests.
RecoveryCopy copyWithBorder(Colour border, const QString& name = "/tmp/a.zxt") {
    RecoveryCopy copy{{Screen{.document = Document()}}, name, true};
    copy.screens[0].document.BORDER = border;
    copy.screens[0].document.SIMBOL_NEW[5] = 17;
    return copy;
}

class RecoveryKeeperTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so it must be declared after it. The folder does not exist yet: the keeper
    // has to create it together with its parents.
    QString folder = dir.filePath("state/mosaikon/recovery");

    // Hidden files are listed too, so that a leftover with a leading dot would be noticed.
    QStringList entries() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    RecoveryCopy readBack(const QString& path) const {
        RecoveryCopy copy;
        const std::optional<QString> reason = parseRecoveryFile(fileBytes(path), copy);
        EXPECT_EQ(reason, std::nullopt) << reason.value_or("").toStdString();
        return copy;
    }

    // Leaves a copy behind as a killed editor would: written, then the lock released.
    QString leaveCopy(const RecoveryCopy& copy) {
        // The keeper goes at the end of this function, which releases the lock. discard() is not
        // called, so the copy stays.
        RecoveryKeeper keeper(folder);
        EXPECT_EQ(keeper.write(copy), std::nullopt);
        return keeper.path();
    }
};

TEST_F(RecoveryKeeperTest, FolderFollowsXdgStateHome) {
    // The variable belongs to the whole process, so the value read here is set again after the
    // cases.
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // An empty or relative value falls back to the default under the home folder, as the XDG rules
    // accept absolute paths only.
    const struct {
        const char* value;
        QString folder;
    } CASES[] = {
        {"/var/tmp/state", "/var/tmp/state/mosaikon/recovery"},
        {"", QDir::homePath() + "/.local/state/mosaikon/recovery"},
        {"relative/state", QDir::homePath() + "/.local/state/mosaikon/recovery"},
    };
    for (const auto& c : CASES) {
        qputenv("XDG_STATE_HOME", c.value);
        EXPECT_EQ(recoveryFolder(), c.folder) << c.value;
    }
    qputenv("XDG_STATE_HOME", saved);
}

TEST_F(RecoveryKeeperTest, EachWriteReplacesTheCopyWhole) {
    RecoveryKeeper keeper(folder);
    // write() alone makes the new copy readable but leaves it unflushed; only the flush() after
    // the loop clears that state.
    for (Colour border : {RED_COLOR_BRIGHT, BLUE_COLOR_NORMAL, BLACK_COLOR_NORMAL}) {
        const RecoveryCopy copy = copyWithBorder(border);
        EXPECT_EQ(keeper.write(copy), std::nullopt);
        EXPECT_EQ(readBack(keeper.path()), copy);
        EXPECT_TRUE(keeper.unflushed());
    }
    EXPECT_TRUE(keeper.flush().ok);
    EXPECT_FALSE(keeper.unflushed());
    // The copy and the lock; nothing half written is left beside them.
    EXPECT_EQ(entries().size(), 2u) << entries().join(' ').toStdString();
}

TEST_F(RecoveryKeeperTest, TwoEditorsKeepTwoFilesAndNeitherIsOfferedWhileTheyRun) {
    // Both keepers live in this one process, so the lock has to tell keepers apart, not just
    // processes.
    RecoveryKeeper first(folder), second(folder);
    EXPECT_EQ(first.write(copyWithBorder(RED_COLOR_BRIGHT)), std::nullopt);
    EXPECT_EQ(second.write(copyWithBorder(BLUE_COLOR_NORMAL)), std::nullopt);
    EXPECT_NE(first.path(), second.path());
    EXPECT_TRUE(claimOrphanCopies(folder).copies.empty());
    EXPECT_EQ(readBack(first.path()).screens[0].document.BORDER, RED_COLOR_BRIGHT);
    EXPECT_EQ(readBack(second.path()).screens[0].document.BORDER, BLUE_COLOR_NORMAL);
}

// The lock is what tells a live editor from a dead one, and it goes with the
// process however the process ends.
TEST_F(RecoveryKeeperTest, LiveEditorsCopyIsOfferedOnlyAfterItIsKilled) {
    // The child sends one byte through the pipe once its copy is written. The parent waits for
    // that byte, so its first scan cannot run too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryKeeper keeper(folder);
        const bool written = !keeper.write(copyWithBorder(MAGNET_COLOR_BRIGHT));
        [[maybe_unused]] const auto n = ::write(ready[1], written ? "w" : "f", 1);
        pause();
        // Leaves without unwinding into the test runner, which would go on running tests in the
        // child and remove the folder the parent still uses.
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'w');
    EXPECT_TRUE(claimOrphanCopies(folder).copies.empty());

    kill(child, SIGKILL);
    // kill() only sends the signal. Waiting makes sure that the process has ended and its lock is
    // free before the next scan.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // Kept in a variable because the claim lasts as long as the scan; a temporary would give the
    // copy up before the second look.
    OrphanScan scan = claimOrphanCopies(folder);
    ASSERT_EQ(scan.copies.size(), 1u);
    EXPECT_EQ(scan.copies[0].copy(), copyWithBorder(MAGNET_COLOR_BRIGHT));
    // While this process decides, a second look does not offer it again.
    EXPECT_TRUE(claimOrphanCopies(folder).copies.empty());
}

TEST_F(RecoveryKeeperTest, OffersDeadCopiesNewestFirstAndEachAnswerDoesWhatItSays) {
    const QString older = leaveCopy(copyWithBorder(RED_COLOR_BRIGHT));
    const QString newer = leaveCopy(copyWithBorder(GREEN_COLOR_NORMAL));
    const QString newest = leaveCopy(copyWithBorder(BLUE_COLOR_NORMAL));
    // Setting the times by hand fixes the order, which three writes in quick succession might not.
    // The newest copy keeps its own time.
    const struct utimbuf hourAgo{time(nullptr) - 3600, time(nullptr) - 3600};
    ASSERT_EQ(utime(QFile::encodeName(older).constData(), &hourAgo), 0);
    const struct utimbuf minuteAgo{time(nullptr) - 60, time(nullptr) - 60};
    ASSERT_EQ(utime(QFile::encodeName(newer).constData(), &minuteAgo), 0);
    {
        // The block ends the claims of this scan, so that the next one can find the two copies
        // that were kept.
        OrphanScan scan = claimOrphanCopies(folder);
        ASSERT_EQ(scan.copies.size(), 3u);
        EXPECT_EQ(scan.copies[0].copy().screens[0].document.BORDER, BLUE_COLOR_NORMAL);
        EXPECT_EQ(scan.copies[1].copy().screens[0].document.BORDER, GREEN_COLOR_NORMAL);
        EXPECT_EQ(scan.copies[2].copy().screens[0].document.BORDER, RED_COLOR_BRIGHT);
        EXPECT_GT(scan.copies[1].changed(), scan.copies[2].changed());
        scan.copies[0].remove();  // Recover or Discard
        scan.copies[1].keep();    // Later
        // The third is left unanswered, which keeps it as well.
    }
    EXPECT_FALSE(QFile::exists(newest));
    OrphanScan again = claimOrphanCopies(folder);
    ASSERT_EQ(again.copies.size(), 2u);
    EXPECT_EQ(again.copies[0].copy().screens[0].document.BORDER, GREEN_COLOR_NORMAL);
}

TEST_F(RecoveryKeeperTest, QuestionNamesTheScreenAndWhenItChanged) {
    // Built from local time, so the question shows 13:07 in whatever time zone the test runs.
    const time_t changed = QDateTime(QDate(2026, 3, 4), QTime(13, 7)).toSecsSinceEpoch();
    const struct utimbuf times{changed, changed};
    for (const auto& [fileName, question] :
         {std::pair{"/home/ann/title.zxt",
                    "Mosaikon editor stopped without saving \u201Ctitle.zxt\u201D (last changed 13:07). Recover it?"},
          std::pair{"", "Mosaikon editor stopped without saving \u201Cuntitled\u201D (last changed 13:07). Recover it?"}}) {
        const QString path = leaveCopy(copyWithBorder(RED_COLOR_BRIGHT, fileName));
        ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
        OrphanScan scan = claimOrphanCopies(folder);
        ASSERT_EQ(scan.copies.size(), 1u);
        EXPECT_EQ(scan.copies[0].question(), question);
        EXPECT_EQ(scan.copies[0].discardQuestion(), QStringLiteral("Discard the unsaved changes to %1 for good?")
                                                        .arg(*fileName ? "title.zxt" : "untitled"));
        // Removed in each round, so that the next scan again finds exactly one copy.
        scan.copies[0].remove();
    }
}

TEST_F(RecoveryKeeperTest, CleanExitLeavesNothingBehind) {
    RecoveryKeeper keeper(folder);
    EXPECT_EQ(keeper.write(copyWithBorder(RED_COLOR_BRIGHT)), std::nullopt);
    keeper.discard();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
    EXPECT_TRUE(claimOrphanCopies(folder).copies.empty());
}

// A saved document is whole in its own file: its copy holds nothing to recover.
TEST_F(RecoveryKeeperTest, CopyWithoutUnsavedChangesIsRemovedQuietly) {
    RecoveryCopy saved = copyWithBorder(RED_COLOR_BRIGHT);
    saved.unsaved = false;
    leaveCopy(saved);
    const OrphanScan scan = claimOrphanCopies(folder);
    EXPECT_TRUE(scan.copies.empty());
    EXPECT_TRUE(scan.damaged.isEmpty());
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(RecoveryKeeperTest, DamagedCopyIsRenamedAsideAndReportedOnce) {
    const QString good = leaveCopy(copyWithBorder(GREEN_COLOR_NORMAL));
    const QString damaged = leaveCopy(copyWithBorder(RED_COLOR_BRIGHT));
    QByteArray bytes = fileBytes(damaged);
    // Flipping a bit changes the byte whatever it held, so the checksum can no longer match.
    bytes[100] = static_cast<char>(bytes[100] ^ 0x10);
    ASSERT_TRUE(writeBytes(damaged, bytes));

    OrphanScan scan = claimOrphanCopies(folder);
    ASSERT_EQ(scan.copies.size(), 1u);
    EXPECT_EQ(scan.copies[0].copy().screens[0].document.BORDER, GREEN_COLOR_NORMAL);
    ASSERT_EQ(scan.damaged.size(), 1);
    EXPECT_TRUE(scan.damaged[0].contains("checksum")) << scan.damaged[0].toStdString();
    EXPECT_FALSE(QFile::exists(damaged));
    // The damaged bytes are moved, not changed, and under the new name the second scan does not
    // report them again.
    EXPECT_EQ(fileBytes(damaged + ".damaged"), bytes);
    scan.copies[0].keep();
    EXPECT_TRUE(claimOrphanCopies(folder).damaged.isEmpty());
    EXPECT_TRUE(QFile::exists(good));
}

// A write killed half way leaves its unfinished file beside the whole copy.
TEST_F(RecoveryKeeperTest, UnfinishedWriteIsNeverOfferedAndIsCleanedUp) {
    const QString path = leaveCopy(copyWithBorder(RED_COLOR_BRIGHT));
    // The keeper writes to this name before renaming, so 100 bytes here look like a write that was
    // cut off.
    ASSERT_TRUE(writeBytes(path + ".new", recoveryFileBytes(copyWithBorder(BLUE_COLOR_NORMAL)).first(100)));
    OrphanScan scan = claimOrphanCopies(folder);
    ASSERT_EQ(scan.copies.size(), 1u);
    EXPECT_EQ(scan.copies[0].copy().screens[0].document.BORDER, RED_COLOR_BRIGHT);
    scan.copies[0].remove();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(RecoveryKeeperTest, FailedWriteIsToldOnceAndTriedAgainAtTheNextChange) {
    // A file where the folder should be: nothing can be written until it goes.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("state/mosaikon")));
    // A plain file in place of the folder makes creating it fail even for root, whom permissions
    // would not stop.
    ASSERT_TRUE(writeBytes(folder, "in the way"));
    RecoveryKeeper keeper(folder);
    const std::optional<QString> told = keeper.write(copyWithBorder(RED_COLOR_BRIGHT));
    ASSERT_TRUE(told.has_value());
    EXPECT_FALSE(told->isEmpty());
    // This write fails as well. An empty result means that there is nothing to tell, not that the
    // copy was written.
    EXPECT_EQ(keeper.write(copyWithBorder(RED_COLOR_BRIGHT)), std::nullopt);

    ASSERT_TRUE(QFile::remove(folder));
    // The same keeper tries again without being reset, and this success is what makes the next
    // failure worth telling.
    EXPECT_EQ(keeper.write(copyWithBorder(BLUE_COLOR_NORMAL)), std::nullopt);
    EXPECT_EQ(readBack(keeper.path()), copyWithBorder(BLUE_COLOR_NORMAL));
    // Failing again after a success is news again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(writeBytes(folder, "in the way"));
    EXPECT_TRUE(keeper.write(copyWithBorder(BLUE_COLOR_NORMAL)).has_value());
}

}  // namespace
}  // namespace mosaikon
