// Pictures scaled by averaging areas in linear light, so that fine patterns and
// dithered areas keep their brightness when they shrink.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace mosaikon {

// The part `from` of `picture` brought to `size`: each new pixel the average,
// in linear light, of the area of the picture it covers, laid over black by its
// opacity. The result is opaque (Format_RGB32) in sRGB.
QImage averagedTo(const QImage& picture, const QRect& from, QSize size);

}  // namespace mosaikon
