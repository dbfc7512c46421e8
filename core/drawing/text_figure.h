// Big text as cells: a figure of ZX characters, one a cell, and what placing it
// at a cell of the screen writes there, with the mirror's copies of it.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/mirror.h"
#include "drawing/painted_cells.h"

namespace mosaikon {

struct TextFigure {
    int width = 0, height = 0;
    std::vector<std::uint8_t> codes;  // ZX codes 32-143, row after row

    std::uint8_t at(int x, int y) const { return codes[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const TextFigure&) const = default;
};

struct PlacedFigure {
    std::vector<PaintedCell> cells;
    bool cut = false;  // part of the figure lay past the screen's edge and was left out
};

// The cells the figure covers with its top left corner at `corner`, spaces included, each
// with the figure's character in the pen's attribute written with the parts switched on.
PlacedFigure placeFigure(const TextFigure& figure, GridPoint corner, std::uint8_t penAttribute,
                         const CellParts& parts, const Document& doc);
// The same with each copy the mirror draws: the figure's cells flipped as a block is
// flipped (each glyph remapped to its mirrored character), with its corner where the
// figure's corners mirror to. Where copies meet, the one placed first keeps the cell.
PlacedFigure mirroredFigure(const TextFigure& figure, GridPoint corner, std::uint8_t penAttribute,
                            const CellParts& parts, const ToolMirror& mirror, const Document& doc);

}  // namespace mosaikon
