// The palette and the symbol picker as drawn in the window, and clicks on them.
#include <QCheckBox>

#include "gui_fixture.h"
#include "indicator_shape.h"
#include "canvas_widget.h"

namespace mosaikon {
namespace {

QImage shown(QWidget* widget) { return widget->grab().toImage(); }

TEST_F(GuiTest, PickerShowsGlyphsAndFramesTheClickedOne) {
    QImage picker = shown(window->Simbol);
    ASSERT_EQ(picker.size(), QSize(168, 384));
    EXPECT_EQ(pixelAt(picker, 12, 12), rgb(WHITE_COLOR_BRIGHT));    // glyph 0, the space
    EXPECT_EQ(pixelAt(picker, 156, 372), rgb(BLACK_COLOR_BRIGHT));  // glyph 111, the full block

    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(editor().pen().NSIMBOL, 33);
    EXPECT_EQ(panel(INDEX_SIMBOL), "SC = 33 AT = 120");
    picker = shown(window->Simbol);
    // The red frame runs just inside the cell whose corner is (48, 24).
    for (QPoint onFrame : {QPoint(49, 36), QPoint(71, 36), QPoint(60, 25), QPoint(60, 47)})
        EXPECT_EQ(pixelAt(picker, onFrame.x(), onFrame.y()), rgb(RED_COLOR_BRIGHT)) << onFrame.x() << "," << onFrame.y();

    QTest::mouseClick(window->Simbol, Qt::RightButton, {}, QPoint(12, 12));
    EXPECT_EQ(editor().pen().NSIMBOL, 33);
}

TEST_F(GuiTest, PaletteFollowsBrightAndSetsThePen) {
    // Row 1 of each column: INK blue, PAPER yellow, BORDER normal blue.
    const QPoint ink(28, 40), paper(84, 40), border(140, 40);
    QImage palette = shown(window->Palitr);
    EXPECT_EQ(pixelAt(palette, ink.x(), ink.y()), rgb(BLUE_COLOR_BRIGHT));
    EXPECT_EQ(pixelAt(palette, paper.x(), paper.y()), rgb(YELLOW_COLOR_BRIGHT));
    EXPECT_EQ(pixelAt(palette, border.x(), border.y()), rgb(BLUE_COLOR_NORMAL));

    QTest::mouseClick(window->BRING, Qt::LeftButton);
    EXPECT_FALSE(window->BRING->isChecked());
    EXPECT_EQ(editor().pen().ATRIBUT, 0x38);  // one change, one toggle of BRIGHT
    palette = shown(window->Palitr);
    EXPECT_EQ(pixelAt(palette, ink.x(), ink.y()), rgb(BLUE_COLOR_NORMAL));
    EXPECT_EQ(pixelAt(palette, paper.x(), paper.y()), rgb(YELLOW_COLOR_NORMAL));
    EXPECT_EQ(pixelAt(palette, border.x(), border.y()), rgb(BLUE_COLOR_NORMAL));

    // INK row 2 makes red ink; BORDER row 1 the border; the indicators follow.
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, QPoint(28, 2 * 27 + 13));
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, border);
    EXPECT_EQ(editor().pen().ATRIBUT, 0x3A);
    EXPECT_EQ(panel(INDEX_SIMBOL), "SC = 111 AT = 58");
    EXPECT_EQ(window->INKShape->fill(), RED_COLOR_NORMAL);
    EXPECT_EQ(window->BorderShape->fill(), BLUE_COLOR_NORMAL);

    QTest::mouseClick(window->Toggle, Qt::LeftButton);
    EXPECT_EQ(editor().pen().ATRIBUT, 0x17);
    EXPECT_EQ(window->INKShape->fill(), WHITE_COLOR_NORMAL);
    EXPECT_EQ(window->PaperShape->fill(), RED_COLOR_NORMAL);
}

}  // namespace
}  // namespace mosaikon
