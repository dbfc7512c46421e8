// Feeds small pictures to the fit: brought to 256 x 192 as the chosen fit mode
// says, then fitted with the chosen glyphs and dithering. Decoding is left to
// picture_decode_fuzz, so the bytes are the picture's pixels themselves: the
// first byte picks glyphs, fit mode and dithering, the next two the width and
// height (1 to 32), the rest the pixels as ARGB (missing ones transparent).
#include <QImage>

#include "import_check.h"
#include "picture/picture_fit.h"

using namespace mosaikon;

namespace {

constexpr std::size_t HEADER = 3;
constexpr int LARGEST_SIDE = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HEADER) return 0;
    const GlyphSet glyphs = std::array{GlyphSet::Blocks, GlyphSet::Text, GlyphSet::All}[data[0] % 3];
    const FitMode fit = std::array{FitMode::Cover, FitMode::Contain, FitMode::Stretch}[data[0] / 3 % 3];
    const Dither dither = std::array{Dither::None, Dither::FloydSteinberg, Dither::Pattern}[data[0] / 9 % 3];
    QImage picture(1 + data[1] % LARGEST_SIDE, 1 + data[2] % LARGEST_SIDE, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    std::size_t at = HEADER;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() && at + 4 <= size; ++x, at += 4)
            picture.setPixel(x, y, qRgba(data[at + 1], data[at + 2], data[at + 3], data[at]));

    const Charset charset = Document().SIMBOL;
    const ImportResult result{fitPicture(screenPicture(picture, fit), charset, glyphs, dither), {}};
    if (!result.screen->picture) std::abort();
    checkImport(result, charset);
    return 0;
}
