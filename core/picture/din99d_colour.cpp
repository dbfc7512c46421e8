#include "picture/din99d_colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mosaikon {

namespace {

// CIE's f(t), linear near black so that it has no infinite slope at 0.
double labCurve(double t) {
    constexpr double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
}

double decoded(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int v = 0; v < 256; ++v) values[v] = decoded(v / 255.0);
        return values;
    }();
    return table;
}

// The linear light half way (in sRGB) between two neighbouring channel values.
const std::array<double, 255>& roundingThresholds() {
    static const std::array<double, 255> table = [] {
        std::array<double, 255> values{};
        for (int v = 0; v < 255; ++v) values[v] = decoded((v + 0.5) / 255.0);
        return values;
    }();
    return table;
}

}  // namespace

double linearChannel(int value) { return linearTable()[value & 0xFF]; }

std::uint8_t srgbChannel(double linear) {
    const auto& thresholds = roundingThresholds();
    return static_cast<std::uint8_t>(std::upper_bound(thresholds.begin(), thresholds.end(), linear) -
                                     thresholds.begin());
}

Din99d din99dOfLinear(double red, double green, double blue) {
    // sRGB to XYZ (D65), X tilted towards Z as DIN99d asks, then CIELAB.
    constexpr double whiteX = 0.95047, whiteY = 1.0, whiteZ = 1.08883;
    const double x = 0.4124564 * red + 0.3575761 * green + 0.1804375 * blue;
    const double y = 0.2126729 * red + 0.7151522 * green + 0.0721750 * blue;
    const double z = 0.0193339 * red + 0.1191920 * green + 0.9503041 * blue;
    const double fx = labCurve((1.12 * x - 0.12 * z) / whiteX), fy = labCurve(y / whiteY), fz = labCurve(z / whiteZ);
    const double L = 116 * fy - 16, a = 500 * (fx - fy), b = 200 * (fy - fz);

    // Lightness compressed, the a-b plane turned by 50 degrees and its second
    // axis stretched, chroma compressed, and the hue turned back by 50 degrees.
    const double c50 = std::cos(50 * std::numbers::pi / 180), s50 = std::sin(50 * std::numbers::pi / 180);
    const double e = a * c50 + b * s50, f = 1.14 * (b * c50 - a * s50);
    const double g = std::hypot(e, f);
    const Din99d out{325.22 * std::log1p(0.0036 * L), 0, 0};
    if (g == 0) return out;
    // cos and sin of atan2(f, e) + 50 degrees, without the angle.
    const double scale = 22.5 * std::log1p(0.06 * g) / g;
    return {out.L, scale * (e * c50 - f * s50), scale * (f * c50 + e * s50)};
}

Din99d din99dOf(int red, int green, int blue) {
    return din99dOfLinear(linearChannel(red), linearChannel(green), linearChannel(blue));
}

Colour slotColour(int slot) { return (slot < 8 ? NORMAL_COLOURS : BRIGHT_COLOURS)[slot % 8]; }

const std::array<Din99d, ATTRIBUTE_COLOURS>& attributeColourDin99d() {
    static const std::array<Din99d, ATTRIBUTE_COLOURS> colours = [] {
        std::array<Din99d, ATTRIBUTE_COLOURS> table;
        for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot) {
            const Colour c = slotColour(slot);
            table[slot] = din99dOf(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
        }
        return table;
    }();
    return colours;
}

}  // namespace mosaikon
