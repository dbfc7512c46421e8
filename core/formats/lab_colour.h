// CIELAB (D65) of sRGB colours: the space in which a picture is compared with
// the colours a screen can show.
#pragma once

#include <array>

#include "attributes.h"

namespace mosaikon {

struct Lab {
    double L = 0, a = 0, b = 0;
};

// The sRGB transfer function undone: an 8-bit channel as linear light, 0-1.
double linearChannel(int value);

// Lab of a colour given in linear light (each channel 0-1).
Lab labOfLinear(double red, double green, double blue);

// Lab of an 8-bit sRGB colour.
Lab labOf(int red, int green, int blue);

constexpr double squaredDistance(const Lab& x, const Lab& y) {
    const double dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return dL * dL + da * da + db * db;
}

// The colours an attribute can give a pixel, by slot 8 * BRIGHT + colour index
// (black is there twice, once for each BRIGHT value).
constexpr int ATTRIBUTE_COLOURS = 16;
constexpr int colourSlot(bool bright, int index) { return (bright ? 8 : 0) + index; }

// The colour value (0x00BBGGRR) of a slot.
Colour slotColour(int slot);

const std::array<Lab, ATTRIBUTE_COLOURS>& attributeColourLabs();

}  // namespace mosaikon
