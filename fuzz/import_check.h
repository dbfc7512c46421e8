// What every import must give, whatever the bytes: a screen of valid cells, or
// a reason. A screen's own dump comes back as the same cells, every one exact.
#pragma once

#include <cstdlib>

#include "formats/screen_dump.h"
#include "formats/screen_import.h"

namespace mosaikon {

// The cells, counts and warnings of an imported screen are each in range.
inline void checkScreen(const ImportedScreen& screen) {
    if (screen.exact + screen.approximated != SIZE_MONITOR) std::abort();
    if (screen.borderIndex && (*screen.borderIndex < 0 || *screen.borderIndex > 7)) std::abort();
    if (!(screen.totalError >= 0) || !(screen.meanDifference >= 0)) std::abort();
    for (const QString& warning : screen.warnings)
        if (warning.isEmpty()) std::abort();
    for (const std::uint8_t glyph : screen.cells)
        if (glyph >= GLYPHS) std::abort();
}

inline void checkImport(const ImportResult& result, const Charset& charset) {
    if (!result.screen) {
        if (result.message.isEmpty()) std::abort();
        return;
    }
    const ImportedScreen& screen = *result.screen;
    checkScreen(screen);
    Document doc;
    doc.SIMBOL = charset;
    doc.SIMBOL_NEW = screen.cells;
    doc.ATRIBUT_NEW = screen.attributes;
    const ImportResult again = importBytes(screenDumpBytes(doc), ImportKind::Screen, QString(), charset, {});
    if (!again.screen || again.screen->exact != SIZE_MONITOR || again.screen->cells != screen.cells ||
        again.screen->attributes != screen.attributes)
        std::abort();
}

}  // namespace mosaikon
