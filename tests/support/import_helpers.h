// Shared pieces of the import tests: random documents and what a screen shows.
#pragma once

#include <QBuffer>
#include <QImage>
#include <random>
#include <vector>

#include "model/document.h"
#include "model/imported_screen.h"

namespace mosaikon {

// Every kind of cell: text and block graphics, BRIGHT and FLASH, and one in
// six with ink equal to paper.
inline Document randomDocument(std::mt19937& random) {
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(random() % GLYPHS);
        std::uint8_t attribute = static_cast<std::uint8_t>(random());
        if (random() % 6 == 0) attribute = static_cast<std::uint8_t>((attribute & ~INK_MASK) | paperOf(attribute));
        doc.ATRIBUT_NEW[K] = attribute;
    }
    return doc;
}

// The colour of each of the 256 x 192 pixels, row by row, in one FLASH phase.
inline std::vector<Colour> shownPixels(const Document& doc, bool flashSwapped) {
    std::vector<Colour> pixels(256 * 192);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const TCOLORIT colours = SETATRIBUT(doc.ATRIBUT_NEW[K]);
        const bool swap = flashSwapped && (doc.ATRIBUT_NEW[K] & FLASH_BIT);
        for (int line = 0; line < 8; ++line)
            for (int column = 0; column < 8; ++column) {
                const bool ink = glyphBit(cellGlyphRow(doc, K, line), column) != swap;
                pixels[(8 * rowOf(K) + line) * 256 + 8 * columnOf(K) + column] =
                    ink ? colours.COLORINK : colours.COLORPAPE;
            }
    }
    return pixels;
}

inline bool looksTheSame(const Document& a, const Document& b) {
    return shownPixels(a, false) == shownPixels(b, false) && shownPixels(a, true) == shownPixels(b, true);
}

inline QByteArray encoded(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace mosaikon
