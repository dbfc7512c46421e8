// What an import yields: the 768 cells, ready to replace a document's, and the
// one way they enter a document.
#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "model/document.h"
#include "model/glyph_operations.h"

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
    std::optional<Charset> glyphs;                        // the set the cells need, when the import made glyphs for them
    int redefinedGlyphs = 0;                              // how many glyphs of that set it redefined
};

// Writes the screen through `target`, which has redefineGlyph(k, glyph),
// setCell(K, glyph, attribute) and setBorder(colour): the glyphs made for the
// screen, if any (an edit keeps them in the same action as the cells), every cell, then the border of a source that has one (a
// tape's BORDER, a snapshot's) in its normal colour, as the machine shows a
// border, never BRIGHT; a source without one leaves the border as it was. The
// editor's import writes through an edit, so that one Undo takes it all back;
// the command line and the tests use withImportedScreen.
template <typename Target>
void writeImportedScreen(const ImportedScreen& screen, Target& target) {
    if (screen.glyphs)
        for (int k = 0; k < GLYPHS; ++k) target.redefineGlyph(k, glyphAt(*screen.glyphs, k));
    for (int K = 0; K < SIZE_MONITOR; ++K) target.setCell(K, screen.cells[K], screen.attributes[K]);
    if (screen.borderIndex) target.setBorder(NORMAL_COLOURS[*screen.borderIndex]);
}

// `doc` as an import of `screen` into it leaves it; its character set stays
// but for the glyphs the import made.
Document withImportedScreen(Document doc, const ImportedScreen& screen);

}  // namespace mosaikon
