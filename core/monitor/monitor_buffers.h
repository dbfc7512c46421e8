// The monitor's point buffers: every ZX pixel is 3 x 3 coloured points.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/charset.h"
#include "model/document.h"
#include "model/records.h"

namespace mosaikon {

struct TPOINTGL {
    float X = 0, Y = 0, Z = 0;
    bool operator==(const TPOINTGL&) const = default;
};
struct TCOLORGL {
    float R = 0, G = 0, B = 0;
    bool operator==(const TCOLORGL&) const = default;
};

constexpr int SIZE_PIX = 3;
constexpr int MAX_WIDTH = 768;   // point columns
constexpr int MAX_HEIGHT = 576;  // point rows
constexpr int MAX_POINT_MONITOR = MAX_WIDTH * MAX_HEIGHT;  // 442,368
constexpr int CELL_POINTS = 8 * SIZE_PIX;  // 24 points across a cell
constexpr int MAX_POINT_CURSOR = CELL_POINTS * CELL_POINTS;  // one cell of points
constexpr float POINT_WIDTH = 1.0f / 384;   // one point column: 0.00260416674
constexpr float POINT_HEIGHT = 1.0f / 288;  // one point row: 0.00347222225
constexpr float DDD = 215.0f / 255.0f;
constexpr float ONION_OPACITY = 0.3f;  // each point 0.7 x the screen's + 0.3 x the previous screen's
// The cell cursor and the previews over their cells: the cell shows through, so that a preview is never
// taken for a cell and the cell's own content stays readable under it. Blended into
// the buffer, not by OpenGL: points overlap at most zooms, and a pixel that two
// points cover would be blended twice.
constexpr float CURSOR_OPACITY = 0.6f;
constexpr float START_NEAR = 1.0f;
constexpr float MIN_NEAR = -1.5f;
constexpr float MAX_NEAR = 1.0f;

// Projection constants of the monitor: the eye looks down the Z axis from Z = EYE_Z.
constexpr double FRUSTUM_LEFT = -1, FRUSTUM_RIGHT = 1, FRUSTUM_BOTTOM = -1, FRUSTUM_TOP = 1, FRUSTUM_NEAR = 1.5, FRUSTUM_FAR = 20;
constexpr float EYE_Z = 3;

// Converts a palette colour to floats; any other value leaves `target` as it was.
void convertColour(Colour colour, TCOLORGL& target);
// The monitor's clear colour for a border value: each channel over 255, so a
// value from a foreign file that is no palette colour still clears to its own look.
TCOLORGL clearColour(Colour border);

// The buffer pairs and the zoom plane. The screen and cursor pairs are allocated
// and laid out at construction, the two previews' pairs (the paste's and the
// shape's) grow with the blocks and shapes shown.
class MonitorBuffers {
public:
    MonitorBuffers();

    std::vector<TPOINTGL> VERTEXBUFFER, VERTEXBUFFERCURS, VERTEXBUFFERPASTE, VERTEXBUFFERSHAPE;
    std::vector<TCOLORGL> COLORBUFFER, COLORBUFFERCURS, COLORBUFFERPASTE, COLORBUFFERSHAPE;
    // The onion skin: the previous screen's colours, drawn over the screen's points
    // at ONION_OPACITY; empty while it is off. Allocated by its first use.
    std::vector<TCOLORGL> COLORBUFFERONION;
    float NEAR_Z = START_NEAR;

    void INITGL();
    void INITCURSGL();
    // The previews hold `cells` cells of 24 x 24 points each, none drawn yet; 0 hides
    // one. Only the cells shown are drawn, not the bounding block.
    void INITPASTEGL(int cells);
    int pastePoints() const { return pastePoints_; }
    void INITSHAPEGL(int cells);
    int shapePoints() const { return shapePoints_; }
    // Preview cell `slot` shows glyph N at the screen's cell (POINT.XYZ.NX, POINT.XYZ.NY),
    // at CURSOR_OPACITY over what the screen buffer shows there.
    void PASTEGL(int slot, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);
    void SHAPEGL(int slot, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);

    // Writes glyph N into cell (POINT.XYZ.NX, POINT.XYZ.NY) of a 768-wide colour buffer.
    static void DRAWSIMBOLGL(TCOLORGL* COLOR, const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);
    // The same into the 24-wide cursor buffer.
    void CURSORGL(const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);
    // The cursor buffer at CURSOR_OPACITY over the points that the screen buffer shows for cell K.
    void blendCursorOver(int K);
    // Redraws cell K of the document into COLORBUFFER.
    void drawCell(const Document& doc, int K);
    // Redraws every cell of the document into COLORBUFFER.
    void DRAWSCREENGL(const Document& doc);
    // The onion skin shows `previous`, or nothing for none.
    void drawOnion(const Document* previous);
    // Moves all three buffers to the plane Z = near.
    void setNear(float near);

    // Every write takes the next number, so that a view that keeps the stamps of
    // the frame it drew finds what was written since: a cell of the screen (its
    // points in the screen's colour buffer), the cursor cell's buffer, or anything
    // else (every screen point, the onion skin, the zoom, the previews).
    struct Stamps {
        std::uint64_t whole = 0;
        std::uint64_t cursor = 0;
        std::array<std::uint64_t, SIZE_MONITOR> cells{};
    };
    const Stamps& stamps() const { return stamps_; }
    // For writers that draw into the buffers directly (DRAWSIMBOLGL).
    void markCell(int K) { stamps_.cells[K] = ++lastStamp_; }
    void markAll() { stamps_.whole = ++lastStamp_; }

private:
    Stamps stamps_;
    std::uint64_t lastStamp_ = 0;
    int pastePoints_ = 0;
    int shapePoints_ = 0;

    void initPreview(std::vector<TPOINTGL>& vertices, std::vector<TCOLORGL>& colours, int& points, int cells);
    void drawPreviewCell(std::vector<TPOINTGL>& vertices, std::vector<TCOLORGL>& colours, int points, int slot,
                         const TPOINTS& POINT, std::int32_t N, const Charset& SIMBOL);
    // The 24 x 24 points at `points` at CURSOR_OPACITY over the screen buffer's cell K.
    void blendOver(TCOLORGL* points, int K) const;
};

}  // namespace mosaikon
