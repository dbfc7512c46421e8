#include "panels/panels.h"

#include <algorithm>

namespace mosaikon {

namespace {

constexpr int PICKER_CELL = 24;  // picker cells are 24 x 24 pixels
constexpr int PICKER_ROWS = 16;  // glyphs per picker column
constexpr Colour FRAME_COLOUR = 0x0000FF;

bool hasCells(const TGRID& grid) {
    return grid.N_GRID.NX > 0 && grid.N_GRID.NY > 0 && grid.DELT_GRID.DX > 0 && grid.DELT_GRID.DY > 0;
}

// The red frame around the picker cell whose corner is (X_SC, Y_SC).
void drawFrame(Canvas& Simbol, const TGRID& GRIDSC, std::int32_t X_SC, std::int32_t Y_SC) {
    const int d = GRIDSC.DELT_GRID.DX;
    Simbol.setPenColour(FRAME_COLOUR);
    Simbol.setPenWidth(2);
    Simbol.line(X_SC + 1, Y_SC + 1, X_SC + d - 1, Y_SC + 1);
    Simbol.line(X_SC + 1, Y_SC + d - 1, X_SC + d - 1, Y_SC + d - 1);
    Simbol.line(X_SC + 1, Y_SC + 1, X_SC + 1, Y_SC + d - 1);
    Simbol.line(X_SC + d - 1, Y_SC + 1, X_SC + d - 1, Y_SC + d - 1);
}

// A picker glyph drawn in the default attribute's colours with its top-left corner at (x, y).
void drawPickerSquare(Canvas& Simbol, std::int32_t k, int x, int y, const Charset& SIMBOL) {
    const TCOLORIT colours = SETATRIBUT(DEFAULT_ATRIBUT);
    TPOINTS glyph;
    glyph.SIZE = SIZE_SC;
    glyph.COLORINK = colours.COLORINK;
    glyph.COLORPAPE = colours.COLORPAPE;
    glyph.XYZ.NX = x;
    glyph.XYZ.NY = y;
    DRAWSIMBOL(Simbol, glyph, k, SIMBOL);
}

void swatch(Canvas& Palitr, Colour colour, int x1, int y1, int x2, int y2) {
    Palitr.setPenWidth(1);
    Palitr.setBrushColour(colour);
    Palitr.setPenColour(colour);
    Palitr.fillRect(x1, y1, x2, y2);
}

// A one-pixel frame whose corners are (x1, y1) and (x2, y2), both painted.
void outline(Canvas& Palitr, Colour colour, int x1, int y1, int x2, int y2) {
    Palitr.setPenColour(colour);
    Palitr.setPenWidth(1);
    Palitr.line(x1, y1, x2 + 1, y1);
    Palitr.line(x1, y2, x2 + 1, y2);
    Palitr.line(x1, y1, x1, y2 + 1);
    Palitr.line(x2, y1, x2, y2 + 1);
}

}  // namespace

std::int32_t pickerGlyphAt(const TGRID& GRIDSC, int X, int Y) {
    return (X / GRIDSC.DELT_GRID.DX) * GRIDSC.N_GRID.NY + Y / GRIDSC.DELT_GRID.DY;
}

void DRAWSIMBOL(Canvas& IMAGE, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    if (N < 0 || N >= GLYPHS) return;  // the set holds no such glyph
    IMAGE.setPenWidth(1);
    for (int J = 0; J < 8; ++J) {
        const std::uint8_t row = SIMBOL[N * 8 + J];
        // A run of pixels of one colour is one rectangle: the same pixels as a
        // square of POINT.SIZE a pixel, a fraction of the calls.
        for (int I = 0; I < 8;) {
            const bool ink = glyphBit(row, I);
            int end = I + 1;
            while (end < 8 && glyphBit(row, end) == ink) ++end;
            const Colour colour = ink ? POINT.COLORINK : POINT.COLORPAPE;
            IMAGE.setBrushColour(colour);
            IMAGE.setPenColour(colour);
            const int x = POINT.XYZ.NX + I * POINT.SIZE, y = POINT.XYZ.NY + J * POINT.SIZE;
            IMAGE.fillRect(x, y, POINT.XYZ.NX + end * POINT.SIZE, y + POINT.SIZE);
            I = end;
        }
    }
}

void GRID(Canvas& IMAGE, TGRID& GRID) {
    const std::int32_t NX = GRID.N_GRID.NX, NY = GRID.N_GRID.NY;
    if (NX <= 0 || NY <= 0) return;  // a grid of no cells has no cell size
    setCellSize(GRID);
    GRID.WIDTH -= (GRID.WIDTH - GRID.LEFT) % NX;
    GRID.HEIGHT -= (GRID.HEIGHT - GRID.TOP) % NY;
    IMAGE.setPen(GRID.COLOR, GRID.WIDTH_LINE, GRID.STYLE_LINE);
    for (int i = 0; i <= NX; ++i) {
        const int x = GRID.LEFT + i * GRID.DELT_GRID.DX;
        IMAGE.line(x, GRID.TOP, x, GRID.HEIGHT);
    }
    for (int j = 0; j <= NY; ++j) {
        const int y = GRID.TOP + j * GRID.DELT_GRID.DY;
        IMAGE.line(GRID.LEFT, y, GRID.WIDTH, y);
    }
}

void DRAWSIMBOLS(Canvas& Simbol, TGRID& GRIDSC, const Charset& SIMBOL, bool background) {
    if (background) {
        Simbol.setBrushColour(WHITE_COLOR_BRIGHT);
        Simbol.setPen(WHITE_COLOR_BRIGHT, 3);
        Simbol.fillRect(1, 1, Simbol.width(), Simbol.height());
    }
    // Placed by the fixed picker cell: the grid's own cell size is not known
    // until it is first drawn, after the glyphs.
    const int count = std::min(GRIDSC.N_GRID.NX * GRIDSC.N_GRID.NY, GLYPHS);
    for (int k = 0; k < count; ++k)
        drawPickerSquare(Simbol, k, PICKER_CELL * (k / PICKER_ROWS) + 1, PICKER_CELL * (k % PICKER_ROWS) + 1, SIMBOL);
    GRID(Simbol, GRIDSC);
}

void DRAWPICKERGLYPH(Canvas& Simbol, const TGRID& GRIDSC, std::int32_t k, std::int32_t X_SC, std::int32_t Y_SC,
                     const Charset& SIMBOL) {
    if (!hasCells(GRIDSC) || k < 0 || k >= std::min(GRIDSC.N_GRID.NX * GRIDSC.N_GRID.NY, GLYPHS)) return;
    const int x = PICKER_CELL * (k / PICKER_ROWS), y = PICKER_CELL * (k % PICKER_ROWS);
    // The framed glyph is drawn again at its cell's corner, as MARKSIMBOL draws it.
    const bool isFramed = pickerGlyphAt(GRIDSC, X_SC, Y_SC) == k;
    if (isFramed) drawPickerSquare(Simbol, k, X_SC, Y_SC, SIMBOL);
    else drawPickerSquare(Simbol, k, x + 1, y + 1, SIMBOL);
    // The grid lines the square may cover, within the grid's extent.
    Simbol.setPen(GRIDSC.COLOR, GRIDSC.WIDTH_LINE, GRIDSC.STYLE_LINE);
    const int dx = GRIDSC.DELT_GRID.DX, dy = GRIDSC.DELT_GRID.DY;
    const int bottom = std::min(y + dy + 1, GRIDSC.HEIGHT), right = std::min(x + dx + 1, GRIDSC.WIDTH);
    for (const int lineX : {x, x + dx})
        if (lineX <= GRIDSC.LEFT + GRIDSC.N_GRID.NX * dx) Simbol.line(lineX, y, lineX, bottom);
    for (const int lineY : {y, y + dy})
        if (lineY <= GRIDSC.TOP + GRIDSC.N_GRID.NY * dy) Simbol.line(x, lineY, right, lineY);
    drawFrame(Simbol, GRIDSC, X_SC, Y_SC);
}

void MARKSIMBOL(Canvas& Simbol, TGRID& GRIDSC, std::int32_t& X_SC, std::int32_t& Y_SC, std::int32_t N,
                const Charset& SIMBOL) {
    if (hasCells(GRIDSC)) {
        // Redrawn at the cell's corner, the glyph covers the whole cell and the old frame.
        TPOINTS previous;
        previous.XYZ.NX = X_SC;
        previous.XYZ.NY = Y_SC;
        previous.SIZE = SIZE_SC;
        previous.COLORINK = GETCOLOR(0);
        previous.COLORPAPE = GETCOLOR(7);
        DRAWSIMBOL(Simbol, previous, pickerGlyphAt(GRIDSC, X_SC, Y_SC), SIMBOL);
    }
    GRID(Simbol, GRIDSC);
    if (!hasCells(GRIDSC)) return;
    X_SC = (N / GRIDSC.N_GRID.NY) * GRIDSC.DELT_GRID.DX;
    Y_SC = (N % GRIDSC.N_GRID.NY) * GRIDSC.DELT_GRID.DY;
    drawFrame(Simbol, GRIDSC, X_SC, Y_SC);
}

void DRAWPALITR(Canvas& Palitr, const TGRID& GRIDPL, std::int32_t ATRIBUT, bool withBorder) {
    const ColourTable& T = (ATRIBUT & BRIGHT_BIT) ? BRIGHT_COLOURS : NORMAL_COLOURS;
    const int DX = GRIDPL.DELT_GRID.DX, DY = GRIDPL.DELT_GRID.DY;
    for (int K = 0; K < 8; ++K) {
        const int top = DY * K + 1, bottom = DY * K + DY;
        swatch(Palitr, T[K], 1, top, DX, bottom);
        swatch(Palitr, T[7 - K], DX + 1, top, 2 * DX, bottom);
        if (withBorder) swatch(Palitr, NORMAL_COLOURS[K], 2 * DX + 1, top, 3 * DX, bottom);
    }
}

PaletteChoice paletteChoice(std::int32_t ATRIBUT, Colour border) {
    const auto row = std::ranges::find(NORMAL_COLOURS, border);
    return {inkOf(ATRIBUT), 7 - paperOf(ATRIBUT),
            row == NORMAL_COLOURS.end() ? -1 : static_cast<std::int32_t>(row - NORMAL_COLOURS.begin()),
            (ATRIBUT & BRIGHT_BIT) != 0};
}

void MARKPALITR(Canvas& Palitr, const TGRID& GRIDPL, const PaletteChoice& choice) {
    DRAWPALITR(Palitr, GRIDPL, choice.bright ? BRIGHT_BIT : 0, true);
    const int DX = GRIDPL.DELT_GRID.DX, DY = GRIDPL.DELT_GRID.DY;
    const std::int32_t rows[] = {choice.ink, choice.paper, choice.border};
    for (int column = 0; column < 3; ++column) {
        if (rows[column] < 0) continue;
        const int left = DX * column + 2, top = DY * rows[column] + 2;
        const int right = DX * column + DX - 2, bottom = DY * rows[column] + DY - 2;
        outline(Palitr, BLACK_COLOR_BRIGHT, left, top, right, bottom);
        outline(Palitr, WHITE_COLOR_BRIGHT, left + 1, top + 1, right - 1, bottom - 1);
        outline(Palitr, BLACK_COLOR_BRIGHT, left + 2, top + 2, right - 2, bottom - 2);
    }
}

}  // namespace mosaikon
