// The palette and the symbol picker as drawn in the window, and clicks on them.
#include <QCheckBox>

#include "gui_fixture.h"
#include "indicator_shape.h"
#include "panel_view.h"

namespace mosaikon {
namespace {

QImage shown(QWidget* widget) { return widget->grab().toImage(); }

TEST_F(GuiTest, PickerShowsGlyphsAndFramesTheClickedOne) {
    QImage picker = shown(window->Simbol);
    ASSERT_EQ(picker.size(), QSize(168, 384));
    EXPECT_EQ(pixelAt(picker, 12, 12), rgb(_WHITE_COLOR));    // glyph 0, the space
    EXPECT_EQ(pixelAt(picker, 156, 372), rgb(_BLACK_COLOR));  // glyph 111, the full block

    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(editor().NSIMBOL, 33);
    EXPECT_EQ(panel(_INDEX_SIMBOL), "SC = 33 AT = 120");
    picker = shown(window->Simbol);
    // The red frame runs just inside the cell whose corner is (48, 24).
    for (QPoint onFrame : {QPoint(49, 36), QPoint(71, 36), QPoint(60, 25), QPoint(60, 47)})
        EXPECT_EQ(pixelAt(picker, onFrame.x(), onFrame.y()), rgb(_RED_COLOR)) << onFrame.x() << "," << onFrame.y();

    QTest::mouseClick(window->Simbol, Qt::RightButton, {}, QPoint(12, 12));
    EXPECT_EQ(editor().NSIMBOL, 33);
}

TEST_F(GuiTest, PaletteFollowsBrightAndSetsThePen) {
    // Row 1 of each column: INK blue, PAPER yellow, BORDER normal blue.
    const QPoint ink(28, 40), paper(84, 40), border(140, 40);
    QImage palette = shown(window->Palitr);
    EXPECT_EQ(pixelAt(palette, ink.x(), ink.y()), rgb(_BLUE_COLOR));
    EXPECT_EQ(pixelAt(palette, paper.x(), paper.y()), rgb(_YELLOW_COLOR));
    EXPECT_EQ(pixelAt(palette, border.x(), border.y()), rgb(__BLUE_COLOR));

    QTest::mouseClick(window->BRING, Qt::LeftButton);
    EXPECT_FALSE(window->BRING->isChecked());
    EXPECT_EQ(editor().ATRIBUT, 0x38);  // one change, one toggle of BRIGHT
    palette = shown(window->Palitr);
    EXPECT_EQ(pixelAt(palette, ink.x(), ink.y()), rgb(__BLUE_COLOR));
    EXPECT_EQ(pixelAt(palette, paper.x(), paper.y()), rgb(__YELLOW_COLOR));
    EXPECT_EQ(pixelAt(palette, border.x(), border.y()), rgb(__BLUE_COLOR));

    // INK row 2 makes red ink; BORDER row 1 the border; the indicators follow.
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, QPoint(28, 2 * 27 + 13));
    QTest::mouseClick(window->Palitr, Qt::LeftButton, {}, border);
    EXPECT_EQ(editor().ATRIBUT, 0x3A);
    EXPECT_EQ(panel(_INDEX_SIMBOL), "SC = 0 AT = 58");
    EXPECT_EQ(window->INKShape->fill(), __RED_COLOR);
    EXPECT_EQ(window->BorderShape->fill(), __BLUE_COLOR);

    QTest::mouseClick(window->Toggle, Qt::LeftButton);
    EXPECT_EQ(editor().ATRIBUT, 0x17);
    EXPECT_EQ(window->INKShape->fill(), __WHITE_COLOR);
    EXPECT_EQ(window->PaperShape->fill(), __RED_COLOR);
}

}  // namespace
}  // namespace mosaikon
