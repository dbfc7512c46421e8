// What the monitor draws in one frame, decided here so that it is tested without a
// display; the widget only turns the description into OpenGL calls.
#pragma once

#include <array>
#include <vector>

#include "monitor_buffers.h"

namespace mosaikon {

class Editor;

enum class LayerKind { Points, Lines, Outlines };

struct FrameLayer {
    enum class Name { Screen, Cursor, Paste, Grid, CursorOutline, PasteRectangle, SelectionRectangle };
    Name name = Name::Screen;
    LayerKind kind = LayerKind::Points;
    float translateX = 0, translateY = 0;  // applied to this layer alone
    // Points: the first `count` points of a buffer pair.
    const TPOINTGL* vertices = nullptr;
    const TCOLORGL* colours = nullptr;
    int count = 0;
    // Lines (pairs of ends) and outlines (quadrilaterals drawn as lines), in one colour.
    TCOLORGL colour;
    std::vector<TPOINTGL> lineEnds;
    std::vector<std::array<TPOINTGL, 4>> quads;
};

struct MonitorFrame {
    TCOLORGL clear;  // the border
    std::vector<FrameLayer> layers;  // in drawing order
};

MonitorFrame describeFrame(const Editor& e);

}  // namespace mosaikon
