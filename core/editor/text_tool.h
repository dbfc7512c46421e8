// The text tool's state: the fonts offered, the font chosen and the text typed in
// the Drawing tools window, and the figure they set, which a press places.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "drawing/text_figure.h"
#include "formats/figfont.h"

namespace mosaikon {

struct TextTool {
    bool listed = false;   // the system's fonts were looked for (once, when first needed)
    QStringList fonts;     // the font files offered: the system's, then those the user opened
    QString fontFile;      // the one chosen; empty while none is
    std::optional<FigFont> font;
    QString text;
    TextFigure figure;     // the text set in the font
    bool previewShown = false;
};

}  // namespace mosaikon
