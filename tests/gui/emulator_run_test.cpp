// Run in the emulator (F9) with a stand-in for fuse on PATH that keeps what it is
// given, and with no emulator on PATH at all.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/screen_dump.h"
#include "formats/tape_snapshot_screen.h"
#include "gui_fixture.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

// PATH set to one folder for the test, back as it was after.
class PathOf {
public:
    explicit PathOf(const QString& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(folder)); }
    ~PathOf() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// Waits a few seconds at most for a file the detached stand-in writes.
bool appears(const QString& name) {
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(name) && clock.elapsed() < 10000) QTest::qWait(20);
    return QFileInfo::exists(name);
}

TEST_F(GuiTest, F9RunsTheScreenInTheEmulatorOnPath) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // The stand-in writes its arguments a line each, then copies the last, the snapshot.
    const QString standIn = bin.filePath("fuse");
    ASSERT_TRUE(writeBytes(standIn, "#!/bin/sh\n"
                                    "here=$(/usr/bin/dirname \"$0\")\n"
                                    "for last; do :; done\n"
                                    "/bin/cp \"$last\" \"$here/snapshot.part\"\n"
                                    "/bin/mv \"$here/snapshot.part\" \"$here/snapshot\"\n"
                                    "printf '%s\\n' \"$@\" > \"$here/arguments.part\"\n"
                                    "/bin/mv \"$here/arguments.part\" \"$here/arguments\"\n"));
    ASSERT_TRUE(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Document shown = variedCells(5, 3);
    shown.BORDER = NORMAL_COLOURS[3];
    editor().restoreDocument(shown, "/nowhere/title screen.zxt");

    QString snapshot;
    {
        const PathOf path(bin.path());
        QTest::keyClick(window->OpenGLC, Qt::Key_F9);
        EXPECT_EQ(window->StatusBar1->message(), "Running in fuse: title_screen.szx");
        ASSERT_TRUE(appears(bin.filePath("arguments")));
        const QStringList arguments =
            QString::fromLocal8Bit(fileBytes(bin.filePath("arguments"))).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(arguments.isEmpty());
        snapshot = arguments.last();
        // Where Sinclair's ROM is not installed, fuse gets the free one to start a 48K machine with.
        if (arguments.size() == 3) {
            EXPECT_EQ(arguments[0], "--rom-48");
            EXPECT_TRUE(QFileInfo::exists(arguments[1])) << arguments[1].toStdString();
        } else {
            EXPECT_EQ(arguments.size(), 1);
        }
    }
    EXPECT_TRUE(snapshot.endsWith("/title_screen.szx")) << snapshot.toStdString();
    ASSERT_TRUE(appears(bin.filePath("snapshot")));
    const ZxScreenOrMessage read = screenOfTapeOrSnapshot(fileBytes(bin.filePath("snapshot")), "run.szx", 1);
    ASSERT_TRUE(read.screen) << read.message.toStdString();
    EXPECT_EQ(read.screen->dump, screenDumpBytes(shown));
    EXPECT_EQ(read.screen->borderIndex, 3);
    EXPECT_TRUE(QFileInfo::exists(snapshot));

    window.reset();  // the editor ends: its snapshots go with it
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(snapshot).path()));
}

TEST_F(GuiTest, F9WithoutAnEmulatorNamesThePackageToInstall) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const PathOf path(empty.path());
    QTest::keyClick(window->OpenGLC, Qt::Key_F9);
    EXPECT_EQ(window->StatusBar1->message(), "No ZX Spectrum emulator found: install the package fuse-emulator-gtk");
}

}  // namespace
}  // namespace mosaikon
