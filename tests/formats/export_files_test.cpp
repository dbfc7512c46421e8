#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "file_helpers.h"
#include "formats/gif_export.h"
#include "formats/loader_tape.h"
#include "formats/snapshot_export.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

using Writer = WriteResult (*)(const QString&, const Document&);

const std::pair<const char*, Writer> WRITERS[] = {
    {"out.tap", SAVESTAPFILE},
    {"out.tzx", SAVESTZXFILE},
    {"out.gif", SAVESGIFFILE},
    {"out.z80", saveZ80Snapshot},
};

// A busy screen with FLASH cells, so every writer has a few kilobytes to write.
Document busyDocument() { return variedCells(3, 11); }

class ExportFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const QByteArray previous = "the export before";

    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    void expectPreviousFilesOnly() const {
        for (const auto& [name, write] : WRITERS) EXPECT_EQ(fileBytes(dir.filePath(name)), previous) << name;
        EXPECT_EQ(entries().size(), std::size(WRITERS));
    }

    void writePreviousFiles() const {
        for (const auto& [name, write] : WRITERS) ASSERT_TRUE(writeBytes(dir.filePath(name), previous));
    }
};

// A library that creates its own file would give it mode 0600; these get what any
// new file gets, here with a umask that lets everybody read.
TEST_F(ExportFilesTest, NewFilesGetOrdinaryPermissions) {
    const mode_t previousMask = umask(022);
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    std::vector<WriteResult> results;
    for (const auto& [name, write] : WRITERS) results.push_back(write(dir.filePath(name), busyDocument()));
    umask(previousMask);
    const QFileDevice::Permissions ordinary = QFile::permissions(plain.fileName());
    EXPECT_TRUE(ordinary.testFlags(QFileDevice::ReadGroup | QFileDevice::ReadOther));
    for (std::size_t i = 0; i < results.size(); ++i) {
        ASSERT_TRUE(results[i].ok) << WRITERS[i].first;
        EXPECT_EQ(QFile::permissions(dir.filePath(WRITERS[i].first)), ordinary) << WRITERS[i].first;
    }
}

TEST_F(ExportFilesTest, UnwritableFolderKeepsThePreviousFiles) {
    writePreviousFiles();
    const QFileDevice::Permissions writable = QFile::permissions(dir.path());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFileInfo(dir.path()).isWritable()) {
        QFile::setPermissions(dir.path(), writable);
        GTEST_SKIP() << "this user may write into any folder";
    }
    for (const auto& [name, write] : WRITERS) {
        const WriteResult result = write(dir.filePath(name), busyDocument());
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(result.reason.isEmpty()) << name;
    }
    ASSERT_TRUE(QFile::setPermissions(dir.path(), writable));
    expectPreviousFilesOnly();
}

// As on a full disk: the system refuses the write after a few bytes (the file size
// limit holds for every user).
TEST_F(ExportFilesTest, WriteFailingHalfWayKeepsThePreviousFiles) {
    writePreviousFiles();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the program
    std::vector<WriteResult> results;
    for (const auto& [name, write] : WRITERS) {
        rlimit small = limit;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        results.push_back(write(dir.filePath(name), busyDocument()));
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, oldHandler);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_FALSE(results[i].ok) << WRITERS[i].first;
        EXPECT_FALSE(results[i].reason.isEmpty()) << WRITERS[i].first;
    }
    expectPreviousFilesOnly();
}

}  // namespace
}  // namespace mosaikon
