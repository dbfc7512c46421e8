// Mirrored drawing: every tool also draws its points mirrored about the middle of a
// frame, the screen or a block, left to right, top to bottom, or both ways into all
// four quarters. One rule serves every resolution: a point is mirrored in the
// resolution's own units, and at cell resolution the pen's glyph takes the flip's
// remapping, so that a mirrored "(" draws ")".
#pragma once

#include <optional>
#include <vector>

#include "drawing/painted_cells.h"
#include "drawing/screen_transform.h"
#include "drawing/shapes.h"

namespace mosaikon {

// In the order the mirror's key steps through them.
enum class MirrorMode { Off, LeftRight, TopBottom, BothWays };

// The mirror's state: its mode and its frame in cells, the whole screen or the block
// selected when it was chosen.
struct ToolMirror {
    MirrorMode mode = MirrorMode::Off;
    CellArea frame{0, 0, COLUMNS, ROWS};
};

// The mode the key turns to next: left-right, top-bottom, both ways, off, and round.
MirrorMode nextMirrorMode(MirrorMode mode);
// "off", "left–right", "top–bottom", "both ways".
const char* mirrorModeName(MirrorMode mode);

// One copy of what a tool draws: its points, and the flip its glyphs take (none for
// the tool's own points).
struct MirrorCopy {
    std::vector<GridPoint> points;
    std::optional<Transform> flip;
};
// The tool's own points first, then each mirrored copy of them about the middle of
// `frame`, given in the points' own units.
std::vector<MirrorCopy> mirrorCopies(const std::vector<GridPoint>& points, MirrorMode mode, const CellArea& frame);

// The copies of `points` as a tool draws them with `ink`: each with its ink, the pen's
// glyph flipped as the copy is (at cell resolution, while the character is applied).
// At ZX pixels the copies' points are drawn together with the pixels' own ink.
std::vector<InkedPoints> mirroredInks(const std::vector<GridPoint>& points, const ToolInk& ink, const ToolMirror& mirror,
                                      const Charset& glyphs);

}  // namespace mosaikon
