// Plain records shared by the monitor buffers, the panels and the editor.
#pragma once

#include <cstdint>

#include "attributes.h"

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

}  // namespace mosaikon
