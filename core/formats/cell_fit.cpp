/*
 * Turns the colours of a cell's 64 pixels into integer costs, then searches them for the glyph and
 * attribute that show the cell with the least error. A CellFitter is built once for a charset and
 * glyph set and then fits any number of cells, as fit changes nothing in it. The brute force
 * search gets each error pixel by pixel from cellError and shares only the glyph list and the
 * attribute packing with the fast one. Both need colour slots ordered as 8 * bright + colour.
 */
#include "cell_fit.h"

#include <bit>
#include <limits>

#include "attributes.h"

namespace mosaikon {

namespace {

// Ink 2 on paper 6 gives 2 | 48 = 50, plus BRIGHT_BIT if bright. Both colours must be 0-7, or they
// spill into other bits.
constexpr std::uint8_t attributeOf(int bright, int ink, int paper) {
    return static_cast<std::uint8_t>(ink | paper << 3 | (bright ? BRIGHT_BIT : 0));
}

// The first of the least of eight costs.
int leastOf(const Cost* costs) {
    int best = 0;
    // The strict comparison keeps the lower colour on a tie.
    for (int i = 1; i < 8; ++i)
        if (costs[i] < costs[best]) best = i;
    return best;
}

}  // namespace

PixelCosts pixelCosts(const Lab& pixel) {
    PixelCosts costs;
    const auto& palette = attributeColourLabs();
    // Adding 0.5 makes the cast round to nearest: a distance of 0.00001 is 0.655 units and is
    // stored as 1, not 0.
    for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot)
        costs[slot] = static_cast<Cost>(squaredDistance(pixel, palette[slot]) * COST_UNITS + 0.5);
    return costs;
}

// The table is built on the first call and lives as long as the program, so the reference stays
// valid. `slot` is not checked.
const PixelCosts& slotCosts(int slot) {
    static const std::array<PixelCosts, ATTRIBUTE_COLOURS> table = [] {
        std::array<PixelCosts, ATTRIBUTE_COLOURS> costs;
        for (int s = 0; s < ATTRIBUTE_COLOURS; ++s) costs[s] = pixelCosts(attributeColourLabs()[s]);
        return costs;
    }();
    return table[slot];
}

std::vector<std::uint8_t> glyphNumbers(GlyphSet glyphs) {
    constexpr int TEXT_GLYPHS = 96, BLOCK_GRAPHICS = 16;
    std::vector<std::uint8_t> numbers;
    const int last = glyphs == GlyphSet::Text ? TEXT_GLYPHS : GLYPHS;
    // Blocks keeps glyph 0 beside the last sixteen. Ascending order matters: both searches keep
    // the first glyph of equal error.
    for (int g = 0; g < last; ++g)
        if (glyphs != GlyphSet::Blocks || g == 0 || g >= GLYPHS - BLOCK_GRAPHICS) numbers.push_back(g);
    return numbers;
}

Cost cellError(const CellCosts& costs, std::span<const std::uint8_t, 8> glyphRows, std::uint8_t attribute) {
    const int bright = attribute & BRIGHT_BIT ? 1 : 0;
    const int ink = colourSlot(bright, inkOf(attribute)), paper = colourSlot(bright, paperOf(attribute));
    Cost error = 0;
    for (int line = 0; line < 8; ++line)
        for (int column = 0; column < 8; ++column)
            error += costs[8 * line + column][glyphBit(glyphRows[line], column) ? ink : paper];
    return error;
}

CellFitter::CellFitter(const Charset& charset, GlyphSet glyphs) {
    for (const std::uint8_t number : glyphNumbers(glyphs)) {
        Glyph glyph{number, {}};
        for (int line = 0; line < 8; ++line) {
            // Row 0xC5 becomes runs 12 (left half) and 5 (right half). The runs are copies, so the
            // charset is not needed after construction.
            const std::uint8_t row = charset[8 * number + line];
            glyph.runs[2 * line] = row >> 4;
            glyph.runs[2 * line + 1] = row & 0x0F;
        }
        glyphs_.push_back(glyph);
    }
}

CellFit CellFitter::fit(const CellCosts& costs) const {
    // setCost[k][n][c]: the cost in colour c of those pixels of run k that are
    // set in pattern n (bit 3 the run's leftmost pixel). Run k starts at pixel 4k.
    std::array<std::array<PixelCosts, 16>, 16> setCost;
    PixelCosts total{};
    for (int k = 0; k < 16; ++k) {
        auto& run = setCost[k];
        run[0].fill(0);
        // Each pattern adds one pixel to a smaller pattern already filled in. For n = 6 the lowest
        // set bit is 1, so pixel 4k + 2 is added to pattern 4.
        for (unsigned n = 1; n < 16; ++n) {
            const int lowest = std::countr_zero(n);
            const PixelCosts& pixel = costs[4 * k + 3 - lowest];
            const PixelCosts& rest = run[n & (n - 1)];
            for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) run[n][c] = rest[c] + pixel[c];
        }
        // Pattern 15 holds all four pixels of the run, so `total` ends as the cost of all 64 in
        // each colour.
        for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) total[c] += run[15][c];
    }

    // The best for BRIGHT 0 and for BRIGHT 1, each over the glyphs in ascending order.
    std::array<CellFit, 2> best;
    best[0].error = best[1].error = std::numeric_limits<Cost>::max();
    for (const Glyph& glyph : glyphs_) {
        PixelCosts set = setCost[0][glyph.runs[0]];
        for (int k = 1; k < 16; ++k) {
            const PixelCosts& add = setCost[k][glyph.runs[k]];
            for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) set[c] += add[c];
        }
        PixelCosts clear;
        // Subtracting is exact in integers and saves a second set of tables for the clear pixels.
        for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) clear[c] = total[c] - set[c];
        for (int bright = 0; bright < 2; ++bright) {
            // Ink and paper share one BRIGHT, so each search stays within its own eight slots. A
            // glyph with no set pixels costs 0 in every ink and gets ink 0.
            const int ink = leastOf(set.data() + 8 * bright), paper = leastOf(clear.data() + 8 * bright);
            const Cost error = set[8 * bright + ink] + clear[8 * bright + paper];
            if (error < best[bright].error) best[bright] = {glyph.number, attributeOf(bright, ink, paper), error};
        }
    }
    // BRIGHT 1 must be strictly better to win.
    return best[1].error < best[0].error ? best[1] : best[0];
}

CellFit fitCellByBruteForce(const CellCosts& costs, const Charset& charset, GlyphSet glyphs) {
    CellFit best{0, 0, std::numeric_limits<Cost>::max()};
    const std::vector<std::uint8_t> numbers = glyphNumbers(glyphs);
    // The nesting of the loops is the tie order, as only a strictly smaller error replaces the
    // best.
    for (int bright = 0; bright < 2; ++bright)
        for (const std::uint8_t glyph : numbers)
            for (int ink = 0; ink < 8; ++ink)
                for (int paper = 0; paper < 8; ++paper) {
                    const std::uint8_t attribute = attributeOf(bright, ink, paper);
                    const Cost error = cellError(costs, glyphRows(charset, glyph), attribute);
                    if (error < best.error) best = {glyph, attribute, error};
                }
    return best;
}

}  // namespace mosaikon
