#include "drawing/mirror.h"

namespace mosaikon {

MirrorMode nextMirrorMode(MirrorMode mode) {
    switch (mode) {
        case MirrorMode::Off: return MirrorMode::LeftRight;
        case MirrorMode::LeftRight: return MirrorMode::TopBottom;
        case MirrorMode::TopBottom: return MirrorMode::BothWays;
        case MirrorMode::BothWays: break;
    }
    return MirrorMode::Off;
}

const char* mirrorModeName(MirrorMode mode) {
    switch (mode) {
        case MirrorMode::Off: return "off";
        case MirrorMode::LeftRight: return "left\u2013right";
        case MirrorMode::TopBottom: return "top\u2013bottom";
        case MirrorMode::BothWays: break;
    }
    return "both ways";
}

std::vector<MirrorCopy> mirrorCopies(const std::vector<GridPoint>& points, MirrorMode mode, const CellArea& frame) {
    std::vector<MirrorCopy> copies{{points, std::nullopt}};
    // A point and its mirror lie as far from the frame's middle line, on either side of it.
    const int acrossX = 2 * frame.x + frame.width - 1, acrossY = 2 * frame.y + frame.height - 1;
    const auto mirrored = [&](bool leftRight, bool topBottom, Transform flip) {
        MirrorCopy copy{{}, flip};
        copy.points.reserve(points.size());
        for (GridPoint p : points)
            copy.points.push_back({leftRight ? acrossX - p.x : p.x, topBottom ? acrossY - p.y : p.y});
        copies.push_back(std::move(copy));
    };
    if (mode == MirrorMode::LeftRight || mode == MirrorMode::BothWays) mirrored(true, false, Transform::FlipLeftRight);
    if (mode == MirrorMode::TopBottom || mode == MirrorMode::BothWays) mirrored(false, true, Transform::FlipTopBottom);
    // Both flips at once are the half turn: the quarter diagonally across.
    if (mode == MirrorMode::BothWays) mirrored(true, true, Transform::TurnHalf);
    return copies;
}

std::vector<InkedPoints> mirroredInks(const std::vector<GridPoint>& points, const ToolInk& ink, const ToolMirror& mirror,
                                      const Charset& glyphs) {
    // The frame in the points' units: two block pixels or eight ZX pixels across and down a cell.
    const int scale = resolutionRow(ink.resolution).perCell;
    const CellArea frame{mirror.frame.x * scale, mirror.frame.y * scale, mirror.frame.width * scale,
                         mirror.frame.height * scale};
    std::vector<InkedPoints> inked;
    for (MirrorCopy& copy : mirrorCopies(points, mirror.mode, frame)) {
        ToolInk copyInk = ink;
        // Pixels draw the mirrored picture by their places alone (ZX pixels then find or
        // make the mirrored cells' glyphs); a cell's glyph is itself a picture, mirrored
        // as the flips mirror it.
        if (copy.flip && ink.resolution == Resolution::Cells && ink.parts.character)
            copyInk.pen = transformBlock(CellBlock{1, 1, {ink.pen}}, *copy.flip, glyphs).block.cells.front();
        inked.push_back({std::move(copy.points), copyInk});
    }
    return inked;
}

}  // namespace mosaikon
