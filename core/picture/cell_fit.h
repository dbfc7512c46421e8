// The best cell for 64 pixels: glyph, ink, paper and BRIGHT with the least
// weighted squared DIN99d error, found exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/charset.h"
#include "picture/din99d_colour.h"
#include "picture/import_options.h"

namespace mosaikon {

// Errors are kept in fixed point, COST_UNITS to one squared DIN99d unit, so
// that every sum is exact: equal errors are truly equal and the tie order
// decides, whatever order the sums were taken in.
using Cost = std::int64_t;
constexpr double COST_UNITS = 65536;

// Cost of one pixel showing each attribute colour, by colour slot.
using PixelCosts = std::array<Cost, ATTRIBUTE_COLOURS>;
// A cell's pixels, 8 * line + column, line 0 at the top and column 0 at the left.
using CellCosts = std::array<PixelCosts, 64>;

PixelCosts pixelCosts(const Din99d& pixel);
// Costs of a pixel that shows the attribute colour in `slot`.
const PixelCosts& slotCosts(int slot);

// The glyph numbers a set allows, ascending.
std::vector<std::uint8_t> glyphNumbers(GlyphSet glyphs);

// A glyph's weight on its cell's error, in quarters: letters and digits 8, so
// that they appear only where they clearly fit, not as texture in a photo; the
// other signs 5; the space and the block graphics 4.
int glyphWeight(int glyph);

// A cell: glyph and attribute (FLASH off), with its unweighted error.
struct CellFit {
    std::uint8_t glyph = 0, attribute = 0;
    Cost error = 0;
};

// Unweighted error of showing `glyphRows` (8 rows, bit 7 leftmost) with `attribute`, FLASH ignored.
Cost cellError(const CellCosts& costs, std::span<const std::uint8_t, 8> glyphRows, std::uint8_t attribute);

// Cells that look alike have one answer: a cell of one colour is glyph 0 with
// ink and paper that colour (BRIGHT 0 for black); a block graphic 96 + n with
// n >= 8 becomes its complement 96 + 15 - n with ink and paper swapped, when the
// set holds that complement.
//
// Given the glyphs cells may show, the answer keeps to them: a cell of one
// colour takes the lowest of them that is blank (or solid, or failing both the
// lowest), and a complement is taken only when it is among them.
class CellCanon {
public:
    explicit CellCanon(const Charset& charset);
    CellCanon(const Charset& charset, std::span<const std::uint8_t> allowed);
    CellFit operator()(int bright, int glyph, int ink, int paper) const;

private:
    std::array<bool, GLYPHS> blank_{}, solid_{}, hasComplement_{};
    std::uint8_t flatGlyph_ = 0;
};

// True when a comes before b in the tie order: BRIGHT, glyph, ink, paper.
bool earlierInTieOrder(const CellFit& a, const CellFit& b);

// The least weighted error over glyph x ink x paper x BRIGHT, in its one
// answer (see CellCanon); ties go to the earliest in the tie order.
//
// For a fixed glyph and BRIGHT the weight is a constant factor, and the error
// of glyph g with ink i and paper p is the cost of i over g's set pixels plus
// the cost of p over its clear pixels, so the best ink and the best paper are
// found apart. The sums over set pixels come from tables built once a cell: for
// each four-pixel run of a row and each of its 16 patterns, the cost of its set
// pixels in every colour.
class CellFitter {
public:
    CellFitter(const Charset& charset, GlyphSet glyphs);
    // The glyphs `numbers` (ascending), each weighing the same: for a set whose
    // glyphs were made for the picture, where no glyph stands for text.
    CellFitter(const Charset& charset, std::span<const std::uint8_t> numbers);
    CellFit fit(const CellCosts& costs) const;

private:
    struct Candidate {
        std::uint8_t number;
        std::uint8_t weight;
        std::array<std::uint8_t, 16> runs;  // four-pixel runs, 2 * line + (right half)
    };
    CellFitter(const Charset& charset, std::span<const std::uint8_t> numbers, bool weighted, CellCanon canon);

    std::vector<Candidate> candidates_;
    CellCanon canon_;
    std::array<std::uint8_t, GLYPHS> weights_{};
};

// The same choice by trying every combination: the reference the fast fit is
// checked and measured against.
CellFit fitCellByBruteForce(const CellCosts& costs, const Charset& charset, GlyphSet glyphs);

}  // namespace mosaikon
