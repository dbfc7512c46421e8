/*
 * Holds a picture to trace from, places it on a transparent plane of the screen's size, and writes
 * and reads its settings as text. Picture and settings are the source, and the plane is derived
 * from them by layOut, which must run again after a change to the picture, offset or scale. Each
 * new or dropped plane raises the generation, which views compare with their own.
 */
#include "picture/reference_picture.h"

#include <QPainter>
#include <algorithm>

#include "model/document.h"

namespace mosaikon {

namespace {

constexpr int PLANE_WIDTH = COLUMNS * 8, PLANE_HEIGHT = ROWS * 8;

int heldTo(int value, int low, int high) { return std::clamp(value, low, high); }

// REFERENCE_FIT is 0, below the smallest scale, so it is let through before clamping; otherwise it
// would turn into 25 percent.
int heldScale(int scale) {
    return scale == REFERENCE_FIT ? REFERENCE_FIT : heldTo(scale, REFERENCE_MIN_SCALE, REFERENCE_MAX_SCALE);
}

}  // namespace

QString referenceSettingsName(const QString& projectName) { return projectName + QStringLiteral(".reference"); }

// The parser finds lines by position, so their order and the first line must stay in step with
// parseReferenceSettings. The default opacity gives "opacity 50", and a scale of 0 is written as
// "fit".
QByteArray referenceSettingsText(const ReferenceSettings& s) {
    QByteArray text = "mosaikon reference 1\n";
    text += "opacity " + QByteArray::number(s.opacity) + "\n";
    text += "offset " + QByteArray::number(s.offsetX) + " " + QByteArray::number(s.offsetY) + "\n";
    text += "scale " + (s.scale == REFERENCE_FIT ? QByteArray("fit") : QByteArray::number(s.scale)) + "\n";
    text += QByteArray("shown ") + (s.shown ? "yes" : "no") + "\n";
    text += "path " + s.path.toUtf8() + "\n";
    return text;
}

std::optional<ReferenceSettings> parseReferenceSettings(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    // Six lines are expected, but the newline after the last one makes split return a seventh,
    // empty part.
    if (lines.size() != 7 || lines[0] != "mosaikon reference 1" || !lines[6].isEmpty()) return std::nullopt;
    const auto value = [&lines](int i, const QByteArray& key) -> std::optional<QByteArray> {
        if (!lines[i].startsWith(key + ' ')) return std::nullopt;
        return lines[i].mid(key.size() + 1);
    };
    // Out of range is refused here, not clamped as in load, so one bad value rejects the whole
    // text.
    const auto number = [](const QByteArray& digits, int low, int high) -> std::optional<int> {
        bool ok = false;
        const int n = digits.toInt(&ok);
        if (!ok || n < low || n > high) return std::nullopt;
        return n;
    };
    ReferenceSettings s;
    const auto opacity = value(1, "opacity"), offset = value(2, "offset"), scale = value(3, "scale"),
               shown = value(4, "shown"), path = value(5, "path");
    if (!opacity || !offset || !scale || !shown || !path || path->isEmpty()) return std::nullopt;
    const auto percent = number(*opacity, REFERENCE_MIN_OPACITY, REFERENCE_MAX_OPACITY);
    const QList<QByteArray> xy = offset->split(' ');
    if (!percent || xy.size() != 2) return std::nullopt;
    const auto x = number(xy[0], -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    const auto y = number(xy[1], -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    // Only the word "fit" selects fitting: a written 0 is below the smallest scale and is refused.
    const auto size = *scale == "fit" ? std::optional<int>(REFERENCE_FIT)
                                      : number(*scale, REFERENCE_MIN_SCALE, REFERENCE_MAX_SCALE);
    if (!x || !y || !size || (*shown != "yes" && *shown != "no")) return std::nullopt;
    s.opacity = *percent;
    s.offsetX = *x;
    s.offsetY = *y;
    s.scale = *size;
    s.shown = *shown == "yes";
    s.path = QString::fromUtf8(*path);
    return s;
}

// Takes the settings by value so they can be clamped before being stored; layOut comes last
// because it reads both picture_ and settings_.
void ReferencePicture::load(const QImage& picture, ReferenceSettings settings) {
    picture_ = picture.convertToFormat(QImage::Format_ARGB32);
    settings.opacity = heldTo(settings.opacity, REFERENCE_MIN_OPACITY, REFERENCE_MAX_OPACITY);
    settings.offsetX = heldTo(settings.offsetX, -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    settings.offsetY = heldTo(settings.offsetY, -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    settings.scale = heldScale(settings.scale);
    settings_ = settings;
    layOut();
}

void ReferencePicture::remove() {
    picture_ = QImage();
    plane_ = QImage();
    settings_ = ReferenceSettings{};
    // The plane is now null, and the higher count tells views to drop their copy.
    ++generation_;
}

void ReferencePicture::setOpacity(int percent) {
    // Opacity is not drawn into the plane, so neither a new layout nor a new generation is needed.
    settings_.opacity = heldTo(percent, REFERENCE_MIN_OPACITY, REFERENCE_MAX_OPACITY);
}

void ReferencePicture::setOffset(int x, int y) {
    settings_.offsetX = heldTo(x, -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    settings_.offsetY = heldTo(y, -REFERENCE_MAX_OFFSET, REFERENCE_MAX_OFFSET);
    // Without a picture there is nothing to lay out, and the fit would divide by a width and
    // height of 0.
    if (loaded()) layOut();
}

void ReferencePicture::setScale(int scale) {
    settings_.scale = heldScale(scale);
    if (loaded()) layOut();
}

std::optional<QRgb> ReferencePicture::pixel(int x, int y) const {
    if (!loaded() || x < 0 || y < 0 || x >= PLANE_WIDTH || y >= PLANE_HEIGHT) return std::nullopt;
    const QRgb colour = plane_.pixel(x, y);
    // Alpha 0 marks plane pixels the picture leaves uncovered, and fully transparent parts of the
    // picture too. A partly transparent colour is returned with its alpha.
    if (qAlpha(colour) == 0) return std::nullopt;
    return colour;
}

void ReferencePicture::layOut() {
    // Fitted: as large as the screen holds keeping the picture's shape; else its own
    // pixels as ZX pixels at the scale. Centred, then moved by the offset.
    const double w = picture_.width(), h = picture_.height();
    // A 512 x 192 picture fits at min(0.5, 1) = 0.5, so it covers 256 x 96 and starts 48 pixels
    // down. At scale 200, a 100 x 50 picture covers 200 x 100 and starts at (28, 46), before the
    // offset.
    const double factor = settings_.scale == REFERENCE_FIT ? std::min(PLANE_WIDTH / w, PLANE_HEIGHT / h)
                                                          : settings_.scale / 100.0;
    const QRectF target((PLANE_WIDTH - w * factor) / 2 + settings_.offsetX,
                        (PLANE_HEIGHT - h * factor) / 2 + settings_.offsetY, w * factor, h * factor);
    plane_ = QImage(PLANE_WIDTH, PLANE_HEIGHT, QImage::Format_ARGB32);
    plane_.fill(Qt::transparent);
    QPainter painter(&plane_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
    painter.end();
    ++generation_;
}

}  // namespace mosaikon
