// What the Screens window reads: each screen's line with its name, delay and the
// stamp of its thumbnail, which moves when, and only when, the screen's picture
// changes, and the picture itself only for a thumbnail the window does not show yet.
#include <gtest/gtest.h>

#include "describe/screens_description.h"
#include "editor/editor.h"
#include "editor_setup.h"
#include "picture/screen_picture.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

constexpr std::int32_t INK_ON_WHITE = 0x38, CYAN_ON_BLUE = 0x0D;

// Three screens, each with a cell of its own, the middle one edited.
struct ThreeScreens {
    ThreeScreens() {
        EditorSetup::recordedCell(e, cellIndex(0, 0), 5, INK_ON_WHITE);
        e.addScreen();
        EditorSetup::recordedCell(e, cellIndex(1, 0), 6, INK_ON_WHITE);
        e.addScreen();
        EditorSetup::recordedCell(e, cellIndex(2, 0), 7, INK_ON_WHITE);
        e.selectScreen(1);
    }
    std::vector<ScreenStamp> stamps() const {
        std::vector<ScreenStamp> out;
        for (const ScreenLine& line : describeScreens(e).screens) out.push_back(line.stamp);
        return out;
    }

    RecordingHost host;
    Editor e{host};
};

class ScreensDescriptionTest : public ::testing::Test, public ThreeScreens {};

TEST(ScreensDescription, AStampMovesWhenItsScreensPictureChangesAndOnlyThen) {
    struct Case {
        const char* what;
        void (*step)(Editor&);
        std::vector<bool> moved;  // by line
    };
    const Case cases[] = {
        {"a cell drawn", [](Editor& e) { EditorSetup::recordedCell(e, cellIndex(9, 9), 3, CYAN_ON_BLUE); },
         {false, true, false}},
        {"a pixel of a glyph",
         [](Editor& e) {
             EditorSetup::penSymbol(e, 0);  // the space: every pixel paper
             e.glyphPressed(0, 0, true);
             e.glyphReleased();
         },
         {false, true, false}},
        {"a cell drawn and undone",
         [](Editor& e) {
             EditorSetup::recordedCell(e, cellIndex(9, 9), 3, CYAN_ON_BLUE);
             e.UndoClick();
         },
         {false, false, false}},
        {"the border, which a thumbnail does not show",
         [](Editor& e) { EditorSetup::border(e, RED_COLOR_NORMAL); }, {false, false, false}},
        {"a name and a delay",
         [](Editor& e) {
             e.renameScreen(QStringLiteral("walk"));
             e.setScreenDelay(50);
         },
         {false, false, false}},
        {"another screen made current", [](Editor& e) { e.selectScreen(2); }, {false, false, false}},
        {"the pen, the pointer and the modes",
         [](Editor& e) {
             EditorSetup::pen(e, 9, CYAN_ON_BLUE);
             EditorSetup::pointer(e, 4, 4);
             e.SelectBTNClick();
             e.GridBTNClick();
         },
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeScreens screens;
        const std::vector<ScreenStamp> before = screens.stamps();
        c.step(screens.e);
        const std::vector<ScreenStamp> after = screens.stamps();
        ASSERT_EQ(after.size(), c.moved.size());
        for (std::size_t line = 0; line < after.size(); ++line)
            EXPECT_EQ(after[line] != before[line], c.moved[line]) << "line " << line;
    }
}

TEST_F(ScreensDescriptionTest, StampsGoWithTheirScreensWhenTheListChanges) {
    const std::vector<ScreenStamp> start = stamps();
    EXPECT_NE(start[0], start[1]);
    EXPECT_NE(start[1], start[2]);
    e.moveScreen(1);
    EXPECT_EQ(stamps(), (std::vector{start[0], start[2], start[1]}));
    e.deleteScreen();  // the moved one, still current
    EXPECT_EQ(stamps(), (std::vector{start[0], start[2]}));
    e.restoreDeletedScreen();
    EXPECT_EQ(stamps(), (std::vector{start[0], start[2], start[1]}));
    e.duplicateScreen();
    EXPECT_EQ(stamps(), (std::vector{start[0], start[2], start[1], start[1]}));
}

TEST_F(ScreensDescriptionTest, OnlyALineWhoseStampTheWindowLacksComesWithItsPicture) {
    const ScreensWindowState first = describeScreens(e);
    for (std::size_t i = 0; i < first.screens.size(); ++i)
        EXPECT_EQ(first.screens[i].picture, pictureImage(e.project().screenDocument(static_cast<int>(i))));
    const std::vector<ScreenStamp> shown = stamps();
    for (const ScreenLine& line : describeScreens(e, shown).screens) EXPECT_TRUE(line.picture.isNull());

    EditorSetup::recordedCell(e, cellIndex(9, 9), 3, CYAN_ON_BLUE);
    e.addScreen();  // a line past those the window shows
    const ScreensWindowState later = describeScreens(e, shown);
    ASSERT_EQ(later.screens.size(), 4U);
    EXPECT_TRUE(later.screens[0].picture.isNull());
    EXPECT_EQ(later.screens[1].picture, pictureImage(e.project().screenDocument(1)));
    EXPECT_FALSE(later.screens[2].picture.isNull());  // the new screen, in place of the last one shown
    EXPECT_FALSE(later.screens[3].picture.isNull());
}

TEST_F(ScreensDescriptionTest, TheCurrentLineHoldsWhatRenameAndDelayStartFrom) {
    e.renameScreen(QStringLiteral("walk"));
    e.setScreenDelay(50);
    const ScreensWindowState state = describeScreens(e);
    ASSERT_EQ(state.current, 1);
    const ScreenLine& line = state.screens[1];
    EXPECT_TRUE(line.current);
    EXPECT_EQ(line.number, 2);
    EXPECT_EQ(line.name, "walk");
    EXPECT_EQ(line.delay, 50);
    EXPECT_EQ(line.text, "2  walk  1.00 s");
    EXPECT_FALSE(state.screens[0].current || state.screens[2].current);
}

// Delays are kept in fiftieths and read in seconds; the Delay box's seconds come back
// to the nearest fiftieth, within the limits.
TEST(ScreenDelayWords, SecondsBothWays) {
    const struct {
        std::int32_t fiftieths;
        const char* text;
    } CASES[] = {{1, "0.02 s"}, {25, "0.50 s"}, {50, "1.00 s"}, {51, "1.02 s"}, {MAX_DELAY, "1310.70 s"}};
    for (const auto& c : CASES) {
        EXPECT_EQ(delayText(c.fiftieths), c.text);
        EXPECT_EQ(delayFiftieths(delaySeconds(c.fiftieths)), c.fiftieths);
    }
    EXPECT_EQ(delayFiftieths(0.509), 25);
    EXPECT_EQ(delayFiftieths(0), MIN_DELAY);
    EXPECT_EQ(delayFiftieths(1e9), MAX_DELAY);
}

}  // namespace
}  // namespace mosaikon
