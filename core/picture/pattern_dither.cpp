/*
 * Chooses a glyph and an attribute for each cell so that both the error and the blurred error stay
 * small, which lets a pattern of two colours stand for one between them. PatternSearch starts with
 * the target itself as the shown picture, settles the cells one by one, then revisits those whose
 * surroundings changed until a pass changes nothing. visit() weighs the choices for one cell with
 * the others held fixed, and place() writes the winner into the shown and blurred planes that
 * later visits read. patternObjective() computes the same measure from scratch for given cells.
 */
#include "picture/pattern_dither.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

#include "model/attributes.h"

namespace mosaikon {

namespace {

// The buffers of 8 * 18 in visit() and place() hold 8 + 2 * RADIUS lines, so another RADIUS means
// another size there.
constexpr int RADIUS = 5, TAPS = 2 * RADIUS + 1;
constexpr double SIGMA = 1.5, TOLERANCE = 1e-9;

using Taps = std::array<double, TAPS>;

// The taps are scaled to sum to 1, so a flat error passes through the blur unchanged away from the
// picture's edges. The centre tap is about 0.266, the outermost about 0.001.
const Taps& gaussian() {
    static const Taps taps = [] {
        Taps g;
        double sum = 0;
        for (int t = -RADIUS; t <= RADIUS; ++t) sum += g[t + RADIUS] = std::exp(-t * t / (2 * SIGMA * SIGMA));
        for (double& v : g) v /= sum;
        return g;
    }();
    return taps;
}

// overlapAt() asks for offsets beyond the taps, such as -12 for u = 0, v = 7 and p five before the
// cell; these must count as 0 and not index the array.
double tap(int offset) { return offset < -RADIUS || offset > RADIUS ? 0 : gaussian()[offset + RADIUS]; }

Din99d operator+(Din99d x, const Din99d& y) { return {x.L + y.L, x.a + y.a, x.b + y.b}; }
Din99d operator-(Din99d x, const Din99d& y) { return {x.L - y.L, x.a - y.a, x.b - y.b}; }
Din99d operator*(double k, const Din99d& x) { return {k * x.L, k * x.a, k * x.b}; }
double dot(const Din99d& x, const Din99d& y) { return x.L * y.L + x.a * y.a + x.b * y.b; }

std::uint64_t glyphMask(const Charset& charset, int glyph) {
    std::uint64_t mask = 0;
    const auto rows = glyphRows(charset, glyph);
    for (int line = 0; line < 8; ++line)
        for (int column = 0; column < 8; ++column)
            if (glyphBit(rows[line], column)) mask |= std::uint64_t{1} << (8 * line + column);
    return mask;
}

// The slot each of a cell's 64 pixels shows.
std::array<int, 64> shownSlots(const CellFit& cell, std::uint64_t mask) {
    // The BRIGHT bit covers ink and paper together, so a cell never mixes a bright colour with a
    // normal one.
    const int bright = cell.attribute & BRIGHT_BIT ? 1 : 0;
    const int ink = colourSlot(bright, inkOf(cell.attribute)), paper = colourSlot(bright, paperOf(cell.attribute));
    std::array<int, 64> slots;
    for (int x = 0; x < 64; ++x) slots[x] = mask >> x & 1 ? ink : paper;
    return slots;
}

// A picture's pixels in DIN99d, row by row.
struct Plane {
    int width, height;
    std::vector<Din99d> pixels;
    Din99d& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Along one axis of a cell at `origin` in a picture `size` pixels long:
// overlap[u][v] = sum over picture positions p of g(p - origin - u) g(p - origin - v).
using Overlap = std::array<std::array<double, 8>, 8>;

// The loop runs over the positions u reaches, and tap() drops those v does not. Positions outside
// the picture are left out without rescaling the taps: at origin 0, u = 0 counts p = 0 to 5, where
// an inner cell counts 11 positions.
Overlap overlapAt(int origin, int size) {
    Overlap overlap{};
    for (int u = 0; u < 8; ++u)
        for (int v = 0; v < 8; ++v)
            for (int p = std::max(0, origin + u - RADIUS); p <= std::min(size - 1, origin + u + RADIUS); ++p)
                overlap[u][v] += tap(p - origin - u) * tap(p - origin - v);
    return overlap;
}

// Between visits blurred_ equals the blur of shown_ minus target_, so whatever changes shown_ must
// carry the change into blurred_ as place() does. target_ is only a view, so the target's pixels
// must outlive the search.
class PatternSearch {
public:
    PatternSearch(const PatternTarget& target, const Charset& charset)
        : columns_(target.columns), rows_(target.rows), width_(8 * columns_), height_(8 * rows_),
          target_(target.pixels), canon_(charset) {
        // Showing the target makes the error zero, which matches the zeroed blurred_. The first
        // pass thus judges each cell as if the cells not yet visited were perfect.
        shown_.assign(target_.begin(), target_.end());
        blurred_.assign(shown_.size(), Din99d{});
        for (const std::uint8_t g : glyphNumbers(GlyphSet::Blocks)) candidates_.push_back({g, glyphMask(charset, g)});
        values_.resize(2 * candidates_.size());
        for (int c = 0; c < columns_; ++c) across_.push_back(overlapAt(8 * c, width_));
        for (int r = 0; r < rows_; ++r) down_.push_back(overlapAt(8 * r, height_));
        const auto& palette = attributeColourDin99d();
        for (int s = 0; s < ATTRIBUTE_COLOURS; ++s)
            for (int t = 0; t < ATTRIBUTE_COLOURS; ++t) gram_[s][t] = dot(palette[s], palette[t]);
        cells_.resize(static_cast<std::size_t>(columns_) * rows_);
        decided_.assign(cells_.size(), false);
        dirty_.assign(cells_.size(), false);
    }

    std::vector<CellFit> run() {
        double objective = 0;  // every cell matches while undecided
        for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell) visit(cell, objective);
        // The objective serves only to scale the tolerance in visit(), so once a pass is often
        // enough. Cells marked ahead of the current one are handled in the same pass, those behind
        // it in the next.
        for (bool changed = true; changed;) {
            changed = false;
            objective = currentObjective();
            for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell)
                if (dirty_[cell]) changed |= visit(cell, objective);
        }
        return cells_;
    }

private:
    struct Candidate {
        std::uint8_t number;
        std::uint64_t mask;
    };
    // Sums over a glyph's set and clear pixels of the pairwise blur overlap.
    struct GlyphOverlap {
        double setSet, setClear, clearClear;
    };

    // The constructor derives width_ and height_ from columns_ and rows_, so these must stay
    // declared first.
    int columns_, rows_, width_, height_;
    std::span<const Din99d> target_;
    CellCanon canon_;
    std::vector<Candidate> candidates_;
    std::vector<Overlap> across_, down_;
    std::array<std::array<double, ATTRIBUTE_COLOURS>, ATTRIBUTE_COLOURS> gram_{};
    std::map<std::pair<int, int>, std::vector<GlyphOverlap>> glyphOverlaps_;  // by edge class of column and row
    std::vector<Din99d> shown_;    // R
    std::vector<Din99d> blurred_;  // G * (R - T)
    std::vector<CellFit> cells_;
    std::vector<bool> decided_, dirty_;
    // A visit's value of each choice, by 2 * glyph + BRIGHT, ink and paper.
    std::vector<std::array<std::array<double, 8>, 8>> values_;

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    double currentObjective() const {
        double sum = 0;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const Din99d e = shown_[i] - target_[i];
            sum += dot(e, e) + dot(blurred_[i], blurred_[i]);
        }
        return sum / 2;
    }

    // Which picture edges a cell touches, along one axis.
    static int edgeClass(int at, int count) { return (at == 0 ? 1 : 0) | (at == count - 1 ? 2 : 0); }

    // The sums depend on the cell's place only through the picture edges that cut its blur. With a
    // RADIUS of 5 a cell one in from the edge is not cut, so all inner cells share one entry.
    // References into the map stay valid as it grows.
    const std::vector<GlyphOverlap>& glyphOverlaps(int column, int row) {
        const std::pair key(edgeClass(column, columns_), edgeClass(row, rows_));
        auto found = glyphOverlaps_.find(key);
        if (found != glyphOverlaps_.end()) return found->second;
        const Overlap &across = across_[column], &down = down_[row];
        std::vector<GlyphOverlap> overlaps;
        for (const Candidate& glyph : candidates_) {
            GlyphOverlap o{0, 0, 0};
            for (int x = 0; x < 64; ++x)
                for (int y = 0; y < 64; ++y) {
                    // Here x and y are both pixel numbers from 0 to 63, not coordinates. The blur
                    // is separable, so the overlap of two pixels is the product of their overlaps
                    // along the two axes.
                    const double w = across[x % 8][y % 8] * down[x / 8][y / 8];
                    const bool xSet = glyph.mask >> x & 1, ySet = glyph.mask >> y & 1;
                    (xSet ? (ySet ? o.setSet : o.setClear) : (ySet ? o.setClear : o.clearClear)) += w;
                }
            o.setClear /= 2;  // counted once from each side
            overlaps.push_back(o);
        }
        return glyphOverlaps_.emplace(key, std::move(overlaps)).first->second;
    }

    // Evaluates every choice for a cell with the others fixed and takes the best
    // when it gains enough; marks the cells it touches. True when it changed.
    bool visit(int cell, double objective) {
        dirty_[cell] = false;
        const int column = cell % columns_, row = cell / columns_;
        const int x0 = 8 * column, y0 = 8 * row;
        const Overlap &across = across_[column], &down = down_[row];

        // W(x) = (G * blurred)(x) - (overlap R)(x) - T(x): each choice's value is
        // sum over x of |R'(x)|^2 / 2 + R'(x).W(x), plus the blur of R' with itself.
        std::array<Din99d, 8 * 18> rowsBlurred{};  // horizontal pass over the cell's rows +- RADIUS
        const int top = std::max(0, y0 - RADIUS), bottom = std::min(height_ - 1, y0 + 7 + RADIUS);
        for (int y = top; y <= bottom; ++y)
            for (int u = 0; u < 8; ++u) {
                Din99d sum{};
                for (int x = std::max(0, x0 + u - RADIUS); x <= std::min(width_ - 1, x0 + u + RADIUS); ++x)
                    sum = sum + tap(x - x0 - u) * blurred_[index(x, y)];
                rowsBlurred[8 * (y - y0 + RADIUS) + u] = sum;
            }
        std::array<Din99d, 64> weights;
        // Doing rows first and columns later takes 2 * 512 products instead of 64 * 64.
        std::array<Din99d, 64> spread{};  // overlap applied to R along rows first
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u)
                for (int k = 0; k < 8; ++k)
                    spread[8 * v + u] = spread[8 * v + u] + across[u][k] * shown_[index(x0 + k, y0 + v)];
        Din99d all{};
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                Din99d blurredHere{}, overlapped{};
                for (int y = top; y <= bottom; ++y)
                    blurredHere = blurredHere + tap(y - y0 - v) * rowsBlurred[8 * (y - y0 + RADIUS) + u];
                for (int k = 0; k < 8; ++k) overlapped = overlapped + down[v][k] * spread[8 * k + u];
                // Subtracting the overlap takes out what the cell shows now, so the values below
                // do not depend on its present choice.
                weights[8 * v + u] = blurredHere - overlapped - target_[index(x0 + u, y0 + v)];
                all = all + weights[8 * v + u];
            }

        const auto& palette = attributeColourDin99d();
        const std::vector<GlyphOverlap>& overlaps = glyphOverlaps(column, row);
        // Terms that no choice changes are left out, so a value may be negative and compares only
        // with others of the same visit.
        double least = INFINITY;
        for (std::size_t g = 0; g < candidates_.size(); ++g) {
            Din99d setSum{};
            const std::uint64_t mask = candidates_[g].mask;
            for (int x = 0; x < 64; ++x)
                if (mask >> x & 1) setSum = setSum + weights[x];
            const Din99d clearSum = all - setSum;
            const int setCount = std::popcount(mask);
            const GlyphOverlap& o = overlaps[g];
            std::array<double, ATTRIBUTE_COLOURS> inkPart, paperPart;
            for (int s = 0; s < ATTRIBUTE_COLOURS; ++s) {
                // Ink fills setCount pixels, so its squared length counts setCount / 2 times for
                // the plain error and setSet / 2 times for the blur. Ink and paper meet only in
                // the cross term, so these parts serve all 128 colour choices of the glyph.
                inkPart[s] = dot(palette[s], setSum) + (setCount + o.setSet) / 2 * gram_[s][s];
                paperPart[s] = dot(palette[s], clearSum) + (64 - setCount + o.clearClear) / 2 * gram_[s][s];
            }
            for (int bright = 0; bright < 2; ++bright)
                for (int ink = 0; ink < 8; ++ink)
                    for (int paper = 0; paper < 8; ++paper) {
                        const int i = colourSlot(bright, ink), p = colourSlot(bright, paper);
                        // The pairs of a set and a clear pixel occur in both orders, which cancels
                        // the half in the objective.
                        const double value = inkPart[i] + paperPart[p] + o.setClear * gram_[i][p];
                        values_[2 * g + bright][ink][paper] = value;
                        least = std::min(least, value);
                    }
        }

        // Relative to the objective: 5,000,000 allows 0.005, while the 0 of the first pass allows
        // 1e-9.
        const double tolerance = TOLERANCE * std::max(1.0, std::abs(objective));
        if (decided_[cell]) {
            const CellFit& now = cells_[cell];
            // values_ goes by position in candidates_, not by glyph number, so the number has to
            // be looked up.
            const auto g = std::ranges::find(candidates_, now.glyph, &Candidate::number) - candidates_.begin();
            const double current = values_[2 * g + (now.attribute & BRIGHT_BIT ? 1 : 0)][inkOf(now.attribute)]
                                          [paperOf(now.attribute)];
            // What is picked below lies within the tolerance of the least, so past this test it is
            // better than the present choice. Equal choices therefore cannot alternate from pass
            // to pass.
            if (current - least <= tolerance) return false;
        }
        CellFit best;
        bool found = false;
        for (std::size_t g = 0; g < candidates_.size(); ++g)
            for (int bright = 0; bright < 2; ++bright)
                for (int ink = 0; ink < 8; ++ink)
                    for (int paper = 0; paper < 8; ++paper) {
                        // Every choice within the tolerance counts as tied, and the tie order
                        // decides among them, so rounding in the last digits does not pick the
                        // winner.
                        if (values_[2 * g + bright][ink][paper] > least + tolerance) continue;
                        const CellFit candidate = canon_(bright, candidates_[g].number, ink, paper);
                        if (!found || earlierInTieOrder(candidate, best)) best = candidate;
                        found = true;
                    }
        place(cell, best);
        return true;
    }

    // Shows `fit` in the cell, carries the change into the blurred error and
    // marks every cell whose best it can move.
    void place(int cell, const CellFit& fit) {
        const int column = cell % columns_, row = cell / columns_;
        const int x0 = 8 * column, y0 = 8 * row;
        const auto& palette = attributeColourDin99d();
        // The glyph must be one of candidates_, as the iterator found is dereferenced directly.
        const std::array<int, 64> slots = shownSlots(fit, std::ranges::find(candidates_, fit.glyph, &Candidate::number)->mask);
        std::array<Din99d, 64> change;
        for (int x = 0; x < 64; ++x) {
            Din99d& shown = shown_[index(x0 + x % 8, y0 + x / 8)];
            // The difference must be taken before the new colour overwrites the old, since
            // blurred_ is updated from it alone.
            change[x] = palette[slots[x]] - shown;
            shown = palette[slots[x]];
        }
        const int left = std::max(0, x0 - RADIUS), right = std::min(width_ - 1, x0 + 7 + RADIUS);
        const int top = std::max(0, y0 - RADIUS), bottom = std::min(height_ - 1, y0 + 7 + RADIUS);
        std::array<Din99d, 8 * 18> across{};  // the change blurred along its rows
        for (int v = 0; v < 8; ++v)
            for (int x = left; x <= right; ++x) {
                Din99d sum{};
                for (int u = 0; u < 8; ++u) sum = sum + tap(x - x0 - u) * change[8 * v + u];
                across[18 * v + (x - x0 + RADIUS)] = sum;
            }
        // The blur is linear, so adding the blurred change gives the new blurred error. Only the
        // pixels within RADIUS of the cell can move, at most 18 x 18.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                Din99d sum{};
                for (int v = 0; v < 8; ++v) sum = sum + tap(y - y0 - v) * across[18 * v + (x - x0 + RADIUS)];
                Din99d& b = blurred_[index(x, y)];
                b = b + sum;
            }
        cells_[cell] = fit;
        decided_[cell] = true;
        // Through the blur twice, a cell's choice reaches two cells each way.
        for (int r = std::max(0, row - 2); r <= std::min(rows_ - 1, row + 2); ++r)
            for (int c = std::max(0, column - 2); c <= std::min(columns_ - 1, column + 2); ++c)
                if (r != row || c != column) dirty_[r * columns_ + c] = true;
    }
};

}  // namespace

std::vector<CellFit> patternDither(const PatternTarget& target, const Charset& charset) {
    return PatternSearch(target, charset).run();
}

// Expects 64 target pixels for each cell, with cells row by row. Away from the edges, a flat error
// of length 1 costs 1 a pixel, half from the error and half from its blur; one that changes sign
// from pixel to pixel costs about 0.5, because the blur cancels it.
double patternObjective(const PatternTarget& target, std::span<const CellFit> cells, const Charset& charset) {
    const int width = 8 * target.columns, height = 8 * target.rows;
    const auto& palette = attributeColourDin99d();
    std::vector<Din99d> error(target.pixels.size());
    for (int cell = 0; cell < target.columns * target.rows; ++cell) {
        const std::array<int, 64> slots = shownSlots(cells[cell], glyphMask(charset, cells[cell].glyph));
        const int x0 = 8 * (cell % target.columns), y0 = 8 * (cell / target.columns);
        for (int x = 0; x < 64; ++x) {
            const std::size_t i = static_cast<std::size_t>(y0 + x / 8) * width + x0 + x % 8;
            error[i] = palette[slots[x]] - target.pixels[i];
        }
    }
    // As in the search, taps that fall outside the picture are skipped without rescaling, so the
    // two measures agree at the edges too.
    std::vector<Din99d> across(error.size()), blurred(error.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int t = -RADIUS; t <= RADIUS; ++t)
                if (x + t >= 0 && x + t < width)
                    across[y * width + x] = across[y * width + x] + tap(t) * error[y * width + x + t];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int t = -RADIUS; t <= RADIUS; ++t)
                if (y + t >= 0 && y + t < height)
                    blurred[y * width + x] = blurred[y * width + x] + tap(t) * across[(y + t) * width + x];
    double sum = 0;
    for (std::size_t i = 0; i < error.size(); ++i) sum += dot(error[i], error[i]) + dot(blurred[i], blurred[i]);
    return sum / 2;
}

}  // namespace mosaikon
