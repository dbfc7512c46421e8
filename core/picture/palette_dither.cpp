/*
 * Turns a picture into one colour slot per pixel by error diffusion. A pixel's wanted colour, its
 * own plus the error it has received, is matched in DIN99d, while the error left over is measured
 * and passed on in linear light. Two row buffers are enough, because error goes only to the
 * current row and the next.
 */
#include "picture/palette_dither.h"

#include <algorithm>
#include <array>

#include "model/attributes.h"
#include "picture/din99d_colour.h"

namespace mosaikon {

namespace {

struct Linear {
    double r = 0, g = 0, b = 0;
};

// The fifteen distinct colours; slot 8, the bright black, equals slot 0.
constexpr std::array<int, 15> DISTINCT_SLOTS = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};

const std::array<Linear, ATTRIBUTE_COLOURS>& slotLinears() {
    static const std::array<Linear, ATTRIBUTE_COLOURS> table = [] {
        std::array<Linear, ATTRIBUTE_COLOURS> linears;
        for (int slot = 0; slot < ATTRIBUTE_COLOURS; ++slot) {
            const Colour c = slotColour(slot);
            // The lowest byte of a Colour is red, then come green and blue.
            linears[slot] = {linearChannel(c & 0xFF), linearChannel(c >> 8 & 0xFF), linearChannel(c >> 16 & 0xFF)};
        }
        return linears;
    }();
    return table;
}

int nearestSlot(const Linear& colour) {
    const Din99d wanted = din99dOfLinear(colour.r, colour.g, colour.b);
    const auto& palette = attributeColourDin99d();
    int best = DISTINCT_SLOTS[0];
    // The strict comparison keeps the earlier slot on a tie; as slot 8 is not in the list, black
    // comes out as 0.
    for (const int slot : DISTINCT_SLOTS)
        if (squaredDistance(wanted, palette[slot]) < squaredDistance(wanted, palette[best])) best = slot;
    return best;
}

}  // namespace

std::vector<std::uint8_t> ditherToPalette(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    // Wanted colours of this row and the next, with the error carried so far.
    std::vector<Linear> row(width), next(width);
    std::vector<std::uint8_t> dithered(static_cast<std::size_t>(width) * height);
    const auto load = [&](std::vector<Linear>& into, int y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            into[x] = {linearChannel(qRed(line[x])), linearChannel(qGreen(line[x])), linearChannel(qBlue(line[x]))};
    };
    if (height > 0) load(row, 0);
    for (int y = 0; y < height; ++y) {
        // Loading overwrites the buffer, so it must come before this row's pixels add their error
        // to it.
        if (y + 1 < height) load(next, y + 1);
        const bool leftward = y % 2 == 1;
        const int step = leftward ? -1 : 1;
        for (int i = 0; i < width; ++i) {
            const int x = leftward ? width - 1 - i : i;
            // Clamped to what a screen can show, so error never piles up beyond it.
            Linear& wanted = row[x];
            wanted = {std::clamp(wanted.r, 0.0, 1.0), std::clamp(wanted.g, 0.0, 1.0), std::clamp(wanted.b, 0.0, 1.0)};
            const int slot = nearestSlot(wanted);
            dithered[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(slot);
            const Linear& shown = slotLinears()[slot];
            const Linear error{wanted.r - shown.r, wanted.g - shown.g, wanted.b - shown.b};
            const auto spread = [&](std::vector<Linear>& into, int at, double share) {
                if (at < 0 || at >= width) return;
                into[at].r += error.r * share;
                into[at].g += error.g * share;
                into[at].b += error.b * share;
            };
            // The shares add up to 16/16; those that fall outside the picture are dropped. An
            // error of 0.8 gives 0.35 to the pixel visited next, and 0.15, 0.25 and 0.05 to the
            // row below. On leftward rows a step of -1 mirrors the pattern.
            spread(row, x + step, 7.0 / 16);
            if (y + 1 < height) {
                spread(next, x - step, 3.0 / 16);
                spread(next, x, 5.0 / 16);
                spread(next, x + step, 1.0 / 16);
            }
        }
        std::swap(row, next);
    }
    return dithered;
}

}  // namespace mosaikon
