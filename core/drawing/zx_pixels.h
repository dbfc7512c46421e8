// Drawing in ZX pixels, 256 x 192, while every cell stays a glyph of the set and an
// attribute. A drawn pixel gives its cell the pen's colour parts that are applied,
// as on a Spectrum; then the cell's new 8 x 8 bitmap is looked up in the set: the
// lowest glyph showing it, else the lowest showing its inverse (ink and paper
// swapped), else a free glyph (one no cell shows and the budget allows, taken in
// freeGlyphOrder) is redefined to it. With no glyph free the pixel is left undrawn.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "drawing/cell_parts.h"
#include "drawing/painted_cells.h"
#include "drawing/shapes.h"
#include "model/document.h"
#include "model/glyph_lookup.h"
#include "model/glyph_usage.h"

namespace mosaikon {

constexpr int PIXEL_COLUMNS = 256, PIXEL_ROWS = 192;

// How pixels are drawn: in the ink (the left button) or the paper (the right),
// with the pen's attribute and the parts applied. Only an ink pixel applies the
// pen's colours; a paper pixel changes the cell's bitmap alone, as clearing a
// block pixel does.
struct PixelInk {
    std::uint8_t penAttribute = 0;
    CellParts parts;
    bool ink = true;
};

struct GlyphChange {
    int k = 0;
    GlyphBitmap glyph{};
    bool operator==(const GlyphChange&) const = default;
};

// What a draw changed: the glyphs redefined and the cells, each once and as it ends.
struct PixelEdit {
    std::vector<GlyphChange> glyphs;
    std::vector<PaintedCell> cells;
    bool refused = false;  // a pixel was left undrawn: no glyph was free for its cell

    bool empty() const { return glyphs.empty() && cells.empty(); }
};

// The colour pixel p (on the screen) shows: its cell's ink where the glyph's bit is set, else its paper.
std::int32_t pixelColour(const Document& doc, GridPoint p);

// The screen's cells and glyphs as pixel drawing sees them, kept in step by its own
// draws: made at a stroke's press from the document and the counts of shown glyphs
// (the screens sharing the set included), it follows the stroke without reading
// the document again.
class PixelCanvas {
public:
    PixelCanvas(const Document& doc, const GlyphCounts& shown, GlyphBudget budget);

    // Draws the pixels in order; those off the screen are left out.
    PixelEdit draw(const std::vector<GridPoint>& pixels, const PixelInk& ink);
    // The set with every glyph redefined so far, for a preview to show.
    const Charset& glyphs() const { return doc_.SIMBOL; }
    const GlyphCounts& shown() const { return shown_; }

private:
    // False when the pixel needed a new glyph and none was free.
    bool drawPixel(GridPoint p, const PixelInk& ink);
    // Takes the first free glyph in freeGlyphOrder for `packed`; -1 when none is free.
    int redefineFree(std::uint64_t packed);
    void show(int K, int glyph, std::uint8_t attribute, bool swapped);

    Document doc_;
    GlyphLookup lookup_;
    GlyphCounts shown_;
    GlyphBudget budget_;
    std::array<std::uint64_t, GLYPHS> packed_{};  // each glyph's bitmap, packed
    // Cells this canvas gave an inverse glyph: their ink is the attribute's paper.
    std::bitset<SIZE_MONITOR> swapped_;
    // The glyphs redefined and cells drawn by the draw under way, and what each glyph was before it.
    std::bitset<GLYPHS> redefined_;
    std::array<std::uint64_t, GLYPHS> before_{};
    std::vector<int> drawn_;
};

}  // namespace mosaikon
