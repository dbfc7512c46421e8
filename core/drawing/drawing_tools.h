// The drawing tools, one row each (DRAWING_TOOLS), and their state: the tool chosen,
// the filled shapes, the resolution, the parts a tool applies and the mirror, and what a drag
// with a tool is doing. Changed only by the editor's handlers.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "drawing/cell_parts.h"
#include "drawing/mirror.h"
#include "drawing/resolution.h"
#include "drawing/shapes.h"
#include "model/glyph_usage.h"

namespace mosaikon {

enum class DrawingTool { Pen, Line, Rectangle, Ellipse, RegionFill, Text };

// The parts of a cell a tool may apply, in the order of their keys Alt+1 to Alt+5.
enum class CellPart { Character, Ink, Paper, Bright, Flash };
constexpr int CELL_PART_COUNT = 5;

inline bool& partSwitch(CellParts& parts, CellPart part) {
    switch (part) {
        case CellPart::Character: return parts.character;
        case CellPart::Ink: return parts.ink;
        case CellPart::Paper: return parts.paper;
        case CellPart::Bright: return parts.bright;
        case CellPart::Flash: break;
    }
    return parts.flash;
}
inline bool partOn(CellParts parts, CellPart part) { return partSwitch(parts, part); }

struct DrawingTools {
    DrawingTool active = DrawingTool::Pen;
    bool filledRectangle = false, filledEllipse = false;
    Resolution resolution = Resolution::Cells;
    GlyphBudget budget = GlyphBudget::Unshown;  // the glyphs ZX pixels may redefine
    CellParts parts;
    ToolMirror mirror;  // every tool draws its mirrored copies too
};

// How the pointer works a tool, which says what it writes: a stroke along the pointer's
// path, one edit from the press to the release; a shape between the press and the
// release, one action at the release; the cells a press at one point reaches, one
// action at the press; a figure shown at the pointer's cell, placed by a press as one action.
enum class ToolController { Freehand, TwoPoints, OnePoint, Stamp };

struct DrawingToolRow {
    DrawingTool tool;
    // As the Drawing tools window and the status bar name it; a filled shape by filledName.
    const char* name;
    ToolController controller;
    // A two-point tool's points between a and b, its outline or, filled, all inside.
    std::vector<GridPoint> (*shape)(GridPoint a, GridPoint b, bool filled) = nullptr;
    // The switch to the filled shape that the tool's key pressed again turns; null: none.
    bool DrawingTools::*filled = nullptr;
    const char* filledName = nullptr;
};

// In the order of DrawingTool. A new tool at either resolution is a row here and its shape.
inline constexpr DrawingToolRow DRAWING_TOOLS[] = {
    {DrawingTool::Pen, "Pen", ToolController::Freehand},
    {DrawingTool::Line, "Line", ToolController::TwoPoints,
     [](GridPoint a, GridPoint b, bool) { return lineCells(a, b); }},
    {DrawingTool::Rectangle, "Rectangle", ToolController::TwoPoints, rectangleCells, &DrawingTools::filledRectangle,
     "Filled rectangle"},
    {DrawingTool::Ellipse, "Ellipse", ToolController::TwoPoints, ellipseCells, &DrawingTools::filledEllipse,
     "Filled ellipse"},
    {DrawingTool::RegionFill, "Region fill", ToolController::OnePoint},
    {DrawingTool::Text, "Text", ToolController::Stamp},
};

static_assert([] {
    for (int i = 0; i < static_cast<int>(std::size(DRAWING_TOOLS)); ++i)
        if (static_cast<int>(DRAWING_TOOLS[i].tool) != i) return false;
    return true;
}(), "one row a tool, in the order of DrawingTool");

constexpr const DrawingToolRow& drawingTool(DrawingTool tool) { return DRAWING_TOOLS[static_cast<int>(tool)]; }

// The active tool's name, "Filled rectangle" while its filled switch is on.
inline const char* activeToolName(const DrawingTools& tools) {
    const DrawingToolRow& row = drawingTool(tools.active);
    return row.filled && tools.*row.filled ? row.filledName : row.name;
}

// The pointer's place and a drag under way, in the units of the resolution: cells,
// block pixels (two across and two down a cell) or ZX pixels.
struct ToolDrag {
    GridPoint block;          // the block pixel under the pointer; off the screen over the margin
    GridPoint pixel;          // the ZX pixel under the pointer, likewise
    bool shape = false;       // a line, rectangle or ellipse is being dragged
    GridPoint from, to;       // the shape's corners (or ends), on the screen
    bool clearing = false;    // the right button clears block pixels, or draws ZX pixels in paper
    GridPoint strokeLast;     // the stroke's last pointer place: the next one joins it by a line
};

}  // namespace mosaikon
