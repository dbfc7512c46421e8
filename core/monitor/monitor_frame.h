// What the monitor draws in one frame, decided here so that it is tested without a
// display; the widget only turns the description into OpenGL calls.
#pragma once

#include <array>
#include <vector>

#include "model/editor_parts.h"
#include "monitor/monitor_buffers.h"
#include "picture/reference_picture.h"

namespace mosaikon {

// What the monitor shows: the buffers, the grid, the border, the cursor cell and
// the modes and selection that decide the outlines.
struct MonitorScene {
    const MonitorBuffers& gl;
    const TGRID& grid;            // the 32 x 24 grid record
    std::int32_t border;          // colour value
    CellCursor cursor;
    bool pointerOver;             // the pointer or the keyboard names a cell
    const Modes& modes;
    const Selection& selection;
    const ReferencePicture* reference = nullptr;  // drawn over the cells while shown
};

enum class LayerKind { Points, Lines, Outlines, Picture };

struct FrameLayer {
    enum class Name { Screen, Reference, Cursor, ShapePreview, Paste, Grid, CursorOutline, PasteRectangle, SelectionRectangle, Onion };
    Name name = Name::Screen;
    LayerKind kind = LayerKind::Points;
    float translateX = 0, translateY = 0;  // applied to this layer alone
    float opacity = 1;                      // below 1: blended over what is drawn before
    // Points: the first `count` points of a buffer pair.
    const TPOINTGL* vertices = nullptr;
    const TCOLORGL* colours = nullptr;
    int count = 0;
    // Lines (pairs of ends) and outlines (quadrilaterals drawn as lines), in one colour.
    TCOLORGL colour;
    std::vector<TPOINTGL> lineEnds;
    std::vector<std::array<TPOINTGL, 4>> quads;
    // Picture: a 256 x 192 image stretched over the screen area (the first quad, top
    // left, bottom left, bottom right, top right), each pixel blended in at `opacity`
    // times its own alpha. `generation` changes whenever the image does.
    const QImage* picture = nullptr;
    int generation = 0;

    bool operator==(const FrameLayer&) const = default;
};

struct MonitorFrame {
    TCOLORGL clear;  // the border
    std::vector<FrameLayer> layers;  // in drawing order
    // The screen cell that the Cursor and CursorOutline layers cover, or -1 when
    // they are not drawn over a cell of the screen.
    int cursorCell = -1;
};

MonitorFrame describeFrame(const MonitorScene& scene);

}  // namespace mosaikon
