// Modes (select, pipette, grid) and the commands on the selected block,
// the clipboard and the whole screen.
#include <algorithm>
#include <cstdlib>

#include "editor/editor.h"

namespace mosaikon {

namespace {

// The cells between the two selection corners.
struct Block {
    // X and Y are the lowest column and row; DX and DY are sizes, so either one being 0 means an
    // empty block.
    std::int32_t X, Y, DX, DY;
};

// The corners may be dragged in either direction, and the higher one is exclusive: SELX 5 with
// SELX_END 2 gives X 2 and DX 3, which is columns 2, 3 and 4.
Block selectedBlock(const Selection& s) {
    return {std::min(s.SELX, s.SELX_END), std::min(s.SELY, s.SELY_END), std::abs(s.SELX - s.SELX_END),
            std::abs(s.SELY - s.SELY_END)};
}

// Visits the block column by column, top to bottom: f(K, offset of the cell inside the block).
template <typename F>
void walkBlock(const Block& b, F f) {
    // The offset steps by ROWS per column whatever the block's height, so with 24 rows the second
    // column starts at 24 even in a block 3 cells high. pastedBlock() and transformBlockKey()
    // split it again with the same divisor.
    for (std::int32_t J = b.X; J < b.X + b.DX; ++J) {
        for (std::int32_t I = 0; I < b.DY; ++I) f(cellIndex(J, b.Y + I), (J - b.X) * ROWS + I);
    }
}

// `block` written over the cells of `area` as one action, which closes as the call returns.
void writeBlock(DocumentEdit writing, const CellArea& area, const CellBlock& block) {
    // The loops run over the size of `block`; `area` only gives the top left corner, so the caller
    // must pass a block that fits there.
    for (int x = 0; x < block.width; ++x) {
        for (int y = 0; y < block.height; ++y)
            writing.setCell(cellIndex(area.x + x, area.y + y), block.at(x, y).glyph, block.at(x, y).attribute);
    }
}

}  // namespace

std::optional<CellArea> Editor::shownBlock() const {
    const Block b = selectedBlock(selection_);
    // Unlike blockShown(), this also refuses while SELECTFLAG is set, and it says nothing to the
    // user, so rollKey() can fall back to the whole screen.
    if (!modes_.SELECTBTNON || selection_.SELECTFLAG || b.DX == 0 || b.DY == 0) return std::nullopt;
    return CellArea{b.X, b.Y, b.DX, b.DY};
}

// When this returns false the status line already gives the reason, so callers simply return.
bool Editor::blockShown() {
    // After Copy, Cut or Escape the corners still name a block (Paste takes its size
    // from them), but the monitor no longer outlines it: no command may act on it.
    const Block b = selectedBlock(selection_);
    if (modes_.SELECTBTNON && b.DX > 0 && b.DY > 0) return true;
    host_.showStatus(QStringLiteral("No block is selected"));
    return false;
}

void Editor::SelectBTNClick() { toggleSelectMode(); }

void Editor::toggleSelectMode() {
    if (!modes_.SELECTBTNON) {
        enterSelectMode();
        return;
    }
    // The corners are left as they are on the way out, because showPastePreview() measures the
    // pasted block from them.
    modes_.SELECTBTNON = false;
    modes_.cutCopyEnabled = false;
    modes_.pasteEnabled = false;
    showCursorPress();
    invalidate();
}

void Editor::enterSelectMode() {
    modes_.SELECTBTNON = true;
    modes_.PIPETTEBTNON = false;
    modes_.pasteEnabled = false;
    // Equal corners make an empty block. This also loses the size a paste would need, which is why
    // pasteEnabled is cleared with it.
    selection_.SELX = selection_.SELY = selection_.SELX_END = selection_.SELY_END = 0;
    showCursorPress();
    invalidate();
}

void Editor::selectAll() {
    enterSelectMode();
    selection_.SELX = 0;
    selection_.SELY = 0;
    // The end corner is exclusive, so COLUMNS and ROWS take in the last column and row. The
    // corners must be set after enterSelectMode(), which zeroes them.
    selection_.SELX_END = COLUMNS;
    selection_.SELY_END = ROWS;
    selection_.SELECTFLAG = false;
    modes_.cutCopyEnabled = true;
    modes_.pasteEnabled = false;
}

void Editor::cancelSelectionAndPaste() {
    // Outside select mode the corners stay, since they may still hold the size of a copied block.
    if (modes_.SELECTBTNON) {
        selection_.SELX = selection_.SELY = selection_.SELX_END = selection_.SELY_END = 0;
        modes_.cutCopyEnabled = false;  // nothing is left to cut or copy
    }
    modes_.PASTEBTNON = false;
    monitorView_.drawPastePreview({}, tools_.parts);
    showCursorPress();
}

void Editor::PipetteBTNClick() {
    modes_.PIPETTEBTNON = !modes_.PIPETTEBTNON;
    if (modes_.PIPETTEBTNON) {
        // Pipette and select exclude each other; enterSelectMode() clears the pipette in the same
        // way.
        modes_.SELECTBTNON = false;
        modes_.cutCopyEnabled = false;  // the selection is no longer shown
    }
    showCursorPress();
    invalidate();
}

void Editor::CopyBTNClick() {
    if (!blockShown()) return;
    Clipboard& copied = refillClipboard();
    walkBlock(selectedBlock(selection_), [&](int K, std::int32_t offset) {
        copied.copy(offset, document().SIMBOL_NEW[K], document().ATRIBUT_NEW[K]);
    });
    toggleSelectMode();
    // Must follow toggleSelectMode(), which clears pasteEnabled. blockShown() has made sure select
    // mode was on, so the toggle can only leave it.
    modes_.pasteEnabled = true;
    invalidate();
}

void Editor::CutBTNClick() {
    if (!blockShown()) return;
    {
        Clipboard& cut = refillClipboard();
        DocumentEdit cutting = edit(EditKind::Action);
        // Each cell is copied before it is overwritten, so one walk both fills the clipboard and
        // clears the block.
        walkBlock(selectedBlock(selection_), [&](int K, std::int32_t offset) {
            cut.copy(offset, document().SIMBOL_NEW[K], document().ATRIBUT_NEW[K]);
            cutting.setCell(K, 0, DEFAULT_ATRIBUT);
        });
    }
    toggleSelectMode();
    modes_.pasteEnabled = true;
    pointAtCursorCell();
    invalidate();
}

void Editor::fillSelectedBlock(std::int32_t symbol, std::int32_t atribut) {
    if (!blockShown()) return;
    {
        // The inner scope ends the edit before the mode changes and the cursor cell is handled
        // again.
        DocumentEdit filling = edit(EditKind::Action);
        walkBlock(selectedBlock(selection_), [&](int K, std::int32_t) { filling.setCell(K, symbol, atribut); });
    }
    toggleSelectMode();
    pointAtCursorCell();
    invalidate();
}

void Editor::DeletBTNClick() { fillSelectedBlock(0, DEFAULT_ATRIBUT); }

// Fills with the pen, whereas Delete writes the same 0 and DEFAULT_ATRIBUT that Cut leaves behind.
void Editor::EraseBTNClick() { fillSelectedBlock(pen_.NSIMBOL, pen_.ATRIBUT); }

void Editor::PasteBTNClick() { showPastePreview(); }

void Editor::showPastePreview() {
    if (clipboard_.PASTECNT() == 0) return;
    modes_.PASTEBTNON = true;
    showCursorPress();
    Selection& s = selection_;
    s.PASTESELX = std::abs(s.SELX - s.SELX_END);
    s.PASTESELY = std::abs(s.SELY - s.SELY_END);
    // Cut at the screen's edges as seen from the cursor cell, which may lie past them.
    if (s.PASTESELX + pointer_.ZX + 1 > COLUMNS) s.PASTESELX = std::max(COLUMNS - pointer_.ZX, 0);
    // With 24 rows, a block 6 high at ZY 20 is cut to 4; at ZY 26 the difference is negative and
    // becomes 0.
    if (s.PASTESELY + pointer_.ZY + 1 > ROWS) s.PASTESELY = std::max(ROWS - pointer_.ZY, 0);
    monitorView_.drawPastePreview(pastedBlock(), tools_.parts);
    invalidate();
}

std::vector<PaintedCell> Editor::pastedBlock() const {
    std::vector<PaintedCell> block;
    const TSTACK* records = clipboard_.records();
    for (std::int32_t n = clipboard_.PASTECNT() - 1; n >= 0; --n) {
        const TSTACK& R = records[n];
        // With 24 rows, INDEX 50 is column 2, row 2 of the block, counted from the cursor cell.
        // Cells that land off the screen are dropped one by one, so the rest of the block still
        // shows.
        const std::int32_t column = pointer_.ZX + R.INDEX / ROWS, row = pointer_.ZY + R.INDEX % ROWS;
        if (onScreen(column, row))
            block.push_back({cellIndex(column, row), {std::uint8_t(R.NSIMBOL), std::uint8_t(R.ATRIBUT)}});
    }
    return block;
}

void Editor::FillScreenBTNClick() {
    {
        DocumentEdit filling = edit(EditKind::Action);
        const CellValue pen{std::uint8_t(pen_.NSIMBOL), std::uint8_t(pen_.ATRIBUT)};
        // withParts() is asked for each cell because its result may depend on K, not only on the
        // pen.
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            const CellValue filled = withParts(K, pen);
            filling.setCell(K, filled.glyph, filled.attribute);
        }
    }
    pointAtCursorCell();
    invalidate();
}

// A paste preview takes precedence over a selected block: the first is turned in the clipboard,
// leaving the document alone, the second in place as one action. With neither, nothing happens.
void Editor::transformBlockKey(Transform t) {
    int unmatched = 0;
    if (modes_.PASTEBTNON) {
        // The clipboard's records hold each cell's offset column * ROWS + row.
        const TSTACK* records = clipboard_.records();
        const int count = clipboard_.PASTECNT();
        if (count == 0) return;
        CellBlock block;
        // The records carry no size, so it comes from the largest column and row among them: an
        // INDEX of 50 makes the block at least 3 wide and 3 high.
        for (int n = 0; n < count; ++n) {
            block.width = std::max(block.width, records[n].INDEX / ROWS + 1);
            block.height = std::max(block.height, records[n].INDEX % ROWS + 1);
        }
        // The clipboard's offsets hold at most 24 rows: a block wider than that cannot stand up.
        if (swapsSides(t) && block.width > ROWS) {
            host_.showStatus(QStringLiteral("The turned block would be taller than the screen"));
            return;
        }
        block.cells.resize(std::size_t(block.width) * block.height);
        for (int n = 0; n < count; ++n)
            block.at(records[n].INDEX / ROWS, records[n].INDEX % ROWS) = {std::uint8_t(records[n].NSIMBOL),
                                                                         std::uint8_t(records[n].ATRIBUT)};
        const TransformedBlock out = transformBlock(block, t, document().SIMBOL);
        unmatched = out.unmatched;
        // The old records have been copied into `block` by now; `records` and `count` must not be
        // used after this call.
        Clipboard& turned = refillClipboard();
        for (int x = 0; x < out.block.width; ++x) {
            for (int y = 0; y < out.block.height; ++y)
                turned.copy(x * ROWS + y, out.block.at(x, y).glyph, out.block.at(x, y).attribute);
        }
        // The preview's size is the selection's: it takes the turned block's sides.
        selection_.SELX = selection_.SELY = 0;
        selection_.SELX_END = out.block.width;
        selection_.SELY_END = out.block.height;
        showPastePreview();
    } else if (const std::optional<CellArea> shown = shownBlock()) {
        const CellArea area = *shown;
        // The result is written back over the same cells, and a 3 by 2 area turned to 2 by 3 would
        // not cover them.
        if (swapsSides(t) && area.width != area.height) {
            host_.showStatus(QStringLiteral("A quarter turn needs a square block"));
            return;
        }
        const TransformedBlock out = transformBlock(cellsOf(document(), area), t, document().SIMBOL);
        unmatched = out.unmatched;
        writeBlock(edit(EditKind::Action), area, out.block);
        pointAtCursorCell();
    } else {
        return;
    }
    if (unmatched > 0) host_.showStatus(unmatchedNote(unmatched));
    invalidate();
}

void Editor::rollKey(std::int32_t dx, std::int32_t dy) {
    const CellArea area = shownBlock().value_or(CellArea{0, 0, COLUMNS, ROWS});
    // The rolled cells are a finished copy before writeBlock() sets the first one, so no cell is
    // read after being overwritten.
    writeBlock(edit(EditKind::Action), area, rollBlock(cellsOf(document(), area), dx, dy));
    pointAtCursorCell();
    invalidate();
}

void Editor::GridBTNClick() {
    modes_.GRIDON = !modes_.GRIDON;
    invalidate();
}

}  // namespace mosaikon
