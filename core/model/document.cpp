/*
 * Starts a document with built-in glyphs and blank cells, and reads glyph rows by cell, giving 0
 * for codes from 112 up.
 */
#include "model/document.h"

namespace mosaikon {

Document::Document() {
    INISIMBOL(SIMBOL);
    clearCells();
}

std::uint8_t cellGlyphRow(const Document& doc, int K, int line) {
    const int code = doc.SIMBOL_NEW[K];
    return code < GLYPHS ? doc.SIMBOL[8 * code + line] : 0;
}

void Document::clearCells() {
    SIMBOL_NEW.fill(0);
    ATRIBUT_NEW.fill(DEFAULT_ATRIBUT);
}

}  // namespace mosaikon
