// Builds editor states for tests and benchmarks through the editor's own
// commands, so that every state a test starts from is one a user can reach.
#pragma once

#include <cmath>

#include "editor/editor.h"

namespace mosaikon {

struct EditorSetup {
    // The control pixel at the middle of cell (column, row) at the present zoom;
    // columns 32 and rows 24 are the grid's last lines, past the screen.
    static QPoint pixelOf(const Editor& e, int column, int row) {
        const double MK = 2.0 + e.buffers().NEAR_Z * (-0.6666667);
        const double hw = std::nearbyint(MONITOR_WIDTH / MK) / 2, hh = std::nearbyint(MONITOR_HEIGHT / MK) / 2;
        const double XM = MONITOR_WIDTH / 2 - std::floor(hw), YM = MONITOR_HEIGHT / 2 - std::floor(hh);
        return QPoint(static_cast<int>(std::lround(XM + (28 * column + 14) / MK)),
                      static_cast<int>(std::lround(YM + (30 * row + 15) / MK)));
    }
    static void pen(Editor& e, std::int32_t symbol, std::int32_t atribut) {
        e.chooseGlyph(symbol);
        e.chooseInk(atribut & 7);
        e.choosePaper(7 - ((atribut >> 3) & 7));
        e.setBringChecked((atribut & BRIGHT_BIT) != 0);
        e.setFlashChecked((atribut & FLASH_BIT) != 0);
    }
    static void penSymbol(Editor& e, std::int32_t symbol) { pen(e, symbol, e.pen().ATRIBUT); }
    static void penAttribute(Editor& e, std::int32_t atribut) { pen(e, e.pen().NSIMBOL, atribut); }
    // The pointer's cell, as a key or a move leaves it.
    static void pointer(Editor& e, std::int32_t ZX, std::int32_t ZY) {
        e.moveKeyboardCursor(ZX - e.pointer().ZX, ZY - e.pointer().ZY);
    }
    // The selection's corners by a drag in select mode, which is left as it was: the
    // drag runs from the cell inside corner (X, Y) to the cell inside (XEnd, YEnd),
    // so the corners differ on both axes and may come in either order.
    // Not in paste mode: the press would place the clipboard.
    static void selection(Editor& e, std::int32_t X, std::int32_t Y, std::int32_t XEnd, std::int32_t YEnd) {
        const bool selecting = e.modes().SELECTBTNON;
        if (!selecting) e.SelectBTNClick();
        // The cell beside a corner on the side of the other corner.
        const auto inside = [](std::int32_t corner, std::int32_t other) { return corner < other ? corner : corner - 1; };
        const QPoint from = pixelOf(e, inside(X, XEnd), inside(Y, YEnd)), to = pixelOf(e, inside(XEnd, X), inside(YEnd, Y));
        e.OpenGLCMouseDown(MouseButton::Left, from.x(), from.y());
        e.OpenGLCMouseMove(to.x(), to.y());
        e.OpenGLCMouseUp(MouseButton::Left, to.x(), to.y());
        if (!selecting) e.SelectBTNClick();
    }
    static void pipetteMode(Editor& e, bool on) {
        if (e.modes().PIPETTEBTNON != on) e.PipetteBTNClick();
    }
    // Paste mode with the clipboard's preview shown; something must have been copied.
    static void pasteMode(Editor& e) {
        if (!e.modes().PASTEBTNON) e.PasteBTNClick();
    }
    static void gridShown(Editor& e, bool on) {
        if (e.modes().GRIDON != on) e.GridBTNClick();
    }
    // One recorded edit of cell K, as a click of the pen makes it; the pen stays.
    static void recordedCell(Editor& e, int K, std::int32_t symbol, std::int32_t atribut) {
        const Pen kept = e.pen();
        pen(e, symbol, atribut);
        const QPoint at = pixelOf(e, columnOf(K), rowOf(K));
        e.OpenGLCMouseMove(at.x(), at.y());
        e.OpenGLCMouseDown(MouseButton::Left, at.x(), at.y());
        e.OpenGLCMouseUp(MouseButton::Left, at.x(), at.y());
        pen(e, kept.NSIMBOL, kept.ATRIBUT);
    }
    // Another document in place, drawn, with the name kept, as a recovered copy
    // comes in: nothing to undo or redo, and unsaved.
    static void document(Editor& e, const Document& doc) { e.restoreDocument(doc, e.currentFileName()); }
    // Cell K written and drawn as part of the document; the histories start afresh.
    static void cell(Editor& e, int K, std::int32_t symbol, std::int32_t atribut) {
        Document doc = e.document();
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(symbol);
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(atribut);
        document(e, doc);
    }
    // The document under the name `name`, as a recovered copy of that file comes in.
    static void fileName(Editor& e, const QString& name) { e.restoreDocument(e.document(), name); }
    // The border, by a press on its swatch in the palette (a colour without BRIGHT).
    static void border(Editor& e, Colour colour) {
        for (int row = 0; row < 8; ++row)
            if (NORMAL_COLOURS[row] == colour) e.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 28, row * 27 + 13);
    }
    // Nothing to undo or redo.
    static void resetHistory(Editor& e) { document(e, e.document()); }
    // The zoom by wheel steps, nearest to `near` from above.
    static void zoom(Editor& e, float near) {
        while (e.buffers().NEAR_Z - 1.5f >= near - 1e-3f && e.buffers().NEAR_Z > MIN_NEAR) e.OpenGLCMouseWheel(-120);
    }
};

}  // namespace mosaikon
