// Pictures fitted to cells: brought to the screen's size in a fit mode, then each
// cell chosen (see CellFitter) or all chosen together by a dither.
#pragma once

#include <QImage>
#include <QSize>
#include <span>
#include <vector>

#include "model/charset.h"
#include "model/imported_screen.h"
#include "picture/cell_fit.h"
#include "picture/din99d_colour.h"
#include "picture/import_options.h"

namespace mosaikon {

// The picture brought to 256 x 192 (one of that size as it is), opaque, with
// transparent parts black; scaling averages areas in linear light.
QImage screenPicture(const QImage& picture, FitMode fit);
// The same brought to any size, such as a block of cells.
QImage fittedPicture(const QImage& picture, FitMode fit, QSize size);

// DIN99d of every pixel, row by row.
std::vector<Din99d> din99dPixels(const QImage& screen);

// The costs of cell K's pixels showing each colour, from the DIN99d of a 256 x 192 picture.
CellCosts pictureCellCosts(const std::vector<Din99d>& target, int K);

// The screen's error against the picture `target` (DIN99d, row by row) with the
// glyphs `charset`: its total, its mean distance, its exact and approximated cells.
void measureFit(ImportedScreen& screen, const Charset& charset, const std::vector<Din99d>& target);

// The cells of a 256 x 192 picture: each fitted exactly (see CellFitter) to
// the picture or, with Floyd-Steinberg, to its dithered colours; or all chosen
// together by the pattern dither with the block graphics, whatever `glyphs`
// says. The error is measured against the picture itself.
ImportedScreen fitPicture(const QImage& screen, const Charset& charset, GlyphSet glyphs, Dither dither);

// The cells the import's options give: with glyphs of its own (see
// fitOwnGlyphs), redefining only glyphs of `freeGlyphs`, or else as fitPicture fits.
ImportedScreen fitImportedPicture(const QImage& screen, const Charset& charset, const ImportOptions& options,
                                  std::span<const int> freeGlyphs);

}  // namespace mosaikon
