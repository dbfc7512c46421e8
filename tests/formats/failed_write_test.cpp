/*
 * Gives file writers targets they cannot complete and checks that each reports failure with a
 * reason and leaves the folder as it was. Two tests run the whole writer list, built once at
 * start-up, against a bad path; the last calls the atomic write directly with a callback that
 * gives up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "formats/atomic_file.h"
#include "formats/file_formats.h"
#include "file_helpers.h"
#include "formats/font_file.h"
#include "formats/project_file.h"

namespace mosaikon {
namespace {

using Writer = std::function<WriteResult(const QString&, const Document&)>;

// Every writer of the format table, and the font writers.
const std::vector<std::pair<std::string, Writer>> WRITERS = [] {
    std::vector<std::pair<std::string, Writer>> writers;
    // A format may lack a write function; an empty one in the list could not be called by the
    // tests.
    for (const FileFormat& format : fileFormats())
        if (format.write) writers.emplace_back(format.id.toStdString(), format.write);
    for (const FileFormat* format : fontFormats()) writers.emplace_back(format->id.toStdString(), format->write);
    return writers;
}();

class FailedWriteTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Hidden entries count too, so a leftover temporary file with a dot name is noticed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

TEST_F(FailedWriteTest, MissingFolderIsReported) {
    for (const auto& [name, write] : WRITERS) {
        SCOPED_TRACE(name);
        const WriteResult result = write(dir.filePath("missing/out"), Document());
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.reason.isEmpty());
        // One folder serves the whole loop, so it must stay empty after each writer: no "missing"
        // folder, no stray file.
        EXPECT_TRUE(entries().isEmpty());
    }
}

TEST_F(FailedWriteTest, TargetThatIsAFolderIsLeftAlone) {
    // The inner folder shows whether "out" kept its contents or was replaced by an empty folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath("out/inside"));
    for (const auto& [name, write] : WRITERS) {
        SCOPED_TRACE(name);
        const WriteResult result = write(dir.filePath("out"), Document());
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(entries(), QStringList{"out"});
        EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
    }
}

// A write that fails half way, as on a full disk, must not cost the previous file.
TEST_F(FailedWriteTest, WriteFailingHalfWayKeepsThePreviousFile) {
    const QByteArray previous = projectBytes(Document());
    ASSERT_TRUE(writeBytes(dir.filePath("work.zxt"), previous));
    // The eight bytes may well be written; returning false is what reports the failure.
    const WriteResult result = writeFileAtomically(dir.filePath("work.zxt"), [](QIODevice& device) {
        device.write("ZX_TESRA");
        return false;
    });
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(fileBytes(dir.filePath("work.zxt")), previous);
    EXPECT_EQ(entries(), QStringList{"work.zxt"});
}

}  // namespace
}  // namespace mosaikon
