// An editor on a recording host, with pointer gestures by cell and checks of
// what the monitor's colour buffer shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "editor/editor.h"
#include "editor_setup.h"
#include "recording_host.h"

namespace mosaikon {

class EditingTest : public ::testing::Test {
public:
    RecordingHost host;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(host);
    Editor& e = *editor;

    // Control pixels near the centre of a cell at the start zoom (the screen spans 112-784 x 90-630).
    static int px(int column) { return 112 + (28 * column + 14) * 3 / 4; }
    static int py(int row) { return 90 + (30 * row + 15) * 3 / 4; }

    // Control pixels near the middle of ZX pixel (x, y) at the start zoom: 3.5 x 3.75 full-size pixels each.
    static int zx(int x) { return 112 + static_cast<int>(std::lround((3.5 * x + 1.75) * 0.75)); }
    static int zy(int y) { return 90 + static_cast<int>(std::lround((3.75 * y + 1.875) * 0.75)); }
    void pressPixel(GridPoint p, MouseButton button = MouseButton::Left) { e.OpenGLCMouseDown(button, zx(p.x), zy(p.y)); }
    void moveToPixel(GridPoint p) { e.OpenGLCMouseMove(zx(p.x), zy(p.y)); }

    void press(int column, int row, MouseButton button = MouseButton::Left) {
        e.OpenGLCMouseDown(button, px(column), py(row));
    }
    void moveTo(int column, int row) { e.OpenGLCMouseMove(px(column), py(row)); }
    void release(MouseButton button = MouseButton::Left) { e.OpenGLCMouseUp(button, 0, 0); }

    // A left-button stroke through the cells, in order.
    void stroke(std::initializer_list<std::pair<int, int>> cells) {
        bool first = true;
        for (auto [column, row] : cells) {
            if (first) press(column, row);
            else moveTo(column, row);
            first = false;
        }
        release();
    }

    // A selection drag of the block between grid corners (c0, r0) and (c1, r1), switching select mode on if needed.
    void selectBlock(int c0, int r0, int c1, int r1) {
        if (!e.modes().SELECTBTNON) e.SelectBTNClick();
        EditorSetup::selection(e, c0, r0, c1, r1);
    }

    void setCell(int column, int row, int symbol, int atribut) {
        EditorSetup::cell(e, cellIndex(column, row), symbol, atribut);
    }

    bool holds(int column, int row, int symbol, int atribut) const {
        const int K = cellIndex(column, row);
        return e.document().SIMBOL_NEW[K] == symbol && e.document().ATRIBUT_NEW[K] == atribut;
    }
};

// Every point of cell K of a 768-wide colour buffer shows glyph `symbol` in these colours.
inline ::testing::AssertionResult cellShows(const std::vector<TCOLORGL>& buffer, const Charset& SIMBOL, int K,
                                            int symbol, Colour ink, Colour paper) {
    TCOLORGL inkGL, paperGL;
    convertColour(ink, inkGL);
    convertColour(paper, paperGL);
    const int column = columnOf(K), row = rowOf(K);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const TCOLORGL& want = glyphBit(SIMBOL[symbol * 8 + y / 3], x / 3) ? inkGL : paperGL;
            const TCOLORGL& got = buffer[(row * 24 + y) * MAX_WIDTH + column * 24 + x];
            if (got.R != want.R || got.G != want.G || got.B != want.B)
                return ::testing::AssertionFailure()
                       << "cell " << K << " point (" << x << ", " << y << ") is (" << got.R << ", " << got.G << ", "
                       << got.B << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The monitor shows cell K with this symbol and attribute in its own colours.
inline ::testing::AssertionResult monitorShows(const Editor& e, int K, int symbol, int atribut) {
    const TCOLORIT colours = SETATRIBUT(atribut);
    return cellShows(e.buffers().COLORBUFFER, e.document().SIMBOL, K, symbol, colours.COLORINK, colours.COLORPAPE);
}

// Whether a preview pair (its first `points` points, in the buffers `gl`) holds exactly
// `cells`, each as its value in `glyphs` blended over what the screen buffer shows under
// it, as the cell cursor shows a cell.
inline ::testing::AssertionResult previewShows(const MonitorBuffers& gl, const std::vector<TPOINTGL>& vertices,
                                               const std::vector<TCOLORGL>& colours, int points,
                                               const std::vector<PaintedCell>& cells, const Charset& glyphs) {
    if (points != static_cast<int>(cells.size()) * MAX_POINT_CURSOR)
        return ::testing::AssertionFailure() << "the preview holds " << points / MAX_POINT_CURSOR << " cells, not "
                                             << cells.size();
    auto expected = std::make_unique<MonitorBuffers>();
    expected->COLORBUFFER = gl.COLORBUFFER;
    for (const PaintedCell& c : cells) {
        const TPOINTGL& corner = gl.VERTEXBUFFER[rowOf(c.K) * CELL_POINTS * MAX_WIDTH + columnOf(c.K) * CELL_POINTS];
        int slot = 0;
        while (slot < points / MAX_POINT_CURSOR && vertices[slot * MAX_POINT_CURSOR] != corner) ++slot;
        if (slot == points / MAX_POINT_CURSOR) return ::testing::AssertionFailure() << "no preview over cell " << c.K;
        expected->CURSORGL(cellPoint(columnOf(c.K), rowOf(c.K), c.value.attribute, SIZE_PIX), c.value.glyph, glyphs);
        expected->blendCursorOver(c.K);
        if (!std::equal(expected->COLORBUFFERCURS.begin(), expected->COLORBUFFERCURS.end(),
                        colours.begin() + slot * MAX_POINT_CURSOR))
            return ::testing::AssertionFailure() << "the preview over cell " << c.K << " does not show glyph "
                                                 << int(c.value.glyph) << " in " << int(c.value.attribute)
                                                 << " blended over the cell";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace mosaikon
