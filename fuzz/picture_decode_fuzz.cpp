// Feeds arbitrary bytes to the picture decoding: the pixel limit, Qt's decoders
// and the checks for pictures cut short or damaged, with nothing fitted, so that
// thousands of inputs go through a second. The first byte picks the format the
// name would hint at. A picture comes out within the limit, or a reason.
#include <cstdlib>

#include "formats/picture_import.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    static const char* const hints[] = {"", "tga", "png", "jpg", "gif", "bmp", "tif", "webp"};
    const DecodedPicture decoded = decodePicture(rest, hints[data[0] % std::size(hints)]);
    if (!decoded.image) {
        if (decoded.message.isEmpty()) std::abort();
        return 0;
    }
    if (decoded.image->isNull() || qint64{decoded.image->width()} * decoded.image->height() > MAX_PICTURE_PIXELS)
        std::abort();
    return 0;
}
