/*
 * Drives the editor through strokes, fills, block commands and keys, and checks what Undo and Redo
 * then restore. Changed cells become records on the undo stack, records made together form one
 * action, and an undo moves them to the redo stack, from which a redo brings them back. The checks
 * compare the record counts with the document, the monitor and the state of the two tool buttons,
 * since these have to change together. Tests that loop over cases share one editor, so each pass
 * must put history and modes back before the next begins.
 */
#include <functional>

#include "editing_fixture.h"
#include "editor_setup.h"

namespace mosaikon {
namespace {

using HistoryTest = EditingTest;

// Both differ from a blank cell, which holds symbol 0 and attribute 0x78, so a drawn cell cannot
// be taken for a restored one.
constexpr int PEN_SYMBOL = 33, PEN_ATRIBUT = 0x4A;

TEST_F(HistoryTest, DragIsUndoneAsOneActionOrRecordByRecord) {
    // The first pass runs in the full granularity the editor starts with; the second switches to
    // single records, and nothing switches back, so the order of the two values matters.
    for (bool oneRecord : {false, true}) {
        SCOPED_TRACE(oneRecord ? "one record" : "whole action");
        if (oneRecord) e.MenuOne1Click();
        EditorSetup::penSymbol(e, PEN_SYMBOL);
        EditorSetup::penAttribute(e, PEN_ATRIBUT);
        stroke({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}});
        ASSERT_EQ(e.history().UNDOCNT(), 5);
        for (int c = 2; c <= 6; ++c) EXPECT_TRUE(monitorShows(e, cellIndex(c, 3), PEN_SYMBOL, PEN_ATRIBUT));

        // The count is taken after the stroke, so the later comparison holds only if the undo
        // itself asks for a repaint.
        const int before = host.invalidations;
        if (!oneRecord) {
            e.UndoClick();
        } else {
            // The last drawn cell comes back first.
            for (int last = 6; last >= 2; --last) {
                e.UndoClick();
                EXPECT_TRUE(holds(last, 3, 0, 0x78));
                // Each click may take back one cell and no more, so the neighbour drawn just
                // before must still hold the pen. Column 2 began the stroke and has no such
                // neighbour.
                if (last > 2) {
                    EXPECT_TRUE(holds(last - 1, 3, PEN_SYMBOL, PEN_ATRIBUT));
                }
            }
        }
        EXPECT_GT(host.invalidations, before);
        EXPECT_EQ(e.history().UNDOCNT(), 0);
        EXPECT_EQ(e.history().REDOCNT(), 5);
        EXPECT_FALSE(e.window().tool(Tool::Undo).enabled);
        EXPECT_TRUE(e.window().tool(Tool::Redo).enabled);
        for (int c = 2; c <= 6; ++c) {
            EXPECT_TRUE(holds(c, 3, 0, 0x78));
            EXPECT_TRUE(monitorShows(e, cellIndex(c, 3), 0, 0x78));
        }
        // The pass ends with five records waiting for redo; they must be gone before the next
        // stroke is counted.
        EditorSetup::resetHistory(e);
    }
}

TEST_F(HistoryTest, FillScreenUndoAndRedoCoverEveryCell) {
    EditorSetup::penSymbol(e, PEN_SYMBOL);
    EditorSetup::penAttribute(e, PEN_ATRIBUT);
    // One cell unlike the blanks around it, so an undo that merely cleared the screen would not
    // give back the same document.
    setCell(7, 7, 5, 0x0A);
    const Document before = e.document();
    e.FillScreenBTNClick();
    // One record for each cell, 32 columns by 24 rows, also where the fill meets a cell that
    // already differs.
    EXPECT_EQ(e.history().UNDOCNT(), 768);
    e.UndoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_EQ(e.history().REDOCNT(), 768);
    EXPECT_EQ(e.document(), before);
    for (int K = 0; K < SIZE_MONITOR; ++K)
        ASSERT_TRUE(monitorShows(e, K, e.document().SIMBOL_NEW[K], e.document().ATRIBUT_NEW[K]));

    e.RedoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 768);
    EXPECT_EQ(e.history().REDOCNT(), 0);
    EXPECT_FALSE(e.window().tool(Tool::Redo).enabled);
    EXPECT_TRUE(e.window().tool(Tool::Undo).enabled);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        ASSERT_EQ(e.document().SIMBOL_NEW[K], PEN_SYMBOL);
        ASSERT_TRUE(monitorShows(e, K, PEN_SYMBOL, PEN_ATRIBUT));
    }
    // The redone records are an action again.
    e.UndoClick();
    EXPECT_EQ(e.document(), before);
}

TEST_F(HistoryTest, AnyEditAfterUndoDiscardsTheRedoStack) {
    // Each entry is one way of changing cells. The lambdas get the fixture as an argument because
    // the table is built once and the loop below runs every entry on the same editor.
    const std::pair<const char*, std::function<void(EditingTest&)>> edits[] = {
        {"stroke", [](EditingTest& t) { t.press(9, 9); }},
        {"fill", [](EditingTest& t) { t.e.FillScreenBTNClick(); }},
        {"cut",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.CutBTNClick();
         }},
        {"delete",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.DeletBTNClick();
         }},
        {"erase",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.EraseBTNClick();
         }},
        // Placed after the Undo, the clipboard is a new edit: a Redo would replay the
        // undone stroke over it.
        {"paste placed",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.CopyBTNClick();
             t.e.PasteBTNClick();
             t.press(20, 20);
             t.release();
         }},
        {"paste flipped, then placed",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.CopyBTNClick();
             t.e.PasteBTNClick();
             t.e.transformBlockKey(Transform::FlipLeftRight);
             t.press(20, 20);
             t.release();
         }},
        {"block turned in place",
         [](EditingTest& t) {
             t.selectBlock(0, 0, 2, 2);
             t.e.transformBlockKey(Transform::TurnHalf);
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        stroke({{1, 1}, {2, 1}});
        e.UndoClick();
        // Guards the case itself: if Redo were not available before the edit, finding it disabled
        // afterwards would show nothing.
        ASSERT_TRUE(e.window().tool(Tool::Redo).enabled);
        edit(*this);
        EXPECT_EQ(e.history().REDOCNT(), 0);
        EXPECT_FALSE(e.window().tool(Tool::Redo).enabled);
        // The click is a toggle, so it is made only when the edit left select mode on. The next
        // case then starts its stroke outside that mode.
        if (e.modes().SELECTBTNON) e.SelectBTNClick();
        EditorSetup::resetHistory(e);
    }
}

TEST_F(HistoryTest, UndoingEverythingClearsUnsavedChanges) {
    // Releasing between the two presses makes them two actions, which is why two undos are needed
    // to reach the unchanged document.
    press(1, 1);
    release();
    moveTo(2, 2);
    press(2, 2);
    release();
    EXPECT_TRUE(e.hasUnsavedChanges());
    e.UndoClick();
    e.UndoClick();
    EXPECT_FALSE(e.hasUnsavedChanges());
    EXPECT_FALSE(e.window().tool(Tool::Undo).enabled);
    // Nothing left to undo: a further call changes nothing.
    e.UndoClick();
    EXPECT_EQ(e.history().REDOCNT(), 2);
    // Brings back one of the two actions, so the document counts as changed again while the other
    // still waits for redo.
    e.RedoClick();
    EXPECT_TRUE(e.hasUnsavedChanges());
    EXPECT_TRUE(e.window().tool(Tool::Redo).enabled);
}

TEST_F(HistoryTest, GranularityMaySwitchBetweenUndoAndRedo) {
    EXPECT_EQ(e.window().tool(Tool::Undo).hint, "UNDO FULL (Ctrl+Z)");
    EditorSetup::penSymbol(e, PEN_SYMBOL);
    stroke({{0, 0}, {1, 0}, {2, 0}});
    e.UndoClick();
    e.MenuOne1Click();
    // The granularity shows as -1 for single records and 0 for whole actions.
    EXPECT_EQ(e.history().UNREDOREG(), -1);
    EXPECT_EQ(e.window().tool(Tool::Undo).hint, "UNDO ONE (Ctrl+Z)");
    // The full undo moved three records over; a single redo returns one, leaving 1 and 2. The full
    // redo further down takes the remaining two together, giving 3 and 0.
    e.RedoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 1);
    EXPECT_EQ(e.history().REDOCNT(), 2);
    e.MenuFull1Click();
    EXPECT_EQ(e.history().UNREDOREG(), 0);
    EXPECT_EQ(e.window().tool(Tool::Undo).hint, "UNDO FULL (Ctrl+Z)");
    e.RedoClick();
    EXPECT_EQ(e.history().UNDOCNT(), 3);
    EXPECT_EQ(e.history().REDOCNT(), 0);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(holds(c, 0, PEN_SYMBOL, 0x78));
}

TEST_F(HistoryTest, FullUndoStackDropsRecordsButEditsStillHappen) {
    EditorSetup::penSymbol(e, 0);  // fills of blank cells
    // At 768 records a fill, 100 fills offer 76800 records, which is enough to bring the stack to
    // MAX_COUNT.
    for (int i = 0; i < 100; ++i) e.FillScreenBTNClick();
    ASSERT_EQ(e.history().UNDOCNT(), MAX_COUNT);
    EditorSetup::penSymbol(e, PEN_SYMBOL);
    press(3, 3);
    EXPECT_TRUE(holds(3, 3, PEN_SYMBOL, 0x78));
    EXPECT_TRUE(monitorShows(e, cellIndex(3, 3), PEN_SYMBOL, 0x78));
    EXPECT_EQ(e.history().UNDOCNT(), MAX_COUNT);
    release();
    EditorSetup::penAttribute(e, PEN_ATRIBUT);
    e.FillScreenBTNClick();
    EXPECT_EQ(e.history().UNDOCNT(), MAX_COUNT);
    EXPECT_TRUE(holds(0, 0, PEN_SYMBOL, PEN_ATRIBUT));
    // Undo takes back the last recorded action: the 100th fill, to blank cells.
    e.UndoClick();
    EXPECT_EQ(e.history().UNDOCNT(), MAX_COUNT - 768);
    // The press and the last fill both changed this cell without being recorded. The undo writes
    // back the old values kept by an earlier fill, so the cell goes straight to blank.
    EXPECT_TRUE(holds(3, 3, 0, 0x78));
}

// A key command that changes the history in the middle of a drag ends the stroke's
// action: the cells drawn after it are an action of their own.
TEST_F(HistoryTest, KeyCommandInTheMiddleOfADragEndsTheStrokesAction) {
    const std::pair<const char*, std::function<void(EditingTest&)>> commands[] = {
        {"fill screen",
         [](EditingTest& t) {
             // FormKeyDown takes the key by reference and may overwrite it, so it needs a variable
             // and not the constant.
             std::uint16_t key = KEY_F;
             t.e.FormKeyDown(key, CTRL | ALT, false);
         }},
        {"cut of the whole screen",
         [](EditingTest& t) {
             for (std::uint16_t key : {KEY_A, KEY_X}) t.e.FormKeyDown(key, CTRL, false);
         }},
        {"typing",
         [](EditingTest& t) {
             std::uint16_t key = KEY_B;
             t.e.FormKeyDown(key, 0, false);
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // A new document and an empty history for each command, because the three undos below must
        // end exactly at the start of this stroke.
        EditorSetup::document(e, Document());
        EditorSetup::resetHistory(e);
        EditorSetup::penSymbol(e, PEN_SYMBOL);
        press(1, 1);
        moveTo(2, 1);
        // Taken with (1, 1) and (2, 1) already drawn; the second undo has to stop here and leave
        // those two cells standing.
        const Document beforeCommand = e.document();
        command(*this);
        const Document afterCommand = e.document();
        // The button has not been released, so the drag goes on and draws (3, 1) and (4, 1). These
        // two cells are what the first undo removes.
        moveTo(3, 1);
        moveTo(4, 1);
        release();
        EXPECT_TRUE(holds(4, 1, e.pen().NSIMBOL, 0x78));

        e.UndoClick();  // the cells drawn after the command, and nothing else
        EXPECT_EQ(e.document(), afterCommand);
        e.UndoClick();  // the command's own action
        EXPECT_EQ(e.document(), beforeCommand);
        e.UndoClick();  // the start of the stroke
        EXPECT_TRUE(holds(1, 1, 0, 0x78));
        EXPECT_TRUE(holds(2, 1, 0, 0x78));
        if (e.modes().SELECTBTNON) e.SelectBTNClick();
    }
}

}  // namespace
}  // namespace mosaikon
