// A full disk, made by a file-size limit in a child process: the copy that does
// not fit is refused, the one before stays whole, and writing resumes once there
// is room again.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_helpers.h"
#include "recovery/recovery_keeper.h"

namespace mosaikon {
namespace {

RecoveryCopy copyNamed(const QString& name) {
    RecoveryCopy copy{{Screen{.document = Document()}}, name, true};
    copy.screens[0].document.SIMBOL_NEW[100] = 42;
    return copy;
}

bool limitFileSize(rlim_t bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs in the child; the exit code names the first step that went wrong.
int fillTheDisk(const QString& folder) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of ending the process
    RecoveryKeeper keeper(folder);
    const RecoveryCopy small = copyNamed("/a.zxt");
    if (keeper.write(small)) return 10;
    if (!keeper.flush().ok) return 11;
    if (!limitFileSize(static_cast<rlim_t>(recoveryFileBytes(small).size()) + 64)) return 12;

    const RecoveryCopy large = copyNamed("/" + QString(300, 'n') + ".zxt");
    if (!keeper.write(large)) return 20;  // the first failure is told
    if (keeper.write(large)) return 21;   // the next one is not
    if (fileBytes(keeper.path()) != recoveryFileBytes(small)) return 22;
    if (QDir(folder).entryList(QDir::Files).size() != 2) return 23;  // copy and lock, no half file

    if (!limitFileSize(RLIM_INFINITY)) return 30;
    if (keeper.write(large)) return 31;
    if (fileBytes(keeper.path()) != recoveryFileBytes(large)) return 32;
    return 0;
}

TEST(FullDiskTest, OldCopyStaysWholeAndWritingResumes) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(fillTheDisk(folder));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " failed";
}

}  // namespace
}  // namespace mosaikon
