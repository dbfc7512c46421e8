// DIN99d of sRGB colours: the Euclidean space in which a picture is compared
// with the colours a screen can show. Unlike CIELAB distance it does not pull
// dark or muted colours towards grey or black.
#pragma once

#include <array>
#include <cstdint>

#include "model/attributes.h"

namespace mosaikon {

struct Din99d {
    double L = 0, a = 0, b = 0;
};

// The sRGB transfer function undone: an 8-bit channel as linear light, 0-1.
double linearChannel(int value);

// Linear light (0-1) as the nearest 8-bit sRGB channel value.
std::uint8_t srgbChannel(double linear);

// DIN99d of a colour given in linear light (each channel 0-1).
Din99d din99dOfLinear(double red, double green, double blue);

// DIN99d of an 8-bit sRGB colour.
Din99d din99dOf(int red, int green, int blue);

constexpr double squaredDistance(const Din99d& x, const Din99d& y) {
    const double dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return dL * dL + da * da + db * db;
}

// The colours an attribute can give a pixel, by slot 8 * BRIGHT + colour index
// (black is there twice, once for each BRIGHT value).
constexpr int ATTRIBUTE_COLOURS = 16;
constexpr int colourSlot(bool bright, int index) { return (bright ? 8 : 0) + index; }

// The colour value (0x00BBGGRR) of a slot.
Colour slotColour(int slot);

const std::array<Din99d, ATTRIBUTE_COLOURS>& attributeColourDin99d();

}  // namespace mosaikon
