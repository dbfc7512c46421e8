// Floyd-Steinberg error diffusion of a picture to the fifteen screen colours.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace mosaikon {

// The attribute colour slot (see din99d_colour.h) of every pixel of an opaque
// picture, row by row. Rows run left to right and right to left in turn; the
// error is carried in linear light, so an area keeps its brightness, and each
// pixel takes the colour nearest in DIN99d.
std::vector<std::uint8_t> ditherToPalette(const QImage& picture);

}  // namespace mosaikon
