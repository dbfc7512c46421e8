// What the Reference window shows, worked out from the editor's reference picture
// after every event: the file's name, the opacity, the offset and the scale.
#pragma once

#include <QString>

#include "picture/reference_picture.h"

namespace mosaikon {

struct ReferenceWindowState {
    QString title;     // "Reference"
    QString fileName;  // the picture's file name, or "No picture"
    bool enabled = false;  // the controls other than Load act on a loaded picture
    int opacity = REFERENCE_START_OPACITY, minOpacity = REFERENCE_MIN_OPACITY, maxOpacity = REFERENCE_MAX_OPACITY;
    int offsetX = 0, offsetY = 0, maxOffset = REFERENCE_MAX_OFFSET;
    bool fit = true;
    int scale = 100, minScale = REFERENCE_MIN_SCALE, maxScale = REFERENCE_MAX_SCALE;
    bool shown = false;
    bool operator==(const ReferenceWindowState&) const = default;
};

ReferenceWindowState describeReferenceWindow(const ReferencePicture& reference);

}  // namespace mosaikon
