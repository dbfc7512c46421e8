// The best cell for 64 pixels: glyph, ink, paper and BRIGHT with the least
// squared CIELAB error, found exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "charset.h"
#include "import_options.h"
#include "lab_colour.h"

namespace mosaikon {

// Errors are kept in fixed point, COST_UNITS to one squared CIELAB unit, so
// that every sum is exact: equal errors are truly equal and the tie order
// decides, whatever order the sums were taken in.
using Cost = std::int64_t;
constexpr double COST_UNITS = 65536;

// Cost of one pixel showing each attribute colour, by colour slot.
using PixelCosts = std::array<Cost, ATTRIBUTE_COLOURS>;
// A cell's pixels, 8 * line + column, line 0 at the top and column 0 at the left.
using CellCosts = std::array<PixelCosts, 64>;

PixelCosts pixelCosts(const Lab& pixel);
// Costs of a pixel that shows the attribute colour in `slot`.
const PixelCosts& slotCosts(int slot);

// The glyph numbers a set allows, ascending.
std::vector<std::uint8_t> glyphNumbers(GlyphSet glyphs);

// A cell: glyph and attribute (FLASH off), with its error.
struct CellFit {
    std::uint8_t glyph = 0, attribute = 0;
    Cost error = 0;
};

// Error of showing `glyphRows` (8 rows, bit 7 leftmost) with `attribute`, FLASH ignored.
Cost cellError(const CellCosts& costs, std::span<const std::uint8_t, 8> glyphRows, std::uint8_t attribute);

// The least error over glyph x ink x paper x BRIGHT; ties go to BRIGHT 0, then
// the lower glyph, the lower ink, the lower paper.
//
// The error of glyph g with ink i and paper p is the cost of i over g's set
// pixels plus the cost of p over its clear pixels, so for each glyph and BRIGHT
// the best ink and the best paper are found apart. The sums over set pixels come
// from tables built once a cell: for each four-pixel run of a row and each of
// its 16 patterns, the cost of its set pixels in every colour.
class CellFitter {
public:
    CellFitter(const Charset& charset, GlyphSet glyphs);
    CellFit fit(const CellCosts& costs) const;

private:
    struct Glyph {
        std::uint8_t number;
        std::array<std::uint8_t, 16> runs;  // four-pixel runs, 2 * line + (right half)
    };
    std::vector<Glyph> glyphs_;
};

// The same choice by trying every combination: the reference the fast fit is
// checked and measured against.
CellFit fitCellByBruteForce(const CellCosts& costs, const Charset& charset, GlyphSet glyphs);

}  // namespace mosaikon
