#include "drawing/zx_pixels.h"

#include <algorithm>
#include <array>

#include "model/attributes.h"

namespace mosaikon {

namespace {

std::uint8_t swapInkPaper(std::uint8_t a) { return static_cast<std::uint8_t>(withInkAndPaperSwapped(a)); }

// Whether the cell is best drawn with ink and paper swapped: the pen's ink (or,
// without it, its paper) is applied and already is the cell's other colour. A
// pixel then takes the colour the cell shows in the pen's colour, and a cell that
// was given an inverse glyph draws on as the picture it shows, not as its bits.
bool swappedForPen(std::uint8_t a, const PixelInk& ink) {
    const std::int32_t cellInk = inkOf(a), cellPaper = paperOf(a);
    if (cellInk == cellPaper) return false;
    if (ink.parts.ink && (inkOf(ink.penAttribute) == cellInk || inkOf(ink.penAttribute) == cellPaper))
        return inkOf(ink.penAttribute) == cellPaper;
    if (ink.parts.paper && (paperOf(ink.penAttribute) == cellInk || paperOf(ink.penAttribute) == cellPaper))
        return paperOf(ink.penAttribute) == cellInk;
    return false;
}

}  // namespace

std::int32_t pixelColour(const Document& doc, GridPoint p) {
    const int K = cellIndex(p.x / 8, p.y / 8);
    const TCOLORIT colours = SETATRIBUT(doc.ATRIBUT_NEW[K]);
    return glyphBit(cellGlyphRow(doc, K, p.y % 8), p.x % 8) ? colours.COLORINK : colours.COLORPAPE;
}

PixelCanvas::PixelCanvas(const Document& doc, const GlyphCounts& shown, GlyphBudget budget)
    : doc_(doc), lookup_(doc.SIMBOL), shown_(shown), budget_(budget) {
    for (int k = 0; k < GLYPHS; ++k) packed_[k] = packedGlyph(glyphAt(doc.SIMBOL, k));
}

PixelEdit PixelCanvas::draw(const std::vector<GridPoint>& pixels, const PixelInk& ink) {
    PixelEdit edit;
    redefined_.reset();
    drawn_.clear();
    for (const GridPoint p : pixels) {
        if (p.x < 0 || p.y < 0 || p.x >= PIXEL_COLUMNS || p.y >= PIXEL_ROWS) continue;
        if (!drawPixel(p, ink)) edit.refused = true;
    }
    for (int k = 0; k < GLYPHS; ++k)
        if (redefined_[k] && packed_[k] != before_[k]) edit.glyphs.push_back({k, unpackedGlyph(packed_[k])});
    // A cell drawn twice is listed once, as it ends.
    std::ranges::sort(drawn_);
    drawn_.erase(std::unique(drawn_.begin(), drawn_.end()), drawn_.end());
    for (const int K : drawn_) edit.cells.push_back({K, cellValue(doc_, K)});
    return edit;
}

bool PixelCanvas::drawPixel(GridPoint p, const PixelInk& ink) {
    const int K = cellIndex(p.x / 8, p.y / 8);
    const std::uint8_t glyph = doc_.SIMBOL_NEW[K], attribute = doc_.ATRIBUT_NEW[K];
    const std::uint64_t stored = glyph < GLYPHS ? packed_[glyph] : 0;
    // The cell as it looks: its bitmap set where it shows its ink.
    const bool swapped = swapped_[K] || swappedForPen(attribute, ink);
    const std::uint64_t shown = swapped ? ~stored : stored;
    const std::uint8_t shownAttribute = swapped ? swapInkPaper(attribute) : attribute;
    const std::uint8_t wanted = ink.ink ? applyColourParts(shownAttribute, ink.penAttribute, ink.parts) : shownAttribute;
    const std::uint64_t bit = packedPixel(8 * (p.y % 8) + p.x % 8);
    const std::uint64_t bitmap = ink.ink ? shown | bit : shown & ~bit;
    if (bitmap == shown) {
        // The colours alone change: the glyph stays.
        if (wanted != shownAttribute) show(K, glyph, swapped ? swapInkPaper(wanted) : wanted, swapped);
        return true;
    }
    if (const std::optional<int> same = lookup_.lowest(bitmap)) {
        show(K, *same, wanted, false);
    } else if (const std::optional<int> inverse = lookup_.lowest(~bitmap)) {
        show(K, *inverse, swapInkPaper(wanted), true);
    } else {
        // The cell's own glyph is free for it when no other cell shows it.
        if (glyph < GLYPHS) --shown_[glyph];
        const int made = redefineFree(bitmap);
        if (glyph < GLYPHS) ++shown_[glyph];
        if (made < 0) return false;
        show(K, made, wanted, false);
    }
    return true;
}

int PixelCanvas::redefineFree(std::uint64_t packed) {
    for (const std::uint8_t k : freeGlyphOrder()) {
        if (shown_[k] != 0 || !budgetAllows(budget_, k)) continue;
        if (!redefined_[k]) {
            redefined_.set(k);
            before_[k] = packed_[k];
        }
        lookup_.redefine(k, packed_[k], packed);
        packed_[k] = packed;
        putGlyph(doc_.SIMBOL, k, unpackedGlyph(packed));
        return k;
    }
    return -1;
}

void PixelCanvas::show(int K, int glyph, std::uint8_t attribute, bool swapped) {
    const std::uint8_t was = doc_.SIMBOL_NEW[K];
    if (was < GLYPHS) --shown_[was];
    ++shown_[glyph];
    doc_.SIMBOL_NEW[K] = static_cast<std::uint8_t>(glyph);
    doc_.ATRIBUT_NEW[K] = attribute;
    swapped_[K] = swapped;
    drawn_.push_back(K);
}

}  // namespace mosaikon
