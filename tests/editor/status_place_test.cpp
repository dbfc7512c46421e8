// The status bar's place panel: the tool in use as the Drawing tools window names
// it, and which screen is edited once the project has several.
#include <QTemporaryDir>
#include <functional>

#include "editing_fixture.h"
#include "file_helpers.h"
#include "formats/screens_file.h"
#include "recovery/recovery_recorder.h"

namespace mosaikon {
namespace {

class StatusPlaceTest : public EditingTest {
public:
    QString place() const { return e.window().panels[INDEX_PLACE]; }
};

TEST_F(StatusPlaceTest, NamesTheToolAndTheScreenOfSeveral) {
    const struct {
        const char* what;
        std::function<void(Editor&)> steps;
        const char* shown;
    } CASES[] = {
        {"at the start", [](Editor&) {}, "Pen"},
        {"line", [](Editor& target) { target.toolKey(DrawingTool::Line); }, "Line"},
        {"rectangle", [](Editor& target) { target.toolKey(DrawingTool::Rectangle); }, "Rectangle"},
        {"rectangle's key again",
         [](Editor& target) {
             target.toolKey(DrawingTool::Rectangle);
             target.toolKey(DrawingTool::Rectangle);
         },
         "Filled rectangle"},
        {"filled ellipse chosen in the window",
         [](Editor& target) {
             target.setFilled(DrawingTool::Ellipse, true);
             target.chooseDrawingTool(DrawingTool::Ellipse);
         },
         "Filled ellipse"},
        // The filled switch is the rectangle's: the pen and the line keep their names.
        {"line after a filled rectangle",
         [](Editor& target) {
             target.setFilled(DrawingTool::Rectangle, true);
             target.toolKey(DrawingTool::Line);
         },
         "Line"},
        {"region fill", [](Editor& target) { target.toolKey(DrawingTool::RegionFill); }, "Region fill"},
        {"a second screen added",
         [](Editor& target) { target.addScreen(); },
         "Pen, screen 2 of 2"},
        {"back to the first of three",
         [](Editor& target) {
             target.addScreen();
             target.addScreen();
             target.selectScreen(0);
         },
         "Pen, screen 1 of 3"},
        {"one screen left after a delete",
         [](Editor& target) {
             target.addScreen();
             target.deleteScreen();
         },
         "Pen"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        RecordingHost caseHost;
        Editor caseEditor(caseHost);
        c.steps(caseEditor);
        EXPECT_EQ(caseEditor.window().panels[INDEX_PLACE], QString::fromUtf8(c.shown));
    }
}

// The import of a project tells how many screens it added, and from which file.
TEST_F(StatusPlaceTest, ImportOfAProjectSaysHowManyScreensItAdded) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        int screens;
        const char* said;
        const char* place;
    } CASES[] = {
        // The first screen added becomes current.
        {"three.zxt", 3, "Added 3 screens from three.zxt", "Pen, screen 2 of 4"},
        {"one.zxt", 1, "Added 1 screen from one.zxt", "Pen, screen 3 of 5"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.file);
        const QString name = dir.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(SAVESFILE(name, Screens(static_cast<std::size_t>(c.screens))).ok);
        ASSERT_TRUE(e.importFile(name, ImportOptions{}));
        ASSERT_FALSE(host.statusLines.empty());
        EXPECT_EQ(host.statusLines.back(), QString::fromUtf8(c.said));
        EXPECT_EQ(place(), QString::fromUtf8(c.place));
    }
}

// The recovery copy keeps the screen being edited; recovered, the editor is back on it.
TEST_F(StatusPlaceTest, RecoverReturnsToTheScreenBeingEdited) {
    QTemporaryDir dir;
    RecoveryKeeper keeper(dir.filePath("recovery"));
    RecoveryRecorder recorder(e.project(), keeper, [](const QString& text) { ADD_FAILURE() << text.toStdString(); },
                              [] {});
    e.addScreen();
    e.addScreen();
    stroke({{4, 5}});  // drawn on the third screen
    e.selectScreen(1);  // a switch alone, no edit after it, is what the copy last holds
    recorder.settle();

    RecoveryCopy copy;
    ASSERT_EQ(parseRecoveryFile(fileBytes(keeper.path()), copy), std::nullopt);
    EXPECT_EQ(copy.currentScreen, 1);
    RecordingHost otherHost;
    Editor recovered(otherHost);
    recovered.restoreScreens(copy.screens, copy.fileName, copy.currentScreen);
    EXPECT_EQ(recovered.project().currentScreen(), 1);
    EXPECT_TRUE(recovered.project().screens() == e.project().screens());
    EXPECT_EQ(recovered.window().panels[INDEX_PLACE], "Pen, screen 2 of 3");
}

}  // namespace
}  // namespace mosaikon
