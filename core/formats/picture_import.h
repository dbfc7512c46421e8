// Pictures (PNG, JPEG, BMP, GIF and whatever else Qt reads) read from their bytes;
// picture/picture_fit.h makes cells of them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace mosaikon {

// Larger pictures are refused before they are decoded: 8192 x 4096 pixels'
// worth, at most 256 MB even for a picture decoded at 8 bytes a pixel.
constexpr qint64 MAX_PICTURE_PIXELS = qint64{1} << 25;

// What is said of a picture whose bytes end before its pixels do.
extern const QString PICTURE_CUT_SHORT;

struct DecodedPicture {
    std::optional<QImage> image;
    QString message;  // why there is none
};

// The format a picture's first bytes name, as Qt's decoders are called ("png",
// "jpeg", "gif", "bmp", "tiff", "webp"); empty for bytes without such a signature.
QByteArray pictureFormatOf(const QByteArray& bytes);

// Refused when too large, when it is cut short, when the decoder fails, and when
// the picture is damaged though the decoder made something of it. Only one
// decoder is loaded: the one the signature names, else the one the format hint
// names ("tga", as a file's extension names it). Only when neither tells, or
// the hinted decoder fails, is every decoder asked.
DecodedPicture decodePicture(const QByteArray& bytes, const QByteArray& formatHint = {});

}  // namespace mosaikon
