/*
 * Runs the block commands of an editor (copy, cut, paste, delete, erase, fill) through its click,
 * key and pointer handlers, and checks what they leave in the document, the clipboard, the undo
 * history, the buttons and the monitor buffers. Several tests first paint cells that differ from
 * one another, so that a wrong cell or order shows, and compare with a copy of the document taken
 * before the command. Blocks are given by grid corners, the second one exclusive: (3, 2) to (7, 5)
 * is columns 3 to 6 and rows 2 to 4.
 */
#include <functional>
#include <memory>
#include <vector>

#include "drawing/block_pixels.h"
#include "editing_fixture.h"
#include "editor_setup.h"

namespace mosaikon {
namespace {

using BlocksTest = EditingTest;

struct Buttons {
    bool selectDown, pipetteDown, cut, copy, paste;
    bool operator==(const Buttons&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it the five flags would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "select " << b.selectDown << " pipette " << b.pipetteDown << " cut " << b.cut << " copy " << b.copy
               << " paste " << b.paste;
}

Buttons buttons(const Editor& e) {
    return {e.window().tool(Tool::SelectBTN).down, e.window().tool(Tool::PipetteBTN).down, e.window().tool(Tool::CutBTN).enabled,
            e.window().tool(Tool::CopyBTN).enabled, e.window().tool(Tool::PasteBTN).enabled};
}

// Copies the first PASTECNT records out of the editor, so the result can still be compared after
// later commands; with an empty clipboard both pointers are equal and the vector is empty.
std::vector<TSTACK> clipboard(const Editor& e) {
    return {e.clipboard().records(), e.clipboard().records() + e.clipboard().PASTECNT()};
}

// Cells that differ from one another: symbol column + row, attribute by column.
void paintDistinctCells(EditingTest& t) {
    // Two cells of one column differ in symbol, two columns in attribute. The mask keeps FLASH,
    // bit 7, clear: column 15 gives 135, which becomes 7.
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r) t.setCell(c, r, (c + r) % GLYPHS, (c * 9) & 0x7F);
}

// A press, a move and a release in select mode.
void dragInSelectMode(EditingTest& t) {
    t.press(3, 2);
    t.moveTo(7, 5);
    t.release();
}

TEST_F(BlocksTest, ButtonStatesFollowTheModes) {
    struct Step {
        const char* event;
        std::function<void(EditingTest&)> run;
        Buttons after;
    };
    // The steps run on one editor, each from the state the one before left, so their order
    // matters. Paste stays disabled to the end because no step fills the clipboard: the copy comes
    // while the pipette is on, and the cut has no block to take.
    const Step steps[] = {
        {"start", [](EditingTest&) {}, {false, false, false, false, false}},
        {"select on", [](EditingTest& t) { t.e.SelectBTNClick(); }, {true, false, false, false, false}},
        {"release in select mode", dragInSelectMode, {true, false, true, true, false}},
        // The pipette hides the selection, and nothing hidden is offered to cut or copy.
        {"pipette on", [](EditingTest& t) { t.e.PipetteBTNClick(); }, {false, true, false, false, false}},
        {"copy outside select mode",
         [](EditingTest& t) {
             t.e.CopyBTNClick();
             EXPECT_EQ(t.e.clipboard().PASTECNT(), 0);
         },
         {false, true, false, false, false}},
        {"select on", [](EditingTest& t) { t.e.SelectBTNClick(); }, {true, false, false, false, false}},
        {"pipette on", [](EditingTest& t) { t.e.PipetteBTNClick(); }, {false, true, false, false, false}},
        {"pipette off", [](EditingTest& t) { t.e.PipetteBTNClick(); }, {false, false, false, false, false}},
        {"select on", [](EditingTest& t) { t.e.SelectBTNClick(); }, {true, false, false, false, false}},
        {"cut of no block", [](EditingTest& t) { t.e.CutBTNClick(); }, {true, false, false, false, false}},
        {"release in select mode", dragInSelectMode, {true, false, true, true, false}},
        // Escape empties the block: Cut and Copy are no longer offered.
        {"escape", [](EditingTest& t) { t.e.cancelSelectionAndPaste(); }, {true, false, false, false, false}},
        {"select off", [](EditingTest& t) { t.e.SelectBTNClick(); }, {false, false, false, false, false}},
        {"delete outside select mode", [](EditingTest& t) { t.e.DeletBTNClick(); }, {false, false, false, false, false}},
        {"erase outside select mode", [](EditingTest& t) { t.e.EraseBTNClick(); }, {false, false, false, false, false}},
    };
    for (const Step& s : steps) {
        s.run(*this);
        EXPECT_EQ(buttons(e), s.after) << s.event;
    }
}

TEST_F(BlocksTest, CopyWalksTheBlockColumnByColumn) {
    paintDistinctCells(*this);
    selectBlock(3, 2, 7, 5);
    EXPECT_TRUE(e.window().tool(Tool::CopyBTN).enabled);
    const int before = host.invalidations;
    e.CopyBTNClick();
    EXPECT_GT(host.invalidations, before);
    const std::vector<TSTACK> copied = clipboard(e);
    ASSERT_EQ(copied.size(), 12u);
    // Each column of the block has three cells, so record 4 is the second cell of the second
    // column, (4, 3). Its index counts from the block's own corner at 24 cells a column: 1 * 24 +
    // 1 = 25. The last field is the record's number within the copy.
    EXPECT_EQ(copied[4], (TSTACK{25, e.document().SIMBOL_NEW[cellIndex(4, 3)], e.document().ATRIBUT_NEW[cellIndex(4, 3)], 4}));
    for (int n = 0; n < 12; ++n) EXPECT_EQ(copied[n].MOUSEACTION, n);
    EXPECT_EQ(e.history().UNDOCNT(), 0);
    EXPECT_FALSE(e.modes().SELECTBTNON);

    // The reverse drag selects the same cells.
    selectBlock(7, 5, 3, 2);
    e.CopyBTNClick();
    EXPECT_EQ(clipboard(e), copied);
}

TEST_F(BlocksTest, CutBlanksTheBlockAndUndoRestoresIt) {
    paintDistinctCells(*this);
    const Document before = e.document();
    // The pen differs from the blank value, so the checks below can tell a cut, which blanks the
    // cells, from an erase, which writes the pen.
    EditorSetup::penSymbol(e, 17);
    EditorSetup::penAttribute(e, 0x0A);
    selectBlock(3, 2, 7, 5);
    e.CutBTNClick();
    for (int c = 3; c < 7; ++c)
        for (int r = 2; r < 5; ++r) {
            // 0x78 is BRIGHT with white paper (7) and black ink (0).
            EXPECT_TRUE(holds(c, r, 0, 0x78));
            EXPECT_TRUE(monitorShows(e, cellIndex(c, r), 0, 0x78));
        }
    EXPECT_TRUE(holds(7, 5, before.SIMBOL_NEW[cellIndex(7, 5)], before.ATRIBUT_NEW[cellIndex(7, 5)]));
    EXPECT_EQ(e.history().UNDOCNT(), 12);
    EXPECT_TRUE(e.window().tool(Tool::PasteBTN).enabled);
    EXPECT_EQ(e.pen().NSIMBOL, 17);
    EXPECT_EQ(e.pen().ATRIBUT, 0x0A);
    const std::vector<TSTACK> cut = clipboard(e);
    ASSERT_EQ(cut.size(), 12u);
    // The clipboard must hold the values from before the blanking, so the cut has to copy first.
    EXPECT_EQ(cut[4].NSIMBOL, before.SIMBOL_NEW[cellIndex(4, 3)]);

    e.UndoClick();
    EXPECT_EQ(e.document(), before);
    EXPECT_TRUE(monitorShows(e, cellIndex(4, 3), before.SIMBOL_NEW[cellIndex(4, 3)],
                             before.ATRIBUT_NEW[cellIndex(4, 3)]));
    EXPECT_EQ(clipboard(e), cut);
}

TEST_F(BlocksTest, EraseFillsTheBlockWithThePen) {
    EditorSetup::penSymbol(e, 17);
    EditorSetup::penAttribute(e, 0x10A);  // only the low 8 bits reach the cells
    // Two cells, (1, 1) and (2, 1); the checks of (3, 1) and (1, 2) cover the neighbours just past
    // the right and bottom edges.
    selectBlock(1, 1, 3, 2);
    e.EraseBTNClick();
    EXPECT_TRUE(holds(1, 1, 17, 0x0A));
    EXPECT_TRUE(holds(2, 1, 17, 0x0A));
    EXPECT_TRUE(holds(3, 1, 0, 0x78));
    EXPECT_TRUE(holds(1, 2, 0, 0x78));
    // 0x0A is ink 2 on paper 1, red on blue. Colours keep red in the low byte, hence 0x0000D7 for
    // the ink and 0xD70000 for the paper.
    EXPECT_TRUE(cellShows(e.buffers().COLORBUFFER, e.document().SIMBOL, cellIndex(2, 1), 17, 0x0000D7, 0xD70000));
    EXPECT_EQ(e.history().UNDOCNT(), 2);
}

// A block command acts only on the block the monitor outlines. Copy, Cut, Escape
// and the pipette leave the corners where they were (Paste takes its size from
// them), yet the monitor no longer shows them: nothing may act on those cells.
TEST_F(BlocksTest, BlockCommandsActOnlyOnTheBlockTheMonitorShows) {
    const std::pair<const char*, std::function<void(EditingTest&)>> situations[] = {
        {"select mode on, nothing dragged", [](EditingTest& t) { t.e.SelectBTNClick(); }},
        {"after Copy",
         [](EditingTest& t) {
             t.selectBlock(3, 2, 7, 5);
             t.e.CopyBTNClick();
         }},
        {"after Paste and Escape",
         [](EditingTest& t) {
             t.selectBlock(3, 2, 7, 5);
             t.e.CopyBTNClick();
             t.e.PasteBTNClick();
             t.e.cancelSelectionAndPaste();
         }},
        {"after Escape in select mode",
         [](EditingTest& t) {
             t.selectBlock(3, 2, 7, 5);
             t.e.cancelSelectionAndPaste();
         }},
        {"after the pipette took over",
         [](EditingTest& t) {
             t.selectBlock(3, 2, 7, 5);
             t.e.PipetteBTNClick();
         }},
    };
    // The returned lambda outlives this call, so it captures the code by value. The capture is
    // const inside it, so Key is a separate variable that the handler could also write to.
    const auto key = [](std::uint16_t code) {
        return [code](EditingTest& t) {
            std::uint16_t Key = code;
            t.e.FormKeyDown(Key, CTRL, false);
        };
    };
    const std::pair<const char*, std::function<void(EditingTest&)>> commands[] = {
        {"Copy", [](EditingTest& t) { t.e.CopyBTNClick(); }},
        {"Cut", [](EditingTest& t) { t.e.CutBTNClick(); }},
        {"Delete", [](EditingTest& t) { t.e.DeletBTNClick(); }},
        {"Erase", [](EditingTest& t) { t.e.EraseBTNClick(); }},
        {"Ctrl+D", key(KEY_D)},
        {"Ctrl+E", key(KEY_E)},
    };
    paintDistinctCells(*this);
    EditorSetup::penSymbol(e, 17);
    for (const auto& [situation, reach] : situations) {
        for (const auto& [name, command] : commands) {
            SCOPED_TRACE(std::string(situation) + ", " + name);
            // From no mode, with a stroke undone: a Redo to lose, were anything written.
            if (e.modes().PIPETTEBTNON) e.PipetteBTNClick();
            if (e.modes().SELECTBTNON) e.SelectBTNClick();
            e.cancelSelectionAndPaste();
            EditorSetup::resetHistory(e);
            moveTo(20, 20);  // a second press without a move would not draw
            stroke({{20, 20}});
            e.UndoClick();
            // A new edit would discard the undone stroke, so a count still at 1 after the command
            // shows that nothing was recorded.
            ASSERT_EQ(e.history().REDOCNT(), 1);
            reach(*this);
            // Taken after reach, because some situations copy or switch modes themselves; the
            // comparisons below are to show the effect of the command alone.
            const Document before = e.document();
            const std::vector<TSTACK> copied = clipboard(e);
            const Modes modes = e.modes();
            host.statusLines.clear();

            command(*this);
            EXPECT_EQ(e.document(), before);
            EXPECT_EQ(clipboard(e), copied);
            EXPECT_EQ(e.modes().SELECTBTNON, modes.SELECTBTNON);
            EXPECT_EQ(e.modes().PASTEBTNON, modes.PASTEBTNON);
            EXPECT_EQ(e.history().REDOCNT(), 1);
            EXPECT_EQ(host.statusLines, std::vector<QString>{QStringLiteral("No block is selected")});
        }
    }
}

TEST_F(BlocksTest, PastePreviewIsCutAtTheScreenEdges) {
    paintDistinctCells(*this);
    // Select all: the whole screen into the clipboard in cell-index order.
    e.SelectBTNClick();
    EditorSetup::selection(e, 0, 0, 32, 24);
    e.CopyBTNClick();
    ASSERT_EQ(e.clipboard().PASTECNT(), 768);
    for (int K = 0; K < SIZE_MONITOR; ++K) ASSERT_EQ(e.clipboard().records()[K].INDEX, K);

    // The sizes are what is left for a 32 x 24 block to the right of and below the cursor: at (30,
    // 20) that is 32 - 30 = 2 by 24 - 20 = 4, and past the edges at (37, 27) it is 0, not
    // negative. At (-3, -1) the size stays 32 x 24, but the preview holds only the 29 x 23 cells
    // that lie on the screen.
    struct Case {
        int ZX, ZY, width, height;
    };
    // The cursor may lie past the edges when the pointer left it over the margin.
    for (const Case& c : {Case{0, 0, 32, 24}, Case{30, 20, 2, 4}, Case{31, 23, 1, 1}, Case{-3, -1, 32, 24},
                          Case{37, 27, 0, 0}}) {
        EditorSetup::pointer(e, c.ZX, c.ZY);
        const int before = host.invalidations;
        e.PasteBTNClick();
        EXPECT_TRUE(e.modes().PASTEBTNON);
        EXPECT_EQ(e.selection().PASTESELX, c.width) << c.ZX;
        EXPECT_EQ(e.selection().PASTESELY, c.height) << c.ZY;
        EXPECT_EQ(e.clipboard().PASTECNT(), 768);
        EXPECT_GT(host.invalidations, before);
        // Only the cells that lie on the screen are previewed.
        EXPECT_EQ(e.buffers().pastePoints(), (c.ZX < 0 ? 29 : c.width) * (c.ZY < 0 ? 23 : c.height) * MAX_POINT_CURSOR);
    }
}

// The paste preview shows, cell by cell, what a press would leave (the applied parts
// from the block, the others from the cell under it) blended over that cell, and
// follows the pointer, the parts and the document under it.
TEST_F(BlocksTest, PastePreviewShowsWhatThePressWouldLeaveOverTheCells) {
    paintDistinctCells(*this);
    selectBlock(3, 2, 5, 4);
    e.CopyBTNClick();
    // Read from the document rather than from the clipboard, so the expectation does not depend on
    // the copy under test.
    std::vector<CellValue> copied;  // column by column, as the clipboard holds them
    for (int c = 3; c < 5; ++c)
        for (int r = 2; r < 4; ++r) copied.push_back({e.document().SIMBOL_NEW[cellIndex(c, r)], e.document().ATRIBUT_NEW[cellIndex(c, r)]});
    for (int c = 10; c < 12; ++c)
        for (int r = 6; r < 8; ++r) setCell(c, r, 33 + c + r, 0xCA);  // letters, red on blue, BRIGHT, FLASH
    // The 2 x 2 cells from (10, 6) as the press would leave them with `parts`.
    const auto pressed = [&](const CellParts& parts) {
        std::vector<PaintedCell> cells;
        for (int n = 0; n < 4; ++n) {
            const int K = cellIndex(10 + n / 2, 6 + n % 2);
            cells.push_back({K, applyParts({e.document().SIMBOL_NEW[K], e.document().ATRIBUT_NEW[K]}, copied[n], parts)});
        }
        return cells;
    };
    const auto previewIs = [&](const MonitorBuffers& gl, const std::vector<PaintedCell>& cells) {
        return previewShows(gl, gl.VERTEXBUFFERPASTE, gl.COLORBUFFERPASTE, gl.pastePoints(), cells, e.document().SIMBOL);
    };
    for (int off = -1; off < CELL_PART_COUNT; ++off) {
        SCOPED_TRACE(off);
        // The paste starts away from the target, so a right preview at (10, 6) can only come from
        // following the move.
        moveTo(20, 20);
        e.PasteBTNClick();
        moveTo(10, 6);  // the preview follows the pointer
        CellParts parts;
        EXPECT_TRUE(previewIs(e.buffers(), pressed(parts)));
        if (off >= 0) {
            // Alt with the digit toggles a part, so the same keystroke at the end of the round
            // switches it back for the next one.
            std::uint16_t key = KEY_1 + off;
            e.FormKeyDown(key, ALT, false);  // the parts switched while the preview shows
            partSwitch(parts, CellPart(off)) = false;
            EXPECT_TRUE(previewIs(e.buffers(), pressed(parts)));
        }
        // Kept from before the press, which writes the cells and so changes the buffer that the
        // preview was blended over.
        const auto shown = std::make_unique<MonitorBuffers>(e.buffers());
        press(10, 6);
        release();
        std::vector<PaintedCell> placed;
        for (const PaintedCell& c : pressed(parts)) placed.push_back({c.K, {e.document().SIMBOL_NEW[c.K], e.document().ATRIBUT_NEW[c.K]}});
        // pressed() reads the document as it stands, so the placed values are collected first and
        // the undo comes before the comparison; otherwise the expectation would be built on the
        // cells already placed.
        e.UndoClick();
        EXPECT_EQ(placed, pressed(parts));  // placed as the preview showed it
        EXPECT_TRUE(previewIs(*shown, placed));
        if (off >= 0) {
            std::uint16_t key = KEY_1 + off;
            e.FormKeyDown(key, ALT, false);
        }
    }
    // The document changing under the preview: the cell is shown through it as it is now.
    e.PasteBTNClick();
    // With the parts applied, the pasted values do not depend on the cell under them, so it is the
    // blend with that cell that lets this check notice the change.
    setCell(11, 7, 17, 0x0A);
    EXPECT_TRUE(previewIs(e.buffers(), pressed({})));
    // A stroke's cell undone under it, one cell changing.
    e.cancelSelectionAndPaste();
    EditorSetup::pen(e, FIRST_BLOCK_GLYPH + 15, 0x16);  // the full block
    stroke({{10, 6}});
    e.PasteBTNClick();
    e.UndoClick();
    EXPECT_TRUE(previewIs(e.buffers(), pressed({})));
}

TEST_F(BlocksTest, TwoCopiesThenPastePlacesOnlyTheSecond) {
    paintDistinctCells(*this);
    selectBlock(0, 0, 2, 2);
    e.CopyBTNClick();
    // One column of three cells. The count of 3 below shows that this copy replaced the four
    // records of the first; appended, they would be 7.
    selectBlock(10, 10, 11, 13);
    e.CopyBTNClick();
    ASSERT_EQ(e.clipboard().PASTECNT(), 3);
    const Document before = e.document();
    moveTo(20, 0);
    e.PasteBTNClick();
    press(20, 0);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(holds(20, r, before.SIMBOL_NEW[cellIndex(10, 10 + r)], before.ATRIBUT_NEW[cellIndex(10, 10 + r)]));
    // The first block was two columns wide; a leftover of it would have been written here.
    EXPECT_TRUE(holds(21, 0, before.SIMBOL_NEW[cellIndex(21, 0)], before.ATRIBUT_NEW[cellIndex(21, 0)]));
    EXPECT_EQ(e.history().UNDOCNT(), 3);
}

TEST_F(BlocksTest, EveryCellCommandRepaints) {
    const std::pair<const char*, std::function<void(EditingTest&)>> commands[] = {
        {"fill", [](EditingTest& t) { t.e.FillScreenBTNClick(); }},
        {"copy", [](EditingTest& t) { t.e.CopyBTNClick(); }},
        {"cut", [](EditingTest& t) { t.e.CutBTNClick(); }},
        {"delete", [](EditingTest& t) { t.e.DeletBTNClick(); }},
        {"erase", [](EditingTest& t) { t.e.EraseBTNClick(); }},
        {"paste", [](EditingTest& t) { t.e.PasteBTNClick(); }},
        {"select", [](EditingTest& t) { t.e.SelectBTNClick(); }},
        {"pipette", [](EditingTest& t) { t.e.PipetteBTNClick(); }},
        {"grid", [](EditingTest& t) { t.e.GridBTNClick(); }},
        {"undo", [](EditingTest& t) { t.e.UndoClick(); }},
        {"redo", [](EditingTest& t) { t.e.RedoClick(); }},
    };
    for (const auto& [name, command] : commands) {
        // Selected afresh in each round, since a command such as copy leaves select mode, and
        // before the count is read, so that selecting cannot itself satisfy the check. The order
        // of the table matters too: copy and cut fill the clipboard before paste, and undo comes
        // before redo.
        selectBlock(0, 0, 2, 2);
        const int before = host.invalidations;
        command(*this);
        EXPECT_GT(host.invalidations, before) << name;
    }
}

TEST_F(BlocksTest, FillScreenRecordsEveryCellEvenWhenUnchanged) {
    EditorSetup::pointer(e, 5, 6);
    e.FillScreenBTNClick();
    EXPECT_EQ(e.history().UNDOCNT(), 768);
    // The last cell with the blank value it held before the fill, which is what Undo writes back.
    EXPECT_EQ(e.history().undoRecords()[767], (TSTACK{767, 0, 0x78, 767}));
    EXPECT_EQ(e.cellCursor().NX, 5);
    EXPECT_EQ(e.cellCursor().NY, 6);
    EXPECT_FALSE(e.modes().SELECTBTNON);
}

TEST_F(BlocksTest, GridTogglesTwiceBackToOn) {
    e.GridBTNClick();
    EXPECT_FALSE(e.modes().GRIDON);
    EXPECT_FALSE(e.window().tool(Tool::GridBTN).down);
    e.GridBTNClick();
    EXPECT_TRUE(e.modes().GRIDON);
    EXPECT_TRUE(e.window().tool(Tool::GridBTN).down);
    // An exact count: one repaint for each click, and none from building the editor.
    EXPECT_EQ(host.invalidations, 2);
}

}  // namespace
}  // namespace mosaikon
