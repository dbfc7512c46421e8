// What the editor says, as tables: the title of the file dialog each action asks
// with, and the status line each action leaves, naming its file where it has one.
#include <QImage>

#include "editor_fixture.h"
#include "formats/project_file.h"

namespace mosaikon {
namespace {

// Adds to the editor fixture the two steps the status line cases share: making a picture file and
// loading it as the reference.
class WordsTest : public EditorTest {
protected:
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this method
    // returns the path.
    QString picture(const QString& name, QColor colour) {
        QImage image(256, 192, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }
    // The file is queued before the key press, so the dialog the press opens finds its answer
    // waiting.
    void loadReference(const QString& file) {
        host.openChoices.push_back(file);
        press(KEY_R, CTRL | ALT);
    }
};

// Each dialog is titled for what it does; each is cancelled here.
TEST_F(WordsTest, TheDialogOfEachAction) {
    const struct {
        const char* action;
        std::function<void(Editor&)> ask;
        const char* title;
    } CASES[] = {
        {"Open", [](Editor& e) { e.OpenBTNClick(); }, "Open"},
        {"Save As", [](Editor& e) { e.SaveAsBTNClick(); }, "Save As"},
        {"Import", [](Editor& e) { e.ImportBTNClick(); }, "Import"},
        {"Load font", [](Editor& e) { e.loadFont(); }, "Load font"},
        {"Save font", [](Editor& e) { e.saveFont(); }, "Save font"},
        {"the reference picture", [](Editor& e) { e.loadReference(); }, "Reference picture"},
        {"a font of big letters", [](Editor& e) { e.openTextFont(); }, "Font of big letters"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.action);
        // One editor and host serve all the rows. With the list emptied, comparing it whole shows
        // that this action asked exactly once.
        host.dialogTitles.clear();
        c.ask(editor);
        EXPECT_EQ(host.dialogTitles, std::vector<QString>{QString::fromUtf8(c.title)});
    }
}

// After each action a line says what happened, starting with a capital.
TEST_F(WordsTest, TheStatusLineOfEachAction) {
    ASSERT_TRUE(SAVESFILE(path("scene.zxt"), Document()).ok);
    const QString font = path("thin.ch8");
    QFile fontFile(font);
    ASSERT_TRUE(fontFile.open(QIODevice::WriteOnly) && fontFile.write(QByteArray(768, '\x18')) == 768);
    // Closing flushes QFile's buffer; until then the font on disk could be short when a row loads
    // it.
    fontFile.close();
    const QString blue = picture("blue.png", QColor(0, 0, 215));
    // The rows run in order on one editor and lean on each other: the reference loaded for the
    // first trace also serves the block trace and the pipette, and is then removed by name.
    const struct {
        const char* action;
        std::function<void()> run;
        const char* line;
    } CASES[] = {
        {"Open", [&] { ASSERT_TRUE(editor.openFile(path("scene.zxt"))); }, "Opened scene.zxt"},
        {"Load font",
         [&] {
             host.openChoices.push_back(font);
             editor.loadFont();
         },
         "Loaded the font of thin.ch8"},
        {"a trace over the screen",
         [&] {
             loadReference(blue);
             press(KEY_I, CTRL | ALT);
         },
         "Traced the reference picture over the whole screen"},
        {"a trace into a block",
         [&] {
             press(KEY_A, CTRL);
             // The end corner is exclusive: 12 - 2 = 10 columns and 7 - 3 = 4 rows, the size the
             // line names.
             EditorSetup::selection(editor, 2, 3, 12, 7);
             press(KEY_I, CTRL | ALT);
         },
         "Traced the reference picture into the block of 10 \u00D7 4 cells"},
        {"a pipette pick from the reference",
         [&] {
             press(KEY_ESC, 0);
             // The pen's ink starts as black, so "blue" in the line can only come from the
             // picture.
             EditorSetup::pen(editor, 0, 0x38);  // black on white, no BRIGHT
             EditorSetup::pipetteMode(editor, true);
             const QPoint at = EditorSetup::pixelOf(editor, 4, 10);
             editor.OpenGLCMouseDown(MouseButton::Left, at.x(), at.y(), SHIFT);
             editor.OpenGLCMouseUp(MouseButton::Left, at.x(), at.y());
         },
         "Ink from the reference picture: blue"},
        {"removing the reference", [&] { press(KEY_R, CTRL | ALT | SHIFT); }, "Removed the reference picture blue.png"},
        {"deleting a screen",
         [&] {
             // The added screen becomes the current one, so the deletion takes it and not the
             // first.
             editor.addScreen();
             editor.deleteScreen();
         },
         "Deleted screen 2; Insert in the Screens window brings it back"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.action);
        host.statusLines.clear();
        c.run();
        // Fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(host.statusLines.empty());
        EXPECT_EQ(host.statusLines.back(), QString::fromUtf8(c.line));
        EXPECT_TRUE(host.statusLines.back()[0].isUpper());
        // Errors are not cleared between rows, so one error fails the later rows too. The message
        // is built only on failure, so front() never meets an empty list.
        EXPECT_TRUE(host.errors.empty()) << host.errors.front().toStdString();
    }
}

}  // namespace
}  // namespace mosaikon
