/*
 * Turns the scene's state into an ordered list of drawing layers without making any OpenGL call.
 * Position in the list decides what covers what: the screen's cells come first, then the onion
 * skin, the reference, the cursor and previews, and last the grid and outlines. Coordinates run
 * from -1 to 1 across the screen area, with Y pointing up. Point and picture layers only borrow
 * their data, so the buffers and the reference must stay alive and unmoved while the frame is
 * used.
 */
#include "monitor/monitor_frame.h"


namespace mosaikon {

namespace {

FrameLayer makeLayer(FrameLayer::Name name, LayerKind kind, float x = 0, float y = 0) {
    FrameLayer layer;
    layer.name = name;
    layer.kind = kind;
    layer.translateX = x;
    layer.translateY = y;
    return layer;
}

constexpr TCOLORGL GRID_LINE{0, 0, 0};
constexpr TCOLORGL OUTLINE{0.5f, 0.5f, 0.5f};

// Keeps pointers into both vectors, not copies, so `count` must not exceed the size of either.
FrameLayer points(FrameLayer::Name name, const std::vector<TPOINTGL>& vertices, const std::vector<TCOLORGL>& colours,
                  int count, float x = 0, float y = 0) {
    FrameLayer layer = makeLayer(name, LayerKind::Points, x, y);
    layer.vertices = vertices.data();
    layer.colours = colours.data();
    layer.count = count;
    return layer;
}

// The grid's lines across the screen; without the grid only its frame.
FrameLayer gridLines(const MonitorScene& e) {
    TGRID grid = e.grid;  // a copy: the pointer mapping reads the 32 x 24 record
    // With one cell each way the loops below run for I = 0 and 1 only. The counts must change
    // before setCellSize, since the line positions are built from the cell size.
    if (!e.modes.GRIDON) grid.N_GRID.NX = grid.N_GRID.NY = 1;
    setCellSize(grid);
    const float z = e.gl.NEAR_Z;
    FrameLayer layer = makeLayer(FrameLayer::Name::Grid, LayerKind::Lines);
    layer.colour = GRID_LINE;
    for (int I = 0; I <= grid.N_GRID.NY; ++I) {
        // Dividing by the record's own height cancels its pixel units: for cells 24 high in an
        // area of 576, I = 6 gives -1 + 2 * 144 / 576 = -0.5.
        const float y = -1.0f + 2.0f * static_cast<float>(I * grid.DELT_GRID.DY) / (grid.HEIGHT - grid.TOP);
        layer.lineEnds.insert(layer.lineEnds.end(), {{-1, y, z}, {1, y, z}});
    }
    for (int I = 0; I <= grid.N_GRID.NX; ++I) {
        const float x = -1.0f + 2.0f * static_cast<float>(I * grid.DELT_GRID.DX) / (grid.WIDTH - grid.LEFT);
        layer.lineEnds.insert(layer.lineEnds.end(), {{x, -1, z}, {x, 1, z}});
    }
    return layer;
}

// Two grey outlines just inside the cursor cell's edge.
FrameLayer cursorOutline(const MonitorScene& e, float x, float y) {
    // Points lie row by row, CELL_POINTS to a row. They are the cursor layer's own vertices, so
    // the same translation keeps the outline on the cursor.
    const auto p = [&e](int r, int c) { return e.gl.VERTEXBUFFERCURS[r * CELL_POINTS + c]; };
    const float z = e.gl.NEAR_Z;
    const auto at = [z](const TPOINTGL& v) { return TPOINTGL{v.X, v.Y, z}; };
    FrameLayer layer = makeLayer(FrameLayer::Name::CursorOutline, LayerKind::Outlines, x, y);
    layer.colour = OUTLINE;
    layer.quads = {{at(p(0, 1)), at(p(22, 0)), at(p(22, 23)), at(p(0, 23))},
                   {at(p(1, 2)), at(p(21, 1)), at(p(21, 22)), at(p(1, 22))}};
    return layer;
}

// Two grey outlines one point inside the rectangle from (X, Y) spanning SIZEX by SIZEY.
FrameLayer rectangle(FrameLayer::Name name, float X, float Y, float SIZEX, float SIZEY, float z, float x, float y) {
    // The signs make both steps point inwards whichever way the sizes run. For SIZEX = -0.5, DX is
    // negative, so X1 = X - POINT_WIDTH and X2 = X - 0.5 + POINT_WIDTH.
    const float DX = SIZEX >= 0 ? POINT_WIDTH : -POINT_WIDTH;
    const float DY = SIZEY > 0 ? -POINT_HEIGHT : POINT_HEIGHT;
    const float X1 = X + DX, Y1 = Y - DY, X2 = X + SIZEX - DX, Y2 = Y + SIZEY + DY;
    FrameLayer layer = makeLayer(name, LayerKind::Outlines, x, y);
    layer.colour = OUTLINE;
    layer.quads = {{TPOINTGL{X1, Y1, z}, {X1, Y2, z}, {X2, Y2, z}, {X2, Y1, z}},
                   {TPOINTGL{X1 + DX, Y1 - DY, z}, {X1 + DX, Y2 + DY, z}, {X2 - DX, Y2 + DY, z}, {X2 - DX, Y1 - DY, z}}};
    return layer;
}

FrameLayer referenceLayer(const ReferencePicture& reference, float z) {
    FrameLayer layer = makeLayer(FrameLayer::Name::Reference, LayerKind::Picture);
    layer.quads = {{TPOINTGL{-1, 1, z}, {-1, -1, z}, {1, -1, z}, {1, 1, z}}};
    layer.picture = &reference.plane();
    // The plane's address may stay the same while its pixels change; the generation still makes
    // the two layers compare unequal.
    layer.generation = reference.generation();
    layer.opacity = static_cast<float>(reference.settings().opacity) / 100;
    return layer;
}

// Distances from the left or top edge, not positions: column 8 of 32 gives 0.5. Callers negate
// down() because Y points up.
float across(std::int32_t column) { return static_cast<float>(column) / COLUMNS * 2; }
float down(std::int32_t row) { return static_cast<float>(row) / ROWS * 2; }

}  // namespace

MonitorFrame describeFrame(const MonitorScene& e) {
    using Name = FrameLayer::Name;
    const MonitorBuffers& gl = e.gl;
    MonitorFrame frame;
    frame.clear = clearColour(e.border);
    const float GLX = across(e.cursor.NX), GLY = down(e.cursor.NY);
    const bool cursorShown = e.pointerOver && !e.modes.SELECTBTNON && !e.modes.PASTEBTNON;

    frame.layers.push_back(points(Name::Screen, gl.VERTEXBUFFER, gl.COLORBUFFER, MAX_POINT_MONITOR));
    if (!gl.COLORBUFFERONION.empty()) {
        frame.layers.push_back(points(Name::Onion, gl.VERTEXBUFFER, gl.COLORBUFFERONION, MAX_POINT_MONITOR));
        frame.layers.back().opacity = ONION_OPACITY;
    }
    // The reference over the cells alone: previews, grid and outlines stay crisp above it.
    if (e.reference && e.reference->shown()) frame.layers.push_back(referenceLayer(*e.reference, gl.NEAR_Z));
    // Over the margin the cursor layers are still added, but cursorCell stays -1.
    if (cursorShown && onScreen(e.cursor.NX, e.cursor.NY)) frame.cursorCell = cellIndex(e.cursor.NX, e.cursor.NY);
    if (cursorShown)
        frame.layers.push_back(points(Name::Cursor, gl.VERTEXBUFFERCURS, gl.COLORBUFFERCURS, MAX_POINT_CURSOR, GLX, -GLY));
    // Over the cursor, so the shape's end shows what the release will leave there.
    if (gl.shapePoints() > 0)
        frame.layers.push_back(points(Name::ShapePreview, gl.VERTEXBUFFERSHAPE, gl.COLORBUFFERSHAPE, gl.shapePoints()));
    if (e.modes.PASTEBTNON) {
        // Its cells lie on the screen's own points, where a press would place them.
        frame.layers.push_back(points(Name::Paste, gl.VERTEXBUFFERPASTE, gl.COLORBUFFERPASTE, gl.pastePoints()));
        // Built at the top-left corner and moved to the cursor cell by the translation; the height
        // is negative because the block extends downwards.
        frame.layers.push_back(rectangle(Name::PasteRectangle, -1, 1, across(e.selection.PASTESELX),
                                         -down(e.selection.PASTESELY), gl.NEAR_Z, GLX, -GLY));
    }
    frame.layers.push_back(gridLines(e));
    if (cursorShown) frame.layers.push_back(cursorOutline(e, GLX, -GLY));
    if (e.modes.SELECTBTNON) {
        const Selection& s = e.selection;
        const float SGLX = across(s.SELX), SGLY = down(s.SELY);
        // Either size may change sign with the drag's direction, which rectangle() allows for.
        // SELX = 4 and SELX_END = 12 give a width of 0.75 - 0.25 = 0.5, moved right by 0.25.
        frame.layers.push_back(rectangle(Name::SelectionRectangle, -1, 1, across(s.SELX_END) - SGLX,
                                         SGLY - down(s.SELY_END), gl.NEAR_Z, SGLX, -SGLY));
    }
    return frame;
}

}  // namespace mosaikon
