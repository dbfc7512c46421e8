// The figure a font sets for one line of text: its characters side by side at full
// width, moved together until they touch, or smushed one column further as the
// font's layout says, then shown as ZX characters, one a cell.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/text_figure.h"
#include "formats/figfont.h"

namespace mosaikon {

// The figure's rows of sub-characters, all of one width, hardblanks shown as spaces.
// A character the font lacks is its code 0's, or nothing.
std::vector<std::u32string> figureRows(const FigFont& font, std::u32string_view text);

// The same figure, each sub-character as the nearest ZX character.
TextFigure textFigure(const FigFont& font, const QString& text);

}  // namespace mosaikon
