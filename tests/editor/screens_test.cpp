// The project's screens: each keeps its document and both histories while
// another is edited; adding, duplicating, deleting and moving them.
#include <QTemporaryDir>

#include "editing_fixture.h"
#include "file_helpers.h"
#include "monitor/monitor_frame.h"
#include "formats/picture_export.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

// Checks a project of several screens by editing one, switching to another and looking at what
// each kept. Commands go in as key chords or direct editor calls; results are read from the
// current screen's document, from the project's list and from the point buffers drawn for the
// monitor. Most editor calls act on the current screen, so the order of steps and edits decides
// which screen a change lands on. Play and the onion skin change what is drawn while the documents
// stay as they are, and Play advances only when a test calls its tick.
constexpr std::uint16_t KEY_PAGE_UP = 33, KEY_PAGE_DOWN = 34;

class ScreensTest : public EditingTest {
public:
    void key(std::uint16_t code, ShiftState shift) {
        std::uint16_t Key = code;
        e.FormKeyDown(Key, shift, false);
    }
    // Counts from 0, so the second screen is 1.
    int current() const { return e.project().currentScreen(); }
    int count() const { return e.project().screenCount(); }
    // A click of the pen on one cell.
    void click(int column, int row) {
        moveTo(column, row);
        stroke({{column, row}});
    }
    // Reads whichever screen is current, so the same cell can give another glyph after a step.
    std::uint8_t glyphAt(int column, int row) const { return e.document().SIMBOL_NEW[cellIndex(column, row)]; }
};

TEST_F(ScreensTest, EachScreenKeepsItsOwnEditsAndHistories) {
    EditorSetup::penSymbol(e, 5);
    stroke({{1, 1}, {2, 1}});
    // Adds a screen after the current one and makes it current.
    key(KEY_N, CTRL | SHIFT);
    ASSERT_EQ(count(), 2);
    ASSERT_EQ(current(), 1);
    EditorSetup::penSymbol(e, 9);
    // Two separate clicks, so that the undo steps further down can be told apart.
    click(3, 3);
    click(4, 4);
    ASSERT_EQ(glyphAt(4, 4), 9);

    key(KEY_PAGE_UP, CTRL);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(glyphAt(1, 1), 5);
    EXPECT_EQ(glyphAt(3, 3), 0);
    EXPECT_TRUE(monitorShows(e, cellIndex(2, 1), 5, e.pen().ATRIBUT));
    EXPECT_TRUE(monitorShows(e, cellIndex(3, 3), 0, DEFAULT_ATRIBUT));
    key(KEY_PAGE_UP, CTRL);  // stops at the first
    EXPECT_EQ(current(), 0);
    // One Undo removes the whole two-cell stroke and leaves this history empty, although the other
    // screen still has two steps of its own.
    e.UndoClick();  // screen 1's stroke, not screen 2's
    EXPECT_EQ(glyphAt(1, 1), 0);
    EXPECT_FALSE(e.history().UNDOCNT());

    key(KEY_PAGE_DOWN, CTRL);
    key(KEY_PAGE_DOWN, CTRL);  // stops at the last
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(glyphAt(3, 3), 9);
    EXPECT_EQ(glyphAt(4, 4), 9);
    EXPECT_TRUE(monitorShows(e, cellIndex(4, 4), 9, e.pen().ATRIBUT));
    // The steps come back newest first: (4, 4), then (3, 3). The visit to the first screen and its
    // Undo have not disturbed them.
    e.UndoClick();
    EXPECT_EQ(glyphAt(4, 4), 0);
    EXPECT_EQ(glyphAt(3, 3), 9);
    e.UndoClick();
    EXPECT_EQ(glyphAt(3, 3), 0);
    e.RedoClick();
    EXPECT_EQ(glyphAt(3, 3), 9);
}

TEST_F(ScreensTest, NewScreenIsANewDocumentWithTheGlyphsOfTheCurrentOne) {
    EditorSetup::border(e, RED_COLOR_NORMAL);
    Charset glyphs = e.document().SIMBOL;
    // Eight bytes make a glyph, so this is the top row of glyph 3.
    glyphs[8 * 3] = 0xAA;
    e.setCharset(glyphs);
    click(0, 0);
    e.renameScreen(QStringLiteral("title"));
    e.setScreenDelay(100);
    key(KEY_N, CTRL | SHIFT);

    // A default document with only the glyphs replaced. Comparing it whole also catches a border
    // or a cell carried over from the old screen.
    Document expected;
    expected.SIMBOL = glyphs;
    EXPECT_EQ(e.document(), expected);
    EXPECT_EQ(e.document().BORDER, START_BORDER);
    EXPECT_EQ(e.project().screenName(1), QString());
    EXPECT_EQ(e.project().screenDelay(1), DEFAULT_DELAY);
    EXPECT_FALSE(e.history().UNDOCNT());
    // The glyph history starts empty too, even though the glyphs themselves were brought along.
    EXPECT_FALSE(e.symbolEditorWindow().undo);
}

TEST_F(ScreensTest, DuplicateCopiesTheScreenAndDeleteComesBackWithItsHistory) {
    click(6, 6);
    e.renameScreen(QStringLiteral("walk"));
    e.setScreenDelay(7);
    key(KEY_D, CTRL | SHIFT);
    ASSERT_EQ(count(), 2);
    // A copy of the list, so that one comparison covers the name and the document of both screens.
    const Screens both = e.project().screens();
    EXPECT_EQ(both[0], both[1]);

    // Lands on the duplicate, which is now the current screen.
    click(7, 7);
    e.deleteScreen();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(current(), 0);
    // The refused delete must also leave the screen kept for restoring alone: the restore below
    // still brings back the one with the click at (7, 7).
    e.deleteScreen();  // the last screen stays
    EXPECT_EQ(count(), 1);

    e.restoreDeletedScreen();
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(glyphAt(7, 7), e.pen().NSIMBOL);
    // The restored history holds the click made on the duplicate. The cell at (6, 6) came with the
    // copy and stays.
    e.UndoClick();
    EXPECT_EQ(glyphAt(7, 7), 0);
    EXPECT_EQ(glyphAt(6, 6), e.pen().NSIMBOL);
}

TEST_F(ScreensTest, MovingKeepsTheEditedScreenCurrent) {
    e.renameScreen(QStringLiteral("a"));
    e.addScreen();
    e.renameScreen(QStringLiteral("b"));
    e.addScreen();
    e.renameScreen(QStringLiteral("c"));
    // From a, b, c with c current the list becomes a, c, b and then c, a, b.
    e.moveScreen(-1);
    e.moveScreen(-1);
    e.moveScreen(-1);  // already first
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(e.project().screenName(0), "c");
    EXPECT_EQ(e.project().screenName(1), "a");
    EXPECT_EQ(e.project().screenName(2), "b");
}

TEST_F(ScreensTest, NamesAreCutToSixtyFourBytesAndDelaysHeldInRange) {
    e.renameScreen(QString(40, QChar(0x0416)));  // two bytes each
    // 40 letters take 80 bytes; 64 bytes hold 32 of them, so the limit counts encoded bytes and
    // not characters.
    EXPECT_EQ(e.project().screenName(0), QString(32, QChar(0x0416)));
    e.setScreenDelay(0);
    EXPECT_EQ(e.project().screenDelay(0), MIN_DELAY);
    // Too large for 16 bits as well: narrowed before the limit is applied, 70000 would turn into
    // 4464 and miss the maximum.
    e.setScreenDelay(70000);
    EXPECT_EQ(e.project().screenDelay(0), MAX_DELAY);
}

TEST_F(ScreensTest, UnsavedCoversEveryScreenAndSaveWritesThemAll) {
    QTemporaryDir dir;
    const QString name = dir.filePath("two.zxt");
    click(1, 1);
    e.addScreen();
    // The project has no file name yet, so Save asks for one and takes this answer.
    host.saveChoices.push_back(DialogAnswer{name, 1});
    ASSERT_TRUE(e.SaveBTNClick());
    EXPECT_FALSE(e.hasUnsavedChanges());
    Screens onDisk;
    ASSERT_EQ(OPENFILE(name, onDisk).status, ReadStatus::Accepted);
    // Read back from disk and compared whole, so the screen that was not current when saving is
    // covered too.
    EXPECT_EQ(onDisk, e.project().screens());

    click(2, 2);
    e.stepScreen(-1);
    EXPECT_TRUE(e.hasUnsavedChanges());  // the edit of the screen no longer shown
    e.stepScreen(1);
    // Undo works on the current screen, hence the step back to it first. That returns its history
    // to the saved point.
    e.UndoClick();
    EXPECT_FALSE(e.hasUnsavedChanges());
    // A delay is no edit of cells, but it counts as unsaved all the same.
    e.setScreenDelay(3);
    EXPECT_TRUE(e.hasUnsavedChanges());
    ASSERT_TRUE(e.SaveBTNClick());

    e.NewBTNClick();
    EXPECT_EQ(count(), 1);
    ASSERT_TRUE(e.openFile(name));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(e.project().screenDelay(1), 3);
    EXPECT_FALSE(e.hasUnsavedChanges());
}

TEST_F(ScreensTest, ImportOfAProjectAddsItsScreensAfterTheCurrent) {
    QTemporaryDir dir;
    Screens imported(2);
    imported[0].document.SIMBOL_NEW[0] = 11;
    imported[1].name = QStringLiteral("second");
    const QString name = dir.filePath("in.zxt");
    ASSERT_TRUE(SAVESFILE(name, imported).ok);
    // The project now has two screens with the first one current, so the imported pair has to land
    // between them: old first, imported first, imported second, old second.
    e.addScreen();
    e.stepScreen(-1);
    ASSERT_TRUE(e.importFile(name, ImportOptions{}));
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(glyphAt(0, 0), 11);
    EXPECT_EQ(e.project().screenName(2), "second");
}

// What the monitor's point buffer holds for cell K, against a buffer drawn from a document.
::testing::AssertionResult cellDrawnAs(const std::vector<TCOLORGL>& buffer, const Document& doc, int K, bool swapped) {
    // Draws the one cell into a full-size blank buffer, so both buffers can be read at the same
    // index.
    std::vector<TCOLORGL> expected(MAX_POINT_MONITOR);
    const std::uint8_t a = doc.ATRIBUT_NEW[K];
    // The swap of ink and paper applies only to a cell that has FLASH; without that bit the cell
    // is expected unchanged in either phase.
    MonitorBuffers::DRAWSIMBOLGL(expected.data(), cellPoint(columnOf(K), rowOf(K), a, SIZE_PIX, swapped && (a & FLASH_BIT)),
                                 doc.SIMBOL_NEW[K], doc.SIMBOL);
    for (int y = 0; y < CELL_POINTS; ++y)
        for (int x = 0; x < CELL_POINTS; ++x) {
            // A buffer line is MAX_WIDTH points long and a cell is CELL_POINTS square: whole lines
            // down to the point's line, then points along it.
            const std::size_t at = static_cast<std::size_t>((rowOf(K) * CELL_POINTS + y) * MAX_WIDTH + columnOf(K) * CELL_POINTS + x);
            if (buffer[at].R != expected[at].R || buffer[at].G != expected[at].G || buffer[at].B != expected[at].B)
                return ::testing::AssertionFailure() << "cell " << K << " point " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(ScreensTest, OnionSkinShowsThePreviousScreenOverTheCurrentOnTheMonitorOnly) {
    EditorSetup::pen(e, 111, 0x42);  // bright red full block
    click(5, 5);
    // A copy, because e.document() will mean the new screen after the next chord.
    const Document first = e.document();
    e.toggleOnionSkin();
    EXPECT_TRUE(e.buffers().COLORBUFFERONION.empty());  // nothing before the first screen
    key(KEY_N, CTRL | SHIFT);
    ASSERT_FALSE(e.buffers().COLORBUFFERONION.empty());
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFERONION, first, cellIndex(5, 5), false));
    const MonitorFrame frame = describeFrame(e.monitorScene());
    ASSERT_GE(frame.layers.size(), 2u);
    EXPECT_EQ(frame.layers[1].name, FrameLayer::Name::Onion);
    EXPECT_FLOAT_EQ(frame.layers[1].opacity, 0.3f);
    // The onion layer reuses the vertices of the screen, so its points fall exactly on the cells
    // they belong to.
    EXPECT_EQ(frame.layers[1].vertices, e.buffers().VERTEXBUFFER.data());
    EXPECT_TRUE(monitorShows(e, cellIndex(5, 5), 0, DEFAULT_ATRIBUT));  // the screen itself stays as it is

    QTemporaryDir dir;
    // Exports the second screen while the onion skin is on. The bytes must match a PNG saved from
    // its document alone.
    ASSERT_TRUE(writeScreens(*exportFormatFor("x.png"), dir.filePath("x.png"), e.project().screens(), 1).ok);
    ASSERT_TRUE(SAVESPNGFILE(dir.filePath("y.png"), e.document()).ok);
    EXPECT_EQ(fileBytes(dir.filePath("x.png")), fileBytes(dir.filePath("y.png")));

    key(KEY_PAGE_UP, CTRL);
    EXPECT_TRUE(e.buffers().COLORBUFFERONION.empty());
    key(KEY_PAGE_DOWN, CTRL);
    EXPECT_FALSE(e.buffers().COLORBUFFERONION.empty());
    // Pressed on the second screen, where the layer was present a moment ago, so the empty buffer
    // comes from the toggle and not from the lack of an earlier screen.
    key(KEY_O, CTRL | SHIFT);
    EXPECT_TRUE(e.buffers().COLORBUFFERONION.empty());
}

TEST_F(ScreensTest, PlayShowsEveryScreenForItsDelayWithFlashOnTheSpectrumsClockUntilAKey) {
    const int K = cellIndex(2, 2);
    EditorSetup::pen(e, 111, 0x42);
    click(2, 2);
    e.setScreenDelay(2);
    EditorSetup::pen(e, 111, 0xC1);  // FLASH, blue ink
    e.addScreen();
    click(2, 2);
    e.setScreenDelay(40);
    // Kept as the expected pictures, since the buffer is compared with these while the show runs.
    const Screens screens = e.project().screens();
    e.stepScreen(-1);

    key(KEY_A, CTRL | SHIFT);
    EXPECT_TRUE(e.window().playTimer);
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFER, screens[0].document, K, false));
    e.playTick();
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFER, screens[0].document, K, false));
    e.playTick();  // fiftieth 2: the second screen, FLASH as stored
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFER, screens[1].document, K, false));
    // The second screen stays from fiftieth 2 until 42, so it is still up at 16. By then it has
    // been shown for 14 fiftieths: the FLASH phase counts from the start of Play and not from the
    // change of screen.
    for (int tick = 3; tick <= 16; ++tick) e.playTick();  // fiftieth 16: the phase turns
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFER, screens[1].document, K, true));
    EXPECT_EQ(e.project().currentScreen(), 0);  // Play changes no screen

    key(KEY_LEFT, 0);  // any key stops it
    EXPECT_FALSE(e.window().playTimer);
    EXPECT_TRUE(cellDrawnAs(e.buffers().COLORBUFFER, screens[0].document, K, false));
    key(KEY_A, CTRL | SHIFT);
    EXPECT_TRUE(e.screenShow().playing);
    click(9, 9);  // so does an edit
    EXPECT_FALSE(e.screenShow().playing);
    EXPECT_EQ(glyphAt(9, 9), 111);
}

// Play's own chord arrives as a press of each of its keys, the modifiers first:
// the chord stops Play, and every screen shows its own border while it plays.
TEST_F(ScreensTest, PlayStopsAtItsOwnChordAndShowsEachScreensBorder) {
    constexpr std::uint16_t KEY_SHIFT = 16, KEY_CONTROL = 17;
    // Each modifier arrives with its own bit already set in the shift state. If Ctrl alone stopped
    // Play, the A that follows would start it again and the second chord below would leave it
    // running.
    const auto chord = [this] {
        key(KEY_CONTROL, CTRL);
        key(KEY_SHIFT, CTRL | SHIFT);
        key(KEY_A, CTRL | SHIFT);
    };
    EditorSetup::border(e, RED_COLOR_NORMAL);
    e.setScreenDelay(2);
    e.addScreen();
    EditorSetup::border(e, BLUE_COLOR_NORMAL);
    e.setScreenDelay(2);
    e.stepScreen(-1);

    chord();
    ASSERT_TRUE(e.screenShow().playing);
    EXPECT_EQ(e.monitorScene().border, RED_COLOR_NORMAL);
    e.playTick();
    e.playTick();  // fiftieth 2: the second screen
    // The border of the scene follows the screen being shown, while the project's current screen
    // stays the first.
    EXPECT_EQ(e.monitorScene().border, BLUE_COLOR_NORMAL);

    chord();
    EXPECT_FALSE(e.screenShow().playing);
    EXPECT_FALSE(e.window().playTimer);
    EXPECT_EQ(e.monitorScene().border, RED_COLOR_NORMAL);  // the current screen's again
    EXPECT_EQ(e.project().currentScreen(), 0);
    // A modifier alone while nothing plays is a key as before: it starts nothing.
    key(KEY_CONTROL, CTRL);
    EXPECT_FALSE(e.screenShow().playing);
}

}  // namespace
}  // namespace mosaikon
