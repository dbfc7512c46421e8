// Dithering with the block graphics, as ZX artists make in-between tones with
// checker patterns: the cells are chosen together so that the screen matches the
// picture both pixel by pixel and as the eye blurs it.
#pragma once

#include <span>
#include <vector>

#include "model/charset.h"
#include "picture/cell_fit.h"
#include "picture/din99d_colour.h"

namespace mosaikon {

// A picture of `columns` x `rows` cells, its pixels row by row, in DIN99d.
struct PatternTarget {
    int columns = 0, rows = 0;
    std::span<const Din99d> pixels;
};

// The cells (row by row, glyph 0 and the block graphics only, FLASH off) at a
// point where no single cell's change lowers, by more than 1e-9 * max(1, |E|),
//
//   E = 1/2 sum over pixels |R - T|^2 + 1/2 sum over pixels |G * (R - T)|^2
//
// where R is the screen, T the target, both in DIN99d, and G a Gaussian blur
// (sigma 1.5 pixels, 11 taps, nothing outside the picture). Every cell first
// counts as matching the target; one raster pass gives each its best with the
// others fixed, then raster sweeps revisit the cells near a change until a sweep
// changes nothing. A cell's best among equals is its one answer (see CellCanon)
// earliest in the tie order.
std::vector<CellFit> patternDither(const PatternTarget& target, const Charset& charset);

// E for the given cells, worked out directly: the reference that tests hold the
// dither to.
double patternObjective(const PatternTarget& target, std::span<const CellFit> cells, const Charset& charset);

}  // namespace mosaikon
