// The screen as a picture: 256 x 192 pixels, no border, in the palette's colours.
// The picture files, the GIF frames, the import's preview and the Screens
// window's thumbnails are all drawn from it.
#pragma once

#include <QImage>
#include <QRgba64>

#include "model/document.h"

namespace mosaikon {

constexpr int PICTURE_WIDTH = 256, PICTURE_HEIGHT = 192;

// A palette colour as four 16-bit channels; any other value gives opaque black.
QRgba64 SETCOLORBMP(Colour COLOR);

// The picture in the palette's 8-bit colours (SETCOLORBMP's channels), FLASH cells as stored.
QImage pictureImage(const Document& doc);

}  // namespace mosaikon
