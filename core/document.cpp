/*
 * Sets up SIMBOL through INISIMBOL, then resets every cell to glyph 0.
 */
#include "document.h"

namespace mosaikon {

Document::Document() {
    INISIMBOL(SIMBOL);
    clearCells();
}

void Document::clearCells() {
    SIMBOL_NEW.fill(0);
    ATRIBUT_NEW.fill(DEFAULT_ATRIBUT);
}

}  // namespace mosaikon
