// Long random sequences of careless use, checked after every step. Run under the
// sanitizers this also proves that no event reads or writes outside its arrays.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "editor/editor.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

using Cells = std::pair<std::array<std::uint8_t, SIZE_MONITOR>, std::array<std::uint8_t, SIZE_MONITOR>>;

// Returns copies, so a Cells value stays as it was while the editor goes on changing. Border and
// glyph bitmaps are left out, so undo is judged here by the cells alone.
Cells cellsOf(const Editor& editor) { return {editor.document().SIMBOL_NEW, editor.document().ATRIBUT_NEW}; }

// Drives one editor with random events from a single seeded engine. Each event runs step(),
// checkInvariants() and trackHistoryStart() in that order, and at intervals
// checkUndoAllAndRedoAll(). That last check relies on reference_ and overflowed_, which must be
// brought up to date after every event, or undo would be compared with the wrong start.
class RandomUse {
public:
    explicit RandomUse(std::uint32_t seed) : random_(seed), editor_(host_) { reference_ = cellsOf(editor_); }

    void run(int events) {
        for (int i = 0; i < events; ++i) {
            step();
            checkInvariants();
            // An ASSERT in checkInvariants() returns from that function alone, so the loop has to
            // look for the failure itself and stop.
            if (testing::Test::HasFatalFailure()) return;
            trackHistoryStart();
            // True at i = 4095, 8191 and so on: 14 times in 60000 events, with one more check
            // after the loop.
            if (i % 4096 == 4095) checkUndoAllAndRedoAll();
        }
        checkUndoAllAndRedoAll();
    }

private:
    RecordingHost host_;  // answers Cancel to every prompt and dialog
    std::mt19937 random_;
    Editor editor_;
    Cells reference_;     // the cells that undoing everything must give back
    // True while reference_ may not match the oldest record: after a full stack or a change of
    // screen. It is cleared once nothing is left to undo.
    bool overflowed_ = false;
    std::pair<int, int> screen_{1, 0};  // the count of screens and the current one

    // Both ends can be drawn. Every choice uses the same engine, so adding or removing one draw
    // changes the rest of the sequence for a seed.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return uniform(0, 99) < percent; }

    MouseButton anyButton() {
        switch (uniform(0, 9)) {
        case 0: return MouseButton::Right;
        case 1: return MouseButton::Middle;
        case 2: return MouseButton::Other;
        default: return MouseButton::Left;
        }
    }

    // Pointer positions on and around the monitor, with the edges well represented.
    int aroundMonitor(int extent) {
        // For an extent of 100, one position in five lies in -3 to 3 or 97 to 103, and the others
        // are spread over -20 to 120.
        return chance(20) ? uniform(-3, 3) + (chance(50) ? 0 : extent) : uniform(-20, extent + 20);
    }

    void pressKey() {
        static constexpr std::array<std::uint16_t, 12> frequent = {27, 32, 37, 38, 39, 40, 65, 67, 86, 88, 90, 89};
        std::uint16_t key = chance(60) ? frequent[uniform(0, frequent.size() - 1)] : uniform(0, 255);
        editor_.FormKeyDown(key, static_cast<ShiftState>(uniform(0, 7)), chance(30));
    }

    void runCommand() {
        switch (uniform(0, 14)) {
        case 0: editor_.SelectBTNClick(); break;
        case 1: editor_.PipetteBTNClick(); break;
        case 2: editor_.CopyBTNClick(); break;
        case 3: editor_.CutBTNClick(); break;
        case 4: editor_.DeletBTNClick(); break;
        case 5: editor_.EraseBTNClick(); break;
        case 6: editor_.PasteBTNClick(); break;
        // Commands are 15 of 100 events, this case is 1 of 15, and it then passes 1 time in 10:
        // about 60 fills in 60000 events.
        case 7: if (chance(10)) editor_.FillScreenBTNClick(); break;
        case 8: editor_.GridBTNClick(); break;
        case 9: if (editor_.window().tool(Tool::Undo).enabled) editor_.UndoClick(); break;
        case 10: if (editor_.window().tool(Tool::Redo).enabled) editor_.RedoClick(); break;
        case 11: chance(50) ? editor_.MenuFull1Click() : editor_.MenuOne1Click(); break;
        case 12: editor_.FlashBTNClick(); break;
        case 13: chance(50) ? editor_.MenuFlasing2Click() : editor_.MenuSwitch2Click(); break;
        case 14: editor_.ToggleClick(); break;
        }
    }

    void step() {
        // The bands below are percentages: a move takes 0 to 29, a press 30 to 41, a release 42 to
        // 51. Presses and releases draw their buttons independently, so repeated presses, releases
        // without a press and mismatched buttons can all occur.
        const int kind = uniform(0, 99);
        if (kind < 30) {
            editor_.OpenGLCMouseMove(aroundMonitor(MONITOR_WIDTH), aroundMonitor(MONITOR_HEIGHT));
        } else if (kind < 42) {
            editor_.OpenGLCMouseDown(anyButton(), aroundMonitor(MONITOR_WIDTH), aroundMonitor(MONITOR_HEIGHT));
        } else if (kind < 52) {
            editor_.OpenGLCMouseUp(anyButton(), aroundMonitor(MONITOR_WIDTH), aroundMonitor(MONITOR_HEIGHT));
        } else if (kind < 53) {
            if (chance(20)) editor_.OpenGLCMouseWheel(uniform(-240, 240));
        } else if (kind < 58) {
            editor_.ZXPalitMouseDown(anyButton(), uniform(-5, PALITR_WIDTH + 5), uniform(-5, PALITR_HEIGHT + 5));
        } else if (kind < 63) {
            editor_.ZXSimbolMouseDown(anyButton(), uniform(-5, SIMBOL_WIDTH + 5), uniform(-5, SIMBOL_HEIGHT + 5));
        } else if (kind < 66) {
            chance(50) ? editor_.setBringChecked(chance(50)) : editor_.setFlashChecked(chance(50));
        } else if (kind < 68) {
            editor_.Timer1Timer();
        } else if (kind < 69) {
            editor_.FormMouseMove();
        } else if (kind < 85) {
            pressKey();
        } else {
            runCommand();
        }
    }

    void checkInvariants() {
        const Editor& e = editor_;
        const WindowState window = e.window();  // described once: it is built anew on each call
        for (int K = 0; K < SIZE_MONITOR; ++K) ASSERT_LT(e.document().SIMBOL_NEW[K], GLYPHS) << "cell " << K;
        ASSERT_GE(e.pen().NSIMBOL, 0);
        ASSERT_LT(e.pen().NSIMBOL, GLYPHS);
        ASSERT_GE(e.pen().ATRIBUT, 0);
        ASSERT_LE(e.pen().ATRIBUT, 255);
        ASSERT_TRUE(isPaletteColour(e.document().BORDER));
        ASSERT_GE(e.history().UNDOCNT(), 0);
        ASSERT_LE(e.history().UNDOCNT(), MAX_COUNT);
        ASSERT_GE(e.history().REDOCNT(), 0);
        ASSERT_LE(e.history().REDOCNT(), MAX_COUNT);
        ASSERT_GE(e.clipboard().PASTECNT(), 0);
        ASSERT_LE(e.clipboard().PASTECNT(), SIZE_MONITOR);
        // The upper bound is inclusive: a corner may equal COLUMNS or ROWS, so it cannot serve as
        // a cell index without a check.
        for (int corner : {e.selection().SELX, e.selection().SELX_END}) ASSERT_TRUE(corner >= 0 && corner <= COLUMNS);
        for (int corner : {e.selection().SELY, e.selection().SELY_END}) ASSERT_TRUE(corner >= 0 && corner <= ROWS);

        // Buttons and switches mirror the state they show.
        ASSERT_EQ(window.tool(Tool::Undo).enabled, e.history().UNDOCNT() > 0);
        ASSERT_EQ(window.tool(Tool::Redo).enabled, e.history().REDOCNT() > 0);
        ASSERT_EQ(window.tool(Tool::Undo).hint, e.history().UNREDOREG() == UNDO_ONE_RECORD ? "UNDO ONE (Ctrl+Z)" : "UNDO FULL (Ctrl+Z)");
        ASSERT_EQ(window.tool(Tool::SelectBTN).down, e.modes().SELECTBTNON);
        ASSERT_EQ(window.tool(Tool::PipetteBTN).down, e.modes().PIPETTEBTNON);
        ASSERT_FALSE(e.modes().SELECTBTNON && e.modes().PIPETTEBTNON);
        ASSERT_EQ(window.tool(Tool::GridBTN).down, e.modes().GRIDON);
        ASSERT_EQ(window.tool(Tool::FlashBTN).down, e.flash().FLASHBTNON);
        ASSERT_TRUE(window.tool(Tool::BaseBTN).enabled);
        ASSERT_TRUE(window.tool(Tool::EditorSymbolBTN).enabled);
        ASSERT_EQ(window.BRING, (e.pen().ATRIBUT & BRIGHT_BIT) != 0);
        ASSERT_EQ(window.FLASH, (e.pen().ATRIBUT & FLASH_BIT) != 0);
        ASSERT_EQ(e.pen().INKCOL, inkOf(e.pen().ATRIBUT));
        ASSERT_EQ(e.pen().PAPERCOL, paperOf(e.pen().ATRIBUT));
        const ColourTable& table = (e.pen().ATRIBUT & BRIGHT_BIT) ? BRIGHT_COLOURS : NORMAL_COLOURS;
        ASSERT_EQ(window.INKShape, table[e.pen().INKCOL]);
        ASSERT_EQ(window.PaperShape, table[e.pen().PAPERCOL]);
        ASSERT_EQ(window.BorderShape, e.document().BORDER);
        ASSERT_GE(e.buffers().NEAR_Z, MIN_NEAR);
        ASSERT_LE(e.buffers().NEAR_Z, MAX_NEAR);
    }

    // With nothing to undo, the present cells are what undoing everything must give back.
    void trackHistoryStart() {
        // Another screen shown keeps a history of its own, whose start was not seen here.
        const std::pair<int, int> screen{editor_.project().screenCount(), editor_.project().currentScreen()};
        // This comes before the test for an empty history: a newly shown screen with nothing to
        // undo gets its reference at once, while one with records stays unchecked until they are
        // undone.
        if (screen != screen_) overflowed_ = true;
        screen_ = screen;
        if (editor_.history().UNDOCNT() == 0) {
            reference_ = cellsOf(editor_);
            overflowed_ = false;
        }
        // A full stack may have dropped its oldest record, and undoing everything would then stop
        // short of reference_. This comes last so that a full redo stack still counts when the
        // undo stack has just become empty.
        if (editor_.history().UNDOCNT() >= MAX_COUNT || editor_.history().REDOCNT() >= MAX_COUNT) overflowed_ = true;
    }

    void checkUndoAllAndRedoAll() {
        // Undo moves every record onto the redo stack, which must have room for them.
        if (overflowed_ || editor_.history().UNDOCNT() + editor_.history().REDOCNT() > MAX_COUNT) return;
        const Cells before = cellsOf(editor_);
        // The check counts one click for each record, so it switches to undoing single records and
        // remembers the mode the random run had chosen.
        const std::int32_t mode = editor_.history().UNREDOREG();
        editor_.MenuOne1Click();
        const std::int32_t records = editor_.history().UNDOCNT();
        while (editor_.history().UNDOCNT() > 0) editor_.UndoClick();
        EXPECT_TRUE(cellsOf(editor_) == reference_) << "undoing everything did not restore the cells";
        // Redoes just the records undone above, not until the redo stack is empty. With 3 records
        // to undo and 2 already waiting to be redone, the stack holds 5 after the undoing, and
        // redoing all 5 would go past the cells in before.
        for (std::int32_t i = 0; i < records; ++i) editor_.RedoClick();
        EXPECT_TRUE(cellsOf(editor_) == before) << "redoing everything did not restore the cells";
        // Only the whole-action mode needs putting back, as the single-record mode is already set.
        if (mode == UNDO_WHOLE_ACTION) editor_.MenuFull1Click();
    }
};

// One test a seed, so that the seeds can run at once.
class RandomUseSeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomUseSeed, SurvivesLongRandomSequences) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam());
    // A fresh editor for each seed, so a failing seed can be run again by itself.
    RandomUse(GetParam()).run(60000);
}

INSTANTIATE_TEST_SUITE_P(RandomUse, RandomUseSeed, testing::Values(1u, 7u, 1234u, 0xC0FFEEu));

}  // namespace
}  // namespace mosaikon
