// Feeds arbitrary bytes to the recognition of ZX screens and to the fit of the
// cells it cannot match, on a small budget: the bytes change at most eight
// cells of a screen of real glyphs, so at most eight cells are fitted. Each
// change is 11 bytes: the cell (two bytes), its eight pixel rows, its
// attribute. The first byte picks the dump's size and the glyphs of the fit.
// The kind told by the content is asked of the raw bytes too.
#include "import_check.h"

using namespace mosaikon;

namespace {

constexpr int MOST_CHANGED_CELLS = 8;
constexpr std::size_t CHANGE_SIZE = 11;

// Every glyph, colour, BRIGHT and FLASH somewhere: each cell matches exactly.
const QByteArray& baseDump() {
    static const QByteArray dump = [] {
        Document doc;
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(K % GLYPHS);
            doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(K * 37);
        }
        return screenDumpBytes(doc);
    }();
    return dump;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray raw(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    (void)importKindOfContent(raw);

    QByteArray dump = baseDump();
    for (std::size_t at = 1, changes = 0; at + CHANGE_SIZE <= size && changes < MOST_CHANGED_CELLS;
         at += CHANGE_SIZE, ++changes) {
        const int K = (data[at] << 8 | data[at + 1]) % SIZE_MONITOR;
        for (int line = 0; line < 8; ++line)
            dump[screenPixelOffset(columnOf(K), rowOf(K), line)] = static_cast<char>(data[at + 2 + line]);
        dump[SCREEN_PIXEL_BYTES + screenAttributeOffset(columnOf(K), rowOf(K))] = static_cast<char>(data[at + 10]);
    }
    if (data[0] & 1) dump.truncate(SCREEN_PIXEL_BYTES);
    ImportOptions options;
    options.glyphs = std::array{GlyphSet::All, GlyphSet::Text, GlyphSet::Blocks}[data[0] / 2 % 3];
    const Charset charset = Document().SIMBOL;
    const ImportResult result = importBytes(dump, ImportKind::Screen, QString(), charset, options);
    checkImport(result, charset);
    if (result.screen->approximated > MOST_CHANGED_CELLS) std::abort();
    return 0;
}
