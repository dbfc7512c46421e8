#include "drawing/text_figure.h"

namespace mosaikon {

PlacedFigure placeFigure(const TextFigure& figure, GridPoint corner, std::uint8_t penAttribute,
                         const CellParts& parts, const Document& doc) {
    PlacedFigure placed;
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x) {
            const int column = corner.x + x, row = corner.y + y;
            if (!onScreen(column, row)) {
                placed.cut = true;
                continue;
            }
            const int K = cellIndex(column, row);
            const CellValue pen{static_cast<std::uint8_t>(figure.at(x, y) - 32), penAttribute};
            placed.cells.push_back({K, applyParts({doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]}, pen, parts)});
        }
    return placed;
}

}  // namespace mosaikon
