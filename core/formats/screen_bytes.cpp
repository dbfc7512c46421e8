/*
 * Turns a document into the character codes, attributes, border index and glyph bytes an exported
 * program draws from, and makes program names and comma-grouped numbers. screenBytes() walks the
 * cells row by row, so codes and attrs share one index. glyphEdits() makes the same comparison
 * with the built-in glyphs, but for the font and the blocks separately.
 */
#include "formats/screen_bytes.h"

#include <QFileInfo>
#include <algorithm>

namespace mosaikon {

int borderIndex(Colour border) {
    const auto found = std::ranges::find(NORMAL_COLOURS, border);
    return found == NORMAL_COLOURS.end() ? 0 : static_cast<int>(found - NORMAL_COLOURS.begin());
}

ScreenBytes screenBytes(const Document& doc) {
    ScreenBytes bytes;
    bytes.codes.reserve(SIZE_MONITOR);
    bytes.attrs.reserve(SIZE_MONITOR);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const int K = cellIndex(column, row);
            // A code outside the set reads as blank, as the screen shows it.
            const int glyph = doc.SIMBOL_NEW[K] < GLYPHS ? doc.SIMBOL_NEW[K] : 0;
            bytes.codes += static_cast<char>(FIRST_CODE + glyph);
            bytes.attrs += static_cast<char>(doc.ATRIBUT_NEW[K]);
        }
    bytes.border = borderIndex(doc.BORDER);
    Charset builtIn;
    INISIMBOL(builtIn);
    // One changed glyph fills both arrays, so glyphsEdited() can test font alone.
    if (doc.SIMBOL != builtIn) {
        const auto* glyphs = reinterpret_cast<const char*>(doc.SIMBOL.data());
        bytes.font = QByteArray(glyphs, SIZE_SYMBOL - BLOCK_BYTES);
        bytes.blocks = QByteArray(glyphs + SIZE_SYMBOL - BLOCK_BYTES, BLOCK_BYTES);
    }
    return bytes;
}

GlyphEdits glyphEdits(const Charset& glyphs) {
    Charset builtIn;
    INISIMBOL(builtIn);
    const auto fontEnd = glyphs.begin() + (SIZE_SYMBOL - BLOCK_BYTES);
    return {.font = !std::equal(glyphs.begin(), fontEnd, builtIn.begin()),
            .blocks = !std::equal(fontEnd, glyphs.end(), builtIn.begin() + (SIZE_SYMBOL - BLOCK_BYTES))};
}

QString programName(const QString& fileName) {
    QString name = QFileInfo(fileName).completeBaseName();
    for (QChar& c : name) {
        // The ranges are ASCII only, which QChar::isLetter() is not: "1é.b.scr" has the base name
        // "1é.b" and ends as "_1__b".
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!kept) c = u'_';
    }
    if (name.isEmpty()) return QStringLiteral("screen");
    if (name[0].isDigit()) name.prepend(u'_');
    return name;
}

QString groupedNumber(qint64 value) {
    QString digits = QString::number(value);
    // The digit test keeps a comma from landing behind a minus sign: "-123" stays whole, while
    // "-1143" becomes "-1,143".
    for (qsizetype at = digits.size() - 3; at > 0 && digits[at - 1].isDigit(); at -= 3) digits.insert(at, u',');
    return digits;
}

}  // namespace mosaikon
