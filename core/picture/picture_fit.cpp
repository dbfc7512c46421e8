/*
 * Brings a picture to the screen's size and turns it into cells, each a glyph with an attribute.
 * The pixels become DIN99d targets; the cells are then fitted one by one from per-pixel colour
 * costs, or taken together from the pattern dither, and the result is measured against the
 * undithered target. Pixels are indexed row by row but cells by K, so rowOf and columnOf link the
 * two. Scaling has to come first, since fitting and measuring step through the target by
 * PICTURE_WIDTH and expect 256 x 192 pixels.
 */
#include "picture/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/document.h"
#include "picture/area_scaling.h"
#include "picture/cell_fit.h"
#include "picture/own_glyph_fit.h"
#include "picture/palette_dither.h"
#include "picture/pattern_dither.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {

int rounded(double value, int least, int most) { return std::clamp(static_cast<int>(std::lround(value)), least, most); }

QImage scaledTo(const QImage& picture, QSize size) { return averagedTo(picture, picture.rect(), size); }

// Scaled to cover `size` keeping its shape: the centred part with that shape is
// cut out first, so a very thin picture never grows huge.
QImage covered(const QImage& picture, QSize size) {
    const int w = picture.width(), h = picture.height(), W = size.width(), H = size.height();
    QRect part(0, 0, w, h);
    // Cross-multiplied in 64 bits, this asks whether w / h > W / H without division or int
    // overflow. A 400 x 200 picture for 256 x 192 is too wide (76800 > 51200): its width is cut to
    // 200 * 256 / 192, rounded to 267, and the part starts at x = 66.
    if (qint64{w} * H > qint64{h} * W)
        part.setWidth(rounded(double(h) * W / H, 1, w));
    else
        part.setHeight(rounded(double(w) * H / W, 1, h));
    part.moveTo((w - part.width()) / 2, (h - part.height()) / 2);
    return averagedTo(picture, part, size);
}

// Scaled to fit inside `size` keeping its shape, centred on black.
QImage contained(const QImage& picture, QSize size) {
    const int w = picture.width(), h = picture.height(), W = size.width(), H = size.height();
    QSize inside(W, H);
    // The test is that of covered(), but here the side that is too long fills the screen and the
    // other shrinks: 400 x 200 becomes 256 x 128, with 32 black rows above and below. The lower
    // bound of 1 keeps a 1000 x 1 picture, whose height would round to 0, as one row.
    if (qint64{w} * H > qint64{h} * W)
        inside.setHeight(rounded(double(h) * W / w, 1, H));
    else
        inside.setWidth(rounded(double(w) * H / h, 1, W));
    const QImage inner = scaledTo(picture, inside);
    QImage screen(W, H, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the whole screen is filled before the rows are copied
    // over its middle.
    screen.fill(Qt::black);
    const int left = (W - inside.width()) / 2, top = (H - inside.height()) / 2;
    for (int y = 0; y < inside.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(inner.constScanLine(y)), inside.width(),
                    reinterpret_cast<QRgb*>(screen.scanLine(top + y)) + left);
    return screen;
}

// The costs of cell K's 64 pixels, from the costs of a picture pixel by its index.
template <typename CostsOf>
CellCosts cellCosts(int K, CostsOf costsOf) {
    CellCosts costs;
    const int x0 = 8 * columnOf(K), y0 = 8 * rowOf(K);
    for (int line = 0; line < 8; ++line)
        for (int column = 0; column < 8; ++column)
            costs[8 * line + column] = costsOf((y0 + line) * PICTURE_WIDTH + x0 + column);
    return costs;
}

}  // namespace

QImage fittedPicture(const QImage& picture, FitMode fit, QSize size) {
    if (picture.size() == size || fit == FitMode::Stretch) return scaledTo(picture, size);
    return fit == FitMode::Cover ? covered(picture, size) : contained(picture, size);
}

QImage screenPicture(const QImage& picture, FitMode fit) {
    return fittedPicture(picture, fit, QSize(PICTURE_WIDTH, PICTURE_HEIGHT));
}

std::vector<Din99d> din99dPixels(const QImage& screen) {
    const QImage rgb = screen.convertToFormat(QImage::Format_RGB32);
    std::vector<Din99d> pixels(static_cast<std::size_t>(rgb.width()) * rgb.height());
    // The two start as a matching pair, black and its DIN99d value, so a picture that begins in
    // black needs no special case. They must change together. The top byte is masked off so that
    // only the colour is compared.
    QRgb last = 0;
    Din99d lastValue = din99dOf(0, 0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Runs of one colour are common; their value is worked out once.
            if ((line[x] & 0xFFFFFF) != last) {
                last = line[x] & 0xFFFFFF;
                lastValue = din99dOf(qRed(last), qGreen(last), qBlue(last));
            }
            pixels[static_cast<std::size_t>(y) * rgb.width() + x] = lastValue;
        }
    }
    return pixels;
}

void measureFit(ImportedScreen& screen, const Charset& charset, const std::vector<Din99d>& target) {
    const auto& palette = attributeColourDin99d();
    // The cost total and the mean use different measures: the total sums squared distances in cost
    // units, the mean averages plain distances over all pixels.
    Cost total = 0;
    double differences = 0;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const auto rows = glyphRows(charset, screen.cells[K]);
        const int bright = screen.attributes[K] & BRIGHT_BIT ? 1 : 0;
        const int ink = colourSlot(bright, inkOf(screen.attributes[K]));
        const int paper = colourSlot(bright, paperOf(screen.attributes[K]));
        Cost cell = 0;
        for (int line = 0; line < 8; ++line)
            for (int column = 0; column < 8; ++column) {
                const Din99d& pixel = target[(8 * rowOf(K) + line) * PICTURE_WIDTH + 8 * columnOf(K) + column];
                const double squared = squaredDistance(pixel, palette[glyphBit(rows[line], column) ? ink : paper]);
                // Each pixel is rounded to the cost unit before summing, so a cell counts as exact
                // when all its pixels round to 0.
                cell += static_cast<Cost>(squared * COST_UNITS + 0.5);
                differences += std::sqrt(squared);
            }
        // These counts go up from whatever `screen` already holds, while the total and the mean
        // are overwritten; fitPicture therefore passes a newly made result.
        ++(cell == 0 ? screen.exact : screen.approximated);
        total += cell;
    }
    screen.totalError = total / COST_UNITS;
    screen.meanDifference = differences / (PICTURE_WIDTH * PICTURE_HEIGHT);
}

CellCosts pictureCellCosts(const std::vector<Din99d>& target, int K) {
    return cellCosts(K, [&](int i) { return pixelCosts(target[i]); });
}

ImportedScreen fitPicture(const QImage& screen, const Charset& charset, GlyphSet glyphs, Dither dither) {
    const QImage rgb = screen.convertToFormat(QImage::Format_RGB32);
    const std::vector<Din99d> target = din99dPixels(rgb);
    ImportedScreen result;
    result.picture = true;
    if (dither == Dither::Pattern) {
        const std::vector<CellFit> cells = patternDither({COLUMNS, ROWS, target}, charset);
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            // The dither returns its cells row by row, so K is translated to that order rather
            // than used as the index.
            const CellFit& cell = cells[rowOf(K) * COLUMNS + columnOf(K)];
            result.cells[K] = cell.glyph;
            result.attributes[K] = cell.attribute;
        }
    } else {
        // Left empty without Floyd-Steinberg, which is how the loop below knows to fit to the
        // picture's own pixels.
        const std::vector<std::uint8_t> dithered =
            dither == Dither::FloydSteinberg ? ditherToPalette(rgb) : std::vector<std::uint8_t>{};
        const CellFitter fitter(charset, glyphs);
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            // Fitted to the picture, or to the colours dithering gave its pixels.
            const CellFit fit =
                dithered.empty() ? fitter.fit(pictureCellCosts(target, K))
                                 : fitter.fit(cellCosts(K, [&](int i) { return slotCosts(dithered[i]); }));
            result.cells[K] = fit.glyph;
            result.attributes[K] = fit.attribute;
        }
    }

    // Measured against the picture itself, whichever way the cells were chosen.
    measureFit(result, charset, target);
    return result;
}

ImportedScreen fitImportedPicture(const QImage& screen, const Charset& charset, const ImportOptions& options,
                                  std::span<const int> freeGlyphs) {
    // Own glyphs take precedence: the glyph set and dither options are not used then, and
    // freeGlyphs matters only here.
    if (options.ownGlyphs > 0) return fitOwnGlyphs(screen, charset, freeGlyphs, options.ownGlyphs);
    return fitPicture(screen, charset, options.glyphs, options.dither);
}

}  // namespace mosaikon
