// What the drawing tools' window shows: one control for each tool, the filled
// shapes, the resolutions, the glyphs ZX pixels may redefine, each part a tool
// applies and the mirror, with its text, key, hint and state, and the text tool's
// fonts and text, worked out from the editor
// after every event.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "drawing/drawing_tools.h"

namespace mosaikon {

class Editor;

enum class ToolControlId {
    Pen, Line, Rectangle, Ellipse, RegionFill, Text,
    FilledRectangle, FilledEllipse, BlockPixels, ZxPixels,
    Character, Ink, Paper, Bright, Flash,
    Mirror,
    // Which glyphs drawing in ZX pixels may redefine: one of the three.
    BudgetUnshown, BudgetBlocksAndPunctuation, BudgetNone,
};

struct ToolControl {
    ToolControlId id;
    bool isTool;  // one of the tools, of which one is active; else a check box
    bool isChoice = false;  // one of a few choices, of which one is checked (the glyph budget)
    QString text, key, hint;
    bool checked = false;
    // Of a control that steps through more states than on and off, the one it is in
    // ("left–right"), shown after its text; empty for the others.
    QString state;
};

std::vector<ToolControl> describeDrawingTools(const DrawingTools& tools);

struct TextTool;

// The text tool's font list and line: the fonts by file name, with the full name as
// the hint; the one chosen (-1: none) and the text typed.
struct TextToolView {
    QStringList fonts, hints;
    int chosen = -1;
    QString text;
    bool operator==(const TextToolView&) const = default;
};

TextToolView describeTextTool(const TextTool& tool);
// A click on the control: a tool becomes the active one, a check box toggles, the
// mirror steps to its next mode.
void useToolControl(Editor& e, ToolControlId id);

}  // namespace mosaikon
