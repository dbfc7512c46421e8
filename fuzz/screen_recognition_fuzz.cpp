// Feeds arbitrary bytes to the recognition of ZX screens and to the fit of the
// cells it cannot match, on a small budget: the bytes change at most eight
// cells of a screen of real glyphs, so at most eight cells are fitted. Each
// change is 11 bytes: the cell (two bytes), its eight pixel rows, its
// attribute. The first byte picks the dump's size and the glyphs of the fit.
// The kind told by the content is asked of the raw bytes too.
// The base screen is recognised once: every cell left alone must come back as it
// did then, and every changed cell taken for exact must look as its bytes do.
#include <span>

#include "import_check.h"
#include "formats/screen_recognition.h"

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

// The base screen as recognised, with and without its attributes.
const ImportedScreen& baseScreen(bool bitmapOnly) {
    static const auto recognised = [](qsizetype size) {
        const ImportedScreen screen = recogniseScreen(QByteArrayView(baseDump()).first(size), Document().SIMBOL, GlyphSet::All);
        if (screen.exact != SIZE_MONITOR) std::abort();
        return screen;
    };
    static const ImportedScreen whole = recognised(SCREEN_DUMP_SIZE), bitmap = recognised(SCREEN_PIXEL_BYTES);
    return bitmapOnly ? bitmap : whole;
}

std::array<std::uint8_t, 8> cellRows(const QByteArray& dump, int K) {
    std::array<std::uint8_t, 8> rows;
    for (int line = 0; line < 8; ++line)
        rows[line] = static_cast<std::uint8_t>(dump[screenPixelOffset(columnOf(K), rowOf(K), line)]);
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray raw(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    (void)importKindOfContent(raw);

    QByteArray dump = baseDump();
    std::array<bool, SIZE_MONITOR> changed{};
    for (std::size_t at = 1, changes = 0; at + CHANGE_SIZE <= size && changes < MOST_CHANGED_CELLS;
         at += CHANGE_SIZE, ++changes) {
        const int K = (data[at] << 8 | data[at + 1]) % SIZE_MONITOR;
        changed[K] = true;
        for (int line = 0; line < 8; ++line)
            dump[screenPixelOffset(columnOf(K), rowOf(K), line)] = static_cast<char>(data[at + 2 + line]);
        dump[SCREEN_PIXEL_BYTES + screenAttributeOffset(columnOf(K), rowOf(K))] = static_cast<char>(data[at + 10]);
    }
    const bool bitmapOnly = data[0] & 1;
    if (bitmapOnly) dump.truncate(SCREEN_PIXEL_BYTES);
    ImportOptions options;
    options.glyphs = std::array{GlyphSet::All, GlyphSet::Text, GlyphSet::Blocks}[data[0] / 2 % 3];
    const Charset charset = Document().SIMBOL;
    const ImportResult result = importBytes(dump, ImportKind::Screen, QString(), charset, options);
    if (!result.screen) std::abort();
    const ImportedScreen& screen = *result.screen;
    checkScreen(screen);
    if (screen.approximated > MOST_CHANGED_CELLS) std::abort();

    const ImportedScreen& base = baseScreen(bitmapOnly);
    int exactChanged = 0;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        if (!changed[K]) {
            if (screen.cells[K] != base.cells[K] || screen.attributes[K] != base.attributes[K]) std::abort();
            continue;
        }
        const std::uint8_t attribute =
            bitmapOnly ? BITMAP_ONLY_ATTRIBUTE
                       : static_cast<std::uint8_t>(dump[SCREEN_PIXEL_BYTES + screenAttributeOffset(columnOf(K), rowOf(K))]);
        if (cellsLookAlike(cellRows(dump, K), attribute, glyphRows(charset, screen.cells[K]), screen.attributes[K]))
            ++exactChanged;
    }
    // A fitted cell may happen to look exactly as its bytes do, but is then counted exact.
    if (screen.exact != SIZE_MONITOR - std::count(changed.begin(), changed.end(), true) + exactChanged) std::abort();
    return 0;
}
