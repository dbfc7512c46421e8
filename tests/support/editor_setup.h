// Builds editor states for tests and benchmarks that no short run of handlers
// reaches. Everything else is reached through the editor's own operations.
#pragma once

#include "editor.h"

namespace mosaikon {

struct EditorSetup {
    static void pen(Editor& e, std::int32_t symbol, std::int32_t atribut) {
        e.pen_.NSIMBOL = symbol;
        e.pen_.ATRIBUT = atribut;
        e.announcePen();
    }
    static void penSymbol(Editor& e, std::int32_t symbol) { pen(e, symbol, e.pen_.ATRIBUT); }
    static void penAttribute(Editor& e, std::int32_t atribut) { pen(e, e.pen_.NSIMBOL, atribut); }
    // The pointer's cell, as a key or a move leaves it.
    static void pointer(Editor& e, std::int32_t ZX, std::int32_t ZY) {
        e.pointer_.ZX = ZX;
        e.pointer_.ZY = ZY;
    }
    // The selection's corners, without the select mode.
    static void selection(Editor& e, std::int32_t X, std::int32_t Y, std::int32_t XEnd, std::int32_t YEnd) {
        e.selection_.SELX = X;
        e.selection_.SELY = Y;
        e.selection_.SELX_END = XEnd;
        e.selection_.SELY_END = YEnd;
    }
    static void pipetteMode(Editor& e, bool on) { e.modes_.PIPETTEBTNON = on; }
    static void pasteMode(Editor& e, bool on) { e.modes_.PASTEBTNON = on; }
    static void gridShown(Editor& e, bool on) { e.modes_.GRIDON = on; }
    static void copied(Editor& e, std::int32_t offset, std::int32_t symbol, std::int32_t atribut) {
        e.edited_.history_.copyToClipboard(offset, symbol, atribut);
    }
    // One recorded edit of cell K, as any block command makes it.
    static void recordedCell(Editor& e, int K, std::int32_t symbol, std::int32_t atribut) {
        e.edit(EditKind::Action).setCell(K, symbol, atribut);
    }
    // Cell K written and drawn, with nothing recorded.
    static void cell(Editor& e, int K, std::int32_t symbol, std::int32_t atribut) {
        e.edit(EditKind::Restore).setCell(K, symbol, atribut);
    }
    // Cell K written into the document alone: the monitor's buffer keeps what it showed.
    static void undrawnCell(Editor& e, int K, std::uint8_t symbol, std::uint8_t atribut) {
        e.edited_.doc_.SIMBOL_NEW[K] = symbol;
        e.edited_.doc_.ATRIBUT_NEW[K] = atribut;
    }
    // The document as if it had been opened from `name`, or edited after that.
    static void fileName(Editor& e, const QString& name) { e.edited_.fileName_ = name; }
    static void border(Editor& e, std::int32_t colour) { e.edited_.doc_.BORDER = colour; }
    // Another document in place, drawn, with the history and name kept.
    static void document(Editor& e, const Document& doc) {
        e.edited_.doc_ = doc;
        e.edited_.announce(&ChangeListener::allCellsChanged);
    }
    // Nothing to undo or redo and nothing unsaved, as after a Save.
    static void resetHistory(Editor& e) { e.edit(EditKind::Saved).markSaved(e.currentFileName()); }
    static void zoom(Editor& e, float near) { e.gl_.setNear(near); }
};

}  // namespace mosaikon
