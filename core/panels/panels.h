// The palette and the symbol picker: their images, owned by the editor as its other
// state parts are (model/editor_parts.h), and their drawing.
#pragma once

#include <cstdint>

#include "model/charset.h"
#include "model/records.h"
#include "panels/canvas.h"

namespace mosaikon {

constexpr int PALITR_WIDTH = 168, PALITR_HEIGHT = 218;
constexpr int SIMBOL_WIDTH = 168, SIMBOL_HEIGHT = 384;
constexpr std::int32_t SIZE_SC = 3;  // picker pixel size

// The glyph whose picker cell holds pixel (X, Y); glyphs run down the columns.
std::int32_t pickerGlyphAt(const TGRID& GRIDSC, int X, int Y);
// Glyph N at scale POINT.SIZE, set pixels in COLORINK, clear ones in COLORPAPE.
void DRAWSIMBOL(Canvas& IMAGE, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);
// Works out the cell size, trims the record to whole cells and draws the lines.
void GRID(Canvas& IMAGE, TGRID& GRID);

// The whole picker: optional white background, the 112 glyphs, the grid.
void DRAWSIMBOLS(Canvas& Simbol, TGRID& GRIDSC, const Charset& SIMBOL, bool background);
// Glyph k's square in the picker as DRAWSIMBOLS and MARKSIMBOL leave it: the glyph,
// the grid lines around it, and the frame of the glyph framed at (X_SC, Y_SC).
void DRAWPICKERGLYPH(Canvas& Simbol, const TGRID& GRIDSC, std::int32_t k, std::int32_t X_SC, std::int32_t Y_SC,
                     const Charset& SIMBOL);
// Redraws the framed glyph without frame and frames glyph N in red.
void MARKSIMBOL(Canvas& Simbol, TGRID& GRIDSC, std::int32_t& X_SC, std::int32_t& Y_SC, std::int32_t N,
                const Charset& SIMBOL);
// The INK and PAPER columns in the colours BRIGHT of ATRIBUT asks for; the
// BORDER column too when withBorder (start-up only).
void DRAWPALITR(Canvas& Palitr, const TGRID& GRIDPL, std::int32_t ATRIBUT, bool withBorder);

// The palette's rows that hold the pen's ink and paper and the border, and the
// BRIGHT its columns are drawn in; border -1 for a value that no swatch shows.
struct PaletteChoice {
    std::int32_t ink = 0, paper = 0, border = -1;
    bool bright = false;
    bool operator==(const PaletteChoice&) const = default;
};
PaletteChoice paletteChoice(std::int32_t ATRIBUT, Colour border);
// The three columns drawn again, each chosen swatch in a black and white frame,
// which shows on every colour.
void MARKPALITR(Canvas& Palitr, const TGRID& GRIDPL, const PaletteChoice& choice);

// The symbol picker: its image, grid, and the corner of the framed glyph, the pen's.
struct Picker {
    Canvas Simbol{SIMBOL_WIDTH, SIMBOL_HEIGHT};
    TGRID GRIDSC;
    std::int32_t X_SC = 0, Y_SC = 0;
};

// The colour palette: its image and grid.
struct Palette {
    Canvas Palitr{PALITR_WIDTH, PALITR_HEIGHT};
    TGRID GRIDPL;
};

}  // namespace mosaikon
