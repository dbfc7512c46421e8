/*
 * Converts 8-bit sRGB to CIELAB: a table undoes the transfer curve, a matrix gives XYZ, and
 * labCurve leads to Lab. Both tables are function statics, built on first call and constant
 * afterwards.
 */
#include "lab_colour.h"

#include <cmath>

namespace mosaikon {

namespace {

// CIE's f(t), linear near black so that it has no infinite slope at 0.
double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    // Both branches give 6/29 at t = (6/29)^3, about 0.0089, so the curve has no step.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            // Values 0-10 take the straight part: 10/255 is 0.039, 11/255 is 0.043.
            values[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

}  // namespace

// The mask keeps the index inside the table by wrapping, not clamping: 256 reads entry 0.
double linearChannel(int value) { return linearTable()[value & 0xFF]; }

Lab labOfLinear(double red, double green, double blue) {
    // sRGB to XYZ, then relative to the D65 white point.
    constexpr double whiteX = 0.95047, whiteY = 1.0, whiteZ = 1.08883;
    const double x = 0.4124564 * red + 0.3575761 * green + 0.1804375 * blue;
    const double y = 0.2126729 * red + 0.7151522 * green + 0.0721750 * blue;
    const double z = 0.0193339 * red + 0.1191920 * green + 0.9503041 * blue;
    const double fx = labCurve(x / whiteX), fy = labCurve(y / whiteY), fz = labCurve(z / whiteZ);
    // White makes all three 1, giving L 100, a and b 0; black makes them 4/29, giving L 0.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab labOf(int red, int green, int blue) {
    return labOfLinear(linearChannel(red), linearChannel(green), linearChannel(blue));
}

Colour slotColour(int slot) { return (slot < 8 ? NORMAL_COLOURS : BRIGHT_COLOURS)[slot % 8]; }

const std::array<Lab, ATTRIBUTE_COLOURS>& attributeColourLabs() {
    static const std::array<Lab, ATTRIBUTE_COLOURS> labs = [] {
        std::array<Lab, ATTRIBUTE_COLOURS> table;
        for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot) {
            const Colour c = slotColour(slot);
            // Red is the low byte: 0x00FF0000 becomes labOf(0, 0, 255), blue.
            table[slot] = labOf(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
        }
        return table;
    }();
    return labs;
}

}  // namespace mosaikon
