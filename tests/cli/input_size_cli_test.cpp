// mosaikon-cli refuses a file too large for what it reads by its size, before
// reading any of it: a sparse file of 2 GB costs neither time nor memory.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "file_helpers.h"
#include "program_run.h"
#include "formats/project_file.h"

extern char** environ;

namespace mosaikon {
namespace {

struct Measured {
    Outcome outcome;
    long addedKiB;  // how far the program's resident size rose above this process's peak
};

// Runs the real program with `input` on standard input, and takes its peak memory
// from the kernel's account of the finished process. A spawned process starts from
// the memory of the one that spawned it, and the kernel counts its peak from there:
// what the program itself took shows as what its peak adds to this process's.
Measured runMeasured(const QStringList& args, const QString& folder, const QString& input) {
    std::vector<QByteArray> words{QByteArray(MOSAIKON_CLI)};
    for (const QString& arg : args) words.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray in = QFile::encodeName(input), out = QFile::encodeName(folder + "/stdout"),
                     err = QFile::encodeName(folder + "/stderr");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {{-1, {}, {}}, 0};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {{-1, {}, {}}, 0};
    return {{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes(folder + "/stdout"), fileBytes(folder + "/stderr")},
            usage.ru_maxrss - self.ru_maxrss};
}

// Reading the file up to the import limit would take 256 MiB; the program alone,
// even with the sanitizers, takes a fraction of this.
constexpr long SMALL_KIB = 64 * 1024;

TEST(InputSizeCliTest, ASparseFileOfTwoGigabytesIsRefusedUnread) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.png");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{2} << 30));  // a hole, no disk used
    }
    ASSERT_TRUE(SAVESFILE(dir.filePath("in.zxt"), Document()).ok);
    const QByteArray tooLarge = ": larger than 256 MiB, too large to import";
    struct Case {
        QStringList args;
        QString input;
        QByteArray out, err;
    };
    const Case cases[] = {
        {{"import", big, dir.filePath("out.zxt")}, "/dev/null", "", "mosaikon-cli: " + big.toUtf8() + tooLarge + "\n"},
        // Standard input that is a file tells its size too.
        {{"import", "-", dir.filePath("out.zxt")}, big, "", "mosaikon-cli: -" + tooLarge + "\n"},
        {{"convert", "--to", "scr", "-o", dir.filePath("out"), big}, "/dev/null",
         big.toUtf8() + tooLarge + "\n0 converted, 1 failed, 0 skipped\n", ""},
        {{"font", "set", dir.filePath("in.zxt"), big, dir.filePath("out.zxt")}, "/dev/null", "",
         "mosaikon-cli: " + big.toUtf8() + tooLarge + "\n"},
        {{"convert", "--to", "scr", "-o", dir.filePath("out"), "@" + big}, "/dev/null", "",
         "mosaikon-cli: " + big.toUtf8() + ": larger than 64 MiB, too large for a list of inputs\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Measured run = runMeasured(c.args, dir.path(), c.input);
        EXPECT_EQ(run.outcome.status, 1);
        EXPECT_EQ(run.outcome.out, c.out);
        EXPECT_EQ(run.outcome.err, c.err);
        EXPECT_LT(run.addedKiB, SMALL_KIB);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.zxt")) || QFileInfo::exists(dir.filePath("out/big.scr")));
    }
}

}  // namespace
}  // namespace mosaikon
