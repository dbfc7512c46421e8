/*
 * Builds the raw screen dump of a document cell by cell and saves it through the atomic writer.
 */
#include "formats/screen_dump.h"

#include "formats/atomic_file.h"

namespace mosaikon {

QByteArray screenDumpBytes(const Document& doc) {
    QByteArray bytes(SCREEN_DUMP_SIZE, '\0');
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int column = columnOf(K), row = rowOf(K);
        for (int line = 0; line < 8; ++line)
            bytes[screenPixelOffset(column, row, line)] = static_cast<char>(cellGlyphRow(doc, K, line));
        bytes[SCREEN_PIXEL_BYTES + screenAttributeOffset(column, row)] = static_cast<char>(doc.ATRIBUT_NEW[K]);
    }
    return bytes;
}

WriteResult SAVESSCRFILE(const QString& NAME, const Document& doc) {
    return writeFileAtomically(NAME, screenDumpBytes(doc));
}

}  // namespace mosaikon
