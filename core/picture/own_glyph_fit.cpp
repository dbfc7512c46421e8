#include "picture/own_glyph_fit.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <queue>
#include <vector>

#include "model/document.h"
#include "model/glyph_lookup.h"
#include "model/glyph_usage.h"
#include "picture/cell_fit.h"
#include "picture/picture_fit.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {

// A cell's 8 x 8 pixels, row 0 in the highest byte, bit 7 of a row its leftmost pixel.
using Bitmap = std::uint64_t;

constexpr int ROUNDS = 12;  // the rounds of refitting stop sooner as soon as the total stays
constexpr Cost MOST = std::numeric_limits<Cost>::max();

Bitmap bitmapOf(const Charset& set, int glyph) { return packedGlyph(glyphAt(set, glyph)); }

void putBitmap(Charset& set, int glyph, Bitmap bitmap) { putGlyph(set, glyph, unpackedGlyph(bitmap)); }

// One form of a bitmap and its inverse, which a glyph shows alike with ink and paper swapped.
Bitmap eitherForm(Bitmap bitmap) { return std::min(bitmap, ~bitmap); }

// A cell's own best: the bitmap and the two colour slots that show it.
struct OwnCell {
    Bitmap bitmap = 0;
    int ink = 0, paper = 0;
};

// For a pair of colours the best bitmap takes each pixel's nearer colour, so the
// best pair is found without trying bitmaps.
OwnCell ownBitmap(const CellCosts& costs) {
    OwnCell best;
    Cost least = MOST;
    for (int bright = 0; bright < 2; ++bright)
        for (int ink = 0; ink < 8; ++ink)
            for (int paper = ink + 1; paper < 8; ++paper) {
                const int i = colourSlot(bright, ink), q = colourSlot(bright, paper);
                Cost cost = 0;
                for (const PixelCosts& pixel : costs) cost += std::min(pixel[i], pixel[q]);
                if (cost < least) {
                    least = cost;
                    best = {0, i, q};
                }
            }
    for (int p = 0; p < 64; ++p)
        if (costs[p][best.ink] < costs[p][best.paper]) best.bitmap |= packedPixel(p);
    return best;
}

// What any bitmap costs a cell in two fixed colours: the cost of all its pixels
// in paper, plus, for each set pixel, ink's cost less paper's. Those differences
// are summed once for every byte a row can hold, so a bitmap's cost is eight
// look-ups and never a loop over its pixels.
class BitmapCosts {
public:
    BitmapCosts(const CellCosts& costs, int ink, int paper) {
        for (int line = 0; line < 8; ++line) {
            auto& row = rows_[line];
            row[0] = 0;
            for (unsigned n = 1; n < 256; ++n) {
                const int p = 8 * line + 7 - std::countr_zero(n);
                row[n] = row[n & (n - 1)] + costs[p][ink] - costs[p][paper];
            }
            for (int column = 0; column < 8; ++column) paper_ += costs[8 * line + column][paper];
            allInk_ += row[255];
        }
    }
    // The bitmap as it is or, when cheaper, inverted with ink and paper swapped.
    Cost eitherWay(Bitmap bitmap) const {
        Cost set = 0;
        for (int line = 0; line < 8; ++line) set += rows_[line][(bitmap >> (56 - 8 * line)) & 0xFF];
        return paper_ + std::min(set, allInk_ - set);
    }
private:
    std::array<std::array<Cost, 256>, 8> rows_;
    Cost paper_ = 0, allInk_ = 0;
};

// The greedy choice: `costs[j][K]` is cell K's cost under candidate j, `current`
// each cell's cost with what it has already. Gives the candidates chosen, best first.
std::vector<int> chooseGreedily(const std::vector<std::vector<Cost>>& costs, std::vector<Cost> current, int budget) {
    const auto gain = [&](int j) {
        Cost total = 0;
        for (std::size_t K = 0; K < current.size(); ++K) total += std::max<Cost>(current[K] - costs[j][K], 0);
        return total;
    };
    // Largest gain first, and of equal gains the earliest candidate.
    std::priority_queue<std::pair<Cost, int>> queue;
    for (int j = 0; j < std::ssize(costs); ++j) queue.emplace(gain(j), -j);
    std::vector<int> chosen;
    while (std::ssize(chosen) < budget && !queue.empty()) {
        const int j = -queue.top().second;
        queue.pop();
        const Cost fresh = gain(j);
        if (fresh == 0) continue;
        if (!queue.empty() && fresh < queue.top().first) {
            queue.emplace(fresh, -j);
            continue;
        }
        chosen.push_back(j);
        for (std::size_t K = 0; K < current.size(); ++K) current[K] = std::min(current[K], costs[j][K]);
    }
    return chosen;
}

// The glyphs for the chosen bitmaps: a free glyph that already shows one (either
// way round) keeps it, the others are taken in the order given.
std::vector<std::uint8_t> placeBitmaps(Charset& set, std::span<const int> freeGlyphs,
                                       const std::vector<Bitmap>& bitmaps) {
    std::vector<std::uint8_t> placed(bitmaps.size());
    std::vector<bool> taken(freeGlyphs.size()), done(bitmaps.size());
    for (std::size_t b = 0; b < bitmaps.size(); ++b)
        for (std::size_t f = 0; f < freeGlyphs.size() && !done[b]; ++f)
            if (!taken[f] && eitherForm(bitmapOf(set, freeGlyphs[f])) == bitmaps[b]) {
                placed[b] = static_cast<std::uint8_t>(freeGlyphs[f]);
                taken[f] = done[b] = true;
            }
    std::size_t next = 0;
    for (std::size_t b = 0; b < bitmaps.size(); ++b) {
        if (done[b]) continue;
        while (taken[next]) ++next;
        taken[next] = true;
        placed[b] = static_cast<std::uint8_t>(freeGlyphs[next]);
        putBitmap(set, placed[b], bitmaps[b]);
    }
    return placed;
}

// The least cost of the cell in one colour.
Cost oneColourCost(const CellCosts& costs) {
    Cost least = MOST;
    for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot) {
        Cost cost = 0;
        for (const PixelCosts& pixel : costs) cost += pixel[slot];
        least = std::min(least, cost);
    }
    return least;
}

struct Fitted {
    std::vector<CellFit> cells;
    Cost total = 0;
};

Fitted fitCells(const std::vector<CellCosts>& costs, const Charset& set, std::span<const std::uint8_t> allowed) {
    const CellFitter fitter(set, allowed);
    Fitted fitted;
    for (const CellCosts& cell : costs) {
        fitted.cells.push_back(fitter.fit(cell));
        fitted.total += fitted.cells.back().error;
    }
    return fitted;
}

// Each glyph of `own` becomes the best bitmap for the cells that show it in
// their colours: a pixel is set where ink costs those cells less than paper.
// Gives whether any glyph changed.
bool refitGlyphs(Charset& set, std::span<const std::uint8_t> own, const std::vector<CellCosts>& costs,
                 const std::vector<CellFit>& cells) {
    bool changed = false;
    for (const std::uint8_t glyph : own) {
        std::array<Cost, 64> inkLess{};
        bool shown = false;
        for (std::size_t K = 0; K < cells.size(); ++K) {
            if (cells[K].glyph != glyph) continue;
            shown = true;
            const int bright = cells[K].attribute & BRIGHT_BIT ? 1 : 0;
            const int ink = colourSlot(bright, inkOf(cells[K].attribute));
            const int paper = colourSlot(bright, paperOf(cells[K].attribute));
            for (int p = 0; p < 64; ++p) inkLess[p] += costs[K][p][ink] - costs[K][p][paper];
        }
        if (!shown) continue;
        const Bitmap old = bitmapOf(set, glyph);
        Bitmap bitmap = 0;
        for (int p = 0; p < 64; ++p)  // a tie keeps the pixel as it was
            if (inkLess[p] < 0 || (inkLess[p] == 0 && (old & packedPixel(p)))) bitmap |= packedPixel(p);
        if (bitmap != old) {
            putBitmap(set, glyph, bitmap);
            changed = true;
        }
    }
    return changed;
}

std::vector<CellCosts> allCellCosts(const std::vector<Din99d>& target) {
    std::vector<CellCosts> costs(SIZE_MONITOR);
    for (int K = 0; K < SIZE_MONITOR; ++K) costs[K] = pictureCellCosts(target, K);
    return costs;
}

}  // namespace

ImportedScreen fitOwnGlyphs(const QImage& screen, const Charset& charset, std::span<const int> freeGlyphs,
                            int budget) {
    const std::vector<Din99d> target = din99dPixels(screen);
    const std::vector<CellCosts> costs = allCellCosts(target);

    std::array<bool, GLYPHS> isFree{};
    for (const int glyph : freeGlyphs) isFree[glyph] = true;
    std::vector<std::uint8_t> staying;
    for (int glyph = 0; glyph < GLYPHS; ++glyph)
        if (!isFree[glyph]) staying.push_back(static_cast<std::uint8_t>(glyph));
    // With no glyph staying, the cells need at least one.
    budget = std::clamp(budget, staying.empty() ? 1 : 0, static_cast<int>(freeGlyphs.size()));

    // The candidates: the cells' own bitmaps, each once.
    std::vector<OwnCell> own(SIZE_MONITOR);
    std::vector<Bitmap> candidates;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        own[K] = ownBitmap(costs[K]);
        candidates.push_back(eitherForm(own[K].bitmap));
    }
    std::ranges::sort(candidates);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // Every cell's cost under every candidate, and its least with the glyphs that
    // stay; with none, a cell can still be one colour, as any glyph shows it with
    // ink and paper alike.
    std::vector<std::vector<Cost>> candidateCosts(candidates.size(), std::vector<Cost>(SIZE_MONITOR));
    std::vector<Cost> current(SIZE_MONITOR);
    const Fitted withStaying = staying.empty() ? Fitted{} : fitCells(costs, charset, staying);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const BitmapCosts cell(costs[K], own[K].ink, own[K].paper);
        for (std::size_t j = 0; j < candidates.size(); ++j) candidateCosts[j][K] = cell.eitherWay(candidates[j]);
        current[K] = staying.empty() ? oneColourCost(costs[K]) : withStaying.cells[K].error;
    }
    std::vector<Bitmap> chosen;
    for (const int j : chooseGreedily(candidateCosts, current, budget)) chosen.push_back(candidates[j]);
    if (chosen.empty() && staying.empty()) chosen.push_back(0);  // a picture of flat cells needs one glyph

    Charset set = charset;
    std::vector<std::uint8_t> ownGlyphs = placeBitmaps(set, freeGlyphs, chosen);
    std::vector<std::uint8_t> allowed = staying;
    allowed.insert(allowed.end(), ownGlyphs.begin(), ownGlyphs.end());
    std::ranges::sort(allowed);

    // Rounds of refitting, while the total falls: each step alone never raises it.
    Fitted best = fitCells(costs, set, allowed);
    Charset bestSet = set;
    for (int round = 0; round < ROUNDS && refitGlyphs(set, ownGlyphs, costs, best.cells); ++round) {
        Fitted next = fitCells(costs, set, allowed);
        if (next.total >= best.total) break;
        best = std::move(next);
        bestSet = set;
    }

    // A glyph no cell shows is still free, as it was.
    std::array<bool, GLYPHS> shown{};
    for (const CellFit& cell : best.cells) shown[cell.glyph] = true;
    for (const std::uint8_t glyph : ownGlyphs)
        if (!shown[glyph]) std::copy_n(charset.begin() + 8 * glyph, 8, bestSet.begin() + 8 * glyph);

    ImportedScreen result;
    result.picture = true;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        result.cells[K] = best.cells[K].glyph;
        result.attributes[K] = best.cells[K].attribute;
    }
    result.glyphs = bestSet;
    for (int glyph = 0; glyph < GLYPHS; ++glyph)
        result.redefinedGlyphs += bitmapOf(bestSet, glyph) != bitmapOf(charset, glyph);
    measureFit(result, bestSet, target);
    return result;
}

std::vector<int> everyGlyphFree() { return freeGlyphs(GlyphCounts{}, GlyphBudget::Unshown); }

QImage ownBitmapPicture(const QImage& screen) {
    const std::vector<Din99d> target = din99dPixels(screen);
    QImage image(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const OwnCell cell = ownBitmap(pictureCellCosts(target, K));
        const QRgb ink = SETCOLORBMP(slotColour(cell.ink)).toArgb32();
        const QRgb paper = SETCOLORBMP(slotColour(cell.paper)).toArgb32();
        for (int p = 0; p < 64; ++p)
            image.setPixel(8 * columnOf(K) + p % 8, 8 * rowOf(K) + p / 8, cell.bitmap & packedPixel(p) ? ink : paper);
    }
    return image;
}

}  // namespace mosaikon
