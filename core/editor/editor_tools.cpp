// The drawing tools on the monitor: the pen's strokes at every resolution, lines,
// rectangles and ellipses with their live preview, the region fill, each with its
// mirrored copies, and the keys and switches that choose them.
#include <algorithm>
#include <functional>

#include "drawing/block_pixels.h"
#include "drawing/region_fill.h"
#include "editor/editor.h"

namespace mosaikon {

namespace {

ToolController controllerOf(DrawingTool tool) { return drawingTool(tool).controller; }

// The points of the shape with corners (or ends) a and b.
std::vector<GridPoint> shapePoints(const DrawingTools& tools, GridPoint a, GridPoint b) {
    const DrawingToolRow& tool = drawingTool(tools.active);
    if (!tool.shape) return {};
    return tool.shape(a, b, tool.filled && tools.*tool.filled);
}

// Every copy's points in one list, as ZX pixels draw them with one ink: the mirrored
// pixels mirror the picture, and each cell's glyph is then found or made for it.
std::vector<GridPoint> allPoints(const std::vector<InkedPoints>& copies) {
    std::vector<GridPoint> points;
    for (const InkedPoints& copy : copies) points.insert(points.end(), copy.points.begin(), copy.points.end());
    return points;
}

}  // namespace

GridPoint Editor::toolPoint() const {
    switch (tools_.resolution) {
        case Resolution::Cells: return cellOfPoint(drag_.block, Resolution::BlockPixels);
        case Resolution::BlockPixels: return drag_.block;
        case Resolution::ZxPixels: break;
    }
    return drag_.pixel;
}

ToolInk Editor::toolInk() const {
    return {{std::uint8_t(pen_.NSIMBOL), std::uint8_t(pen_.ATRIBUT)}, tools_.parts, tools_.resolution, drag_.clearing};
}

std::vector<InkedPoints> Editor::mirrored(const std::vector<GridPoint>& points) const {
    return mirroredInks(points, toolInk(), tools_.mirror, document().SIMBOL);
}

CellValue Editor::withParts(int K, CellValue pen) const { return applyParts(cellValue(document(), K), pen, tools_.parts); }

void Editor::showCursorPress() {
    const GridPoint cell{cellCursor_.NX, cellCursor_.NY};
    ToolInk ink = toolInk();
    ink.clearing = false;  // the left button's press, which draws
    // Where a press picks, selects, places a paste or the text tool's figure (its own
    // preview), it leaves the cell as it is, and the cursor shows just that.
    if (modes_.PIPETTEBTNON || modes_.SELECTBTNON || modes_.PASTEBTNON ||
        drawingTool(tools_.active).controller == ToolController::Stamp)
        ink.parts = {false, false, false, false, false};
    // Keys move the cursor without the pointer: then the pointer's point lies in another
    // cell, and the cursor shows the pen on the whole cell.
    const GridPoint point = toolPoint();
    if (cellOfPoint(point, ink.resolution) != cell) ink.resolution = Resolution::Cells;
    monitorView_.drawCursor(ink, ink.resolution == Resolution::Cells ? cell : point, cell.x, cell.y);
}

void Editor::writeCells(EditKind kind, const std::vector<PaintedCell>& cells) {
    if (cells.empty()) return;  // an edit that writes nothing must not empty the redo stack
    const auto write = [&cells](DocumentEdit& writing) {
        for (const PaintedCell& c : cells) writing.setCell(c.K, c.value.glyph, c.value.attribute);
    };
    if (kind == EditKind::Stroke) {
        // A stroke is one edit, held open from the press to the release.
        write(edited_.hold(kind));
    } else {
        DocumentEdit writing = edit(kind);
        write(writing);
    }
    pointAtCursorCell();
}

void Editor::toolPress(MouseButton Button, ShiftState Shift) {
    const bool left = Button == MouseButton::Left, right = Button == MouseButton::Right;
    if (drag_.shape) {
        // The other button cancels the shape: nothing is drawn.
        if ((right && !drag_.clearing) || (left && drag_.clearing)) endShape(false);
        return;
    }
    // A right press during a left drag ends it; otherwise, at block-pixel resolution,
    // the right button clears with the pen and the shapes, and in ZX pixels draws paper.
    const bool clearing = right && tools_.resolution != Resolution::Cells && pointer_.MBMOUSE != 1 &&
                          controllerOf(tools_.active) != ToolController::OnePoint;
    drag_.clearing = false;
    if (!left && !clearing) return;
    const GridPoint p = toolPoint();
    if (controllerOf(tools_.active) == ToolController::TwoPoints) {
        if (!pointer_.CURSORON) return;
        drag_.shape = true;
        drag_.clearing = clearing;
        drag_.from = drag_.to = p;
        showShapePreview();
    } else if (controllerOf(tools_.active) == ToolController::OnePoint) {
        if (pointer_.CURSORON) fillRegion(p, (Shift & SHIFT) != 0);
    } else if (controllerOf(tools_.active) == ToolController::Stamp) {
        if (left && pointer_.CURSORON) placeText();  // the right button clears nothing here
    } else if (clearing) {
        if (!pointer_.CURSORON) return;
        endStroke();  // a press starts a stroke of its own
        drag_.clearing = true;
        drawPoints(EditKind::Stroke, {p});
    } else if (pointer_.CURSORON && pointer_.CTBTN < 1) {
        // CTBTN keeps a second press without movement from drawing again.
        ++pointer_.CTBTN;
        drawPoints(EditKind::Stroke, {p});
    }
}

void Editor::toolMove(bool cellChanged) {
    const GridPoint p = toolPoint();
    if (drag_.shape) {
        // Dragged past the screen's edge, the shape reaches up to the edge.
        const GridPoint to{std::clamp(p.x, 0, gridColumns(tools_.resolution) - 1),
                           std::clamp(p.y, 0, gridRows(tools_.resolution) - 1)};
        if (to != drag_.to) {
            drag_.to = to;
            showShapePreview();
        }
        return;
    }
    if (controllerOf(tools_.active) == ToolController::Stamp) {
        if (cellChanged || !text_.previewShown) showTextPreview();
        return;
    }
    if (controllerOf(tools_.active) != ToolController::Freehand || (pointer_.MBMOUSE != 1 && !drag_.clearing)) return;
    // Over the screen a cell is drawn when the pointer moved into it; over the margin the
    // line to the pointer still draws what of it lies on the screen.
    if ((tools_.resolution != Resolution::Cells || !pointer_.CURSORON) ? p != drag_.strokeLast : cellChanged)
        drawStrokeCell();
}

void Editor::toolRelease(MouseButton Button) {
    const bool left = Button == MouseButton::Left, right = Button == MouseButton::Right;
    if (drag_.shape) {
        if ((left && !drag_.clearing) || (right && drag_.clearing)) endShape(true);
        return;
    }
    if (right && drag_.clearing) {
        drag_.clearing = false;
        endStroke();
    }
}

void Editor::showShapePreview() {
    const std::vector<InkedPoints> copies = mirrored(shapePoints(tools_, drag_.from, drag_.to));
    if (tools_.resolution == Resolution::ZxPixels) {
        // The shape drawn on a canvas of its own: the preview shows the glyphs it would make.
        PixelCanvas preview(document(), shownGlyphs_.counts(), tools_.budget);
        const PixelEdit drawn = preview.draw(allPoints(copies), pixelInk());
        monitorView_.drawShapePreview(drawn.cells, preview.glyphs());
    } else {
        monitorView_.drawShapePreview(paintedCells(copies, document()));
    }
    invalidate();
}

void Editor::endShape(bool draw) {
    // One action: a single Undo takes the whole shape away, its mirrors included.
    if (draw) drawPoints(EditKind::Action, shapePoints(tools_, drag_.from, drag_.to));
    drag_.shape = false;
    drag_.clearing = false;
    monitorView_.drawShapePreview({});
    invalidate();
}

void Editor::drawPoints(EditKind kind, const std::vector<GridPoint>& points) { drawCopies(kind, mirrored(points)); }

void Editor::drawCopies(EditKind kind, const std::vector<InkedPoints>& copies) {
    if (tools_.resolution == Resolution::ZxPixels)
        writePixels(kind, allPoints(copies));
    else
        writeCells(kind, paintedCells(copies, document()));
}

void Editor::fillRegion(GridPoint start, bool everywhere) {
    const Document& doc = document();
    const Resolution resolution = tools_.resolution;
    const int columns = gridColumns(resolution), rows = gridRows(resolution);
    // The places that match the one at `from`, joined to it or, everywhere, on the whole grid.
    const auto regionFrom = [&](GridPoint from) {
        std::function<bool(GridPoint)> same;
        if (resolution == Resolution::ZxPixels) {
            // ZX pixels match by the colour each shows, across the cells' edges.
            same = [&doc, wanted = pixelColour(doc, from)](GridPoint p) { return pixelColour(doc, p) == wanted; };
        } else if (resolution == Resolution::BlockPixels) {
            // Block pixels match by the colour each shows: the ink where set, else the paper.
            const auto colourAt = [&doc](GridPoint p) {
                const GridPoint c = cellOfPoint(p, Resolution::BlockPixels);
                return quadrantColour(cellValue(doc, cellIndex(c.x, c.y)), quadrantBit(p.x, p.y));
            };
            same = [colourAt, wanted = colourAt(from)](GridPoint p) { return colourAt(p) == wanted; };
        } else {
            // Cells match in the parts being applied, and only in those.
            same = [&doc, parts = tools_.parts, wanted = cellValue(doc, cellIndex(from.x, from.y))](GridPoint p) {
                return sameInParts(cellValue(doc, cellIndex(p.x, p.y)), wanted, parts);
            };
        }
        if (!everywhere) return regionCells(columns, rows, from, same);
        std::vector<GridPoint> points;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                if (same({x, y})) points.push_back({x, y});
        return points;
    };
    // A mirrored fill fills from each mirrored press point too, every region as the screen
    // was before the press; a mirrored point past the screen's edge fills nothing.
    std::vector<InkedPoints> fills;
    for (InkedPoints& copy : mirrored({start})) {
        const GridPoint from = copy.points.front();
        if (from.x < 0 || from.x >= columns || from.y < 0 || from.y >= rows) continue;
        copy.points = regionFrom(from);
        fills.push_back(std::move(copy));
    }
    drawCopies(EditKind::Action, fills);
}

void Editor::chooseDrawingTool(DrawingTool tool) {
    if (drag_.shape) endShape(false);
    tools_.active = tool;
    if (tool == DrawingTool::Text) listTextFonts();
    showTextPreview();
    showCursorPress();
}

void Editor::toolKey(DrawingTool tool) {
    if (const DrawingToolRow& row = drawingTool(tool); tool == tools_.active && row.filled)
        setFilled(tool, !(tools_.*row.filled));
    else
        chooseDrawingTool(tool);
}

void Editor::setFilled(DrawingTool shape, bool filled) {
    tools_.*drawingTool(shape).filled = filled;
    if (drag_.shape) showShapePreview();
}

void Editor::BlockPixelsClick() {
    setResolution(tools_.resolution == Resolution::BlockPixels ? Resolution::Cells : Resolution::BlockPixels);
}

void Editor::setResolution(Resolution resolution) {
    // A shape's corners are in the units of the resolution it was started in.
    if (drag_.shape) endShape(false);
    tools_.resolution = resolution;
    canvas_.reset();
    drag_.strokeLast = toolPoint();
    showCursorPress();
    invalidate();
}

void Editor::mirrorKey() {
    ToolMirror& mirror = tools_.mirror;
    if (const std::optional<CellArea> block = shownBlock()) mirror.frame = *block;
    else if (mirror.mode == MirrorMode::Off) mirror.frame = {0, 0, COLUMNS, ROWS};
    mirror.mode = nextMirrorMode(mirror.mode);
    if (drag_.shape) showShapePreview();
}

void Editor::togglePart(CellPart part) {
    bool& on = partSwitch(tools_.parts, part);
    on = !on;
    showCursorPress();
    if (drag_.shape) showShapePreview();
    if (text_.previewShown) showTextPreview();
    if (modes_.PASTEBTNON) showPastePreview();
}

}  // namespace mosaikon
