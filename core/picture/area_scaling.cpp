/*
 * Scales in two passes: each source row is first spread over the target columns into one row
 * buffer, which is then added to the target rows it touches. The weights for both axes are worked
 * out beforehand, and sums gathers linear light until all source rows are in. Only then is each
 * total turned into an sRGB value, so a channel is rounded once.
 */
#include "picture/area_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "picture/din99d_colour.h"

namespace mosaikon {

namespace {

struct Share {
    int to;
    double weight;
};

// For each of `from` source pixels along one axis, the target pixels it covers
// and the part of each it makes up, when `from` pixels become `to`.
std::vector<std::vector<Share>> sharesAlong(int from, int to) {
    std::vector<std::vector<Share>> shares(from);
    const double step = double(from) / to;  // source pixels per target pixel
    for (int t = 0; t < to; ++t) {
        const double begin = t * step, end = (t + 1) * step;
        const int first = static_cast<int>(std::floor(begin));
        // The cap keeps s inside shares when rounding lifts end just above from.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = first; s <= last; ++s) {
            // The weights of one target pixel add up to 1. When 3 pixels become 2, step is 1.5:
            // pixel 0 gives 2/3 to target 0, pixel 1 gives 1/3 to each target, and pixel 2 gives
            // 2/3 to target 1.
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
            if (covered > 0) shares[s].push_back({t, covered / step});
        }
    }
    return shares;
}

}  // namespace

QImage averagedTo(const QImage& picture, const QRect& from, QSize size) {
    // ARGB32 holds colours not multiplied by alpha, so the opacity can be applied after the
    // channels are linear.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = size.width(), height = size.height();
    const auto across = sharesAlong(from.width(), width), down = sharesAlong(from.height(), height);
    std::vector<std::array<double, 3>> sums(static_cast<std::size_t>(width) * height), row(width);
    for (int y = 0; y < from.height(); ++y) {
        std::fill(row.begin(), row.end(), std::array<double, 3>{});
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(from.top() + y)) + from.left();
        for (int x = 0; x < from.width(); ++x) {
            const QRgb pixel = line[x];
            const double opacity = qAlpha(pixel) / 255.0;
            const std::array<double, 3> light = {linearChannel(qRed(pixel)) * opacity,
                                                 linearChannel(qGreen(pixel)) * opacity,
                                                 linearChannel(qBlue(pixel)) * opacity};
            for (const Share& share : across[x])
                for (int c = 0; c < 3; ++c) row[share.to][c] += share.weight * light[c];
        }
        for (const Share& share : down[y]) {
            auto* target = sums.data() + static_cast<std::size_t>(share.to) * width;
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) target[x][c] += share.weight * row[x][c];
        }
    }
    QImage scaled(size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto& light = sums[static_cast<std::size_t>(y) * width + x];
            line[x] = qRgb(srgbChannel(light[0]), srgbChannel(light[1]), srgbChannel(light[2]));
        }
    }
    return scaled;
}

}  // namespace mosaikon
