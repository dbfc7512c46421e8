// The clipboard: the block Copy and Cut took (or a flip or turn of it made), for
// Paste to place. One for the whole project, beside the histories rather than in
// them: no Undo touches it, and it stays while another screen is edited.
#pragma once

#include <cstdint>

#include "model/record_stack.h"

namespace mosaikon {

class Clipboard {
public:
    // Records of (offset column * 24 + row within the block, glyph, attribute), in
    // the order they were copied, numbered from 0 as the records of one action.
    std::int32_t PASTECNT() const { return PASTECNT_; }
    const TSTACK* records() const { return PASTESTACK_.data(); }

    void clear();
    void copy(std::int32_t offset, std::int32_t symbol, std::int32_t atribut);

private:
    StackStorage PASTESTACK_;
    std::int32_t PASTECNT_ = 0;
    TSTACK PASTEST_;  // the record being built
};

}  // namespace mosaikon
