#include "formats/screen_recognition.h"

#include <array>

#include "formats/screen_dump.h"
#include "model/attributes.h"
#include "model/document.h"
#include "picture/cell_fit.h"

namespace mosaikon {

namespace {

using Rows = std::array<std::uint8_t, 8>;

std::uint64_t packed(std::span<const std::uint8_t, 8> rows) {
    std::uint64_t bits = 0;
    for (const std::uint8_t row : rows) bits = bits << 8 | row;
    return bits;
}

// The lowest glyph drawn with the given eight rows, GLYPHS when none is. Each
// cell is looked up twice, so the glyphs are found by a hash of their rows
// rather than searched: open addressing in a table of over four slots a glyph.
class GlyphTable {
public:
    explicit GlyphTable(const Charset& charset) {
        for (int g = 0; g < GLYPHS; ++g) {
            const std::uint64_t bits = packed(glyphRows(charset, g));
            Slot& slot = slots_[slotOf(bits)];
            if (slot.glyph == GLYPHS) slot = {bits, g};
        }
    }

    int operator()(std::uint64_t bits) const { return slots_[slotOf(bits)].glyph; }

private:
    struct Slot {
        std::uint64_t bits = 0;
        int glyph = GLYPHS;  // empty
    };
    static constexpr std::size_t SLOTS = 512;  // a power of two

    // The slot holding `bits`, else the empty one where they would go.
    std::size_t slotOf(std::uint64_t bits) const {
        // Fibonacci hashing: the top nine bits of the product depend on all 64.
        std::size_t at = (bits * 0x9E3779B97F4A7C15ULL) >> 55;
        while (slots_[at].glyph != GLYPHS && slots_[at].bits != bits) at = (at + 1) % SLOTS;
        return at;
    }

    std::array<Slot, SLOTS> slots_{};
};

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
    const GlyphTable lowestGlyph(charset);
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
