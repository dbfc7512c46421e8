// Which parts of a cell a drawing tool changes: the character, the ink, the paper,
// BRIGHT and FLASH. A tool writes the pen's parts that are switched on and keeps
// the cell's others.
#pragma once

#include <cstdint>

namespace mosaikon {

struct CellParts {
    bool character = true, ink = true, paper = true, bright = true, flash = true;
    bool operator==(const CellParts&) const = default;
};

// A cell's glyph index and attribute byte.
struct CellValue {
    std::uint8_t glyph = 0, attribute = 0;
    bool operator==(const CellValue&) const = default;
};

// The bits of an attribute byte that the colour parts switched on cover.
std::uint8_t attributeMask(const CellParts& parts);
// The cell after the pen's parts that are switched on were written into it.
CellValue applyParts(CellValue cell, CellValue pen, const CellParts& parts);
// The cell's attribute after the pen's colour parts were written into it.
std::uint8_t applyColourParts(std::uint8_t attribute, std::uint8_t pen, const CellParts& parts);
// True when the two cells agree in every part switched on.
bool sameInParts(CellValue a, CellValue b, const CellParts& parts);

}  // namespace mosaikon
