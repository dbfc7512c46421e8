// What an import yields: the 768 cells, ready to replace a document's.
#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "model/document.h"

namespace mosaikon {

struct ImportedScreen {
    std::array<std::uint8_t, SIZE_MONITOR> cells{};       // glyph 0-111 by cell, column-major as in Document
    std::array<std::uint8_t, SIZE_MONITOR> attributes{};  // attribute byte by cell
    std::optional<int> borderIndex;                       // 0-7, when the source has a border (snapshots, tapes)
    QStringList warnings;                                 // what the user should know, though the screen came in
    int exact = 0;                                        // cells that look as in the source, in both FLASH phases
    int approximated = 0;                                 // cells fitted as closely as the glyphs allow
    bool picture = false;                                 // fitted from a picture rather than read from a ZX screen
    double totalError = 0;                                // sum over the pixels fitted of the squared DIN99d distance
    double meanDifference = 0;                            // a picture's mean DIN99d distance per pixel
};

}  // namespace mosaikon
