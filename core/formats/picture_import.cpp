#include "formats/picture_import.h"

#include <QBuffer>
#include <QImageReader>
#include <mutex>

#include "formats/picture_damage.h"

namespace mosaikon {

namespace {

QString tooLarge(QSize size) {
    return QStringLiteral("The picture is too large (%1 \u00d7 %2 pixels)").arg(size.width()).arg(size.height());
}

bool withinLimit(QSize size) { return qint64{size.width()} * size.height() <= MAX_PICTURE_PIXELS; }

// The pixel count is the bound; Qt's own allocation limit (128 MB in Qt 6.4) is
// raised, never lowered, so that it takes every picture within that count, even
// one decoded at 8 bytes a pixel.
void admitPicturesWithinLimit() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int needed = static_cast<int>((MAX_PICTURE_PIXELS * 8) >> 20) + 1;  // in MB
        const int limit = QImageReader::allocationLimit();
        if (limit > 0 && limit < needed) QImageReader::setAllocationLimit(needed);
    });
}

}  // namespace

const QString PICTURE_CUT_SHORT = QStringLiteral("The picture is cut short");

QByteArray pictureFormatOf(const QByteArray& bytes) {
    struct Signature {
        const char* format;
        QByteArrayView start;
    };
    static constexpr Signature SIGNATURES[] = {
        {"png", QByteArrayView("\x89PNG\r\n\x1a\n", 8)}, {"jpeg", QByteArrayView("\xff\xd8\xff", 3)},
        {"gif", "GIF87a"}, {"gif", "GIF89a"}, {"bmp", "BM"},
        {"tiff", QByteArrayView("II*\0", 4)}, {"tiff", QByteArrayView("MM\0*", 4)},
    };
    for (const Signature& signature : SIGNATURES)
        if (bytes.startsWith(signature.start)) return signature.format;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
    return {};
}

namespace {

// One decoding with the decoder of `format`, or with whichever recognises the bytes.
DecodedPicture decodeAs(const QByteArray& bytes, const QByteArray& format, bool autoDetect) {
    const DecoderWatch watch;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Detecting the format asks every image plugin, loading each with its libraries.
    reader.setAutoDetectImageFormat(autoDetect);
    reader.setAutoTransform(true);  // photos stand as they were taken
    const QSize size = reader.size();
    if (size.isValid() && !withinLimit(size)) return {std::nullopt, tooLarge(size)};
    QImage image;
    // Our own words, never the decoder's: they name its internals.
    const bool read = reader.read(&image) && !image.isNull();
    // Told only of bytes that begin as a picture of the format does: others are no such picture at all.
    if (const QByteArray named = pictureFormatOf(bytes); !named.isEmpty() && isCutShort(bytes, named))
        return {std::nullopt, PICTURE_CUT_SHORT};
    if (!read) return {std::nullopt, QStringLiteral("The picture cannot be decoded")};
    if (!withinLimit(image.size())) return {std::nullopt, tooLarge(image.size())};
    if (watch.sawDamage()) return {std::nullopt, QStringLiteral("The picture is damaged")};
    return {image, {}};
}

}  // namespace

DecodedPicture decodePicture(const QByteArray& bytes, const QByteArray& formatHint) {
    admitPicturesWithinLimit();
    if (const QByteArray bySignature = pictureFormatOf(bytes); !bySignature.isEmpty()) return decodeAs(bytes, bySignature, false);
    if (formatHint.isEmpty()) return decodeAs(bytes, {}, true);
    // A name may be wrong; a picture it does not describe is told by its content.
    DecodedPicture hinted = decodeAs(bytes, formatHint, false);
    return hinted.image ? hinted : decodeAs(bytes, formatHint, true);
}

}  // namespace mosaikon
