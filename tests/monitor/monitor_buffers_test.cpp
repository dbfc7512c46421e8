/*
 * Checks the vertex and colour arrays behind the monitor picture without opening a window or
 * drawing anything. The screen is a grid of 768 by 576 points, 24 by 24 for each cell and 3 by 3
 * for each glyph pixel. Cells are written to the screen's colours first; the cursor and the paste
 * and shape previews have arrays of their own and are blended over those colours, so the screen
 * must be drawn before them. A change of depth has to reach the vertices of each array.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "drawing/block_pixels.h"
#include "monitor/monitor_buffers.h"

namespace mosaikon {
namespace {

// Coordinates run from -1 to 1, a span of 2, so 768 columns are 2/768 apart and 576 rows 2/576.
constexpr float COLUMN = 1.0f / 384;
constexpr float ROW = 1.0f / 288;
constexpr TCOLORGL WHITE{1, 1, 1};
constexpr TCOLORGL BRIGHT_RED{1, 0, 0};
constexpr TCOLORGL BRIGHT_BLUE{0, 0, 1};

// Compares exactly, so expected colours must be worked out with the same float arithmetic as the
// real ones.
bool same(const TCOLORGL& a, const TCOLORGL& b) { return a.R == b.R && a.G == b.G && a.B == b.B; }

// X and Y are calculated and get a tolerance far below the spacing of the points. Z is compared
// exactly.
void expectVertex(const TPOINTGL& v, float x, float y, float z) {
    EXPECT_NEAR(v.X, x, 1e-6);
    EXPECT_NEAR(v.Y, y, 1e-6);
    EXPECT_EQ(v.Z, z);
}

// Points run row by row, unlike the cells of a document, which run column by column.
int point(int r, int c) { return r * MAX_WIDTH + c; }

// The buffers are large; one instance per test keeps the stack small.
class MonitorBuffersTest : public ::testing::Test {
protected:
    std::unique_ptr<MonitorBuffers> gl = std::make_unique<MonitorBuffers>();
    Charset SIMBOL{};
    // The set is all zeros until this fills it, so every glyph would be blank without it.
    void SetUp() override { INISIMBOL(SIMBOL); }
};

TEST_F(MonitorBuffersTest, ConstructionLaysOutEveryBufferInWhite) {
    // 768 * 576 gives 442368 points, and a cell of 24 * 24 gives 576. The sizes are asserted first
    // because the lines below index into the arrays.
    ASSERT_EQ(gl->VERTEXBUFFER.size(), 442368u);
    ASSERT_EQ(gl->COLORBUFFER.size(), 442368u);
    ASSERT_EQ(gl->VERTEXBUFFERCURS.size(), 576u);
    ASSERT_EQ(gl->COLORBUFFERCURS.size(), 576u);
    for (const auto* colours : {&gl->COLORBUFFER, &gl->COLORBUFFERCURS})
        for (const TCOLORGL& c : *colours) ASSERT_TRUE(same(c, WHITE));

    const auto& v = gl->VERTEXBUFFER;
    EXPECT_EQ(v[point(0, 0)].X, -1.0f);  // column 0 on the left edge
    expectVertex(v[point(0, 0)], -1, 1 - ROW, 1);
    expectVertex(v[point(0, 767)], -1 + 767 * COLUMN, 1 - ROW, 1);
    EXPECT_EQ(v[point(575, 0)].Y, -1.0f);  // the last row on the bottom edge
    expectVertex(v[point(575, 767)], -1 + 767 * COLUMN, -1, 1);
    // Column c lies at -1 + c / 384 and row r at 1 - (r + 1) / 288. Row 288 is therefore one row
    // below the middle, while column 384 is exactly on it.
    expectVertex(v[point(288, 384)], 0, -ROW, 1);
    expectVertex(v[point(100, 200)], -1 + 200 * COLUMN, 1 - 101 * ROW, 1);

    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c) {
            // The cursor starts on the points of the top-left cell.
            const TPOINTGL& cursor = gl->VERTEXBUFFERCURS[r * 24 + c];
            const TPOINTGL& screen = v[point(r, c)];
            ASSERT_TRUE(cursor.X == screen.X && cursor.Y == screen.Y && cursor.Z == screen.Z) << r << "," << c;
        }
}

TEST_F(MonitorBuffersTest, GlyphGoesIntoItsCellOnly) {
    // Glyph 33 is the letter A: rows 00 3C 42 42 7E 42 42 00.
    TPOINTS cell;
    cell.XYZ = {16, 12, 0};
    const TCOLORIT colours = SETATRIBUT(0x4A);  // bright red on bright blue
    cell.COLORINK = colours.COLORINK;
    cell.COLORPAPE = colours.COLORPAPE;
    MonitorBuffers::DRAWSIMBOLGL(gl->COLORBUFFER.data(), cell, 33, SIMBOL);

    // Cell column 16 and row 12 begin at point column 384 and point row 288.
    const int top = 12 * 24, left = 16 * 24;
    // Takes a glyph pixel, 0 to 7 each way, and checks the nine points that show it.
    auto block = [&](int x, int y, const TCOLORGL& expected) {
        for (int mj = 0; mj < 3; ++mj)
            for (int mi = 0; mi < 3; ++mi)
                EXPECT_TRUE(same(gl->COLORBUFFER[point(top + 3 * y + mj, left + 3 * x + mi)], expected))
                    << "pixel " << x << "," << y << " point " << mi << "," << mj;
    };
    // 0x3C is 00111100, so column 2 is inked and column 1 is not.
    block(2, 1, BRIGHT_RED);   // set bit of row 0x3C
    block(1, 1, BRIGHT_BLUE);  // clear bit of the same row
    block(1, 4, BRIGHT_RED);   // row 0x7E
    block(0, 4, BRIGHT_BLUE);
    block(3, 0, BRIGHT_BLUE);  // the empty top row

    int inked = 0;
    for (int r = 0; r < MAX_HEIGHT; ++r)
        for (int c = 0; c < MAX_WIDTH; ++c) {
            const TCOLORGL& p = gl->COLORBUFFER[point(r, c)];
            // The whole screen is scanned, so a glyph spilling into a neighbouring cell fails as
            // well.
            const bool inCell = r >= top && r < top + 24 && c >= left && c < left + 24;
            if (!inCell) {
                ASSERT_TRUE(same(p, WHITE)) << "point " << r << "," << c;
                continue;
            }
            // Dividing the offset within the cell by 3 turns points back into the glyph's row and
            // column.
            const bool bit = glyphBit(SIMBOL[33 * 8 + (r - top) / 3], (c - left) / 3);
            ASSERT_TRUE(same(p, bit ? BRIGHT_RED : BRIGHT_BLUE)) << "point " << r << "," << c;
            inked += bit;
        }
    // The rows of the letter hold 4 + 2 + 2 + 6 + 2 + 2 set bits, 18 in all, each shown by 9
    // points.
    EXPECT_EQ(inked, 9 * 18);  // 18 set bits in the letter A
}

TEST_F(MonitorBuffersTest, ForeignColourLeavesItsPointsAsTheyWere) {
    TPOINTS cell;
    cell.XYZ = {0, 0, 0};
    // This value is not in the palette, so inked points cannot be converted and keep their former
    // colour. The paper is a palette colour and still gets drawn, as the second call shows.
    cell.COLORINK = 0x123456;
    cell.COLORPAPE = BLUE_COLOR_BRIGHT;
    MonitorBuffers::DRAWSIMBOLGL(gl->COLORBUFFER.data(), cell, 111, SIMBOL);  // all ink
    EXPECT_TRUE(same(gl->COLORBUFFER[point(0, 0)], WHITE));
    EXPECT_TRUE(same(gl->COLORBUFFER[point(23, 23)], WHITE));
    MonitorBuffers::DRAWSIMBOLGL(gl->COLORBUFFER.data(), cell, 0, SIMBOL);  // all paper
    EXPECT_TRUE(same(gl->COLORBUFFER[point(23, 23)], BRIGHT_BLUE));
}

TEST_F(MonitorBuffersTest, CursorTakesTheGlyphWhateverTheCell) {
    TPOINTS pen;
    pen.XYZ = {31, 23, 0};  // plays no part
    pen.COLORINK = RED_COLOR_BRIGHT;
    pen.COLORPAPE = BLUE_COLOR_BRIGHT;
    gl->CURSORGL(pen, 97, SIMBOL);  // ink in the top-right quarter
    // Glyph 97 inks the top-right quarter: the first 12 point rows and the last 12 point columns.
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c)
            ASSERT_TRUE(same(gl->COLORBUFFERCURS[r * 24 + c], (r < 12 && c >= 12) ? BRIGHT_RED : BRIGHT_BLUE))
                << r << "," << c;
    for (const TCOLORGL& c : gl->COLORBUFFER) ASSERT_TRUE(same(c, WHITE));
}

// Blended over its cell, the cursor lets the cell show through: black under it, each
// point keeps 0.6 of the preview's colour.
TEST_F(MonitorBuffersTest, CursorBlendsOverTheCellItCovers) {
    Document doc;
    const int K = cellIndex(30, 5);
    doc.SIMBOL_NEW[K] = 111;
    doc.ATRIBUT_NEW[K] = 0x40;  // black on black
    // The cell has to be drawn first, because the blend takes the colours the screen holds at that
    // moment.
    gl->drawCell(doc, K);
    TPOINTS pen;
    pen.COLORINK = RED_COLOR_BRIGHT;
    pen.COLORPAPE = BLUE_COLOR_BRIGHT;
    gl->CURSORGL(pen, 97, SIMBOL);  // ink in the top-right quarter
    // The stamp must grow with the blend, marking the cursor's data as changed.
    const std::uint64_t before = gl->stamps().cursor;
    gl->blendCursorOver(K);
    EXPECT_GT(gl->stamps().cursor, before);
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c) {
            // Inside this loop the name hides the helper function point(), so the index is written
            // out.
            const TCOLORGL& point = gl->COLORBUFFERCURS[r * 24 + c];
            const bool ink = r < 12 && c >= 12;
            // Over black the lower share adds nothing: an inked point keeps CURSOR_OPACITY in red,
            // a paper point the same in blue.
            ASSERT_FLOAT_EQ(point.R, ink ? CURSOR_OPACITY : 0) << r << "," << c;
            ASSERT_FLOAT_EQ(point.G, 0) << r << "," << c;
            ASSERT_FLOAT_EQ(point.B, ink ? 0 : CURSOR_OPACITY) << r << "," << c;
        }
}

TEST_F(MonitorBuffersTest, ScreenRedrawFollowsColumnMajorCells) {
    Document doc;
    // Column 5, row 7 covers point rows 168 to 191 and point columns 120 to 143. Swapping row and
    // column would colour the cell at column 7, row 5, which is checked to be still white.
    doc.SIMBOL_NEW[cellIndex(5, 7)] = 111;
    doc.ATRIBUT_NEW[cellIndex(5, 7)] = 0x0A;  // normal red ink on normal blue
    doc.ATRIBUT_NEW[cellIndex(0, 1)] = 0x38;  // normal white paper
    gl->DRAWSCREENGL(doc);
    const TCOLORGL normalRed{DDD, 0, 0}, normalWhite{DDD, DDD, DDD};
    EXPECT_TRUE(same(gl->COLORBUFFER[point(7 * 24, 5 * 24)], normalRed));
    EXPECT_TRUE(same(gl->COLORBUFFER[point(7 * 24 + 23, 5 * 24 + 23)], normalRed));
    EXPECT_TRUE(same(gl->COLORBUFFER[point(5 * 24, 7 * 24)], WHITE));  // the transposed cell
    // Cell (0, 1) is the second one down the left edge, so its points start at row 24. The cell to
    // the right of the corner must stay bright white.
    EXPECT_TRUE(same(gl->COLORBUFFER[point(24, 0)], normalWhite));
    EXPECT_TRUE(same(gl->COLORBUFFER[point(0, 24)], WHITE));
}

// The preview pairs take no memory until a preview shows cells; each preview cell lies
// on the screen's own points for its cell and shows its glyph blended over them.
TEST_F(MonitorBuffersTest, PreviewCellsLieOnTheScreensPointsBlendedOverThem) {
    Document doc;
    INISIMBOL(doc.SIMBOL);
    doc.ATRIBUT_NEW[cellIndex(5, 7)] = 0x50;  // bright red paper under the preview's second cell
    gl->DRAWSCREENGL(doc);
    // The depth is set before the previews exist, so arrays created later must pick it up.
    // Comparing whole vertices below checks that.
    gl->setNear(-0.5f);
    const TPOINTS blueOnWhite = cellPoint(5, 7, 0x79, SIZE_PIX);  // bright blue ink on bright white
    const std::int32_t FULL_BLOCK = FIRST_BLOCK_GLYPH + 15;
    // For blue over red this gives 0.4 red and 0.6 blue with an opacity of 0.6.
    const auto mix = [](float over, float under) { return CURSOR_OPACITY * over + (1 - CURSOR_OPACITY) * under; };
    const TCOLORGL blueOverRed{mix(0, 1), 0, mix(1, 0)};
    // The arrays are held by reference, because they are still empty here and get filled by init.
    // Copies would stay empty.
    struct Pair {
        const char* name;
        std::vector<TPOINTGL>& vertices;
        std::vector<TCOLORGL>& colours;
        std::function<void(int)> init;
        std::function<void(int, const TPOINTS&, std::int32_t)> draw;
        std::function<int()> points;
    };
    const Pair pairs[] = {
        {"paste", gl->VERTEXBUFFERPASTE, gl->COLORBUFFERPASTE, [this](int n) { gl->INITPASTEGL(n); },
         [this](int slot, const TPOINTS& p, std::int32_t N) { gl->PASTEGL(slot, p, N, SIMBOL); },
         [this] { return gl->pastePoints(); }},
        {"shape", gl->VERTEXBUFFERSHAPE, gl->COLORBUFFERSHAPE, [this](int n) { gl->INITSHAPEGL(n); },
         [this](int slot, const TPOINTS& p, std::int32_t N) { gl->SHAPEGL(slot, p, N, SIMBOL); },
         [this] { return gl->shapePoints(); }},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_TRUE(pair.vertices.empty());
        pair.init(2);
        EXPECT_EQ(pair.points(), 2 * MAX_POINT_CURSOR);
        pair.draw(0, cellPoint(0, 0, 0x79, SIZE_PIX), FULL_BLOCK);
        pair.draw(1, blueOnWhite, FULL_BLOCK);
        for (int r = 0; r < CELL_POINTS; ++r)
            for (int c = 0; c < CELL_POINTS; ++c) {
                // Slot 1 starts one cell's worth of points into the array, after slot 0.
                const int at = MAX_POINT_CURSOR + r * CELL_POINTS + c;
                ASSERT_EQ(pair.vertices[at], gl->VERTEXBUFFER[point(7 * 24 + r, 5 * 24 + c)]) << r << ", " << c;
                ASSERT_TRUE(same(pair.colours[at], blueOverRed)) << r << ", " << c;
            }
        EXPECT_EQ(pair.vertices[0], gl->VERTEXBUFFER[0]);
        // The space shows the paper over white paper: white again.
        pair.draw(1, blueOnWhite, 0);
        // White paper over the red cell gives full red, with green and blue at 0.6. The blend
        // starts again from the screen's colour and not from the preview drawn before, which would
        // leave other values.
        EXPECT_TRUE(same(pair.colours[MAX_POINT_CURSOR], TCOLORGL{mix(1, 1), mix(1, 0), mix(1, 0)}));
        // Asking for no cells must bring the number of points back to zero.
        pair.init(0);
        EXPECT_EQ(pair.points(), 0);
    }
}

TEST_F(MonitorBuffersTest, ZoomMovesEveryVertexAndNothingElse) {
    gl->INITPASTEGL(1);
    gl->PASTEGL(0, cellPoint(3, 2, 0x38, SIZE_PIX), 0, SIMBOL);
    // This is a copy, since the vertices are changed in place by the next call.
    const TPOINTGL before = gl->VERTEXBUFFER[point(10, 20)];
    gl->setNear(-1.5f);
    EXPECT_EQ(gl->NEAR_Z, -1.5f);
    for (const auto* vertices : {&gl->VERTEXBUFFER, &gl->VERTEXBUFFERCURS, &gl->VERTEXBUFFERPASTE})
        for (const TPOINTGL& v : *vertices) ASSERT_EQ(v.Z, -1.5f);
    EXPECT_EQ(gl->VERTEXBUFFER[point(10, 20)].X, before.X);
    EXPECT_EQ(gl->VERTEXBUFFER[point(10, 20)].Y, before.Y);
    // Drawing the slot at another cell rewrites its vertices, which must take the current depth
    // and not the starting one of 1.
    gl->PASTEGL(0, cellPoint(4, 2, 0x38, SIZE_PIX), 0, SIMBOL);  // a preview drawn again keeps the zoom
    for (const TPOINTGL& v : gl->VERTEXBUFFERPASTE) ASSERT_EQ(v.Z, -1.5f);
}

TEST(ColourConversion, ConvertsOnlyPaletteColours) {
    struct Case {
        Colour colour;
        TCOLORGL expected;
    };
    // None of these three values is a palette level, so any channel that was written shows up.
    const TCOLORGL untouched{0.25f, 0.5f, 0.75f};
    // The foreign values are near misses: one channel off by one, two levels mixed in one colour,
    // a bit set above the 24 colour bits, and -1 with all bits set.
    for (const Case& c : {Case{MAGNET_COLOR_BRIGHT, {1, 0, 1}}, Case{CYAN_COLOR_NORMAL, {0, DDD, DDD}},
                          Case{RED_COLOR_NORMAL, {DDD, 0, 0}}, Case{BLACK_COLOR_BRIGHT, {0, 0, 0}},
                          Case{WHITE_COLOR_BRIGHT, {1, 1, 1}}, Case{0x123456, untouched},
                          Case{0xD7D7D6, untouched}, Case{0xD7FF00, untouched},
                          Case{0x01FFFFFF, untouched}, Case{-1, untouched}}) {
        TCOLORGL target = untouched;
        convertColour(c.colour, target);
        EXPECT_TRUE(same(target, c.expected)) << std::hex << c.colour;
    }
    // The normal level is 215 of 255, the byte 0xD7 as a fraction.
    EXPECT_EQ(DDD, 0.84313726f);
}

TEST(ColourConversion, ClearColourTakesForeignBordersChannelByChannel) {
    // Red is in the low byte, so 0x804020 has red 0x20, green 0x40 and blue 0x80. Unlike
    // convertColour, this function accepts colours outside the palette.
    const TCOLORGL foreign = clearColour(0x804020);
    EXPECT_FLOAT_EQ(foreign.R, 0x20 / 255.0f);
    EXPECT_FLOAT_EQ(foreign.G, 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(foreign.B, 0x80 / 255.0f);
    // For palette colours both conversions must agree exactly, so that a border and a cell of the
    // same colour look alike.
    for (int i = 0; i < 8; ++i)
        for (Colour palette : {GETCOLOR(i), GETCOLOR_NORMAL(i)}) {
            TCOLORGL converted;
            convertColour(palette, converted);
            EXPECT_TRUE(same(clearColour(palette), converted)) << std::hex << palette;
        }
}

}  // namespace
}  // namespace mosaikon
