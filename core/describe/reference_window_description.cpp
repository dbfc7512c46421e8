#include "describe/reference_window_description.h"

#include <QFileInfo>

namespace mosaikon {

ReferenceWindowState describeReferenceWindow(const ReferencePicture& reference) {
    const ReferenceSettings& s = reference.settings();
    ReferenceWindowState w;
    w.title = QStringLiteral("Reference");
    w.enabled = reference.loaded();
    w.fileName = w.enabled ? QFileInfo(s.path).fileName() : QStringLiteral("No picture");
    w.opacity = s.opacity;
    w.offsetX = s.offsetX;
    w.offsetY = s.offsetY;
    w.fit = s.scale == REFERENCE_FIT;
    // The percent box keeps showing a size while the picture is fitted.
    if (!w.fit) w.scale = s.scale;
    w.shown = reference.shown();
    return w;
}

}  // namespace mosaikon
