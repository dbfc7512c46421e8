// The screen being edited: 32 x 24 cells, the border and the character set.
#pragma once

#include <array>
#include <cstdint>

#include "model/attributes.h"
#include "model/charset.h"

namespace mosaikon {

constexpr int COLUMNS = 32;
constexpr int ROWS = 24;
constexpr int SIZE_MONITOR = COLUMNS * ROWS;  // 768 cells

// Cells are numbered column-major: K = column * 24 + row.
constexpr int cellIndex(int column, int row) { return column * ROWS + row; }
constexpr int columnOf(int K) { return K / ROWS; }
constexpr int rowOf(int K) { return K % ROWS; }
constexpr bool onScreen(int column, int row) {
    return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
}

constexpr Colour START_BORDER = WHITE_COLOR_NORMAL;

struct Document {
    std::array<std::uint8_t, SIZE_MONITOR> SIMBOL_NEW{};  // glyph index 0-111 by cell
    std::array<std::uint8_t, SIZE_MONITOR> ATRIBUT_NEW{};  // attribute byte by cell
    std::int32_t BORDER = START_BORDER;                     // colour value, not an index
    Charset SIMBOL{};

    Document();
    // Every cell becomes the blank glyph on 0x78; border and character set stay.
    void clearCells();

    bool operator==(const Document&) const = default;
};

// Pixel line `line` (0-7) of the glyph in cell K. A code outside the set reads
// as blank, so a document holding one never reads past the character set.
std::uint8_t cellGlyphRow(const Document& doc, int K, int line);

}  // namespace mosaikon
