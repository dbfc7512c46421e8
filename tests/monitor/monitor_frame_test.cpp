/*
 * Checks how an editor's state becomes the ordered list of layers that make up one monitor frame.
 * Each test drives the editor through its mouse and button handlers, describes the scene, and then
 * reads the layers by name. The order of the names is checked as well, since it is the order of
 * drawing. A described frame keeps its own cursor cell, layers and clear colour when the editor
 * changes, but its vertex and colour pointers lead into the editor's buffers, so the editor must
 * outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "editor/editor.h"
#include "editor_setup.h"
#include "monitor/monitor_frame.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

using Name = FrameLayer::Name;

std::vector<Name> names(const MonitorFrame& frame) {
    std::vector<Name> result;
    for (const FrameLayer& layer : frame.layers) result.push_back(layer.name);
    return result;
}

// Returns a reference into the frame, so the frame must be kept in a variable for as long as the
// layer is used. A missing layer throws, which fails the test instead of letting it read a layer
// that is not there.
const FrameLayer& layer(const MonitorFrame& frame, Name name) {
    for (const FrameLayer& l : frame.layers)
        if (l.name == name) return l;
    throw std::runtime_error("no such layer");
}

class MonitorFrameTest : public ::testing::Test {
protected:
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;

    // The centre of a cell at the start zoom (the screen spans 112-784 x 90-630).
    void moveTo(int column, int row) { e.OpenGLCMouseMove(112 + (28 * column + 14) * 3 / 4, 90 + (30 * row + 15) * 3 / 4); }
};

TEST_F(MonitorFrameTest, StartShowsTheScreenTheGridAndTheKeyboardCursorOnTheBorder) {
    const MonitorFrame frame = describeFrame(e.monitorScene());
    // The keyboard cursor on the first cell, the cell showing through it.
    EXPECT_EQ(names(frame), (std::vector{Name::Screen, Name::Cursor, Name::Grid, Name::CursorOutline}));
    EXPECT_EQ(frame.cursorCell, 0);
    // Only the scene described next loses the cursor; the checks on frame below still read the one
    // taken before the pointer left.
    e.FormMouseMove();
    EXPECT_EQ(names(describeFrame(e.monitorScene())), (std::vector{Name::Screen, Name::Grid}));
    EXPECT_EQ(frame.clear.R, DDD);
    const FrameLayer& screen = layer(frame, Name::Screen);
    // Compares addresses, not contents: the layer must refer to the editor's own buffer rather
    // than to a copy.
    EXPECT_EQ(screen.vertices, e.buffers().VERTEXBUFFER.data());
    EXPECT_EQ(screen.colours, e.buffers().COLORBUFFER.data());
    EXPECT_EQ(screen.count, MAX_POINT_MONITOR);
    EXPECT_EQ(screen.translateX, 0);
    // 25 row lines and 33 column lines, at the zoom plane.
    const FrameLayer& grid = layer(frame, Name::Grid);
    // Each line has two ends, so 58 lines make 116 entries.
    ASSERT_EQ(grid.lineEnds.size(), 2u * (25 + 33));
    // Entry 2 is the first end of the second line, which shows that row lines come first and run
    // upwards from -1.
    EXPECT_FLOAT_EQ(grid.lineEnds[2].Y, -1.0f + 2.0f / 24);
    for (const TPOINTGL& end : grid.lineEnds) EXPECT_EQ(end.Z, e.buffers().NEAR_Z);
}

TEST_F(MonitorFrameTest, CursorLayersSitOnTheCursorCellBetweenScreenGridAndOutline) {
    moveTo(8, 6);
    const MonitorFrame frame = describeFrame(e.monitorScene());
    EXPECT_EQ(names(frame), (std::vector{Name::Screen, Name::Cursor, Name::Grid, Name::CursorOutline}));
    for (Name name : {Name::Cursor, Name::CursorOutline}) {
        // The 32 columns and 24 rows each span 2 units, so cell (8, 6) is moved by 0.5 across and
        // -0.5 up, rows counting downwards.
        EXPECT_FLOAT_EQ(layer(frame, name).translateX, 8.0f / 32 * 2);
        EXPECT_FLOAT_EQ(layer(frame, name).translateY, -6.0f / 24 * 2);
    }
    EXPECT_EQ(layer(frame, Name::Cursor).count, MAX_POINT_CURSOR);
    EXPECT_EQ(layer(frame, Name::CursorOutline).quads.size(), 2u);

    // Leaving the monitor hides the cursor.
    e.FormMouseMove();
    EXPECT_EQ(names(describeFrame(e.monitorScene())), (std::vector{Name::Screen, Name::Grid}));
}

TEST_F(MonitorFrameTest, SelectModeHidesTheCursorAndDrawsTheBlockLast) {
    moveTo(8, 6);
    e.SelectBTNClick();
    // The end column and row are exclusive: columns 2 to 5 and rows 3 to 8 make the 4 x 6 block
    // measured below.
    EditorSetup::selection(e, 2, 3, 6, 9);
    const MonitorFrame frame = describeFrame(e.monitorScene());
    EXPECT_EQ(names(frame), (std::vector{Name::Screen, Name::Grid, Name::SelectionRectangle}));
    const FrameLayer& block = layer(frame, Name::SelectionRectangle);
    EXPECT_FLOAT_EQ(block.translateX, 2.0f / 32 * 2);
    EXPECT_FLOAT_EQ(block.translateY, -3.0f / 24 * 2);
    // The outer outline lies one point inside the block's 4 x 6 cells from (-1, 1).
    ASSERT_EQ(block.quads.size(), 2u);
    EXPECT_FLOAT_EQ(block.quads[0][0].X, -1 + POINT_WIDTH);
    EXPECT_FLOAT_EQ(block.quads[0][0].Y, 1 - POINT_HEIGHT);
    // Corner 2 is the one opposite corner 0, so the point's inset is taken off the right edge and
    // added to the bottom one.
    EXPECT_FLOAT_EQ(block.quads[0][2].X, -1 + 4.0f / 32 * 2 - POINT_WIDTH);
    EXPECT_FLOAT_EQ(block.quads[0][2].Y, 1 - 6.0f / 24 * 2 + POINT_HEIGHT);
}

TEST_F(MonitorFrameTest, PastePreviewDrawsOnlyTheBlocksCellsOnTheScreensPoints) {
    e.SelectBTNClick();
    // Presses on cell (0, 0) and drags to (1, 1). The block comes out as 2 x 2 although the
    // release is at (0, 0) in pixels, so its far corner is taken from the move.
    e.OpenGLCMouseDown(MouseButton::Left, 112 + 14 * 3 / 4, 90 + 15 * 3 / 4);
    moveTo(1, 1);
    e.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    e.CopyBTNClick();
    moveTo(10, 4);
    e.PasteBTNClick();
    const MonitorFrame frame = describeFrame(e.monitorScene());
    EXPECT_EQ(names(frame), (std::vector{Name::Screen, Name::Paste, Name::PasteRectangle, Name::Grid}));
    const FrameLayer& paste = layer(frame, Name::Paste);
    EXPECT_EQ(paste.vertices, e.buffers().VERTEXBUFFERPASTE.data());
    EXPECT_EQ(paste.count, 4 * MAX_POINT_CURSOR);  // the 2 x 2 cells
    // The preview's vertices already lie at their final place, so unlike the cursor and the
    // rectangles it needs no shift.
    EXPECT_EQ(paste.translateX, 0);
    // Each cell on the screen's first point of the cell a press would place it on.
    std::set<int> corners;
    for (int slot = 0; slot < 4; ++slot) {
        // Looks up the slot's first vertex among the screen's points. One that matches none gives
        // the buffer's size, which is not among the expected corners.
        const auto first = std::ranges::find(e.buffers().VERTEXBUFFER, paste.vertices[slot * MAX_POINT_CURSOR]);
        corners.insert(static_cast<int>(first - e.buffers().VERTEXBUFFER.begin()));
    }
    const auto corner = [](int column, int row) { return row * CELL_POINTS * MAX_WIDTH + column * CELL_POINTS; };
    // As sets are compared, the slots may come in any order, but two slots on one cell would leave
    // a corner missing.
    EXPECT_EQ(corners, (std::set{corner(10, 4), corner(11, 4), corner(10, 5), corner(11, 5)}));
    EXPECT_FLOAT_EQ(layer(frame, Name::PasteRectangle).translateX, 10.0f / 32 * 2);
    EXPECT_FLOAT_EQ(layer(frame, Name::PasteRectangle).translateY, -4.0f / 24 * 2);
}

TEST_F(MonitorFrameTest, WithoutTheGridOnlyItsFrameIsDrawn) {
    e.GridBTNClick();
    const MonitorFrame frame = describeFrame(e.monitorScene());
    const FrameLayer& frameOnly = layer(frame, Name::Grid);
    // Four sides with two ends each, horizontal ones first: entry 2 begins the top side and entry
    // 6 the right one.
    ASSERT_EQ(frameOnly.lineEnds.size(), 8u);
    EXPECT_FLOAT_EQ(frameOnly.lineEnds[2].Y, 1.0f);
    EXPECT_FLOAT_EQ(frameOnly.lineEnds[6].X, 1.0f);
    // The pointer mapping still reads the 32 x 24 grid.
    EXPECT_EQ(e.grid().N_GRID.NX, 32);
    EXPECT_EQ(e.grid().DELT_GRID.DX, 28);
}

TEST_F(MonitorFrameTest, ZoomAndBorderReachTheFrame) {
    e.OpenGLCMouseWheel(-120);
    // Lands 5 pixels inside column 2, row 1 of the palette, whose cells are 56 x 27.
    e.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 5, 1 * 27 + 5);  // border: blue
    const MonitorFrame frame = describeFrame(e.monitorScene());
    EXPECT_EQ(frame.clear.B, DDD);
    EXPECT_EQ(frame.clear.R, 0);
    // The grid has to follow the zoom plane, which one wheel step of -120 moves by 1.5 from its
    // start.
    for (const TPOINTGL& end : layer(frame, Name::Grid).lineEnds) EXPECT_EQ(end.Z, START_NEAR - 1.5f);
}

}  // namespace
}  // namespace mosaikon
