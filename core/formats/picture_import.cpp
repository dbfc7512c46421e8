#include "picture_import.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "area_scaling.h"
#include "cell_fit.h"
#include "document.h"
#include "palette_dither.h"
#include "pattern_dither.h"
#include "picture_damage.h"
#include "picture_export.h"

namespace mosaikon {

namespace {

QString tooLarge(QSize size) {
    return QStringLiteral("The picture is too large (%1 \u00d7 %2 pixels)").arg(size.width()).arg(size.height());
}

bool withinLimit(QSize size) { return qint64{size.width()} * size.height() <= MAX_PICTURE_PIXELS; }

int rounded(double value, int least, int most) { return std::clamp(static_cast<int>(std::lround(value)), least, most); }

QImage scaledTo(const QImage& picture, QSize size) { return averagedTo(picture, picture.rect(), size); }

// The pixel count is the bound; Qt's own allocation limit (128 MB in Qt 6.4) is
// raised, never lowered, so that it takes every picture within that count, even
// one decoded at 8 bytes a pixel.
void admitPicturesWithinLimit() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int needed = static_cast<int>((MAX_PICTURE_PIXELS * 8) >> 20) + 1;  // in MB
        const int limit = QImageReader::allocationLimit();
        if (limit > 0 && limit < needed) QImageReader::setAllocationLimit(needed);
    });
}

// Scaled to cover `size` keeping its shape: the centred part with that shape is
// cut out first, so a very thin picture never grows huge.
QImage covered(const QImage& picture, QSize size) {
    const int w = picture.width(), h = picture.height(), W = size.width(), H = size.height();
    QRect part(0, 0, w, h);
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
    if (qint64{w} * H > qint64{h} * W)
        inside.setHeight(rounded(double(h) * W / w, 1, H));
    else
        inside.setWidth(rounded(double(w) * H / h, 1, W));
    const QImage inner = scaledTo(picture, inside);
    QImage screen(W, H, QImage::Format_RGB32);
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

QByteArray pictureFormatOf(const QByteArray& bytes) {
    struct Signature {
        const char* format;
        QByteArrayView start;
    };
    static constexpr Signature SIGNATURES[] = {
        {"png", QByteArrayView("\x89PNG\r\n\x1a\n", 8)}, {"jpeg", QByteArrayView("\xff\xd8\xff", 3)},
        {"gif", "GIF87a"}, {"gif", "GIF89a"}, {"bmp", "BM"},
        {"tiff", QByteArrayView("II*\0", 4)}, {"tiff", QByteArrayView("MM\0*", 4)},
    };
    for (const Signature& signature : SIGNATURES)
        if (bytes.startsWith(signature.start)) return signature.format;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
    return {};
}

namespace {

// One decoding with the decoder of `format`, or with whichever recognises the bytes.
DecodedPicture decodeAs(const QByteArray& bytes, const QByteArray& format, bool autoDetect) {
    const DecoderWatch watch;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Detecting the format asks every image plugin, loading each with its libraries.
    reader.setAutoDetectImageFormat(autoDetect);
    reader.setAutoTransform(true);  // photos stand as they were taken
    const QSize size = reader.size();
    const QByteArray decoder = reader.format();  // the reader forgets it once it has read
    if (size.isValid() && !withinLimit(size)) return {std::nullopt, tooLarge(size)};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {std::nullopt, QStringLiteral("The picture cannot be decoded (%1)").arg(reader.errorString())};
    if (!withinLimit(image.size())) return {std::nullopt, tooLarge(image.size())};
    if (watch.sawDamage() || isCutShort(bytes, decoder))
        return {std::nullopt, QStringLiteral("The picture is incomplete or damaged")};
    return {image, {}};
}

}  // namespace

DecodedPicture decodePicture(const QByteArray& bytes, const QByteArray& formatHint) {
    admitPicturesWithinLimit();
    if (const QByteArray bySignature = pictureFormatOf(bytes); !bySignature.isEmpty()) return decodeAs(bytes, bySignature, false);
    if (formatHint.isEmpty()) return decodeAs(bytes, {}, true);
    // A name may be wrong; a picture it does not describe is told by its content.
    DecodedPicture hinted = decodeAs(bytes, formatHint, false);
    return hinted.image ? hinted : decodeAs(bytes, formatHint, true);
}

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

ImportedScreen fitPicture(const QImage& screen, const Charset& charset, GlyphSet glyphs, Dither dither) {
    const QImage rgb = screen.convertToFormat(QImage::Format_RGB32);
    const std::vector<Din99d> target = din99dPixels(rgb);
    ImportedScreen result;
    result.picture = true;
    if (dither == Dither::Pattern) {
        const std::vector<CellFit> cells = patternDither({COLUMNS, ROWS, target}, charset);
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            const CellFit& cell = cells[rowOf(K) * COLUMNS + columnOf(K)];
            result.cells[K] = cell.glyph;
            result.attributes[K] = cell.attribute;
        }
    } else {
        const std::vector<std::uint8_t> dithered =
            dither == Dither::FloydSteinberg ? ditherToPalette(rgb) : std::vector<std::uint8_t>{};
        const CellFitter fitter(charset, glyphs);
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            // Fitted to the picture, or to the colours dithering gave its pixels.
            const CellFit fit =
                dithered.empty() ? fitter.fit(cellCosts(K, [&](int i) { return pixelCosts(target[i]); }))
                                 : fitter.fit(cellCosts(K, [&](int i) { return slotCosts(dithered[i]); }));
            result.cells[K] = fit.glyph;
            result.attributes[K] = fit.attribute;
        }
    }

    // Measured against the picture itself, whichever way the cells were chosen.
    const auto& palette = attributeColourDin99d();
    Cost total = 0;
    double differences = 0;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const auto rows = glyphRows(charset, result.cells[K]);
        const int bright = result.attributes[K] & BRIGHT_BIT ? 1 : 0;
        const int ink = colourSlot(bright, inkOf(result.attributes[K]));
        const int paper = colourSlot(bright, paperOf(result.attributes[K]));
        Cost cell = 0;
        for (int line = 0; line < 8; ++line)
            for (int column = 0; column < 8; ++column) {
                const Din99d& pixel = target[(8 * rowOf(K) + line) * PICTURE_WIDTH + 8 * columnOf(K) + column];
                const double squared = squaredDistance(pixel, palette[glyphBit(rows[line], column) ? ink : paper]);
                cell += static_cast<Cost>(squared * COST_UNITS + 0.5);
                differences += std::sqrt(squared);
            }
        ++(cell == 0 ? result.exact : result.approximated);
        total += cell;
    }
    result.totalError = total / COST_UNITS;
    result.meanDifference = differences / (PICTURE_WIDTH * PICTURE_HEIGHT);
    return result;
}

}  // namespace mosaikon
