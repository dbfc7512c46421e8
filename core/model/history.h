// The edit history: the undo and redo stacks, their counters, the undo mode and
// the numbering of records into actions. Nothing else writes the stacks.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/document.h"
#include "model/glyph_operations.h"
#include "model/record_stack.h"

namespace mosaikon {

// The INDEX of a record that keeps the border: its colour in NSIMBOL.
constexpr std::int32_t BORDER_RECORD = SIZE_MONITOR;
// GLYPH_RECORD + k keeps glyph k, which drawing in pixels redefined within the
// action: rows 0-3 in NSIMBOL and rows 4-7 in ATRIBUT, the top row in the high byte.
constexpr std::int32_t GLYPH_RECORD = BORDER_RECORD + 1;
constexpr bool isGlyphRecord(std::int32_t index) { return index >= GLYPH_RECORD && index < GLYPH_RECORD + GLYPHS; }
// The glyph's eight rows as the record's two fields, and back.
std::pair<std::int32_t, std::int32_t> glyphRecordFields(const GlyphBitmap& glyph);
GlyphBitmap glyphOfRecord(std::int32_t nsimbol, std::int32_t atribut);
constexpr std::int32_t UNDO_WHOLE_ACTION = 0, UNDO_ONE_RECORD = -1;

// The undo and redo records of a screen that is not being edited, held in no
// more room than they take; the undo mode stays with the editor, as the clipboard does.
struct ParkedHistory {
    std::vector<TSTACK> undo, redo;
    TSTACK UNDOST, REDOST;
    bool strokeOpen = false;
    std::int32_t savedAt = 0;

    bool atSavedMark() const { return savedAt == static_cast<std::int32_t>(undo.size()); }
    void markSaved() { savedAt = static_cast<std::int32_t>(undo.size()); }
};

class EditHistory {
public:
    // Puts a cell back: (K, glyph, attribute), the border: (BORDER_RECORD, colour, 0),
    // or a glyph: (GLYPH_RECORD + k, its rows as glyphRecordFields gives them).
    // The history has already kept what it held.
    using CellWriter = std::function<void(int K, std::int32_t symbol, std::int32_t atribut)>;

    std::int32_t UNDOCNT() const { return UNDOCNT_; }
    std::int32_t REDOCNT() const { return REDOCNT_; }
    std::int32_t UNREDOREG() const { return UNREDOREG_; }
    const TSTACK* undoRecords() const { return UNDOSTACK_.data(); }

    // Whole action or one record per Undo and Redo.
    void setUndoMode(std::int32_t mode) { UNREDOREG_ = mode; }

    // The next record opens an action. Ends a stroke's action too, so cells a
    // stroke draws after another command never join that command's action.
    void beginAction();
    // Keeps cell K's present content (or the border's, for BORDER_RECORD, or a glyph's) as the
    // next record of the action being recorded.
    void record(int K, const Document& doc);
    // A typed symbol: an action of one record that leaves the numbering where it was.
    void recordSingle(int K, const Document& doc);
    // A left press starts a stroke; its first recorded cell opens an action.
    void beginStroke() { strokeOpen_ = false; }
    // Records a cell drawn by the stroke (or placed by Paste, which a drag continues).
    void recordInStroke(int K, const Document& doc);
    // An edit empties the redo stack.
    void discardRedo();
    // Open and New: nothing to undo or redo, and the document matches its file.
    void clear();
    // Another screen becomes current: this one's records move out, leaving the
    // history as clear() does, and `parked`'s (a screen's earlier park) move in.
    ParkedHistory park();
    void unpark(const ParkedHistory& parked);

    // Save: the document matches its file while the undo stack stands where it
    // stands now. The mark is lost with the records that lead back to it: a new
    // record made after undoing past it, or one a full stack drops.
    void markSaved() { savedAt_ = UNDOCNT_; }
    bool atSavedMark() const { return savedAt_ == UNDOCNT_; }

    // Takes one action (or one record) back, each cell's present content moving to
    // the redo stack. Returns false when there was nothing to undo.
    bool undo(const Document& doc, const CellWriter& write);
    bool redo(const Document& doc, const CellWriter& write);

private:
    // Takes the top record of one stack back into its cell and keeps what the cell
    // held as the next record of `kept`'s action on the other stack.
    // Before a new record is pushed: records above the stack's top (the redo side)
    // or a record the full stack drops take the way back to the mark.
    void losesMarkOnRecord();
    void moveTopRecord(const Document& doc, const CellWriter& write, StackStorage& from, std::int32_t& fromCount,
                       TSTACK& taken, StackStorage& to, std::int32_t& toCount, TSTACK& kept);

    StackStorage UNDOSTACK_, REDOSTACK_;
    std::int32_t UNDOCNT_ = 0, REDOCNT_ = 0;
    TSTACK UNDOST_, REDOST_;  // the record being built for each stack
    std::int32_t UNREDOREG_ = UNDO_WHOLE_ACTION;
    bool strokeOpen_ = false;  // the current stroke has recorded a cell
    static constexpr std::int32_t NO_MARK = -1;
    std::int32_t savedAt_ = 0;  // UNDOCNT at the last Save or Open; NO_MARK once lost
};

}  // namespace mosaikon
