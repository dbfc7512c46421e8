// Which part of the monitor a new frame changes against the frame already in the
// framebuffer, and how to draw only that part. An edited cell or a cursor step
// changes a few cells: drawing those again instead of all 442,368 points keeps a
// stroke's steps quick on a software renderer, where a whole frame takes long
// enough for pointer moves to be merged into one.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "monitor/monitor_frame.h"

namespace mosaikon {

struct FrameDamage {
    bool whole = false;
    std::bitset<SIZE_MONITOR> cells;  // screen cells by index K, when not whole

    bool none() const { return !whole && cells.none(); }
    bool operator==(const FrameDamage&) const = default;
};

// What a view drew last: the frame's description and the buffers' stamps then.
class DrawnFrame {
public:
    // Everything while nothing is drawn (or the framebuffer was lost).
    FrameDamage damage(const MonitorFrame& frame, const MonitorBuffers& gl) const;
    void remember(const MonitorFrame& frame, const MonitorBuffers& gl);
    void forget() { drawn_ = false; }

private:
    bool drawn_ = false;
    MonitorFrame frame_;
    MonitorBuffers::Stamps stamps_;
};

// A rectangle of the framebuffer in pixels, counted from its bottom-left corner as
// OpenGL counts them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// One part drawn again: the framebuffer is cleared and every layer drawn inside
// `scissor`; of the layers laid out on the screen's points (the screen and the
// onion skin) only the points in the given rows and columns are drawn. Those
// are the damaged cells and their neighbours, which hold every point that can
// fall inside the scissor rectangle.
struct FramePatch {
    PixelRect scissor;
    int firstRow = 0, rows = 0;         // point rows
    int firstColumn = 0, columns = 0;   // point columns
    bool operator==(const FramePatch&) const = default;
};

// The patches that draw the damaged cells on a framebuffer `width` by `height`
// pixels with the screen's points in the plane Z = near; none when drawing the
// whole frame costs about as much.
std::optional<std::vector<FramePatch>> patchesFor(const std::bitset<SIZE_MONITOR>& cells, float near, int width,
                                                  int height);

}  // namespace mosaikon
