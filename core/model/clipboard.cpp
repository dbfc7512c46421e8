/*
 * Builds clipboard records in one reused PASTEST_, whose MOUSEACTION numbers them; clear()
 * restarts the count and that numbering at 0.
 */
#include "model/clipboard.h"

namespace mosaikon {

void Clipboard::clear() {
    PASTECNT_ = 0;
    PASTEST_.MOUSEACTION = 0;
}

void Clipboard::copy(std::int32_t offset, std::int32_t symbol, std::int32_t atribut) {
    PASTEST_.INDEX = offset;
    PASTEST_.NSIMBOL = symbol;
    PASTEST_.ATRIBUT = atribut;
    PUSH(PASTESTACK_.data(), PASTEST_, PASTECNT_);
    ++PASTEST_.MOUSEACTION;
}

}  // namespace mosaikon
