// The records of the edit history and of the clipboard, and the fixed stacks
// that hold them.
#pragma once

#include <cstdint>
#include <memory>

namespace mosaikon {

struct TSTACK {
    std::int32_t INDEX = 0;        // cell index, or offset inside a copied block
    std::int32_t NSIMBOL = 0;      // glyph the cell held
    std::int32_t ATRIBUT = 0;      // attribute the cell held
    std::int32_t MOUSEACTION = 0;  // number of the record within its action; 0 opens an action

    bool operator==(const TSTACK&) const = default;
};

constexpr std::int32_t MAX_COUNT = 76800;  // a hundred whole screens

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

}  // namespace mosaikon
