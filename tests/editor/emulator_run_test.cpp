// F9: which emulator on PATH is started, on what, and what the status bar says.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor/editor.h"
#include "file_helpers.h"
#include "formats/screen_dump.h"
#include "formats/tape_snapshot_screen.h"
#include "recording_host.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

// PATH set to one folder holding programs of the given names, back as it was after.
class ProgramsOnPath {
public:
    // Reads PATH before the body replaces it, so the destructor can put back the very bytes that
    // were there.
    explicit ProgramsOnPath(const QStringList& names) : saved_(qgetenv("PATH")) {
        for (const QString& name : names) {
            const QString path = folder_.filePath(name);
            EXPECT_TRUE(writeBytes(path, "#!/bin/sh\n"));
            // A search of PATH counts a file as a program only with its execute bit set. The
            // script is never meant to run, as the host only records what would be started.
            EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        }
        // PATH holds this folder alone, so an emulator installed on the machine running the tests
        // can't change the outcome.
        qputenv("PATH", QFile::encodeName(folder_.path()));
    }
    ~ProgramsOnPath() { qputenv("PATH", saved_); }
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

void pressF9(Editor& e) {
    std::uint16_t key = KEY_F9;
    e.FormKeyDown(key, 0, false);
}

TEST(EmulatorRun, StartsTheFirstFrontEndOnPathOnASnapshotOfTheScreen) {
    const struct {
        // The last row lists fuse-sdl before fuse and still expects fuse, so the editor's own
        // order of preference decides, not the order in which the files were made.
        QStringList installed;
        const char* started;
    } cases[] = {{{"fuse-sdl"}, "fuse-sdl"}, {{"fuse-gtk", "fuse-sdl"}, "fuse-gtk"}, {{"fuse-sdl", "fuse"}, "fuse"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started);
        const ProgramsOnPath programs(c.installed);
        RecordingHost host;
        QStringList snapshots;
        {
            Editor e(host);
            Document doc = variedCells(3, 5);
            doc.BORDER = NORMAL_COLOURS[6];
            // The name starts with a digit and holds a space: "2 titles" must become "_2_titles"
            // in the snapshot's name.
            e.restoreDocument(doc, "/somewhere/2 titles.zxt");
            pressF9(e);
            pressF9(e);  // a second run gets a snapshot of its own
            // Stops here on a wrong count, as snapshots[0] and snapshots[1] are read below.
            ASSERT_EQ(host.programsStarted.size(), 2u);
            for (const QStringList& started : host.programsStarted) {
                EXPECT_EQ(started.first(), programs.path(c.started));
                snapshots << started.last();
                // Has to be read while the editor lives, because its snapshots go with it.
                const ZxScreenOrMessage read = screenOfTapeOrSnapshot(fileBytes(started.last()), started.last(), 1);
                ASSERT_TRUE(read.screen) << read.message.toStdString();
                EXPECT_EQ(read.screen->dump, screenDumpBytes(doc));
                EXPECT_EQ(read.screen->borderIndex, 6);
            }
            EXPECT_EQ(QFileInfo(snapshots[0]).fileName(), "_2_titles.szx");
            EXPECT_EQ(QFileInfo(snapshots[1]).fileName(), "_2_titles-2.szx");
            EXPECT_EQ(host.statusLines.back(), QStringLiteral("Running in %1: _2_titles-2.szx").arg(c.started));
        }
        // The editor has ended: its snapshots and their folder are gone.
        for (const QString& snapshot : snapshots) EXPECT_FALSE(QFileInfo::exists(snapshot)) << snapshot.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(snapshots[0]).path()));
    }
}

TEST(EmulatorRun, WithoutAnEmulatorTheStatusBarNamesThePackage) {
    // One name begins with "fuse" and the other ends with it, so a match on part of a name would
    // fail here.
    const ProgramsOnPath programs({"fusefoo", "not-fuse"});
    RecordingHost host;
    Editor e(host);
    pressF9(e);
    EXPECT_TRUE(host.programsStarted.empty());
    ASSERT_FALSE(host.statusLines.empty());
    EXPECT_EQ(host.statusLines.back(), "No ZX Spectrum emulator found: install the package fuse-emulator-gtk");
}

}  // namespace
}  // namespace mosaikon
