// The resolutions every drawing tool works at, one row each: whole cells, block
// pixels (the four quadrants of a cell, shown with the block characters) and ZX
// pixels (the 8 x 8 of a cell, shown with glyphs found or made for each cell).
#pragma once

#include <iterator>

namespace mosaikon {

enum class Resolution { Cells, BlockPixels, ZxPixels };

struct ResolutionRow {
    Resolution resolution;
    const char* name;  // as the Drawing tools window names it
    int perCell;       // points across (and down) one cell
};

// In the order of Resolution.
inline constexpr ResolutionRow RESOLUTIONS[] = {
    {Resolution::Cells, "Cells (32 \u00D7 24)", 1},
    {Resolution::BlockPixels, "Block pixels (64 \u00D7 48)", 2},
    {Resolution::ZxPixels, "ZX pixels (256 \u00D7 192)", 8},
};

static_assert([] {
    for (int i = 0; i < static_cast<int>(std::size(RESOLUTIONS)); ++i)
        if (static_cast<int>(RESOLUTIONS[i].resolution) != i) return false;
    return true;
}(), "one row a resolution, in the order of Resolution");

constexpr const ResolutionRow& resolutionRow(Resolution r) { return RESOLUTIONS[static_cast<int>(r)]; }

}  // namespace mosaikon
