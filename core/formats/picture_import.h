// Pictures (PNG, JPEG, BMP, GIF and whatever else Qt reads) fitted to cells.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "charset.h"
#include "din99d_colour.h"
#include "import_options.h"
#include "imported_screen.h"

namespace mosaikon {

// Larger pictures are refused before they are decoded: 8192 x 4096 pixels'
// worth, at most 256 MB even for a picture decoded at 8 bytes a pixel.
constexpr qint64 MAX_PICTURE_PIXELS = qint64{1} << 25;

struct DecodedPicture {
    std::optional<QImage> image;
    QString message;  // why there is none
};

// The format a picture's first bytes name, as Qt's decoders are called ("png",
// "jpeg", "gif", "bmp", "tiff", "webp"); empty for bytes without such a signature.
QByteArray pictureFormatOf(const QByteArray& bytes);

// Refused when too large, when the decoder fails, and when the picture is
// incomplete or damaged though the decoder made something of it. Only one
// decoder is loaded: the one the signature names, else the one the format hint
// names ("tga", as a file's extension names it). Only when neither tells, or
// the hinted decoder fails, is every decoder asked.
DecodedPicture decodePicture(const QByteArray& bytes, const QByteArray& formatHint = {});

// The picture brought to 256 x 192 (one of that size as it is), opaque, with
// transparent parts black; scaling averages areas in linear light.
QImage screenPicture(const QImage& picture, FitMode fit);
// The same brought to any size, such as a block of cells.
QImage fittedPicture(const QImage& picture, FitMode fit, QSize size);

// DIN99d of every pixel, row by row.
std::vector<Din99d> din99dPixels(const QImage& screen);

// The cells of a 256 x 192 picture: each fitted exactly (see CellFitter) to
// the picture or, with Floyd-Steinberg, to its dithered colours; or all chosen
// together by the pattern dither with the block graphics, whatever `glyphs`
// says. The error is measured against the picture itself.
ImportedScreen fitPicture(const QImage& screen, const Charset& charset, GlyphSet glyphs, Dither dither);

}  // namespace mosaikon
