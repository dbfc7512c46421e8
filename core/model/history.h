// The edit history: the undo, redo and clipboard stacks, their counters, the undo
// mode and the numbering of records into actions. Nothing else writes the stacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/document.h"

namespace mosaikon {

struct TSTACK {
    std::int32_t INDEX = 0;        // cell index, or offset inside a copied block
    std::int32_t NSIMBOL = 0;      // glyph the cell held
    std::int32_t ATRIBUT = 0;      // attribute the cell held
    std::int32_t MOUSEACTION = 0;  // number of the record within its action; 0 opens an action

    bool operator==(const TSTACK&) const = default;
};

constexpr std::int32_t MAX_COUNT = 76800;  // a hundred whole screens
// The INDEX of a record that keeps the border: its colour in NSIMBOL.
constexpr std::int32_t BORDER_RECORD = SIZE_MONITOR;
constexpr std::int32_t UNDO_WHOLE_ACTION = 0, UNDO_ONE_RECORD = -1;

// Stores a copy of STACK in slot COUNT and counts it; a full stack drops the record.
void PUSH(TSTACK* ADDR, const TSTACK& STACK, std::int32_t& COUNT);
// Takes the top record; an empty stack gives a zero record and stays empty.
TSTACK POP(const TSTACK* ADDR, std::int32_t& COUNT);

// Storage of one stack, allocated once for the whole run.
struct StackStorage {
    std::unique_ptr<TSTACK[]> records{new TSTACK[MAX_COUNT]};
    TSTACK* data() { return records.get(); }
    const TSTACK* data() const { return records.get(); }
};

// The undo and redo records of a screen that is not being edited, held in no
// more room than they take; the clipboard and the undo mode stay with the editor.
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
    // Puts a cell back: (K, glyph, attribute), or the border: (BORDER_RECORD, colour, 0).
    // The history has already kept what it held.
    using CellWriter = std::function<void(int K, std::int32_t symbol, std::int32_t atribut)>;

    std::int32_t UNDOCNT() const { return UNDOCNT_; }
    std::int32_t REDOCNT() const { return REDOCNT_; }
    std::int32_t PASTECNT() const { return PASTECNT_; }
    std::int32_t UNREDOREG() const { return UNREDOREG_; }
    const TSTACK* undoRecords() const { return UNDOSTACK_.data(); }
    const TSTACK* clipboardRecords() const { return PASTESTACK_.data(); }

    // Whole action or one record per Undo and Redo.
    void setUndoMode(std::int32_t mode) { UNREDOREG_ = mode; }

    // The next record opens an action. Ends a stroke's action too, so cells a
    // stroke draws after another command never join that command's action.
    void beginAction();
    // Keeps cell K's present content (or the border's, for BORDER_RECORD) as the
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

    // The clipboard: records of (offset column * 24 + row, glyph, attribute).
    void clearClipboard();
    void copyToClipboard(std::int32_t offset, std::int32_t symbol, std::int32_t atribut);

private:
    // Takes the top record of one stack back into its cell and keeps what the cell
    // held as the next record of `kept`'s action on the other stack.
    // Before a new record is pushed: records above the stack's top (the redo side)
    // or a record the full stack drops take the way back to the mark.
    void losesMarkOnRecord();
    void moveTopRecord(const Document& doc, const CellWriter& write, StackStorage& from, std::int32_t& fromCount,
                       TSTACK& taken, StackStorage& to, std::int32_t& toCount, TSTACK& kept);

    StackStorage UNDOSTACK_, REDOSTACK_, PASTESTACK_;
    std::int32_t UNDOCNT_ = 0, REDOCNT_ = 0, PASTECNT_ = 0;
    TSTACK UNDOST_, REDOST_, PASTEST_;  // the record being built for each stack
    std::int32_t UNREDOREG_ = UNDO_WHOLE_ACTION;
    bool strokeOpen_ = false;  // the current stroke has recorded a cell
    static constexpr std::int32_t NO_MARK = -1;
    std::int32_t savedAt_ = 0;  // UNDOCNT at the last Save or Open; NO_MARK once lost
};

}  // namespace mosaikon
