// The folders mosaikon-cli writes into: when one cannot be made the system's reason
// is given, and a failed screens split leaves nothing of its own behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

class OutputFolderCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    Outcome run(const QStringList& args) const { return runProgram(MOSAIKON_CLI, args, dir.path()); }

    // The names in a folder, hidden ones too, in one line that a failure shows plainly.
    static std::string entries(const QString& folder) {
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        return names.join(' ').toStdString();
    }

    static Screens three() {
        Screens screens(3);
        for (int i = 0; i < 3; ++i) screens[i].document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(i + 1);
        return screens;
    }
};

// Every user of the machine can put a folder where a file is in the way, root too.
TEST_F(OutputFolderCliTest, AFolderThatCannotBeMadeIsRefusedWithTheSystemsReason) {
    ASSERT_TRUE(writeBytes(path("file"), "in the way"));
    ASSERT_TRUE(writeBytes(path("in.scr"), screenDumpBytes(Document())));
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), three()).ok);
    for (const QString& folder : {path("file/out"), path("file/out/deeper"), path("file")}) {
        for (const QStringList& args : {QStringList{"convert", "--to", "scr", "-o", folder, path("in.scr")},
                                        QStringList{"screens", "split", path("in.zxt"), folder}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const Outcome result = run(args);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "mosaikon-cli: cannot make the folder " + folder.toUtf8() + ": Not a directory\n");
            EXPECT_EQ(fileBytes(path("file")), "in the way");
        }
    }
}

TEST_F(OutputFolderCliTest, AFailedSplitRemovesTheFolderItMade) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), three()).ok);
    // Files may grow to 512 bytes only, and the signal for going past is ignored, so
    // each write of a screen's file fails with an error, as on a full disk.
    const Outcome result = runProgram("/bin/sh",
                                      {"-c", R"(trap '' XFSZ; ulimit -f 1; exec "$@")", "sh", MOSAIKON_CLI, "screens",
                                       "split", path("in.zxt"), path("parts/deeper")},
                                      dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith("mosaikon-cli: " + path("parts/deeper/01.zxt").toUtf8() + ": "))
        << result.err.toStdString();
    EXPECT_EQ(entries(dir.path()), "in.zxt stderr stdout");
}

TEST_F(OutputFolderCliTest, AFailedSplitKeepsAFolderThatWasThereAsItWas) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), three()).ok);
    ASSERT_TRUE(QDir().mkpath(path("old/02.zxt")));  // a folder, where the second screen's file would go
    ASSERT_TRUE(writeBytes(path("old/01.zxt"), "an earlier file"));
    ASSERT_TRUE(writeBytes(path("old/notes.txt"), "notes"));
    const Outcome result = run({"screens", "split", path("in.zxt"), path("old")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith("mosaikon-cli: " + path("old/02.zxt").toUtf8() + ": ")) << result.err.toStdString();
    EXPECT_EQ(entries(path("old")), "01.zxt 02.zxt notes.txt");
    EXPECT_EQ(fileBytes(path("old/01.zxt")), "an earlier file");
    EXPECT_EQ(fileBytes(path("old/notes.txt")), "notes");
    EXPECT_EQ(entries(path("old/02.zxt")), "");
}

}  // namespace
}  // namespace mosaikon
