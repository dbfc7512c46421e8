/*
 * Checks how the pen's attribute, the border colour and the chosen glyph follow the palette, the
 * BRIGHT and FLASH boxes, the glyph picker and the ink and paper swap, and how the blink feature
 * shows FLASH cells. The pen's attribute is the shared state: after a change the tests compare it
 * with the ink and paper indicators and the status text. The blink tests instead read the colour
 * buffer, because a blink step exchanges the displayed colours and leaves the stored attribute
 * alone. There the selected mode decides whether a click on the button starts a timer or performs
 * the step itself.
 */
#include "editing_fixture.h"
#include "editor_setup.h"

namespace mosaikon {
namespace {

using PaletteTest = EditingTest;

// Centre of a palette swatch: columns of 56, rows of 27 pixels.
int swatchX(int column) { return column * 56 + 28; }
// The eight rows end at 8 * 27 = 216 and the three columns at 3 * 56 = 168, the first coordinates
// that no longer hit a swatch.
int swatchY(int row) { return row * 27 + 13; }

TEST_F(PaletteTest, PressSetsInkOrPaperAndTheIndicators) {
    struct Case {
        int column, row;
        int atribut;
        Colour ink, paper;
    };
    // Column 0 sets the ink, with the row as colour number. Column 1 sets the paper in reverse
    // order, as 7 - row: row 0 gives paper 7 and leaves 0x78 as it was, row 7 gives paper 0 and so
    // 0x40. The unaffected half and the BRIGHT bit are kept.
    for (const Case& c : {Case{1, 0, 0x78, 0x000000, 0xFFFFFF}, Case{1, 7, 0x40, 0x000000, 0x000000},
                          Case{0, 2, 0x7A, 0x0000FF, 0xFFFFFF}, Case{0, 7, 0x7F, 0xFFFFFF, 0xFFFFFF}}) {
        EditorSetup::penAttribute(e, 0x78);
        e.ZXPalitMouseDown(MouseButton::Left, swatchX(c.column), swatchY(c.row));
        EXPECT_EQ(e.pen().ATRIBUT, c.atribut) << c.column << "," << c.row;
        EXPECT_EQ(e.pen().INKCOL, inkOf(c.atribut));
        EXPECT_EQ(e.pen().PAPERCOL, paperOf(c.atribut));
        EXPECT_EQ(e.window().INKShape, c.ink);
        EXPECT_EQ(e.window().PaperShape, c.paper);
        EXPECT_EQ(e.window().panels[INDEX_SIMBOL], QStringLiteral("SC = 111 AT = %1").arg(c.atribut));
    }
}

TEST_F(PaletteTest, BrightOffRedrawsThePaletteInNormalColours) {
    e.ZXPalitMouseDown(MouseButton::Left, swatchX(0), swatchY(2));
    ASSERT_EQ(e.pen().ATRIBUT, 0x7A);
    e.setBringChecked(false);
    EXPECT_FALSE(e.window().BRING);
    // Clearing bit 6 takes 0x7A to 0x3A, decimal 58 in the status text. Ink 2 and paper 7 stay,
    // and only the level of their colours drops from 0xFF to 0xD7.
    EXPECT_EQ(e.pen().ATRIBUT, 0x3A);
    EXPECT_EQ(e.window().INKShape, 0x0000D7);
    EXPECT_EQ(e.window().PaperShape, 0xD7D7D7);
    EXPECT_EQ(e.palette().Palitr.pixel(swatchX(0), swatchY(2)), 0x0000D7);
    // Row 1 of the paper column is colour 6, yellow, because that column counts down from 7.
    EXPECT_EQ(e.palette().Palitr.pixel(swatchX(1), swatchY(1)), 0x00D7D7);
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 111 AT = 58");
    // Setting the box to the state it has runs nothing.
    e.setBringChecked(false);
    EXPECT_EQ(e.pen().ATRIBUT, 0x3A);
    e.setBringChecked(true);
    EXPECT_EQ(e.pen().ATRIBUT, 0x7A);
    EXPECT_EQ(e.palette().Palitr.pixel(swatchX(1), swatchY(1)), 0x00FFFF);
}

TEST_F(PaletteTest, FlashBoxTogglesBitSevenOncePerChange) {
    e.setFlashChecked(true);
    EXPECT_EQ(e.pen().ATRIBUT, 0xF8);
    // Repeating the same state must not run the toggle again, or bit 7 would be flipped back to
    // 0x78.
    e.setFlashChecked(true);
    EXPECT_EQ(e.pen().ATRIBUT, 0xF8);
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 111 AT = 248");
    e.setFlashChecked(false);
    EXPECT_EQ(e.pen().ATRIBUT, 0x78);
}

TEST_F(PaletteTest, BorderIsAlwaysANormalColourAndRepaints) {
    for (bool bright : {true, false}) {
        e.setBringChecked(bright);
        const int atribut = e.pen().ATRIBUT;
        const int before = host.invalidations;
        e.ZXPalitMouseDown(MouseButton::Left, swatchX(2), swatchY(1));
        // Column 2 counts like the ink column, so row 1 is blue. It is stored as a colour value at
        // the normal level, whatever the BRIGHT box says, and the pen is not touched.
        EXPECT_EQ(e.document().BORDER, 0xD70000);
        EXPECT_EQ(e.window().BorderShape, 0xD70000);
        EXPECT_EQ(e.pen().ATRIBUT, atribut);
        EXPECT_GT(host.invalidations, before);
        e.ZXPalitMouseDown(MouseButton::Left, swatchX(2), swatchY(7));
        EXPECT_EQ(e.document().BORDER, 0xD7D7D7);
    }
    EXPECT_EQ(e.history().UNDOCNT(), 0);  // the border is no edit of the cells
}

TEST_F(PaletteTest, PressesOutsideTheSwatchesAreIgnored) {
    struct Press {
        MouseButton button;
        int X, Y;
    };
    EditorSetup::penAttribute(e, 0xC5);
    // The cases at -1 matter because integer division truncates toward zero: -1 / 56 and -1 / 27
    // are both 0, so a range check made only on the resulting column and row would take them for
    // the first swatch.
    for (const Press& p : {Press{MouseButton::Left, swatchX(0), 216}, Press{MouseButton::Left, swatchX(1), 217},
                           Press{MouseButton::Left, swatchX(2), 216}, Press{MouseButton::Left, -1, 5},
                           Press{MouseButton::Left, 5, -1}, Press{MouseButton::Left, 168, 5},
                           Press{MouseButton::Left, 5, 400}, Press{MouseButton::Right, swatchX(0), swatchY(3)},
                           Press{MouseButton::Right, swatchX(2), swatchY(3)}}) {
        e.ZXPalitMouseDown(p.button, p.X, p.Y);
        EXPECT_EQ(e.pen().ATRIBUT, 0xC5) << p.X << "," << p.Y;
        EXPECT_EQ(e.document().BORDER, 0xD7D7D7) << p.X << "," << p.Y;
    }
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 111 AT = 197");  // the status shows the pen the test set
}

TEST_F(PaletteTest, PickerPressChoosesAndFramesTheGlyph) {
    // The picker has 7 columns and 16 rows of 24-pixel squares, numbered down the columns. (50,
    // 30) is column 2, row 1, so 2 * 16 + 1 = 33; (167, 383) is the last square, 6 * 16 + 15 =
    // 111.
    e.ZXSimbolMouseDown(MouseButton::Left, 50, 30);
    EXPECT_EQ(e.pen().NSIMBOL, 33);
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 33 AT = 120");
    EXPECT_EQ(e.picker().X_SC, 48);
    EXPECT_EQ(e.picker().Y_SC, 24);
    e.ZXSimbolMouseDown(MouseButton::Left, 167, 383);
    EXPECT_EQ(e.pen().NSIMBOL, 111);

    for (auto [X, Y] : {std::pair{168, 0}, std::pair{0, 384}, std::pair{-1, 10}, std::pair{10, -1}}) {
        e.ZXSimbolMouseDown(MouseButton::Left, X, Y);
        EXPECT_EQ(e.pen().NSIMBOL, 111) << X << "," << Y;
    }
    e.ZXSimbolMouseDown(MouseButton::Right, 50, 30);
    EXPECT_EQ(e.pen().NSIMBOL, 111);
    // Neither the presses outside nor the right press moved the frame: 144 is 6 * 24, the column
    // of glyph 111.
    EXPECT_EQ(e.picker().X_SC, 144);
}

TEST_F(PaletteTest, ToggleSwapsInkAndPaper) {
    EditorSetup::penAttribute(e, 0xC5);
    e.ToggleClick();
    // 0xC5 is FLASH, BRIGHT, paper 0 and ink 5. Exchanging the two colour fields gives paper 5 and
    // ink 0, which is 0xE8, with the top two bits kept; a second swap restores the start value.
    EXPECT_EQ(e.pen().ATRIBUT, 0xE8);
    EXPECT_EQ(e.pen().INKCOL, 0);
    EXPECT_EQ(e.pen().PAPERCOL, 5);
    EXPECT_EQ(e.window().INKShape, 0x000000);
    EXPECT_EQ(e.window().PaperShape, 0xFFFF00);
    EXPECT_EQ(e.window().panels[INDEX_SIMBOL], "SC = 111 AT = 232");
    e.ToggleClick();
    EXPECT_EQ(e.pen().ATRIBUT, 0xC5);
    EXPECT_EQ(e.window().INKShape, 0xFFFF00);
}

class BlinkTest : public EditingTest {
public:
    // A FLASH cell and a plain cell, whose colours no blink step may swap.
    void SetUp() override {
        // Both cells use the same glyph, ink 5 and paper 0 and differ only in bit 7, so a blink
        // step that ignored the FLASH bit would show up in the plain cell.
        setCell(3, 4, 33, 0xC5);
        setCell(9, 9, 33, 0x45);
    }
    ::testing::AssertionResult flashCellShows(bool exchanged) const {
        const Colour ink = 0xFFFF00, paper = 0x000000;
        // Compares the colour buffer with the cell's glyph, passing ink and paper in swapped
        // places when the exchanged phase is expected.
        return cellShows(e.buffers().COLORBUFFER, e.document().SIMBOL, cellIndex(3, 4), 33, exchanged ? paper : ink,
                         exchanged ? ink : paper);
    }
    ::testing::AssertionResult plainCellUntouched() const {
        return monitorShows(e, cellIndex(9, 9), 33, 0x45);
    }
};

TEST_F(BlinkTest, TimerModeRunsTheTimerAndAlternatesPhases) {
    e.FlashBTNClick();
    EXPECT_TRUE(e.window().Timer1);
    EXPECT_TRUE(e.window().tool(Tool::FlashBTN).down);
    EXPECT_TRUE(flashCellShows(false));  // no step before the first tick
    for (bool exchanged : {true, false, true}) {
        const int before = host.invalidations;
        e.Timer1Timer();
        EXPECT_TRUE(flashCellShows(exchanged));
        EXPECT_TRUE(plainCellUntouched());
        EXPECT_GT(host.invalidations, before);
    }
    e.FlashBTNClick();
    EXPECT_FALSE(e.window().Timer1);
    EXPECT_FALSE(e.window().tool(Tool::FlashBTN).down);
    EXPECT_TRUE(flashCellShows(true));  // stopping keeps the last phase
    // Blinking is display only: the document keeps its attribute even though the buffer is left in
    // the exchanged phase.
    EXPECT_EQ(e.document().ATRIBUT_NEW[cellIndex(3, 4)], 0xC5);
}

TEST_F(BlinkTest, SwitchModeStepsOncePerClick) {
    e.MenuSwitch2Click();
    for (bool exchanged : {true, false, true, false}) {
        e.FlashBTNClick();
        EXPECT_FALSE(e.window().Timer1);
        // In this mode the button's position and the phase move together, so four clicks end with
        // the button up and the colours normal. That is the state the timer part below relies on.
        EXPECT_EQ(e.window().tool(Tool::FlashBTN).down, exchanged);
        EXPECT_TRUE(flashCellShows(exchanged));
        EXPECT_TRUE(plainCellUntouched());
    }
    // Back in timer mode the next click sets the timer to the button's new state.
    e.MenuFlasing2Click();
    e.FlashBTNClick();
    EXPECT_TRUE(e.window().Timer1);
    EXPECT_TRUE(flashCellShows(false));
}

}  // namespace
}  // namespace mosaikon
