// The main window's fixed layout and its state right after start-up.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "gui_fixture.h"
#include "menu_bar.h"
#include "indicator_shape.h"
#include "status_bar.h"
#include "canvas_widget.h"

namespace mosaikon {
namespace {

QRect inWindow(QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The window opens at (230, 0) where the screen has room, and whole on a smaller one.
TEST(StartingPlaceTest, WholeOnTheScreen) {
    const QSize window(1074, 811);
    const struct {
        QRect available;
        QPoint expected;
    } CASES[] = {
        {QRect(0, 0, 1920, 1080), QPoint(230, 0)},
        {QRect(0, 0, 1304, 811), QPoint(230, 0)},      // just fits
        {QRect(0, 0, 1280, 1024), QPoint(206, 0)},     // moved left, not cut off
        {QRect(0, 27, 1280, 997), QPoint(206, 27)},    // below a panel
        {QRect(1920, 0, 1280, 1024), QPoint(1920, 0)}, // a screen right of another
        {QRect(0, 0, 1024, 768), QPoint(0, 0)},        // too small: the top left corner shows
    };
    for (const auto& c : CASES) EXPECT_EQ(startingPlace(c.available, window), c.expected) << c.available.width();
}

TEST_F(GuiTest, WindowHasItsFixedLayout) {
    EXPECT_EQ(window->windowTitle(), "Mosaikon editor \u2014 untitled");
    EXPECT_EQ(window->size(), QSize(1074, 22 + 811));
    // It may be made smaller, down to what a 1280 x 720 screen holds with a panel and a title bar, and larger.
    EXPECT_LE(window->minimumWidth(), 1280);
    EXPECT_LE(window->minimumHeight(), 720 - 80);
    EXPECT_GT(window->maximumWidth(), 1920);
    EXPECT_GT(window->maximumHeight(), 1080);
    EXPECT_FALSE(window->windowIcon().isNull());

    // The menu bar on top; below it the parts lie where they lay before it was there.
    EXPECT_EQ(inWindow(window->menuBar), QRect(0, 0, 1074, 22));
    EXPECT_EQ(inWindow(window->ToolBar1), QRect(0, 22, 1074, 50));
    EXPECT_EQ(inWindow(window->ZX_MONITOR), QRect(0, 22 + 48, 900, 740));
    EXPECT_EQ(inWindow(window->OpenGLC), QRect(2, 22 + 66, 896, 720));
    EXPECT_EQ(inWindow(window->ZX_PALIT), QRect(901, 22 + 48, 172, 334));
    EXPECT_EQ(inWindow(window->Palitr), QRect(903, 22 + 80, 168, 218));
    EXPECT_EQ(inWindow(window->ZX_SIMBOLS), QRect(901, 22 + 384, 172, 404));
    EXPECT_EQ(inWindow(window->Simbol), QRect(903, 22 + 402, 168, 384));
    EXPECT_EQ(inWindow(window->StatusBar1), QRect(0, 22 + 788, 1074, 23));

    const int x[TOOL_COUNT] = {1, 53, 105, 157, 213, 277, 333, 385, 449, 505, 557, 609, 665, 717, 769, 825, 881, 933, 985};
    for (int i = 0; i < TOOL_COUNT; ++i) {
        const Tool t = static_cast<Tool>(i);
        const int width = (t == Tool::Undo || t == Tool::FlashBTN) ? 64 : 48;
        SCOPED_TRACE(tool(t)->objectName().toStdString());
        EXPECT_EQ(tool(t)->x(), x[i]);
        EXPECT_EQ(tool(t)->size(), QSize(width, 48));
        EXPECT_FALSE(tool(t)->icon().isNull());
    }
    const int widths[INDEX_SIMBOL] = {100, 50, 50};
    for (int i = 0, left = 0; i < INDEX_SIMBOL; left += widths[i++]) {
        EXPECT_EQ(window->StatusBar1->panel(i)->x(), left);
        EXPECT_EQ(window->StatusBar1->panel(i)->width(), widths[i]);
    }
    // The symbol's panel holds its longest text whole, the name's panel follows it.
    QLabel* symbol = window->StatusBar1->panel(INDEX_SIMBOL);
    EXPECT_EQ(symbol->x(), 200);
    EXPECT_GE(symbol->contentsRect().width() - 2 * symbol->indent(),
              symbol->fontMetrics().horizontalAdvance("SC = 111 AT = 255"));
    // The name panel has room for 24 characters; a longer path loses its middle.
    QLabel* name = window->StatusBar1->panel(INDEX_NAME);
    EXPECT_EQ(name->x(), symbol->x() + symbol->width());
    EXPECT_GE(name->contentsRect().width() - 2 * name->indent(), name->fontMetrics().horizontalAdvance(QString(24, 'x')));
    StatusBar status(nullptr);
    std::array<QString, STATUS_PANELS> texts;
    texts[INDEX_NAME] = "/home/artist/screens/2026/title-screen-final.zxt";
    status.setTexts(texts);
    const QString shown = status.panel(INDEX_NAME)->text();
    EXPECT_TRUE(shown.startsWith("/home") && shown.endsWith(".zxt") && shown.contains(QChar(0x2026))) << shown.toStdString();

    // The ink indicator covers the paper one where they overlap, and its label lies on top.
    EXPECT_EQ(window->ZX_PALIT->childAt(QPoint(120, 270) + QPoint(2, 18)), window->INKShape);
    EXPECT_EQ(window->ZX_PALIT->childAt(window->ink_label->geometry().center()), window->ink_label);
}

TEST_F(GuiTest, StartStateIsMirrored) {
    for (Tool t : {Tool::Undo, Tool::Redo, Tool::CutBTN, Tool::CopyBTN, Tool::PasteBTN})
        EXPECT_FALSE(tool(t)->isEnabled()) << tool(t)->objectName().toStdString();
    for (Tool t : {Tool::NewBTN, Tool::Open, Tool::Save, Tool::SaveAS, Tool::GridBTN, Tool::FlashBTN,
                   Tool::SelectBTN, Tool::FillScreenBTN, Tool::PipetteBTN, Tool::BaseBTN, Tool::EditorSymbolBTN, Tool::HelpBTN,
                   Tool::Quit, Tool::ToolsBTN})
        EXPECT_TRUE(tool(t)->isEnabled()) << tool(t)->objectName().toStdString();
    EXPECT_TRUE(tool(Tool::GridBTN)->isChecked());
    EXPECT_FALSE(tool(Tool::SelectBTN)->isChecked());
    // Each hint names the button's key, when a key does what it does.
    const std::pair<Tool, const char*> hints[] = {
        {Tool::NewBTN, "NEW (Ctrl+N)"},     {Tool::Undo, "UNDO FULL (Ctrl+Z)"},   {Tool::SaveAS, "SAVE AS (Ctrl+Shift+S)"},
        {Tool::HelpBTN, "HELP (F1)"},       {Tool::Quit, "EXIT (Alt+F4)"},        {Tool::EditorSymbolBTN, "EDITOR SYMBOL"},
        {Tool::ToolsBTN, "TOOLS"},
    };
    for (const auto& [t, hint] : hints) EXPECT_EQ(tool(t)->toolTip(), hint);

    EXPECT_TRUE(window->BRING->isChecked());
    EXPECT_FALSE(window->FLASH->isChecked());
    EXPECT_EQ(window->BorderShape->fill(), 0xD7D7D7);
    EXPECT_EQ(window->INKShape->fill(), 0x000000);
    EXPECT_EQ(window->PaperShape->fill(), 0xFFFFFF);
    EXPECT_FALSE(window->Timer1->isActive());

    const QString texts[STATUS_PANELS] = {"VERSION: 1.7", "X = 0", "Y = 0", "SC = 111 AT = 120", "", "Pen",
                                          "Characters: 1 of 112 in use"};
    for (int i = 0; i < STATUS_PANELS; ++i) EXPECT_EQ(panel(i), texts[i]);
    EXPECT_EQ(editor().pen().ATRIBUT, 0x78);  // setting BRIGHT at construction ran its handler once only
}

TEST_F(GuiTest, DropDownMenusAndTheBlinkTimer) {
    // The menus mark the current choice.
    ToolBar* bar = window->ToolBar1;
    EXPECT_TRUE(bar->MenuFull1->isChecked() && !bar->MenuOne1->isChecked());
    EXPECT_TRUE(bar->MenuFlasing2->isChecked() && !bar->MenuSwitch2->isChecked());
    bar->MenuOne1->trigger();
    EXPECT_EQ(tool(Tool::Undo)->toolTip(), "UNDO ONE (Ctrl+Z)");
    EXPECT_TRUE(bar->MenuOne1->isChecked() && !bar->MenuFull1->isChecked());
    bar->MenuSwitch2->trigger();
    EXPECT_TRUE(bar->MenuSwitch2->isChecked() && !bar->MenuFlasing2->isChecked());
    bar->MenuFlasing2->trigger();
    bar->MenuFull1->trigger();
    EXPECT_EQ(tool(Tool::Undo)->toolTip(), "UNDO FULL (Ctrl+Z)");
    EXPECT_TRUE(bar->MenuFull1->isChecked() && !bar->MenuOne1->isChecked());

    // A blank FLASH cell, bright red ink on blue paper, clear of the keyboard cursor on
    // the first cell: it blinks between blue and red.
    const int K = cellIndex(5, 5);
    EditorSetup::cell(editor(), K, editor().document().SIMBOL_NEW[K], 0xCA);
    window->OpenGLC->invalidate();  // as the handler that changes a cell asks
    const QPoint centre = cellCentre(5, 5);
    const auto shows = [&](Colour colour) { return pixelAt(monitor(), centre.x(), centre.y()) == rgb(colour); };
    ASSERT_TRUE(shows(BLUE_COLOR_BRIGHT));

    clickTool(Tool::FlashBTN);
    EXPECT_TRUE(tool(Tool::FlashBTN)->isChecked());
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(RED_COLOR_BRIGHT); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(BLUE_COLOR_BRIGHT); }, 3000));
    clickTool(Tool::FlashBTN);
    EXPECT_FALSE(tool(Tool::FlashBTN)->isChecked());
    EXPECT_FALSE(window->Timer1->isActive());

    // SWITCH: each click steps the blink once by hand.
    window->ToolBar1->MenuSwitch2->trigger();
    const bool wasRed = shows(RED_COLOR_BRIGHT);
    clickTool(Tool::FlashBTN);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_TRUE(shows(wasRed ? BLUE_COLOR_BRIGHT : RED_COLOR_BRIGHT));
}

}  // namespace
}  // namespace mosaikon
