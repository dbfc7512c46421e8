// The drawing tools' state: the tool chosen, the filled shapes, the resolution and
// the parts a tool applies, and what a drag with a tool is doing. Changed only by
// the editor's handlers.
#pragma once

#include <cstdint>

#include "drawing/cell_parts.h"
#include "drawing/shapes.h"

namespace mosaikon {

enum class DrawingTool { Pen, Line, Rectangle, Ellipse, RegionFill };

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
    bool blockPixels = false;  // 64 x 48 block pixels instead of 32 x 24 cells
    CellParts parts;
};

// The pointer's place and a drag under way, in the units of the resolution: cells,
// or block pixels (two across and two down a cell).
struct ToolDrag {
    GridPoint block;          // the block pixel under the pointer; off the screen over the margin
    bool shape = false;       // a line, rectangle or ellipse is being dragged
    GridPoint from, to;       // the shape's corners (or ends), on the screen
    bool clearing = false;    // the right button clears block pixels
    GridPoint strokeLast;     // the stroke's last pointer place: the next one joins it by a line
};

}  // namespace mosaikon
