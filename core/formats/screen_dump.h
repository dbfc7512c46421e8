// The ZX Spectrum screen dump (".scr"): 6144 pixel bytes in screen order, then 768 attributes.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

constexpr int SCREEN_DUMP_SIZE = 6912;
constexpr int SCREEN_PIXEL_BYTES = 6144;  // the bitmap; the 768 attributes follow

// ZX video memory: three thirds of eight character rows; within a third, pixel
// line 0 of all its cells comes first, then line 1, and so on.
constexpr int screenPixelOffset(int column, int row, int line) {
    return 2048 * (row / 8) + 256 * line + 32 * (row % 8) + column;
}
// Attributes run row by row.
constexpr int screenAttributeOffset(int column, int row) { return 32 * row + column; }

QByteArray screenDumpBytes(const Document& doc);
WriteResult SAVESSCRFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
