// Feeds arbitrary bytes to the reader of big-letter fonts. A font is either read or
// refused with a reason; a font read sets any text as a figure whose rows are all
// as wide as one another and never wider than its characters side by side.
#include <cstdlib>

#include "formats/figfont.h"
#include "formats/figure_layout.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FigFontResult read = readFigFont(bytes);
    if (!read.font) {
        if (read.reason.isEmpty()) std::abort();
        return 0;
    }
    const FigFont& font = *read.font;
    // The text: printable ASCII, one Latin-1 letter and a code the font may lack.
    const std::u32string text = U"Fuzz 42 {|}~ \u00E9\u263A";
    int widest = 0;
    for (const char32_t c : text)
        if (const FigCharacter* character = font.character(static_cast<std::int32_t>(c))) widest += character->width;
    const std::vector<std::u32string> rows = figureRows(font, text);
    if (static_cast<int>(rows.size()) != font.height) std::abort();
    for (const std::u32string& row : rows)
        if (row.size() != rows[0].size() || static_cast<int>(row.size()) > widest) std::abort();
    const TextFigure figure = textFigure(font, QString::fromStdU32String(text));
    if (figure.codes.size() != static_cast<std::size_t>(figure.width * figure.height)) std::abort();
    for (const std::uint8_t code : figure.codes)
        if (code < 32 || code > 143) std::abort();
    return 0;
}
