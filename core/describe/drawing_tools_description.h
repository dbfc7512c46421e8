// What the drawing tools' window shows: one control for each tool, the filled
// shapes, the resolutions, the glyphs ZX pixels may redefine and each part a tool
// applies, with its text, key (none for the glyph budget), hint and
// state, worked out from the editor's tools after every event.
#pragma once

#include <QString>
#include <vector>

#include "drawing/drawing_tools.h"

namespace mosaikon {

class Editor;

enum class ToolControlId {
    Pen, Line, Rectangle, Ellipse, RegionFill,
    FilledRectangle, FilledEllipse, BlockPixels, ZxPixels,
    Character, Ink, Paper, Bright, Flash,
    // Which glyphs drawing in ZX pixels may redefine: one of the three.
    BudgetUnshown, BudgetBlocksAndPunctuation, BudgetNone,
};

struct ToolControl {
    ToolControlId id;
    bool isTool;  // one of the tools, of which one is active; else a check box
    bool isChoice = false;  // one of a few choices, of which one is checked (the glyph budget)
    QString text, key, hint;
    bool checked = false;
};

std::vector<ToolControl> describeDrawingTools(const DrawingTools& tools);
// A click on the control: a tool becomes the active one, a check box toggles.
void useToolControl(Editor& e, ToolControlId id);

}  // namespace mosaikon
