/*
 * Flips, turns and rolls rectangles of cells; flips and turns also replace glyphs, so that the
 * picture inside each cell follows. The glyph set itself is not altered: glyphMapping looks in it
 * for a glyph that already has the wanted bitmap, or the inverse of it to be shown with ink and
 * paper swapped, and cells with neither are counted. The area functions copy the cells out, work
 * on the copy and write the result back, so no cell is overwritten before it is read.
 */
#include "drawing/screen_transform.h"

#include <unordered_map>

#include "model/glyph_operations.h"

namespace mosaikon {

namespace {

GlyphBitmap transformed(const GlyphBitmap& glyph, Transform t) {
    switch (t) {
        case Transform::FlipLeftRight: return flipLeftRight(glyph);
        case Transform::FlipTopBottom: return flipTopBottom(glyph);
        case Transform::TurnClockwise: return rotateClockwise(glyph);
        case Transform::TurnHalf: return flipTopBottom(flipLeftRight(glyph));
        // A half turn followed by a clockwise quarter makes three quarters clockwise, which is one
        // quarter anticlockwise.
        case Transform::TurnAnticlockwise: return rotateClockwise(flipTopBottom(flipLeftRight(glyph)));
    }
    return glyph;
}

std::uint64_t bitmapKey(const GlyphBitmap& glyph) {
    // Eight rows of eight bits fill the key exactly, so different bitmaps never share one.
    std::uint64_t key = 0;
    for (std::uint8_t row : glyph) key = key << 8 | row;
    return key;
}

// Where cell (x, y) of a w x h block lands.
std::pair<int, int> destination(int x, int y, int w, int h, Transform t) {
    // A 3 x 2 block turned clockwise becomes 2 x 3: its cell (0, 0) lands at (1, 0), and (2, 1) at
    // (0, 2).
    switch (t) {
        case Transform::FlipLeftRight: return {w - 1 - x, y};
        case Transform::FlipTopBottom: return {x, h - 1 - y};
        case Transform::TurnClockwise: return {h - 1 - y, x};
        case Transform::TurnAnticlockwise: return {y, w - 1 - x};
        case Transform::TurnHalf: return {w - 1 - x, h - 1 - y};
    }
    return {x, y};
}

// `block` written over the cells of `area`, which has its size.
void writeBlock(Document& doc, const CellArea& area, const CellBlock& block) {
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            const int K = cellIndex(area.x + x, area.y + y);
            doc.SIMBOL_NEW[K] = block.at(x, y).glyph;
            doc.ATRIBUT_NEW[K] = block.at(x, y).attribute;
        }
    }
}

// v modulo n, never negative.
int wrapped(int v, int n) { return (v % n + n) % n; }

}  // namespace

CellBlock cellsOf(const Document& doc, const CellArea& area) {
    CellBlock block{area.width, area.height, std::vector<CellValue>(std::size_t(area.width) * area.height)};
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const int K = cellIndex(area.x + x, area.y + y);
            block.at(x, y) = {doc.SIMBOL_NEW[K], doc.ATRIBUT_NEW[K]};
        }
    }
    return block;
}

int transformArea(Document& doc, const CellArea& area, Transform t) {
    const TransformedBlock out = transformBlock(cellsOf(doc, area), t, doc.SIMBOL);
    // Writing goes by the block's own sides, so a quarter turn keeps to the area only when that is
    // square.
    writeBlock(doc, area, out.block);
    return out.unmatched;
}

CellBlock rollBlock(const CellBlock& block, int dx, int dy) {
    CellBlock out = block;
    // In a block 4 wide, dx = -1 sends column 0 to wrapped(-1, 4) = 3. No two cells share a
    // destination, so none is lost.
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            out.at(wrapped(x + dx, block.width), wrapped(y + dy, block.height)) = block.at(x, y);
    return out;
}

void rollArea(Document& doc, const CellArea& area, int dx, int dy) {
    writeBlock(doc, area, rollBlock(cellsOf(doc, area), dx, dy));
}

QString unmatchedNote(int unmatched) {
    return unmatched == 1 ? QStringLiteral("1 cell has no mirrored character")
                          : QStringLiteral("%1 cells have no mirrored character").arg(unmatched);
}

std::uint8_t swapInkAndPaper(std::uint8_t attribute) {
    // Bits 6 and 7 stay put: 0x47, ink 7 on paper 0, becomes 0x78, ink 0 on paper 7.
    return static_cast<std::uint8_t>((attribute & 0xC0) | (attribute & 0x07) << 3 | (attribute >> 3 & 0x07));
}

GlyphMapping glyphMapping(const Charset& glyphs, Transform t) {
    // The lowest glyph of each bitmap, found by the bitmap's 64 bits.
    std::unordered_map<std::uint64_t, std::uint8_t> lowest;
    // Counting down lets a lower index overwrite a higher one that has the same bitmap.
    for (int k = GLYPHS - 1; k >= 0; --k) lowest[bitmapKey(glyphAt(glyphs, k))] = static_cast<std::uint8_t>(k);
    GlyphMapping mapping;
    for (int k = 0; k < GLYPHS; ++k) {
        const GlyphBitmap image = transformed(glyphAt(glyphs, k), t);
        // Tested first so that a glyph the transform leaves unchanged keeps its own index, even
        // when a lower glyph looks the same.
        if (image == glyphAt(glyphs, k)) {
            mapping[k] = {static_cast<std::uint8_t>(k), false, true};
        } else if (auto same = lowest.find(bitmapKey(image)); same != lowest.end()) {
            mapping[k] = {same->second, false, true};
        } else if (auto inverse = lowest.find(bitmapKey(invertGlyph(image))); inverse != lowest.end()) {
            // An inverted bitmap with ink and paper exchanged shows the same picture.
            mapping[k] = {inverse->second, true, true};
        } else {
            mapping[k] = {static_cast<std::uint8_t>(k), false, false};
        }
    }
    return mapping;
}

TransformedBlock transformBlock(const CellBlock& block, Transform t, const Charset& glyphs) {
    const GlyphMapping mapping = glyphMapping(glyphs, t);
    TransformedBlock out;
    out.block.width = swapsSides(t) ? block.height : block.width;
    out.block.height = swapsSides(t) ? block.width : block.height;
    out.block.cells.resize(block.cells.size());
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            const CellValue cell = block.at(x, y);
            // A code outside the set has no bitmap to turn: it moves as it is.
            const GlyphImage image = cell.glyph < GLYPHS ? mapping[cell.glyph] : GlyphImage{cell.glyph, false, false};
            // Counts cells, not glyphs: one unmatched glyph used in ten cells adds ten.
            if (!image.matched) ++out.unmatched;
            const auto [dx, dy] = destination(x, y, block.width, block.height, t);
            out.block.at(dx, dy) = {image.glyph,
                                    image.swapColours ? swapInkAndPaper(cell.attribute) : cell.attribute};
        }
    }
    return out;
}

}  // namespace mosaikon
