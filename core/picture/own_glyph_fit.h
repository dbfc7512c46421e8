// A picture fitted with glyphs made for it: some glyphs of the set are redefined
// to the bitmaps the picture needs most, and every cell then takes its best
// glyph and attribute among those and the glyphs that stay.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "model/charset.h"
#include "model/imported_screen.h"

namespace mosaikon {

// At most this many glyphs of its own for one picture: the whole set.
constexpr int MOST_OWN_GLYPHS = GLYPHS;

// The cells of a 256 x 192 picture with up to `budget` glyphs of its own, taken
// from `freeGlyphs` in that order; every other glyph of `charset` stays as it is
// and cells may show it too. A free glyph that ends up shown by no cell keeps
// its bitmap. The result's `glyphs` is the set the cells need.
//
// How: each cell's own best bitmap in its best two colours is what no set does
// better than. Those bitmaps are the candidates for the new glyphs; with each
// cell's two colours fixed, the cost of a cell under any bitmap (either way
// round) is a sum of eight table look-ups, one a row. The glyphs are chosen
// greedily, each the one that lowers the total most (a facility location,
// lazily evaluated: a candidate's gain only shrinks as others are chosen).
// Rounds then alternate fitting every cell exactly to the set (glyph and
// attribute) with making each new glyph the best bitmap for the cells that
// show it, while the total falls.
ImportedScreen fitOwnGlyphs(const QImage& screen, const Charset& charset, std::span<const int> freeGlyphs,
                            int budget);

// The glyphs free for a screen replaced whole whose set no other screen shares:
// all of them, in the order free glyphs are taken.
std::vector<int> everyGlyphFree();

// The screen with every cell showing a bitmap of its own in its best two
// colours: what no choice of glyphs does better than.
QImage ownBitmapPicture(const QImage& screen);

}  // namespace mosaikon
