// The ZX Spectrum screen dump (".scr"): 6144 pixel bytes in screen order, then 768 attributes.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "document.h"
#include "file_result.h"

namespace mosaikon {

constexpr int SCREEN_DUMP_SIZE = 6912;

// Pixel line `line` (0-7) of the glyph in cell K. A code outside the set reads
// as blank, so a document holding one never reads past the character set.
std::uint8_t cellGlyphRow(const Document& doc, int K, int line);

QByteArray screenDumpBytes(const Document& doc);
WriteResult SAVESSCRFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
