// mosaikon-cli on projects of several screens: list, join, split, and which
// screens export and check take.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/gif_export.h"
#include "formats/loader_tape.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

class ScreensCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    Outcome run(const QStringList& args) const { return runProgram(MOSAIKON_CLI, args, dir.path(), "/dev/null"); }

    // Screen i gets glyph i + 1 in cell i, its own border and a delay of 5 * (i + 1), so three
    // screens carry delays 5, 10 and 15, and a mix-up of order or content shows in a comparison.
    static Screens sample(int count) {
        Screens screens(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            screens[i].document.SIMBOL_NEW[i] = static_cast<std::uint8_t>(i + 1);
            screens[i].document.BORDER = NORMAL_COLOURS[static_cast<std::size_t>(i % 8)];
            screens[i].delay = 5 * (i + 1);
        }
        return screens;
    }
};

TEST_F(ScreensCliTest, ListJoinAndSplit) {
    Screens three = sample(3);
    three[1].name = QStringLiteral("Титул");
    ASSERT_TRUE(SAVESFILE(path("two.zxt"), {three[0], three[1]}).ok);
    ASSERT_TRUE(SAVESFILE(path("one.zxt"), three[2].document).ok);

    // A single-screen file adds its one screen.
    Outcome joined = run({"screens", "join", path("two.zxt"), path("one.zxt"), path("all.zxt")});
    ASSERT_EQ(joined.status, 0) << joined.err.toStdString();
    Screens read;
    ASSERT_EQ(OPENFILE(path("all.zxt"), read).status, ReadStatus::Accepted);
    three[2].delay = DEFAULT_DELAY;  // a one-screen file keeps no delay
    EXPECT_EQ(read, three);

    const Outcome listed = run({"screens", "list", path("all.zxt")});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "1\t5\t0\t\n2\t10\t1\tТитул\n3\t25\t2\t\n");

    const Outcome split = run({"screens", "split", path("all.zxt"), path("parts/deeper")});
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
    EXPECT_EQ(QDir(path("parts/deeper")).entryList(QDir::Files), (QStringList{"01.zxt", "02.zxt", "03.zxt"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fileBytes(path(QStringLiteral("parts/deeper/%1.zxt").arg(i + 1, 2, 10, QChar('0')))),
                  projectBytes(three[static_cast<std::size_t>(i)].document));
}

TEST_F(ScreensCliTest, ExportTakesTheScreenNamedOrAllOfThemForAnimationsAndTapes) {
    const Screens screens = sample(3);
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), screens).ok);
    EXPECT_EQ(run({"export", path("in.zxt"), path("first.scr")}).status, 0);
    EXPECT_EQ(fileBytes(path("first.scr")), screenDumpBytes(screens[0].document));
    EXPECT_EQ(run({"export", "--screen", "3", path("in.zxt"), path("third.scr")}).status, 0);
    EXPECT_EQ(fileBytes(path("third.scr")), screenDumpBytes(screens[2].document));
    EXPECT_EQ(run({"export", path("in.zxt"), path("second.scr"), "--screen", "2"}).status, 0);
    EXPECT_EQ(fileBytes(path("second.scr")), screenDumpBytes(screens[1].document));

    EXPECT_EQ(run({"export", path("in.zxt"), path("all.tap"), "--screen", "2"}).status, 0);
    EXPECT_EQ(fileBytes(path("all.tap")), screensTapeBytes(screens, "all", TapeFormat::Tap));
    EXPECT_EQ(run({"export", path("in.zxt"), path("all.gif")}).status, 0);
    ASSERT_TRUE(saveScreensGif(path("expected.gif"), screens).ok);
    EXPECT_EQ(fileBytes(path("all.gif")), fileBytes(path("expected.gif")));

    const Outcome missing = run({"export", path("in.zxt"), path("x.scr"), "--screen", "4"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("there is no screen 4: the project holds 3")) << missing.err.toStdString();
    EXPECT_EQ(run({"export", path("in.zxt"), path("x.scr"), "--screen", "0"}).status, 2);

    const Outcome checked = run({"check", "--screen", "3", path("in.zxt")});
    EXPECT_EQ(checked.status, 0);
    // The space and one glyph of each screen, whose sets are the same.
    EXPECT_EQ(checked.out, path("in.zxt") +
                               ": valid project file of 3 screens\n"
                               "Characters: 4 of 112 in use, one set shared by the 3 screens\n");
    EXPECT_EQ(run({"check", path("in.zxt"), "--screen", "4"}).status, 1);
}

TEST_F(ScreensCliTest, CheckCountsTheCharactersOfEachSetOverTheScreensSharingIt) {
    // Screens 1, 3 and 4 share the built-in set; screen 2 has one of its own.
    Screens screens = sample(4);
    screens[1].document.SIMBOL[8 * 40] ^= 0xFF;
    screens[3].document.SIMBOL_NEW[700] = 2;  // screen 2's glyph, on screen 4: counted once
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), screens).ok);
    const Outcome checked = run({"check", path("in.zxt")});
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out, path("in.zxt") +
                               ": valid project file of 4 screens\n"
                               "Characters: 5 of 112 in use on screens 1, 3 and 4, which share one set\n"
                               "Characters: 2 of 112 in use on screen 2\n");
}

}  // namespace
}  // namespace mosaikon
