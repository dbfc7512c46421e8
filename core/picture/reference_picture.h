// A picture shown faintly under the screen to trace from. It belongs to the
// editor, not to the document: nothing of it is saved in, exported with or
// recovered from the project; only its settings are kept in a small file beside it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace mosaikon {

constexpr int REFERENCE_MIN_OPACITY = 5, REFERENCE_MAX_OPACITY = 95, REFERENCE_START_OPACITY = 50;
constexpr int REFERENCE_MIN_SCALE = 25, REFERENCE_MAX_SCALE = 400;
constexpr int REFERENCE_FIT = 0;  // the scale that fits the picture to the screen
// An offset further than this many ZX pixels would show nothing of any picture.
constexpr int REFERENCE_MAX_OFFSET = 1024;

struct ReferenceSettings {
    QString path;           // the picture file
    int opacity = REFERENCE_START_OPACITY;  // percent
    int offsetX = 0, offsetY = 0;           // ZX pixels right and down from the centred place
    int scale = REFERENCE_FIT;              // REFERENCE_FIT, or percent of the picture's own pixels
    bool shown = true;
    bool operator==(const ReferenceSettings&) const = default;
};

// The settings file beside a project: NAME.zxt.reference.
QString referenceSettingsName(const QString& projectName);
// Its text: one "key value" line each, the path last (it may hold spaces).
QByteArray referenceSettingsText(const ReferenceSettings& settings);
// The settings in a file's text; nothing when a line is missing, unknown or out of range.
std::optional<ReferenceSettings> parseReferenceSettings(const QByteArray& text);

class ReferencePicture {
public:
    bool loaded() const { return !picture_.isNull(); }
    bool shown() const { return loaded() && settings_.shown; }
    const ReferenceSettings& settings() const { return settings_; }
    // The picture as it was decoded.
    const QImage& picture() const { return picture_; }
    // The picture where it lies over the 256 x 192 screen, transparent around it.
    const QImage& plane() const { return plane_; }
    // Counts the changes of the plane, so that a view can tell when to copy it again.
    int generation() const { return generation_; }

    // A decoded picture with its settings; the settings are held to their ranges.
    void load(const QImage& picture, ReferenceSettings settings);
    void remove();
    void setShown(bool shown) { settings_.shown = shown; }
    void setOpacity(int percent);
    void setOffset(int x, int y);
    void setScale(int scale);

    // The colour under ZX pixel (x, y), if the picture covers it.
    std::optional<QRgb> pixel(int x, int y) const;

private:
    void layOut();

    QImage picture_;
    ReferenceSettings settings_;
    QImage plane_;
    int generation_ = 0;
};

}  // namespace mosaikon
