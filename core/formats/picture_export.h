// Pictures of the screen (256 x 192, no border) as BMP and PNG.
#pragma once

#include <QImage>
#include <QRgba64>
#include <QString>

#include "document.h"
#include "file_result.h"

namespace mosaikon {

constexpr int PICTURE_WIDTH = 256, PICTURE_HEIGHT = 192;

// A palette colour as four 16-bit channels; any other value gives opaque black.
QRgba64 SETCOLORBMP(Colour COLOR);

// The picture in the palette's 8-bit colours (SETCOLORBMP's channels), FLASH cells as stored.
QImage pictureImage(const Document& doc);

WriteResult SAVESBMPFILE(const QString& NAME, const Document& doc);
WriteResult SAVESPNGFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
