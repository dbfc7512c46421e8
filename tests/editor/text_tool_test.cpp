// The text tool through the editor's handlers: Ctrl+Shift+T, the figure shown at the
// pointer and placed by a press as one action in the pen's colours and parts, cut at
// the screen's edge with a word on the status line, and fonts chosen or refused.
#include <QFileInfo>
#include <QTemporaryDir>

#include "describe/drawing_tools_description.h"
#include "editing_fixture.h"
#include "file_helpers.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"
#include "monitor/monitor_buffers.h"

namespace mosaikon {
namespace {

class TextToolTest : public EditingTest {
public:
    void textKey() {
        std::uint16_t k = KEY_T;
        e.FormKeyDown(k, CTRL | SHIFT, false);
    }
    static TextFigure figureOf(const QString& font, const QString& text) {
        const FigFontResult read = readFigFontFile(findFigFont(font).value_or(font));
        EXPECT_TRUE(read.font) << read.reason.toStdString();
        return read.font ? textFigure(*read.font, text) : TextFigure{};
    }
    int figureCells() const { return e.buffers().shapePoints() / MAX_POINT_CURSOR; }
};

TEST_F(TextToolTest, PlacesTheFigureAtThePressAsOneActionInThePensColoursAndParts) {
    ASSERT_TRUE(findFigFont("standard")) << "Debian's figlet package puts it in /usr/share/figlet";
    textKey();
    EXPECT_EQ(e.drawingTools().active, DrawingTool::Text);
    EXPECT_EQ(host.drawingToolsShown, 1);
    EXPECT_EQ(QFileInfo(e.textTool().fontFile).fileName(), "standard.flf");

    EditorSetup::pen(e, 0, 0x4A);
    e.togglePart(CellPart::Paper);  // the paper stays the cells'
    e.setToolText("Hi!");
    const TextFigure figure = figureOf("standard", "Hi!");
    ASSERT_GT(figure.width, 5);
    moveTo(3, 4);
    // Shown, not written: the preview holds the figure's cells, spaces included.
    EXPECT_EQ(figureCells(), figure.width * figure.height);
    EXPECT_FALSE(e.hasUnsavedChanges());

    press(3, 4);
    release();
    const CellParts parts{.paper = false};
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y) {
            const bool inside = x >= 3 && x < 3 + figure.width && y >= 4 && y < 4 + figure.height;
            const int glyph = inside ? figure.at(x - 3, y - 4) - 32 : 0;
            const int attribute = inside ? applyColourParts(DEFAULT_ATRIBUT, 0x4A, parts) : DEFAULT_ATRIBUT;
            ASSERT_TRUE(holds(x, y, glyph, attribute)) << x << "," << y;
        }
    EXPECT_TRUE(host.statusLines.empty());
    e.UndoClick();
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y) ASSERT_TRUE(holds(x, y, 0, DEFAULT_ATRIBUT)) << x << "," << y;
}

TEST_F(TextToolTest, CutAtTheEdgeTheStatusLineSaysSo) {
    textKey();
    press(5, 5);  // no text yet: nothing placed, and a word on what to do
    EXPECT_FALSE(e.hasUnsavedChanges());
    EXPECT_EQ(host.statusLines.back(), "Type the text in the Drawing tools window first");

    e.setToolText("Wide");
    const TextFigure figure = figureOf("standard", "Wide");
    press(28, 20);
    release();
    EXPECT_EQ(host.statusLines.back(), "The text reaches past the screen's edge and was cut there");
    for (int x = 28; x < COLUMNS; ++x)
        for (int y = 20; y < ROWS; ++y) EXPECT_TRUE(holds(x, y, figure.at(x - 28, y - 20) - 32, DEFAULT_ATRIBUT));
    // Nothing wrapped round to the left or the top.
    for (int y = 0; y < ROWS; ++y) EXPECT_TRUE(holds(0, y, 0, DEFAULT_ATRIBUT));
}

TEST_F(TextToolTest, ThePreviewGoesOffTheScreenAndWithAnotherTool) {
    textKey();
    e.setToolText("Go");
    moveTo(10, 10);
    EXPECT_GT(figureCells(), 0);
    e.FormMouseMove();  // the pointer left the monitor
    EXPECT_EQ(figureCells(), 0);
    moveTo(11, 10);
    EXPECT_GT(figureCells(), 0);
    // Only the left button places it, at either resolution.
    for (int round = 0; round < 2; ++round) {
        press(11, 10, MouseButton::Right);
        release(MouseButton::Right);
        EXPECT_FALSE(e.hasUnsavedChanges());
        e.BlockPixelsClick();
    }
    e.chooseDrawingTool(DrawingTool::Pen);
    EXPECT_EQ(figureCells(), 0);
}

TEST_F(TextToolTest, AFontOpenedIsOfferedAndADamagedOneRefusedByName) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.flf");
    ASSERT_TRUE(writeBytes(damaged, "flf2a$ 0 0 4 0 0\n"));
    textKey();
    const QString before = e.textTool().fontFile;
    EXPECT_FALSE(e.chooseTextFont(damaged));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors.back(), damaged + ": the font's height 0 is not one of 1 to 256");
    EXPECT_EQ(e.textTool().fontFile, before);

    const QString small = findFigFont("small").value_or("small");
    const QString copy = dir.filePath("my font.flf");
    ASSERT_TRUE(QFile::copy(small, copy));
    host.openChoices.push_back(copy);
    e.openTextFont();
    EXPECT_EQ(listed(host.lastOpenRows), "Fonts of big letters|*.flf;*.tlf|All files|*");
    EXPECT_EQ(e.textTool().fontFile, copy);
    const TextToolView view = describeTextTool(e.textTool());
    ASSERT_GE(view.chosen, 0);
    EXPECT_EQ(view.fonts[view.chosen], "my font.flf");
    EXPECT_EQ(view.hints[view.chosen], copy);
    e.setToolText("ab");
    moveTo(0, 0);
    EXPECT_EQ(figureCells(), figureOf(small, "ab").width * figureOf(small, "ab").height);
}

}  // namespace
}  // namespace mosaikon
