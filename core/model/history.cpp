/*
 * Keeps what cells, the border and glyphs held, and swaps it back on undo and redo. A record is
 * read from the document as it stands, so callers must record before they write. MOUSEACTION
 * numbers an action's records from 0, and undo pops until it has taken number 0. Each popped
 * record is answered by one on the other stack, numbered afresh from 0, so redo can run the same
 * loop the other way.
 */
#include "model/history.h"

#include <algorithm>
#include <tuple>

namespace mosaikon {

namespace {

// What cell K, the border or a glyph holds now.
void keep(TSTACK& record, int K, const Document& doc) {
    record.INDEX = K;
    // Glyph and border indices lie past the last cell, so both are told apart before the cell
    // arrays are indexed.
    if (isGlyphRecord(K)) {
        std::tie(record.NSIMBOL, record.ATRIBUT) = glyphRecordFields(glyphAt(doc.SIMBOL, K - GLYPH_RECORD));
        return;
    }
    record.NSIMBOL = K == BORDER_RECORD ? doc.BORDER : doc.SIMBOL_NEW[K];
    record.ATRIBUT = K == BORDER_RECORD ? 0 : doc.ATRIBUT_NEW[K];
}

// Rows 1, 2, 3, 4 give 0x01020304. A first row of 0x80 or more makes the field negative;
// unpackRows goes back through unsigned, so the bits survive.
std::int32_t packRows(const GlyphBitmap& glyph, int first) {
    std::uint32_t packed = 0;
    for (int r = first; r < first + 4; ++r) packed = packed << 8 | glyph[r];
    return static_cast<std::int32_t>(packed);
}

void unpackRows(std::int32_t field, GlyphBitmap& glyph, int first) {
    const auto packed = static_cast<std::uint32_t>(field);
    for (int r = 0; r < 4; ++r) glyph[first + r] = static_cast<std::uint8_t>(packed >> (8 * (3 - r)));
}

}  // namespace

std::pair<std::int32_t, std::int32_t> glyphRecordFields(const GlyphBitmap& glyph) {
    return {packRows(glyph, 0), packRows(glyph, 4)};
}

GlyphBitmap glyphOfRecord(std::int32_t nsimbol, std::int32_t atribut) {
    GlyphBitmap glyph{};
    unpackRows(nsimbol, glyph, 0);
    unpackRows(atribut, glyph, 4);
    return glyph;
}

void EditHistory::beginAction() {
    UNDOST_.MOUSEACTION = 0;
    strokeOpen_ = false;
}

// Must run before the push, as it compares the old count. Saved at 5 and undone to 3, the mark is
// lost; otherwise two new records would bring the count back to 5 with a different document.
void EditHistory::losesMarkOnRecord() {
    if (savedAt_ > UNDOCNT_ || (savedAt_ == UNDOCNT_ && UNDOCNT_ >= MAX_COUNT)) savedAt_ = NO_MARK;
}

void EditHistory::discardRedo() {
    if (savedAt_ > UNDOCNT_) savedAt_ = NO_MARK;
    REDOCNT_ = 0;
}

void EditHistory::record(int K, const Document& doc) {
    losesMarkOnRecord();
    keep(UNDOST_, K, doc);
    PUSH(UNDOSTACK_.data(), UNDOST_, UNDOCNT_);
    ++UNDOST_.MOUSEACTION;
}

// MOUSEACTION is not raised after the push, so a following record() is numbered 0 as well and
// opens its own action.
void EditHistory::recordSingle(int K, const Document& doc) {
    beginAction();
    losesMarkOnRecord();
    keep(UNDOST_, K, doc);
    PUSH(UNDOSTACK_.data(), UNDOST_, UNDOCNT_);
}

// Three cells of one stroke get the numbers 0, 1 and 2, and one undo takes them all back.
void EditHistory::recordInStroke(int K, const Document& doc) {
    if (!strokeOpen_) UNDOST_.MOUSEACTION = 0;
    record(K, doc);
    strokeOpen_ = true;
}

void EditHistory::clear() {
    REDOCNT_ = 0;
    UNDOCNT_ = 0;
    savedAt_ = 0;
    beginAction();
}

ParkedHistory EditHistory::park() {
    ParkedHistory parked{.undo = std::vector<TSTACK>(UNDOSTACK_.data(), UNDOSTACK_.data() + UNDOCNT_),
                         .redo = std::vector<TSTACK>(REDOSTACK_.data(), REDOSTACK_.data() + REDOCNT_),
                         .UNDOST = UNDOST_,
                         .REDOST = REDOST_,
                         .strokeOpen = strokeOpen_,
                         .savedAt = savedAt_};
    // Only after the copies are made, since clear() zeroes the counts that bound them.
    clear();
    return parked;
}

void EditHistory::unpark(const ParkedHistory& parked) {
    std::copy(parked.undo.begin(), parked.undo.end(), UNDOSTACK_.data());
    std::copy(parked.redo.begin(), parked.redo.end(), REDOSTACK_.data());
    UNDOCNT_ = static_cast<std::int32_t>(parked.undo.size());
    REDOCNT_ = static_cast<std::int32_t>(parked.redo.size());
    UNDOST_ = parked.UNDOST;
    REDOST_ = parked.REDOST;
    strokeOpen_ = parked.strokeOpen;
    savedAt_ = parked.savedAt;
}

void EditHistory::moveTopRecord(const Document& doc, const CellWriter& write, StackStorage& from,
                                std::int32_t& fromCount, TSTACK& taken, StackStorage& to, std::int32_t& toCount,
                                TSTACK& kept) {
    taken = POP(from.data(), fromCount);
    const int K = taken.INDEX;
    // The present content has to be kept before write replaces it.
    keep(kept, K, doc);
    PUSH(to.data(), kept, toCount);
    ++kept.MOUSEACTION;
    write(K, taken.NSIMBOL, taken.ATRIBUT);
}

bool EditHistory::undo(const Document& doc, const CellWriter& write) {
    if (UNDOCNT_ <= 0) return false;
    // A stroke that goes on after the undo opens a new action.
    strokeOpen_ = false;
    REDOST_.MOUSEACTION = 0;
    do {
        moveTopRecord(doc, write, UNDOSTACK_, UNDOCNT_, UNDOST_, REDOSTACK_, REDOCNT_, REDOST_);
        // The stack may have lost the lower records of this action when it was full.
        if (UNDOCNT_ <= 0) UNDOST_.MOUSEACTION = 0;
    } while (UNDOST_.MOUSEACTION != 0 && UNREDOREG_ != UNDO_ONE_RECORD);
    return true;
}

// Undoing A0, B1, C2 left C0, B1, A2 on the redo stack. Popping from the top brings back A, B, C
// in their first order, numbered 0, 1, 2 again for the next undo.
bool EditHistory::redo(const Document& doc, const CellWriter& write) {
    if (REDOCNT_ <= 0) return false;
    strokeOpen_ = false;
    UNDOST_.MOUSEACTION = 0;
    do {
        moveTopRecord(doc, write, REDOSTACK_, REDOCNT_, REDOST_, UNDOSTACK_, UNDOCNT_, UNDOST_);
    } while (REDOST_.MOUSEACTION != 0 && UNREDOREG_ != UNDO_ONE_RECORD && REDOCNT_ > 0);
    return true;
}

}  // namespace mosaikon
