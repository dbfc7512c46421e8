/*
 * Picks the glyph and attribute that show 64 pixels with the least weighted error. Pixel colours
 * become integer costs against the 16 attribute colours, and a CellFitter, set up once for a
 * charset and its glyphs, turns a cell's costs into an answer. It first finds the least error over
 * its candidates, then walks those that reach it, passes each choice through CellCanon and keeps
 * the earliest in the tie order. The brute-force search shares CellCanon and the tie order, so the
 * two results can be compared.
 */
#include "picture/cell_fit.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <tuple>

#include "model/attributes.h"

namespace mosaikon {

namespace {

constexpr int FIRST_BLOCK = GLYPHS - 16;  // glyph of code 128

constexpr std::uint8_t attributeOf(int bright, int ink, int paper) {
    return static_cast<std::uint8_t>(ink | paper << 3 | (bright ? BRIGHT_BIT : 0));
}

// The least of eight costs.
Cost leastOf(const Cost* costs) { return *std::min_element(costs, costs + 8); }

CellFit tieFirst(const CellFit& a, const CellFit& b) { return earlierInTieOrder(b, a) ? b : a; }

}  // namespace

PixelCosts pixelCosts(const Din99d& pixel) {
    PixelCosts costs;
    const auto& palette = attributeColourDin99d();
    for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot)
        costs[slot] = static_cast<Cost>(squaredDistance(pixel, palette[slot]) * COST_UNITS + 0.5);
    // Adding 0.5 before the cut rounds to nearest, as costs are never negative: a squared distance
    // of 2.5 becomes 163840.
    return costs;
}

const PixelCosts& slotCosts(int slot) {
    static const std::array<PixelCosts, ATTRIBUTE_COLOURS> table = [] {
        std::array<PixelCosts, ATTRIBUTE_COLOURS> costs;
        for (int s = 0; s < ATTRIBUTE_COLOURS; ++s) costs[s] = pixelCosts(attributeColourDin99d()[s]);
        return costs;
    }();
    return table[slot];
}

std::vector<std::uint8_t> glyphNumbers(GlyphSet glyphs) {
    constexpr int TEXT_GLYPHS = 96;
    std::vector<std::uint8_t> numbers;
    const int last = glyphs == GlyphSet::Text ? TEXT_GLYPHS : GLYPHS;
    for (int g = 0; g < last; ++g)
        if (glyphs != GlyphSet::Blocks || g == 0 || g >= FIRST_BLOCK) numbers.push_back(g);
    return numbers;
}

int glyphWeight(int glyph) {
    const int code = glyph + 32;
    const auto within = [code](int first, int last) { return code >= first && code <= last; };
    if (code == 32 || code >= 128) return 4;
    // Some signs weigh as much as letters: codes 35 to 38, 63, 64, 96 and 127. An error of 100
    // counts as 800 here, as 500 for code 33 and as 400 for a block.
    if (within(35, 38) || within(48, 57) || within(63, 90) || within(96, 122) || code == 127) return 8;
    return 5;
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

CellCanon::CellCanon(const Charset& charset) {
    for (int g = 0; g < GLYPHS; ++g) {
        const auto rows = glyphRows(charset, g);
        blank_[g] = std::ranges::all_of(rows, [](std::uint8_t row) { return row == 0x00; });
        solid_[g] = std::ranges::all_of(rows, [](std::uint8_t row) { return row == 0xFF; });
        // Only the upper half gets the flag, so a swap goes from 104 to 103 and never back. The
        // rows are compared because a charset may draw these glyphs differently.
        if (g >= FIRST_BLOCK + 8) {
            const auto complement = glyphRows(charset, FIRST_BLOCK + 15 - (g - FIRST_BLOCK));
            hasComplement_[g] = std::ranges::equal(rows, complement, [](std::uint8_t a, std::uint8_t b) {
                return a == static_cast<std::uint8_t>(~b);
            });
        }
    }
}

CellCanon::CellCanon(const Charset& charset, std::span<const std::uint8_t> allowed) : CellCanon(charset) {
    std::array<bool, GLYPHS> shown{};
    for (const std::uint8_t g : allowed) shown[g] = true;
    for (int g = FIRST_BLOCK + 8; g < GLYPHS; ++g)
        hasComplement_[g] = hasComplement_[g] && shown[g] && shown[FIRST_BLOCK + 15 - (g - FIRST_BLOCK)];
    // Relies on allowed being ascending: the first match is the lowest.
    const auto lowest = [&](const std::array<bool, GLYPHS>& kind) {
        const auto found = std::ranges::find_if(allowed, [&](std::uint8_t g) { return kind[g]; });
        return found == allowed.end() ? std::optional<std::uint8_t>() : *found;
    };
    if (!allowed.empty()) flatGlyph_ = lowest(blank_).value_or(lowest(solid_).value_or(allowed.front()));
}

CellFit CellCanon::operator()(int bright, int glyph, int ink, int paper) const {
    // A blank glyph shows only paper and a solid one only ink, so the unseen colour is made equal
    // and one test below catches both.
    if (blank_[glyph]) ink = paper;
    if (solid_[glyph]) paper = ink;
    if (ink == paper) return {flatGlyph_, attributeOf(ink == 0 ? 0 : bright, ink, ink), 0};
    if (hasComplement_[glyph]) {
        const int complement = FIRST_BLOCK + 15 - (glyph - FIRST_BLOCK);
        // Glyph 104 with ink 2 and paper 5 becomes glyph 103 with ink 5 and paper 2.
        return {static_cast<std::uint8_t>(complement), attributeOf(bright, paper, ink), 0};
    }
    return {static_cast<std::uint8_t>(glyph), attributeOf(bright, ink, paper), 0};
}

bool earlierInTieOrder(const CellFit& a, const CellFit& b) {
    const auto key = [](const CellFit& f) {
        return std::tuple(f.attribute & BRIGHT_BIT, f.glyph, inkOf(f.attribute), paperOf(f.attribute));
    };
    return key(a) < key(b);
}

// The plain CellCanon suits these sets: each holds glyph 0, and either both glyphs of a complement
// pair or neither.
CellFitter::CellFitter(const Charset& charset, GlyphSet glyphs)
    : CellFitter(charset, glyphNumbers(glyphs), true, CellCanon(charset)) {}

CellFitter::CellFitter(const Charset& charset, std::span<const std::uint8_t> numbers)
    : CellFitter(charset, numbers, false, CellCanon(charset, numbers)) {}

CellFitter::CellFitter(const Charset& charset, std::span<const std::uint8_t> numbers, bool weighted,
                       CellCanon canon)
    : canon_(canon) {
    for (const std::uint8_t number : numbers) {
        weights_[number] = static_cast<std::uint8_t>(weighted ? glyphWeight(number) : 1);
        Candidate glyph{number, weights_[number], {}};
        for (int line = 0; line < 8; ++line) {
            const std::uint8_t row = charset[8 * number + line];
            // A row of 0xA5 gives the runs 10 and 5, which fit uses as indexes into setCost.
            glyph.runs[2 * line] = row >> 4;
            glyph.runs[2 * line + 1] = row & 0x0F;
        }
        candidates_.push_back(glyph);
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
        for (unsigned n = 1; n < 16; ++n) {
            // Adds one pixel to a smaller pattern that is already done: n = 6 takes pixel 2 of the
            // run and the sums of pattern 4.
            const int lowest = std::countr_zero(n);
            const PixelCosts& pixel = costs[4 * k + 3 - lowest];
            const PixelCosts& rest = run[n & (n - 1)];
            for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) run[n][c] = rest[c] + pixel[c];
        }
        for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) total[c] += run[15][c];
    }
    // No glyph with BRIGHT b does better than every pixel in its nearest colour
    // of that BRIGHT: glyphs whose weight puts them above the best so far are skipped.
    std::array<Cost, 2> bound{};
    for (const PixelCosts& pixel : costs)
        for (int bright = 0; bright < 2; ++bright) bound[bright] += leastOf(pixel.data() + 8 * bright);

    const auto sums = [&](const Candidate& glyph, PixelCosts& set, PixelCosts& clear) {
        set = setCost[0][glyph.runs[0]];
        for (int k = 1; k < 16; ++k) {
            const PixelCosts& add = setCost[k][glyph.runs[k]];
            for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) set[c] += add[c];
        }
        // Exact because costs are integers, so the clear pixels need no pass of their own.
        for (int c = 0; c < ATTRIBUTE_COLOURS; ++c) clear[c] = total[c] - set[c];
    };

    // The least weighted error, and that of each glyph and BRIGHT.
    constexpr Cost NONE = std::numeric_limits<Cost>::max();
    Cost least = NONE;
    std::array<std::array<Cost, 2>, GLYPHS> errors;
    // Indexed by place in candidates_, not by glyph number. Skipped glyphs stay at NONE, so the
    // second pass leaves them out.
    errors.fill({NONE, NONE});
    for (std::size_t n = 0; n < candidates_.size(); ++n) {
        const Candidate& glyph = candidates_[n];
        // Strictly greater, so a glyph that could still equal the least is kept for the tie order.
        // With bounds of 60 and 50, a glyph of weight 8 is skipped once least is below 400.
        if (glyph.weight * std::min(bound[0], bound[1]) > least) continue;
        PixelCosts set, clear;
        sums(glyph, set, clear);
        for (int bright = 0; bright < 2; ++bright) {
            errors[n][bright] =
                glyph.weight * (leastOf(set.data() + 8 * bright) + leastOf(clear.data() + 8 * bright));
            least = std::min(least, errors[n][bright]);
        }
    }

    // Among every choice with that error, the one answer that comes first.
    CellFit best;
    // An empty CellFit would win every tie, so this tells whether best holds a real candidate yet.
    bool found = false;
    for (std::size_t n = 0; n < candidates_.size(); ++n) {
        if (errors[n][0] != least && errors[n][1] != least) continue;
        PixelCosts set, clear;
        sums(candidates_[n], set, clear);
        for (int bright = 0; bright < 2; ++bright) {
            if (errors[n][bright] != least) continue;
            const Cost* inks = set.data() + 8 * bright;
            const Cost* papers = clear.data() + 8 * bright;
            const Cost bestInk = leastOf(inks), bestPaper = leastOf(papers);
            for (int ink = 0; ink < 8; ++ink)
                for (int paper = 0; paper < 8; ++paper) {
                    // Every tied pair has to go through canon_, which can move a late choice to
                    // the front. A blank glyph costs 0 in all eight inks, and canon_ folds those
                    // ties into one answer for each paper.
                    if (inks[ink] != bestInk || papers[paper] != bestPaper) continue;
                    const CellFit candidate = canon_(bright, candidates_[n].number, ink, paper);
                    best = found ? tieFirst(best, candidate) : candidate;
                    found = true;
                }
        }
    }
    // Divides exactly although canon_ may have changed the glyph: complements weigh the same, and
    // a heavier glyph showing one colour can tie with glyph 0 only at error 0. In an unweighted
    // set the divisor is 1. At least one candidate is needed.
    best.error = least / weights_[best.glyph];
    return best;
}

CellFit fitCellByBruteForce(const CellCosts& costs, const Charset& charset, GlyphSet glyphs) {
    const CellCanon canon(charset);
    CellFit best;
    Cost least = std::numeric_limits<Cost>::max();
    for (const std::uint8_t glyph : glyphNumbers(glyphs))
        for (int bright = 0; bright < 2; ++bright)
            for (int ink = 0; ink < 8; ++ink)
                for (int paper = 0; paper < 8; ++paper) {
                    const Cost error = cellError(costs, glyphRows(charset, glyph), attributeOf(bright, ink, paper));
                    const Cost weighted = glyphWeight(glyph) * error;
                    if (weighted > least) continue;
                    const CellFit candidate{canon(bright, glyph, ink, paper)};
                    // Ties compare the canonical forms, while the error kept is that of the glyph
                    // tried, which shows the same pixels.
                    if (weighted < least || earlierInTieOrder(candidate, best)) {
                        best = {candidate.glyph, candidate.attribute, error};
                        least = weighted;
                    }
                }
    return best;
}

}  // namespace mosaikon
