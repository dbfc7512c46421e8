// Feeds arbitrary bytes to the screen dump, tape and snapshot import. The first
// byte picks the path: the rest as a screen dump of any size, the rest repeated
// to 6912 or 6144 bytes, or the rest as a tape or snapshot under one of its
// names. An import either gives a screen of valid cells or says why not, and a
// screen's own dump comes back as the same cells, every one exact.
#include <cstdlib>

#include "screen_dump.h"
#include "screen_import.h"
#include "screen_recognition.h"

using namespace mosaikon;

namespace {

QByteArray repeatedTo(const QByteArray& bytes, qsizetype size) {
    QByteArray out;
    if (bytes.isEmpty()) return QByteArray(size, '\0');
    while (out.size() < size) out += bytes;
    return out.first(size);
}

void check(const ImportResult& result, const Charset& charset) {
    if (!result.screen) {
        if (result.message.isEmpty()) std::abort();
        return;
    }
    const ImportedScreen& screen = *result.screen;
    if (screen.exact + screen.approximated != SIZE_MONITOR) std::abort();
    if (screen.borderIndex && (*screen.borderIndex < 0 || *screen.borderIndex > 7)) std::abort();
    Document doc;
    doc.SIMBOL = charset;
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (screen.cells[K] >= GLYPHS) std::abort();
    doc.SIMBOL_NEW = screen.cells;
    doc.ATRIBUT_NEW = screen.attributes;
    const ImportResult again = importBytes(screenDumpBytes(doc), ImportKind::Screen, QString(), charset, {});
    if (!again.screen || again.screen->exact != SIZE_MONITOR || again.screen->cells != screen.cells ||
        again.screen->attributes != screen.attributes)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const Charset charset = Document().SIMBOL;
    // Random cells are mostly fitted; the 17 block glyphs keep that quick.
    ImportOptions options;
    options.glyphs = GlyphSet::Blocks;
    const int path = data[0] % 4;
    if (path == 0) {
        check(importBytes(rest, ImportKind::Screen, QString(), charset, options), charset);
    } else if (path == 1 || path == 2) {
        const QByteArray dump = repeatedTo(rest, path == 1 ? SCREEN_DUMP_SIZE : SCREEN_PIXEL_BYTES);
        check(importBytes(dump, ImportKind::Screen, QString(), charset, options), charset);
    } else {
        static const char* const names[] = {"in.tap", "in.tzx", "in.sna", "in.z80", "in.szx", ""};
        options.block = 1 + data[0] / 4 % 2;
        check(importBytes(rest, ImportKind::TapeOrSnapshot, names[data[0] / 8 % 6], charset, options), charset);
    }
    return 0;
}
