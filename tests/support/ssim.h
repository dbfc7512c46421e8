// The structural similarity (SSIM) of two pictures' luminance: how alike they
// look to the eye, 1 for the same picture. The import's tests judge fits by it.
#pragma once

#include <QImage>
#include <array>
#include <cmath>
#include <vector>

namespace mosaikon {

// The mean SSIM over every 11 x 11 window wholly inside both pictures (of one
// size), weighted by a Gaussian of 1.5 pixels, on the luma of 8-bit sRGB
// (0.299 R + 0.587 G + 0.114 B), with the usual constants (0.01 and 0.03 of 255, squared).
inline double luminanceSsim(const QImage& a, const QImage& b) {
    constexpr int SIDE = 11, HALF = SIDE / 2;
    constexpr double C1 = (0.01 * 255) * (0.01 * 255), C2 = (0.03 * 255) * (0.03 * 255);
    const int width = a.width(), height = a.height();
    const auto luma = [&](const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        std::vector<double> values(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = rgb.pixel(x, y);
                values[static_cast<std::size_t>(y) * width + x] =
                    0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
            }
        return values;
    };
    const std::vector<double> x = luma(a), y = luma(b);
    std::array<double, SIDE> gauss{};
    double sum = 0;
    for (int i = 0; i < SIDE; ++i) sum += gauss[i] = std::exp(-(i - HALF) * (i - HALF) / (2 * 1.5 * 1.5));
    for (double& g : gauss) g /= sum;

    double total = 0;
    int windows = 0;
    for (int top = 0; top + SIDE <= height; ++top)
        for (int left = 0; left + SIDE <= width; ++left) {
            double mx = 0, my = 0, xx = 0, yy = 0, xy = 0;
            for (int j = 0; j < SIDE; ++j)
                for (int i = 0; i < SIDE; ++i) {
                    const double w = gauss[i] * gauss[j];
                    const std::size_t at = static_cast<std::size_t>(top + j) * width + left + i;
                    mx += w * x[at];
                    my += w * y[at];
                    xx += w * x[at] * x[at];
                    yy += w * y[at] * y[at];
                    xy += w * x[at] * y[at];
                }
            const double vx = xx - mx * mx, vy = yy - my * my, cxy = xy - mx * my;
            total += (2 * mx * my + C1) * (2 * cxy + C2) / ((mx * mx + my * my + C1) * (vx + vy + C2));
            ++windows;
        }
    return total / windows;
}

}  // namespace mosaikon
