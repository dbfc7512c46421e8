// Feeds arbitrary bytes to the picture import: decoding within the pixel limit,
// the checks for pictures cut short, scaling and the fit. The first byte picks
// the glyphs, the fit mode and the dithering. Most inputs end in the decoder;
// those that decode are fitted in full.
#include "import_check.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    ImportOptions options;
    options.glyphs = std::array{GlyphSet::Blocks, GlyphSet::Text, GlyphSet::All}[data[0] % 3];
    options.fit = std::array{FitMode::Cover, FitMode::Contain, FitMode::Stretch}[data[0] / 3 % 3];
    options.dither = data[0] / 9 % 2 ? Dither::FloydSteinberg : Dither::None;
    const Charset charset = Document().SIMBOL;
    const ImportResult result = importBytes(rest, ImportKind::Picture, QString(), charset, options);
    checkImport(result, charset);
    if (result.screen && !result.screen->picture) std::abort();
    return 0;
}
