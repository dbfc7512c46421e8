#include "monitor/monitor_damage.h"

#include <algorithm>
#include <cmath>

namespace mosaikon {

namespace {

bool isCursorLayer(const FrameLayer& layer) {
    return layer.name == FrameLayer::Name::Cursor || layer.name == FrameLayer::Name::CursorOutline;
}

// The layers apart from the cursor's when they stand on a cell: those differ only
// in where they stand, which the cursor cell says.
std::vector<const FrameLayer*> layersBesideTheCursor(const MonitorFrame& frame) {
    std::vector<const FrameLayer*> layers;
    for (const FrameLayer& layer : frame.layers)
        if (frame.cursorCell < 0 || !isCursorLayer(layer)) layers.push_back(&layer);
    return layers;
}

bool sameLayers(const MonitorFrame& a, const MonitorFrame& b) {
    return std::ranges::equal(layersBesideTheCursor(a), layersBesideTheCursor(b),
                              [](const FrameLayer* x, const FrameLayer* y) { return *x == *y; });
}

// What a patch costs beyond its points: its clear, and the layers drawn whole
// under its scissor (the grid's lines, the cursor cell, the reference quad).
constexpr int PATCH_OVERHEAD = 4 * MAX_POINT_CURSOR;

}  // namespace

FrameDamage DrawnFrame::damage(const MonitorFrame& frame, const MonitorBuffers& gl) const {
    FrameDamage damage;
    const MonitorBuffers::Stamps& now = gl.stamps();
    const bool cursorWritten = now.cursor != stamps_.cursor;
    const bool cursorAwayFromTheScreen =
        frame.cursorCell < 0 && std::ranges::any_of(frame.layers, isCursorLayer);
    if (!drawn_ || frame.clear != frame_.clear || now.whole != stamps_.whole || !sameLayers(frame_, frame) ||
        (cursorWritten && cursorAwayFromTheScreen)) {
        damage.whole = true;
        return damage;
    }
    for (int K = 0; K < SIZE_MONITOR; ++K)
        if (now.cells[K] != stamps_.cells[K]) damage.cells.set(K);
    if (frame.cursorCell != frame_.cursorCell || cursorWritten) {
        if (frame_.cursorCell >= 0) damage.cells.set(frame_.cursorCell);
        if (frame.cursorCell >= 0) damage.cells.set(frame.cursorCell);
    }
    return damage;
}

void DrawnFrame::remember(const MonitorFrame& frame, const MonitorBuffers& gl) {
    drawn_ = true;
    frame_ = frame;
    stamps_ = gl.stamps();
}

std::optional<std::vector<FramePatch>> patchesFor(const std::bitset<SIZE_MONITOR>& cells, float near, int width,
                                                  int height) {
    // Where the projection puts a point of the plane Z = near, in pixels.
    const double scale = FRUSTUM_NEAR / (EYE_Z - near);
    const auto pixelX = [&](double x) { return static_cast<int>(std::floor((scale * x + 1) * width / 2)); };
    const auto pixelY = [&](double y) { return static_cast<int>(std::floor((scale * y + 1) * height / 2)); };

    std::vector<FramePatch> patches;
    int cost = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            if (!cells[cellIndex(column, row)]) continue;
            const int first = column;
            while (column + 1 < COLUMNS && cells[cellIndex(column + 1, row)]) ++column;
            // The run's points, one pixel wider each way for the rounding of the projection.
            const int left = pixelX(-1.0 + first * CELL_POINTS * POINT_WIDTH) - 1;
            const int right = pixelX(-1.0 + ((column + 1) * CELL_POINTS - 1) * POINT_WIDTH) + 1;
            const int bottom = pixelY(1.0 - (row + 1) * CELL_POINTS * POINT_HEIGHT) - 1;
            const int top = pixelY(1.0 - (row * CELL_POINTS + 1) * POINT_HEIGHT) + 1;
            FramePatch patch;
            const int x0 = std::clamp(left, 0, width), x1 = std::clamp(right + 1, 0, width);
            const int y0 = std::clamp(bottom, 0, height), y1 = std::clamp(top + 1, 0, height);
            patch.scissor = {x0, y0, x1 - x0, y1 - y0};
            patch.firstRow = std::max(row - 1, 0) * CELL_POINTS;
            patch.rows = (std::min(row + 1, ROWS - 1) + 1) * CELL_POINTS - patch.firstRow;
            patch.firstColumn = std::max(first - 1, 0) * CELL_POINTS;
            patch.columns = (std::min(column + 1, COLUMNS - 1) + 1) * CELL_POINTS - patch.firstColumn;
            cost += patch.rows * patch.columns + PATCH_OVERHEAD;
            if (2 * cost > MAX_POINT_MONITOR) return std::nullopt;
            patches.push_back(patch);
        }
    }
    return patches;
}

}  // namespace mosaikon
