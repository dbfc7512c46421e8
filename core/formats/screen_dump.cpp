#include "screen_dump.h"

#include "atomic_file.h"

namespace mosaikon {

namespace {

constexpr int PIXEL_BYTES = 6144;

// ZX video memory: three thirds of eight character rows; within a third, pixel
// line 0 of all its cells comes first, then line 1, and so on.
constexpr int pixelOffset(int column, int row, int line) {
    return 2048 * (row / 8) + 256 * line + 32 * (row % 8) + column;
}

}  // namespace

QByteArray screenDumpBytes(const Document& doc) {
    QByteArray bytes(SCREEN_DUMP_SIZE, '\0');
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int column = columnOf(K), row = rowOf(K);
        for (int line = 0; line < 8; ++line)
            bytes[pixelOffset(column, row, line)] = static_cast<char>(cellGlyphRow(doc, K, line));
        bytes[PIXEL_BYTES + 32 * row + column] = static_cast<char>(doc.ATRIBUT_NEW[K]);
    }
    return bytes;
}

WriteResult SAVESSCRFILE(const QString& NAME, const Document& doc) {
    return writeFileAtomically(NAME, screenDumpBytes(doc));
}

}  // namespace mosaikon
