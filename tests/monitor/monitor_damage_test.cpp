// What a paint must draw again after each kind of change, and how it is cut into patches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editor/editor.h"
#include "editor_setup.h"
#include "monitor/monitor_damage.h"
#include "recording_host.h"
#include "editor/symbol_editor.h"

namespace mosaikon {
namespace {

// Holds one editor and a record of the last drawn frame, so a test can change the editor and ask
// what differs. The order of the members matters: the editor is built from host, and e is bound to
// *editor, so each must be declared after what it uses.
class MonitorDamageTest : public ::testing::Test {
protected:
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;
    DrawnFrame drawn;

    // The centre of a cell at the start zoom (the screen spans 112-784 x 90-630).
    void moveTo(int column, int row) { e.OpenGLCMouseMove(112 + (28 * column + 14) * 3 / 4, 90 + (30 * row + 15) * 3 / 4); }
    // Compares the scene as it is now with the one last remembered. It leaves that record alone,
    // so asking twice gives the same answer until draw() is called.
    FrameDamage damage() const { return drawn.damage(describeFrame(e.monitorScene()), e.buffers()); }
    // Stands in for a paint: nothing is rendered, the current scene just becomes the one later
    // changes are measured against.
    void draw() { drawn.remember(describeFrame(e.monitorScene()), e.buffers()); }
};

FrameDamage cells(std::initializer_list<int> list) {
    FrameDamage damage;
    for (int K : list) damage.cells.set(K);
    return damage;
}
const FrameDamage NOTHING{};
const FrameDamage WHOLE{.whole = true, .cells = {}};

// The cases run in order on one editor, and each starts from the state the one before it left.
// Moving or removing a case changes what the later ones should expect: the glyph case, for
// instance, needs the two cells drawn just before it.
TEST_F(MonitorDamageTest, EachChangeDrawsOnlyWhatItChanged) {
    struct Case {
        const char* change;
        std::function<void(Editor&)> make;
        FrameDamage expected;
    };
    const int A = cellIndex(4, 5), D = cellIndex(5, 5), B = cellIndex(20, 7), C = cellIndex(31, 23);
    const std::vector<Case> cases = {
        {"nothing (an expose)", [](Editor&) {}, NOTHING},
        {"the pointer within its cell", [](Editor& ed) { ed.OpenGLCMouseMove(112 + (28 * 4 + 3) * 3 / 4, 90 + (30 * 5 + 3) * 3 / 4); },
         NOTHING},
        {"the cursor to the next cell", [this](Editor&) { moveTo(5, 5); }, cells({A, D})},
        {"a click of the pen", [](Editor& ed) {
             // The release at (0, 0) lies outside the screen, yet this case and the next expect
             // cell D alone, so a release must not move the cursor.
             ed.OpenGLCMouseDown(MouseButton::Left, 112 + (28 * 5 + 14) * 3 / 4, 90 + (30 * 5 + 14) * 3 / 4);
             ed.OpenGLCMouseUp(MouseButton::Left, 0, 0);
         }, cells({D})},
        {"the pointer off the monitor", [](Editor& ed) { ed.FormMouseMove(); }, cells({D})},
        {"Undo of the click", [](Editor& ed) { ed.UndoClick(); }, cells({D})},
        {"two clicks far apart, and off again", [this](Editor& ed) {
             EditorSetup::penSymbol(ed, 33);
             for (const auto& [column, row] : {std::pair{20, 7}, std::pair{31, 23}}) {
                 moveTo(column, row);
                 ed.OpenGLCMouseDown(MouseButton::Left, 112 + (28 * column + 14) * 3 / 4, 90 + (30 * row + 15) * 3 / 4);
                 ed.OpenGLCMouseUp(MouseButton::Left, 0, 0);
             }
             // Only the end states are compared. The cursor was already off the monitor before
             // this case and is off again after it, so the cells it crossed add nothing to the two
             // drawn ones.
             ed.FormMouseMove();
         }, cells({B, C})},
        {"glyph 33, shown in two cells", [](Editor& ed) { ed.runGlyphCommand(GlyphCommand::Invert); }, cells({B, C})},
        {"the zoom", [](Editor& ed) { ed.OpenGLCMouseWheel(-120); }, WHOLE},
        {"the border", [](Editor& ed) { EditorSetup::border(ed, NORMAL_COLOURS[2]); }, WHOLE},
        {"the grid", [](Editor& ed) { ed.GridBTNClick(); }, WHOLE},
        {"a new screen", [](Editor& ed) { ed.addScreen(); }, WHOLE},
    };
    // Puts the cursor on cell A before the first frame, so that the later move to D damages both
    // the cell left and the cell entered.
    moveTo(4, 5);
    EXPECT_EQ(damage(), WHOLE) << "before the first frame";
    draw();
    for (const Case& c : cases) {
        c.make(e);
        const FrameDamage got = damage();
        EXPECT_EQ(got.whole, c.expected.whole) << c.change;
        EXPECT_EQ(got.cells, c.expected.cells) << c.change << ": " << got.cells.count() << " cells";
        // Without this the next case would also report the damage of this one.
        draw();
        EXPECT_TRUE(damage().none()) << c.change << ", once drawn";
    }
}

TEST_F(MonitorDamageTest, BlinkStepDrawsTheFlashCellsAlone) {
    const int K = cellIndex(9, 9);
    EditorSetup::cell(e, K, 33, 0xB8);
    // Remembers the frame with the cell already in place, so that the damage below comes from the
    // blinking and not from placing the cell.
    draw();
    e.FlashBTNClick();
    e.Timer1Timer();
    EXPECT_EQ(damage(), cells({K}));
}

TEST_F(MonitorDamageTest, PatchesCoverTheCellsAndTheirNeighboursPoints) {
    std::bitset<SIZE_MONITOR> damaged;
    damaged.set(cellIndex(0, 0));
    // At the start zoom cell (0, 0) covers pixels 112-133 across and 90-112 down a
    // 896 x 720 framebuffer; OpenGL counts rows from the bottom.
    auto patches = patchesFor(damaged, START_NEAR, 896, 720);
    // Stops the test here when no patches are returned, since the result is dereferenced next.
    ASSERT_TRUE(patches);
    ASSERT_EQ(patches->size(), 1u);
    const FramePatch& p = patches->front();
    EXPECT_LE(p.scissor.x, 112);
    EXPECT_GE(p.scissor.x + p.scissor.width, 133);
    EXPECT_LE(p.scissor.y, 720 - 112);
    EXPECT_GE(p.scissor.y + p.scissor.height, 720 - 90);
    // Bounds the scissor from above, as one covering the whole framebuffer would pass the checks
    // before it. The cell is 28 * 3 / 4 = 21 pixels wide, with 4 to spare.
    EXPECT_LE(p.scissor.width, 21 + 4);
    // The corner cell has neighbours only below and to the right, so the patch takes two cells of
    // 24 points each way, starting at 0.
    EXPECT_EQ((std::array{p.firstRow, p.rows, p.firstColumn, p.columns}), (std::array{0, 48, 0, 48}));

    // A run along a row is one patch; a cell in the middle has neighbours on every side.
    damaged.reset();
    for (int column = 10; column <= 12; ++column) damaged.set(cellIndex(column, 8));
    patches = patchesFor(damaged, START_NEAR, 896, 720);
    ASSERT_TRUE(patches);
    ASSERT_EQ(patches->size(), 1u);
    // Columns 10 to 12 widen to 9 to 13 and row 8 to rows 7 to 9, which gives 5 * 24 = 120 by 3 *
    // 24 = 72 points.
    EXPECT_EQ((std::array{patches->front().firstRow, patches->front().rows, patches->front().firstColumn,
                          patches->front().columns}),
              (std::array{7 * 24, 72, 9 * 24, 5 * 24}));

    // Drawing most of the screen in patches costs more than drawing it once.
    damaged.set();
    EXPECT_FALSE(patchesFor(damaged, START_NEAR, 896, 720));
    damaged.reset();
    // One cell in each row, no two sharing a row or a column, is still little enough to be drawn
    // in patches.
    for (int row = 0; row < ROWS; ++row) damaged.set(cellIndex(row, row));
    EXPECT_TRUE(patchesFor(damaged, START_NEAR, 896, 720));
}

}  // namespace
}  // namespace mosaikon
