// The symbol editor window with real events: opened by its button, drawn in, its
// keys, and the glyphs reaching the monitor, the history and the project file.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTemporaryDir>

#include "glyph_grid.h"
#include "gui_fixture.h"
#include "canvas_widget.h"
#include "symbol_editor_window.h"

namespace mosaikon {
namespace {

// Picker positions of glyph 0 and glyph 111 (7 glyphs a row, 24 pixels each).
const QPoint PICKER_GLYPH_0(12, 12), PICKER_GLYPH_111(156, 372);

// The middle of pixel (r, c) of cell (column, row) on the unzoomed monitor.
QPoint glyphPixel(int column, int row, int r, int c) {
    return QPoint(static_cast<int>(PICTURE_LEFT + CELL_WIDTH * column + CELL_WIDTH / 8 * (c + 0.5)),
                  static_cast<int>(PICTURE_TOP + CELL_HEIGHT * row + CELL_HEIGHT / 8 * (r + 0.5)));
}

class SymbolEditorWindowTest : public GuiTest {
protected:
    SymbolEditorWindow* open() {
        clickTool(Tool::EditorSymbolBTN);
        auto* symbols = window->findChild<SymbolEditorWindow*>();
        if (!symbols) return nullptr;
        symbols->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(symbols));
        return symbols;
    }
    GlyphBitmap glyph(int k) { return glyphAt(editor().document().SIMBOL, k); }

    // Pixel (r, c) of cell (column, row) as the monitor shows it, the cell cursor moved away.
    QRgb shown(const QImage& image, int column, int row, int r, int c) {
        const QPoint at = glyphPixel(column, row, r, c);
        return pixelAt(image, at.x(), at.y());
    }
};

TEST_F(SymbolEditorWindowTest, ADragChangesEveryCellOfTheGlyphAndIsSaved) {
    // Two cells of the full block; every other cell shows glyph 0, the space.
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, PICKER_GLYPH_111);
    for (const QPoint at : {cellCentre(3, 3), cellCentre(20, 10)}) {
        QTest::mouseMove(window->OpenGLC, at);  // a second press without a move would draw nothing
        QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, at);
    }
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, PICKER_GLYPH_0);
    ASSERT_EQ(editor().pen().NSIMBOL, 0);

    EXPECT_TRUE(tool(Tool::EditorSymbolBTN)->isEnabled());
    SymbolEditorWindow* symbols = open();
    ASSERT_TRUE(symbols);
    EXPECT_EQ(symbols->windowTitle(), "Symbol editor");
    EXPECT_EQ(symbols->caption()->text(), "Character 32 (space)");
    EXPECT_GE(symbols->grid()->width(), 8 * 24);
    EXPECT_TRUE(symbols->findChild<QLabel*>("GlyphHint")->text().contains("Right button"));
    // The button closes the open window, Escape does too, and the button opens the one window again.
    clickTool(Tool::EditorSymbolBTN);
    EXPECT_FALSE(symbols->isVisible());
    EXPECT_EQ(open(), symbols);
    QTest::keyClick(symbols, Qt::Key_Escape);
    EXPECT_FALSE(symbols->isVisible());
    EXPECT_EQ(open(), symbols);
    EXPECT_EQ(window->findChildren<SymbolEditorWindow*>().size(), 1);

    // Row 2, columns 2 to 5, in one drag.
    GlyphGrid* grid = symbols->grid();
    QTest::mousePress(grid, Qt::LeftButton, {}, GlyphGrid::centreOf(2, 2));
    for (int c : {3, 4, 5}) QTest::mouseMove(grid, GlyphGrid::centreOf(2, c));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, GlyphGrid::centreOf(2, 5));
    EXPECT_EQ(glyph(0)[2], 0x3C);
    EXPECT_EQ(pixelAt(grid->grab().toImage(), 3 * GlyphGrid::SQUARE + 5, 2 * GlyphGrid::SQUARE + 5), 0x000000u);
    EXPECT_TRUE(editor().hasUnsavedChanges());

    QTest::mouseMove(window->ToolBar1, QPoint(1040, 25));  // no cell cursor over a cell
    const QImage image = monitor();
    int changed = 0;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            const bool block = (column == 3 && row == 3) || (column == 20 && row == 10);
            changed += shown(image, column, row, 2, 3) == 0 && shown(image, column, row, 2, 1) == 0xFFFFFF;
            if (block) {
                EXPECT_EQ(shown(image, column, row, 2, 1), 0x000000u);
            }
        }
    EXPECT_EQ(changed, SIZE_MONITOR - 2);

    // The drag was one change of the symbol editor; the cell history is its own.
    QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(glyph(0), GlyphBitmap{});
    QTest::keyClick(symbols, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(glyph(0)[2], 0x3C);
    clickTool(Tool::Undo);  // takes back the cell (20, 10), not the glyph
    EXPECT_EQ(glyph(0)[2], 0x3C);
    QTest::mouseMove(window->ToolBar1, QPoint(1040, 25));
    EXPECT_EQ(shown(monitor(), 20, 10, 2, 1), 0xFFFFFFu);

    // Save, New, Open: the glyph comes back with the project; the symbol editor's history does not.
    QTemporaryDir dir;
    const QString project = dir.filePath("glyphs.zxt");
    whenModalShows<QFileDialog>([project](QFileDialog* dialog) {
        dialog->selectFile(project);
        static_cast<QDialog*>(dialog)->accept();
    });
    clickTool(Tool::SaveAS);
    ASSERT_FALSE(editor().hasUnsavedChanges());
    clickTool(Tool::NewBTN);
    EXPECT_FALSE(symbols->command("Undo")->isEnabled());
    whenModalShows<QFileDialog>([project](QFileDialog* dialog) {
        dialog->selectFile(project);
        static_cast<QDialog*>(dialog)->accept();
    });
    clickTool(Tool::Open);
    EXPECT_EQ(editor().currentFileName(), project);
    EXPECT_EQ(glyph(0)[2], 0x3C);
    EXPECT_FALSE(symbols->command("Undo")->isEnabled());
    EXPECT_FALSE(editor().hasUnsavedChanges());
}

TEST_F(SymbolEditorWindowTest, GridShowsThePensInkAndPaper) {
    // The blank glyph, blue ink and yellow paper from the palette's INK and PAPER columns.
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, PICKER_GLYPH_0);
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, QPoint(28, 1 * 27 + 13));
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // two clicks, not a double click
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, QPoint(84, 1 * 27 + 13));  // PAPER runs 7 down to 0
    SymbolEditorWindow* symbols = open();
    ASSERT_TRUE(symbols);
    GlyphGrid* grid = symbols->grid();
    QTest::mouseClick(grid, Qt::LeftButton, {}, GlyphGrid::centreOf(0, 0));
    const auto square = [grid](int r, int c) {
        return pixelAt(grid->grab().toImage(), c * GlyphGrid::SQUARE + 5, r * GlyphGrid::SQUARE + 5);
    };
    EXPECT_EQ(square(0, 0), 0x0000FFu);  // ink: blue, bright as the pen starts
    EXPECT_EQ(square(4, 4), 0xFFFF00u);  // paper: yellow
    QTest::mouseClick(window->BRING, Qt::LeftButton);
    EXPECT_EQ(square(0, 0), 0x0000D7u);
    EXPECT_EQ(square(4, 4), 0xD7D700u);
}

TEST_F(SymbolEditorWindowTest, KeysRunTheirCommandsOnTheChosenGlyph) {
    SymbolEditorWindow* symbols = open();
    ASSERT_TRUE(symbols);
    // From the pen's full block at start-up, Page Down wraps to glyph 0 and goes on to glyph 1, the "!".
    QTest::keyClick(symbols, Qt::Key_PageDown);
    QTest::keyClick(symbols, Qt::Key_PageDown);
    ASSERT_EQ(editor().pen().NSIMBOL, 1);
    EXPECT_EQ(symbols->caption()->text(), "Character 33 \u201C!\u201D");

    struct Case {
        Qt::Key key;
        GlyphCommand command;
    };
    for (const Case& c : {Case{Qt::Key_I, GlyphCommand::Invert}, Case{Qt::Key_H, GlyphCommand::FlipLeftRight},
                          Case{Qt::Key_V, GlyphCommand::FlipTopBottom}, Case{Qt::Key_R, GlyphCommand::RotateClockwise},
                          Case{Qt::Key_Left, GlyphCommand::ShiftLeft}, Case{Qt::Key_Right, GlyphCommand::ShiftRight},
                          Case{Qt::Key_Up, GlyphCommand::ShiftUp}, Case{Qt::Key_Down, GlyphCommand::ShiftDown},
                          Case{Qt::Key_Delete, GlyphCommand::Clear}}) {
        SCOPED_TRACE(static_cast<int>(c.command));
        QTest::keyClick(symbols, Qt::Key_PageUp);  // each on a glyph of its own: 0, 111, 110, ...
        const int k = editor().pen().NSIMBOL;
        const GlyphBitmap before = glyph(k);
        QTest::keyClick(symbols, c.key);
        EXPECT_EQ(glyph(k), applyCommand(c.command, before));
    }
    EXPECT_EQ(editor().pen().NSIMBOL, 104);  // Page Up wrapped from 0 to 111

    // Copy one glyph onto another, then restore it from the ZX font.
    QTest::keyClick(symbols, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(symbols, Qt::Key_PageDown);
    QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(glyph(105), glyph(104));
    QTest::keyClick(symbols, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(glyph(105), builtInGlyph(105));

    for (const char* name : {"Invert", "Flip H", "Flip V", "Rotate", "Clear", "Copy", "Paste", "Restore", "Restore all",
                             "Undo", "Redo", "Previous", "Next", "Load font...", "Save font..."}) {
        QAction* action = symbols->command(name);
        ASSERT_TRUE(action) << name;
        EXPECT_FALSE(action->shortcut().isEmpty()) << name;
        EXPECT_TRUE(action->toolTip().endsWith(")")) << name;
    }

    // Restore all asks first: Cancel keeps the glyphs, Restore all restores every one.
    whenModalShows<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    QTest::keyClick(symbols, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(glyph(104), builtInGlyph(104));
    ASSERT_TRUE(QTest::qWaitForWindowActive(symbols));  // the keys reach it again after the question
    whenModalShows<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Restore all");
        EXPECT_EQ(box->defaultButton()->text(), "Restore all");
        box->defaultButton()->click();
    });
    QTest::keyClick(symbols, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    for (int k = 0; k < GLYPHS; ++k) EXPECT_EQ(glyph(k), builtInGlyph(k)) << k;
}

}  // namespace
}  // namespace mosaikon
