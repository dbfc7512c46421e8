#include "screen_recognition.h"

#include <algorithm>

#include "attributes.h"
#include "cell_fit.h"
#include "document.h"
#include "screen_dump.h"

namespace mosaikon {

namespace {

using Rows = std::array<std::uint8_t, 8>;

std::uint64_t packed(std::span<const std::uint8_t, 8> rows) {
    std::uint64_t bits = 0;
    for (const std::uint8_t row : rows) bits = bits << 8 | row;
    return bits;
}

// The colour of each pixel of a cell, as the screen shows it before FLASH swaps.
CellCosts shownCosts(const Rows& rows, std::uint8_t attribute) {
    const int bright = attribute & BRIGHT_BIT ? 1 : 0;
    const PixelCosts& ink = slotCosts(colourSlot(bright, inkOf(attribute)));
    const PixelCosts& paper = slotCosts(colourSlot(bright, paperOf(attribute)));
    CellCosts costs;
    for (int line = 0; line < 8; ++line)
        for (int column = 0; column < 8; ++column)
            costs[8 * line + column] = glyphBit(rows[line], column) ? ink : paper;
    return costs;
}

}  // namespace

bool cellsLookAlike(std::span<const std::uint8_t, 8> rowsA, std::uint8_t attributeA,
                    std::span<const std::uint8_t, 8> rowsB, std::uint8_t attributeB) {
    const TCOLORIT a = SETATRIBUT(attributeA), b = SETATRIBUT(attributeB);
    for (const bool swapped : {false, true}) {
        const bool swapA = swapped && (attributeA & FLASH_BIT), swapB = swapped && (attributeB & FLASH_BIT);
        for (int line = 0; line < 8; ++line)
            for (int column = 0; column < 8; ++column) {
                const Colour shownA = glyphBit(rowsA[line], column) != swapA ? a.COLORINK : a.COLORPAPE;
                const Colour shownB = glyphBit(rowsB[line], column) != swapB ? b.COLORINK : b.COLORPAPE;
                if (shownA != shownB) return false;
            }
    }
    return true;
}

ImportedScreen recogniseScreen(QByteArrayView dump, const Charset& charset, GlyphSet fitGlyphs) {
    std::array<std::uint64_t, GLYPHS> glyphBits;
    for (int g = 0; g < GLYPHS; ++g) glyphBits[g] = packed(glyphRows(charset, g));
    const auto lowestGlyph = [&](std::uint64_t bits) {
        return static_cast<int>(std::ranges::find(glyphBits, bits) - glyphBits.begin());  // GLYPHS when none
    };
    const bool hasAttributes = dump.size() == SCREEN_DUMP_SIZE;
    const CellFitter fitter(charset, fitGlyphs);

    ImportedScreen screen;
    Cost fittedError = 0;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int column = columnOf(K), row = rowOf(K);
        Rows rows;
        for (int line = 0; line < 8; ++line)
            rows[line] = static_cast<std::uint8_t>(dump[screenPixelOffset(column, row, line)]);
        const std::uint8_t attribute = hasAttributes
                                           ? static_cast<std::uint8_t>(dump[SCREEN_PIXEL_BYTES + screenAttributeOffset(column, row)])
                                           : BITMAP_ONLY_ATTRIBUTE;

        const std::uint64_t bits = packed(rows);
        const int plain = lowestGlyph(bits);
        const int inverse = lowestGlyph(~bits);
        std::uint8_t& glyph = screen.cells[K];
        std::uint8_t& shown = screen.attributes[K];
        if (inkOf(attribute) == paperOf(attribute)) {
            // One colour whatever the bitmap: keep the glyph when it matches, so the bytes survive.
            glyph = plain < GLYPHS ? plain : 0;
            shown = attribute;
        } else if (plain < GLYPHS) {
            glyph = plain;
            shown = attribute;
        } else if (inverse < GLYPHS) {
            glyph = inverse;
            shown = static_cast<std::uint8_t>(withInkAndPaperSwapped(attribute));
        } else {
            const CellFit fit = fitter.fit(shownCosts(rows, attribute));
            glyph = fit.glyph;
            shown = fit.attribute | (attribute & FLASH_BIT);
            fittedError += fit.error;
            if (!cellsLookAlike(rows, attribute, glyphRows(charset, glyph), shown)) {
                ++screen.approximated;
                continue;
            }
        }
        ++screen.exact;
    }
    screen.totalError = fittedError / COST_UNITS;
    return screen;
}

}  // namespace mosaikon
