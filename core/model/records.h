// Plain records shared by the monitor buffers, the panels and the editor.
#pragma once

#include <cstdint>

#include "model/attributes.h"

namespace mosaikon {

struct TGRIDNLINE {
    std::int32_t NX = 0, NY = 0, NZ = 0;
};

struct TDELTGRID {
    std::int32_t DX = 0, DY = 0, DZ = 0;
};

// A cell to draw: on the monitor XYZ is column and row; on a panel it is the
// pixel position of the glyph's top-left corner and SIZE the edge of one glyph pixel.
struct TPOINTS {
    TGRIDNLINE XYZ;
    std::int32_t SIZE = 0;
    Colour COLORINK = 0;
    Colour COLORPAPE = 0;
};

// A grid's geometry. On the panels WIDTH and HEIGHT are the right and bottom edges.
struct TGRID {
    std::int32_t LEFT = 0, TOP = 0, WIDTH = 0, HEIGHT = 0;
    TDELTGRID DELT_GRID;
    TGRIDNLINE N_GRID;
    std::int32_t WIDTH_LINE = 0;
    std::int32_t STYLE_LINE = 0;  // 0 = solid
    Colour COLOR = 0;
};

constexpr Colour COLOR_GRID = 0xD0D0D0;
constexpr std::int32_t WIDTH_GRID = 1;
constexpr std::int32_t STYLE_GRID = 0;

// A grid of `columns` x `rows` cells over width x height pixels, in the grid colour;
// its cell size is set when it is first laid out (setCellSize).
inline TGRID gridRecord(std::int32_t columns, std::int32_t rows, std::int32_t width, std::int32_t height) {
    TGRID grid;
    grid.N_GRID.NX = columns;
    grid.N_GRID.NY = rows;
    grid.WIDTH = width;
    grid.HEIGHT = height;
    grid.WIDTH_LINE = WIDTH_GRID;
    grid.COLOR = COLOR_GRID;
    grid.STYLE_LINE = STYLE_GRID;
    return grid;
}

// A cell's size is the grid's extent over its count of cells, rounded down.
inline void setCellSize(TGRID& grid) {
    grid.DELT_GRID.DX = (grid.WIDTH - grid.LEFT) / grid.N_GRID.NX;
    grid.DELT_GRID.DY = (grid.HEIGHT - grid.TOP) / grid.N_GRID.NY;
}

// A cell to draw at (column, row) in the colours of an attribute; with `swapped`
// ink and paper change places, as a FLASH cell shows them every other step.
inline TPOINTS cellPoint(std::int32_t column, std::int32_t row, std::int32_t atribut, std::int32_t size,
                         bool swapped = false) {
    const TCOLORIT colours = SETATRIBUT(atribut);
    TPOINTS point;
    point.XYZ.NX = column;
    point.XYZ.NY = row;
    point.SIZE = size;
    point.COLORINK = swapped ? colours.COLORPAPE : colours.COLORINK;
    point.COLORPAPE = swapped ? colours.COLORINK : colours.COLORPAPE;
    return point;
}

}  // namespace mosaikon
