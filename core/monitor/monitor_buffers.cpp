/*
 * Turns document cells into coloured points, 24 x 24 to a cell, held as flat arrays of positions
 * and colours in row order. The screen, the cursor, the onion skin and both previews go through
 * one glyph writer and differ in the row width of the buffer it fills. Cursor and preview cells
 * are drawn opaque and then mixed in place with COLORBUFFER, so the screen's cell has to be
 * current before the blend. Writes through the member functions take a stamp from one rising
 * counter, except in the static DRAWSIMBOLGL, whose callers mark what they drew.
 */
#include "monitor/monitor_buffers.h"

#include <algorithm>
#include <cassert>

namespace mosaikon {

namespace {

constexpr TCOLORGL WHITE{1.0f, 1.0f, 1.0f};

// Red is the lowest byte: 0x00D7D7 gives DDD at shifts 0 and 8, and 0 at shift 16.
float channel(Colour colour, int shift) {
    switch ((colour >> shift) & 0xFF) {
        case 0xFF: return 1.0f;
        case 0xD7: return DDD;
        default: return 0.0f;
    }
}

// A colour converted once for a whole cell; `valid` is false for a value that
// must leave the points as they were.
struct Converted {
    TCOLORGL colour;
    bool valid = false;
};

Converted convert(Colour colour) {
    Converted result;
    result.valid = isPaletteColour(colour);
    convertColour(colour, result.colour);
    return result;
}

// Writes the 8 x 8 glyph pixels as 3 x 3 points each; `cell` is the cell's
// top-left point, `stride` the buffer's points per row.
void drawGlyph(TCOLORGL* cell, int stride, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    const Converted ink = convert(POINT.COLORINK);
    const Converted paper = convert(POINT.COLORPAPE);
    for (int J = 0; J < 8; ++J) {
        // A glyph is eight bytes, one per pixel row, so row 2 of glyph 5 is byte 42 of the set.
        const std::uint8_t row = SIMBOL[N * 8 + J];
        for (int MJ = 0; MJ < SIZE_PIX; ++MJ) {
            // Each pixel row fills three point rows: J = 2 with MJ = 1 is point row 7 of the cell.
            TCOLORGL* line = cell + (J * SIZE_PIX + MJ) * stride;
            for (int I = 0; I < 8; ++I) {
                const Converted& c = glyphBit(row, I) ? ink : paper;
                if (!c.valid) continue;
                TCOLORGL* p = line + I * SIZE_PIX;
                p[0] = c.colour;
                p[1] = c.colour;
                p[2] = c.colour;
            }
        }
    }
}

// The row count comes from the buffer's size, so the buffer must be sized beforehand. X runs from
// -1 to 1 - 1/384, while Y starts one point row below the top edge, at 1 - 1/288, and ends at -1.
void layOut(std::vector<TPOINTGL>& vertices, int columns, float near) {
    TPOINTGL* v = vertices.data();
    const int rows = static_cast<int>(vertices.size()) / columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) *v++ = {-1.0f + c * POINT_WIDTH, 1.0f - (r + 1) * POINT_HEIGHT, near};
}

}  // namespace

void convertColour(Colour colour, TCOLORGL& target) {
    if (!isPaletteColour(colour)) return;
    target = {channel(colour, 0), channel(colour, 8), channel(colour, 16)};
}

TCOLORGL clearColour(Colour border) {
    // Equals convertColour for palette colours: 215 / 255 is DDD.
    return {((border >> 0) & 0xFF) / 255.0f, ((border >> 8) & 0xFF) / 255.0f, ((border >> 16) & 0xFF) / 255.0f};
}

MonitorBuffers::MonitorBuffers()
    : VERTEXBUFFER(MAX_POINT_MONITOR),
      VERTEXBUFFERCURS(MAX_POINT_CURSOR),
      COLORBUFFER(MAX_POINT_MONITOR),
      COLORBUFFERCURS(MAX_POINT_CURSOR) {
    // Laid out here rather than at the first paint, so the buffers always match
    // the document however early a cell is drawn into them.
    INITGL();
    INITCURSGL();
}

void MonitorBuffers::INITGL() {
    markAll();
    std::ranges::fill(COLORBUFFER, WHITE);
    layOut(VERTEXBUFFER, MAX_WIDTH, NEAR_Z);
}

void MonitorBuffers::INITCURSGL() {
    // The screen's points are untouched, so the cursor's stamp moves alone.
    stamps_.cursor = ++lastStamp_;
    std::ranges::fill(COLORBUFFERCURS, WHITE);
    layOut(VERTEXBUFFERCURS, CELL_POINTS, NEAR_Z);
}

void MonitorBuffers::INITPASTEGL(int cells) { initPreview(VERTEXBUFFERPASTE, COLORBUFFERPASTE, pastePoints_, cells); }

void MonitorBuffers::INITSHAPEGL(int cells) { initPreview(VERTEXBUFFERSHAPE, COLORBUFFERSHAPE, shapePoints_, cells); }

void MonitorBuffers::PASTEGL(int slot, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    drawPreviewCell(VERTEXBUFFERPASTE, COLORBUFFERPASTE, pastePoints_, slot, POINT, N, SIMBOL);
}

void MonitorBuffers::SHAPEGL(int slot, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    drawPreviewCell(VERTEXBUFFERSHAPE, COLORBUFFERSHAPE, shapePoints_, slot, POINT, N, SIMBOL);
}

void MonitorBuffers::initPreview(std::vector<TPOINTGL>& vertices, std::vector<TCOLORGL>& colours, int& points,
                                 int cells) {
    markAll();
    points = cells * MAX_POINT_CURSOR;
    // Grown, never shrunk: a drag's next step reuses what its last one allocated.
    if (vertices.size() < static_cast<std::size_t>(points)) {
        // Both arrays grow together, so one size check serves for the pair. After a smaller
        // request the slots past `points` keep old cells, which is why readers go by the point
        // count and not by the vector's size.
        vertices.resize(points);
        colours.resize(points);
    }
}

void MonitorBuffers::drawPreviewCell(std::vector<TPOINTGL>& vertices, std::vector<TCOLORGL>& colours, int points,
                                     int slot, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    assert(POINT.XYZ.NX >= 0 && POINT.XYZ.NX < COLUMNS && POINT.XYZ.NY >= 0 && POINT.XYZ.NY < ROWS);
    assert(N >= 0 && N < GLYPHS && (slot + 1) * MAX_POINT_CURSOR <= points);
    markAll();
    // The cell's points lie where the screen's own points for that cell lie, so that
    // each blends over the one point under it.
    const TPOINTGL* from = VERTEXBUFFER.data() + POINT.XYZ.NY * CELL_POINTS * MAX_WIDTH + POINT.XYZ.NX * CELL_POINTS;
    TPOINTGL* to = vertices.data() + slot * MAX_POINT_CURSOR;
    // Gathers 24 short runs out of the 768-wide screen rows into one packed block. Z comes along,
    // so the preview lands on the current zoom plane.
    for (int r = 0; r < CELL_POINTS; ++r) std::copy_n(from + r * MAX_WIDTH, CELL_POINTS, to + r * CELL_POINTS);
    TCOLORGL* cell = colours.data() + slot * MAX_POINT_CURSOR;
    drawGlyph(cell, CELL_POINTS, POINT, N, SIMBOL);
    // Has to follow drawGlyph, because the blend reads the opaque glyph colours from this slot and
    // overwrites them.
    blendOver(cell, cellIndex(POINT.XYZ.NX, POINT.XYZ.NY));
}

void MonitorBuffers::DRAWSIMBOLGL(TCOLORGL* COLOR, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    assert(POINT.XYZ.NX >= 0 && POINT.XYZ.NX < COLUMNS && POINT.XYZ.NY >= 0 && POINT.XYZ.NY < ROWS);
    assert(N >= 0 && N < GLYPHS);
    // Cell (2, 1) starts at point 1 * 24 * 768 + 2 * 24 = 18480.
    TCOLORGL* cell = COLOR + POINT.XYZ.NY * CELL_POINTS * MAX_WIDTH + POINT.XYZ.NX * CELL_POINTS;
    drawGlyph(cell, MAX_WIDTH, POINT, N, SIMBOL);
}

void MonitorBuffers::CURSORGL(const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL) {
    assert(N >= 0 && N < GLYPHS);
    stamps_.cursor = ++lastStamp_;
    drawGlyph(COLORBUFFERCURS.data(), CELL_POINTS, POINT, N, SIMBOL);
}

// Expects a fresh CURSORGL before each call: the mix replaces the buffer's colours, so a second
// blend would fade the glyph further into the cell.
void MonitorBuffers::blendCursorOver(int K) {
    stamps_.cursor = ++lastStamp_;
    blendOver(COLORBUFFERCURS.data(), K);
}

void MonitorBuffers::blendOver(TCOLORGL* points, int K) const {
    const int left = columnOf(K) * CELL_POINTS, top = rowOf(K) * CELL_POINTS;
    // At 0.6 a full channel over an empty one gives 0.6, and an empty one over a full one gives
    // 0.4.
    const auto mix = [](float over, float under) { return CURSOR_OPACITY * over + (1 - CURSOR_OPACITY) * under; };
    for (int r = 0; r < CELL_POINTS; ++r)
        for (int c = 0; c < CELL_POINTS; ++c) {
            TCOLORGL& point = points[r * CELL_POINTS + c];
            const TCOLORGL& cell = COLORBUFFER[(top + r) * MAX_WIDTH + left + c];
            point = {mix(point.R, cell.R), mix(point.G, cell.G), mix(point.B, cell.B)};
        }
}

void MonitorBuffers::drawCell(const Document& doc, int K) {
    markCell(K);
    DRAWSIMBOLGL(COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), doc.ATRIBUT_NEW[K], SIZE_PIX), doc.SIMBOL_NEW[K],
                 doc.SIMBOL);
}

void MonitorBuffers::DRAWSCREENGL(const Document& doc) {
    markAll();
    for (int K = 0; K < SIZE_MONITOR; ++K) drawCell(doc, K);
}

void MonitorBuffers::drawOnion(const Document* previous) {
    markAll();
    if (!previous) {
        // The empty vector is itself the sign that the skin is off.
        COLORBUFFERONION.clear();
        return;
    }
    // Points that this adds start black, and the loop then draws the cells with the previous
    // screen's own character set, not that of the screen edited.
    COLORBUFFERONION.resize(MAX_POINT_MONITOR);
    for (int K = 0; K < SIZE_MONITOR; ++K)
        DRAWSIMBOLGL(COLORBUFFERONION.data(), cellPoint(columnOf(K), rowOf(K), previous->ATRIBUT_NEW[K], SIZE_PIX),
                     previous->SIMBOL_NEW[K], previous->SIMBOL);
}

void MonitorBuffers::setNear(float near) {
    markAll();
    // Kept as well as written to the points, so that a later INITGL or INITCURSGL lays out on the
    // same plane.
    NEAR_Z = near;
    for (auto* buffer : {&VERTEXBUFFER, &VERTEXBUFFERCURS, &VERTEXBUFFERPASTE, &VERTEXBUFFERSHAPE})
        for (TPOINTGL& v : *buffer) v.Z = near;
}

}  // namespace mosaikon
