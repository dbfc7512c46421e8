// Mirrored drawing and rolls through the editor's keys and the pointer: every tool,
// the text tool included, draws the flips of what it draws at every resolution as one
// undo step, and Alt+arrows roll the screen or the selected block.
#include "describe/drawing_tools_description.h"
#include "drawing/block_pixels.h"
#include "drawing/zx_pixels.h"
#include "editing_fixture.h"
#include "formats/figfont_folders.h"
#include "monitor/monitor_buffers.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

constexpr CellArea SCREEN{0, 0, COLUMNS, ROWS};
constexpr std::uint8_t FULL_BLOCK = FIRST_BLOCK_GLYPH + 15;
constexpr std::uint8_t INK = 0x0A;  // red on blue: a swap of ink and paper would show

constexpr std::uint8_t glyphOf(int code) { return static_cast<std::uint8_t>(code - 32); }

class MirrorTest : public EditingTest {
public:
    void key(std::uint16_t code, ShiftState shift = CTRL | SHIFT) { keyOn(e, code, shift); }
    static void keyOn(Editor& target, std::uint16_t code, ShiftState shift = CTRL | SHIFT) {
        std::uint16_t k = code;
        target.FormKeyDown(k, shift, false);
    }
    // Control pixels near the middle of grid point p of a resolution `perCell` points
    // across a cell (1: cells, 2: block pixels, 8: ZX pixels), at the start zoom.
    static int gx(int x, int perCell) { return 112 + static_cast<int>(21.0 * (x + 0.5) / perCell); }
    static int gy(int y, int perCell) { return 90 + static_cast<int>(22.5 * (y + 0.5) / perCell); }
    // A left-button drag through the points, in order; one point is a click.
    static void gesture(Editor& target, const std::vector<GridPoint>& points, int perCell) {
        const GridPoint first = points.front();
        target.OpenGLCMouseMove(gx(first.x, perCell), gy(first.y, perCell));
        target.OpenGLCMouseDown(MouseButton::Left, gx(first.x, perCell), gy(first.y, perCell));
        for (GridPoint p : points) target.OpenGLCMouseMove(gx(p.x, perCell), gy(p.y, perCell));
        target.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    }
};

// Four boxes of full blocks, one in each quarter, each the mirror of the others: a start
// that every flip gives back, with a box to fill inside for every mirrored press.
// Whether a pixel was left undrawn for want of a glyph, which the cases must not need.
bool refusedAGlyph(const RecordingHost& host) {
    return std::ranges::any_of(host.statusLines,
                               [](const QString& line) { return line.contains(QLatin1String("no new character")); });
}

bool inArea(const CellArea& area, int x, int y) {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

Document fourBoxes() {
    Document doc;
    const auto box = [&doc](int x0, int y0) {
        for (GridPoint p : rectangleCells({x0, y0}, {x0 + 5, y0 + 4}, false))
            doc.SIMBOL_NEW[cellIndex(p.x, p.y)] = FULL_BLOCK;
    };
    box(2, 2), box(24, 2), box(2, 17), box(24, 17);
    return doc;
}

// The screen `drawn` makes of `start`, laid with each flip of it the mirror draws: the
// mirror of a drawing is the drawing flipped, as the flips of a block flip it.
Document expectedMirror(const Document& start, const Document& drawn, MirrorMode mode, const CellArea& frame) {
    std::vector<Transform> flips;
    if (mode != MirrorMode::TopBottom) flips.push_back(Transform::FlipLeftRight);
    if (mode != MirrorMode::LeftRight) flips.push_back(Transform::FlipTopBottom);
    if (mode == MirrorMode::BothWays) flips.push_back(Transform::TurnHalf);  // the quarter diagonally across
    Document want = drawn;
    for (Transform flip : flips) {
        Document flipped = drawn;
        transformArea(flipped, frame, flip);
        for (int K = 0; K < SIZE_MONITOR; ++K)
            if (flipped.SIMBOL_NEW[K] != start.SIMBOL_NEW[K] || flipped.ATRIBUT_NEW[K] != start.ATRIBUT_NEW[K]) {
                want.SIMBOL_NEW[K] = flipped.SIMBOL_NEW[K];
                want.ATRIBUT_NEW[K] = flipped.ATRIBUT_NEW[K];
            }
    }
    return want;
}

// The colour of every pixel of the frame (in cells), row by row.
std::vector<std::int32_t> framePixels(const Document& doc, const CellArea& frame) {
    std::vector<std::int32_t> colours;
    for (int y = 8 * frame.y; y < 8 * (frame.y + frame.height); ++y)
        for (int x = 8 * frame.x; x < 8 * (frame.x + frame.width); ++x) colours.push_back(pixelColour(doc, {x, y}));
    return colours;
}

// The frame's pixels `drawn` makes of `start`, laid with each flip of them the mirror
// draws. ZX pixels have no glyph to remap: the mirrored pixels are the mirrored picture,
// whatever glyphs the cells are then given to show it.
std::vector<std::int32_t> expectedMirrorPixels(const Document& start, const Document& drawn, MirrorMode mode,
                                               const CellArea& frame) {
    const int width = 8 * frame.width, height = 8 * frame.height;
    const std::vector<std::int32_t> before = framePixels(start, frame), after = framePixels(drawn, frame);
    std::vector<std::int32_t> want = after;
    const auto lay = [&](bool leftRight, bool topBottom) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t from = std::size_t(y) * width + x;
                const std::size_t to = std::size_t(topBottom ? height - 1 - y : y) * width +
                                       (leftRight ? width - 1 - x : x);
                if (after[from] != before[from]) want[to] = after[from];
            }
    };
    if (mode != MirrorMode::TopBottom) lay(true, false);
    if (mode != MirrorMode::LeftRight) lay(false, true);
    if (mode == MirrorMode::BothWays) lay(true, true);
    return want;
}

// Each tool at each resolution, mirrored each way about the screen or a block: what it
// draws is what it draws unmirrored, laid with that drawing's flips (cell by cell, or
// at ZX pixels pixel by pixel), and one Undo takes the whole of it away, the glyphs
// ZX pixels made included. The gestures stay in the frame's top left quarter, so the
// copies never meet, not even in one cell.
TEST_F(MirrorTest, EveryToolDrawsItsFlipsAsOneUndoStep) {
    struct Case {
        const char* what;
        int perCell;                     // 1: cells, 2: block pixels, 8: ZX pixels
        std::uint16_t toolKey;           // with Ctrl+Shift
        int toolPresses;                 // the rectangle's key again: filled
        std::vector<GridPoint> points;   // in the resolution's units
        bool boxes = false;              // start from the four boxes, to fill inside one
        bool inBlock = false;            // mirrored about the block (4, 3)-(20, 15), not the screen
    };
    const Case cases[] = {
        {"pen stroke in cells", 1, KEY_P, 1, {{3, 4}, {6, 4}, {9, 7}, {9, 9}}},
        {"line in cells", 1, KEY_L, 1, {{1, 1}, {5, 3}, {12, 9}}},
        {"filled rectangle in cells", 1, KEY_R, 2, {{4, 5}, {8, 7}, {10, 9}}},
        {"ellipse in cells", 1, KEY_E, 1, {{1, 2}, {6, 6}, {13, 10}}},
        {"region fill in cells", 1, KEY_B, 1, {{4, 4}}, true},
        {"pen stroke in cells about a block", 1, KEY_P, 1, {{5, 4}, {7, 6}, {10, 8}}, false, true},
        {"pen stroke in block pixels", 2, KEY_P, 1, {{3, 1}, {10, 5}, {21, 9}, {22, 18}}},
        {"line in block pixels", 2, KEY_L, 1, {{0, 0}, {9, 4}, {27, 21}}},
        {"filled rectangle in block pixels", 2, KEY_R, 2, {{5, 3}, {11, 8}, {18, 15}}},
        {"ellipse in block pixels", 2, KEY_E, 1, {{1, 3}, {9, 9}, {25, 20}}},
        {"region fill in block pixels", 2, KEY_B, 1, {{7, 7}}, true},
        {"line in block pixels about a block", 2, KEY_L, 1, {{9, 7}, {12, 10}, {19, 14}}, false, true},
        {"pen stroke in ZX pixels", 8, KEY_P, 1, {{10, 12}, {30, 14}, {45, 40}, {52, 70}}},
        {"line in ZX pixels", 8, KEY_L, 1, {{3, 3}, {40, 20}, {70, 50}}},
        {"filled rectangle in ZX pixels", 8, KEY_R, 2, {{21, 19}, {50, 35}, {70, 61}}},
        {"ellipse in ZX pixels", 8, KEY_E, 1, {{10, 10}, {20, 18}, {37, 31}}},
        {"region fill in ZX pixels", 8, KEY_B, 1, {{30, 30}}, true},
        {"line in ZX pixels about a block", 8, KEY_L, 1, {{37, 29}, {60, 45}, {90, 69}}, false, true},
    };
    const CellArea block{4, 3, 16, 12};
    for (const Case& c : cases) {
        for (MirrorMode mode : {MirrorMode::LeftRight, MirrorMode::TopBottom, MirrorMode::BothWays}) {
            SCOPED_TRACE(std::string(c.what) + ", mirror " + mirrorModeName(mode));
            RecordingHost caseHost;
            Editor target(caseHost);
            const Document start = c.boxes ? fourBoxes() : Document{};
            EditorSetup::document(target, start);
            EditorSetup::pen(target, glyphOf('('), INK);
            for (int n = 0; n < c.toolPresses; ++n) keyOn(target, c.toolKey);
            if (c.perCell == 2) keyOn(target, KEY_Q);
            if (c.perCell == 8) keyOn(target, KEY_X);
            gesture(target, c.points, c.perCell);
            const Document unmirrored = target.document();
            ASSERT_NE(unmirrored.SIMBOL_NEW, start.SIMBOL_NEW) << "the gesture drew nothing";
            ASSERT_FALSE(refusedAGlyph(caseHost));
            target.UndoClick();

            // The mirror's key pressed while the block is selected takes the block as its frame.
            if (c.inBlock) {
                target.SelectBTNClick();
                EditorSetup::selection(target, block.x, block.y, block.x + block.width, block.y + block.height);
            }
            for (int n = 0; n < static_cast<int>(mode); ++n) keyOn(target, KEY_M);
            if (c.inBlock) target.SelectBTNClick();
            ASSERT_EQ(target.drawingTools().mirror.mode, mode);
            gesture(target, c.points, c.perCell);
            const CellArea frame = c.inBlock ? block : SCREEN;
            if (c.perCell == 8) {
                EXPECT_FALSE(refusedAGlyph(caseHost));
                ASSERT_EQ(framePixels(target.document(), frame), expectedMirrorPixels(start, unmirrored, mode, frame));
                for (int K = 0; K < SIZE_MONITOR; ++K) {
                    if (inArea(frame, columnOf(K), rowOf(K))) continue;
                    ASSERT_EQ(target.document().ATRIBUT_NEW[K] << 8 | target.document().SIMBOL_NEW[K],
                              start.ATRIBUT_NEW[K] << 8 | start.SIMBOL_NEW[K])
                        << "cell " << columnOf(K) << "," << rowOf(K) << " lies outside the frame";
                }
            } else {
                const Document want = expectedMirror(start, unmirrored, mode, frame);
                for (int K = 0; K < SIZE_MONITOR; ++K)
                    ASSERT_EQ((CellValue{target.document().SIMBOL_NEW[K], target.document().ATRIBUT_NEW[K]}),
                              (CellValue{want.SIMBOL_NEW[K], want.ATRIBUT_NEW[K]}))
                        << "cell " << columnOf(K) << "," << rowOf(K);
            }
            target.UndoClick();
            EXPECT_EQ(target.document(), start) << "one Undo takes the mirrors, and the glyphs they made, too";
        }
    }
}

// The preview of a shape dragged in ZX pixels shows its mirrored copy too, with the
// glyphs the copy would make, and writes nothing until the release.
TEST_F(MirrorTest, AShapesPreviewInZxPixelsShowsItsMirror) {
    int previewCells[2] = {};
    for (const bool mirrored : {false, true}) {
        RecordingHost caseHost;
        Editor target(caseHost);
        EditorSetup::pen(target, glyphOf('('), INK);
        keyOn(target, KEY_X);
        keyOn(target, KEY_L);
        if (mirrored) keyOn(target, KEY_M);
        target.OpenGLCMouseMove(gx(3, 8), gy(3, 8));
        target.OpenGLCMouseDown(MouseButton::Left, gx(3, 8), gy(3, 8));
        target.OpenGLCMouseMove(gx(60, 8), gy(41, 8));
        previewCells[mirrored] = target.buffers().shapePoints() / MAX_POINT_CURSOR;
        EXPECT_FALSE(target.hasUnsavedChanges()) << "a preview writes nothing";
        target.OpenGLCMouseUp(MouseButton::Left, 0, 0);
    }
    EXPECT_GT(previewCells[0], 0);
    EXPECT_EQ(previewCells[1], 2 * previewCells[0]);
}

// The text tool draws its mirror too: its preview shows every copy, and a press places
// the figure laid with its flips, each glyph remapped ("/" becomes "\" left to right),
// as one undo step.
TEST_F(MirrorTest, TheTextToolPlacesItsFigureMirroredAsOneUndoStep) {
    ASSERT_TRUE(findFigFont("standard")) << "Debian's figlet package puts it in /usr/share/figlet";
    const GridPoint corner{1, 1};
    for (MirrorMode mode : {MirrorMode::LeftRight, MirrorMode::TopBottom, MirrorMode::BothWays}) {
        SCOPED_TRACE(mirrorModeName(mode));
        RecordingHost caseHost;
        Editor target(caseHost);
        EditorSetup::pen(target, 0, INK);
        keyOn(target, KEY_T);
        target.setToolText("/b");
        const TextFigure figure = target.textTool().figure;
        ASSERT_LE(corner.x + figure.width, COLUMNS / 2) << "the copies must not meet";
        ASSERT_LE(corner.y + figure.height, ROWS / 2);
        const Document start = target.document();
        gesture(target, {corner}, 1);
        const Document unmirrored = target.document();
        ASSERT_NE(unmirrored, start);
        target.UndoClick();

        for (int n = 0; n < static_cast<int>(mode); ++n) keyOn(target, KEY_M);
        target.OpenGLCMouseMove(gx(corner.x, 1), gy(corner.y, 1));
        const int copies = mode == MirrorMode::BothWays ? 4 : 2;
        EXPECT_EQ(target.buffers().shapePoints() / MAX_POINT_CURSOR, copies * figure.width * figure.height)
            << "the preview shows every copy";
        gesture(target, {corner}, 1);
        const Document want = expectedMirror(start, unmirrored, mode, SCREEN);
        for (int K = 0; K < SIZE_MONITOR; ++K)
            ASSERT_EQ((CellValue{target.document().SIMBOL_NEW[K], target.document().ATRIBUT_NEW[K]}),
                      (CellValue{want.SIMBOL_NEW[K], want.ATRIBUT_NEW[K]}))
                << "cell " << columnOf(K) << "," << rowOf(K);
        if (mode == MirrorMode::LeftRight) {
            const auto slash = std::ranges::find(figure.codes, '/');
            ASSERT_NE(slash, figure.codes.end());
            const int at = static_cast<int>(slash - figure.codes.begin());
            const int x = corner.x + at % figure.width, y = corner.y + at / figure.width;
            EXPECT_EQ(target.document().SIMBOL_NEW[cellIndex(COLUMNS - 1 - x, y)], glyphOf('\\'));
        }
        target.UndoClick();
        EXPECT_EQ(target.document(), start) << "one Undo takes the mirrored figures too";
    }
}

// The named glyphs themselves, not only what the flips say: a "(" stroke in the left half
// draws ")" in the right one, block 129 draws 130, and the quarters take both flips.
TEST_F(MirrorTest, MirroredGlyphsAreTheFlippedCharacters) {
    const struct {
        int pen, presses;
        GridPoint at, mirrored;
        int shown;
    } cases[] = {
        {'(', 1, {3, 5}, {28, 5}, ')'},
        {129, 1, {3, 5}, {28, 5}, 130},
        {131, 2, {3, 5}, {3, 18}, 140},  // the top half's mirror top to bottom: the bottom half
        {129, 3, {3, 5}, {28, 18}, 136},  // both ways: the top right quadrant becomes the bottom left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pen);
        RecordingHost caseHost;
        Editor target(caseHost);
        EditorSetup::pen(target, glyphOf(c.pen), INK);
        for (int n = 0; n < c.presses; ++n) keyOn(target, KEY_M);
        gesture(target, {c.at}, 1);
        const int K = cellIndex(c.mirrored.x, c.mirrored.y);
        EXPECT_EQ(target.document().SIMBOL_NEW[cellIndex(c.at.x, c.at.y)], glyphOf(c.pen));
        EXPECT_EQ(target.document().SIMBOL_NEW[K], glyphOf(c.shown));
        EXPECT_EQ(target.document().ATRIBUT_NEW[K], INK);
    }
}

// The key steps through the modes and round; the status bar's place panel tells the
// mode, and a block selected at a press becomes the frame until the mirror is off.
TEST_F(MirrorTest, TheKeyStepsThroughTheModesAndTheStatusBarTellsThem) {
    const struct {
        MirrorMode mode;
        const char* place;
    } steps[] = {
        {MirrorMode::LeftRight, "Pen, mirror left\u2013right"},
        {MirrorMode::TopBottom, "Pen, mirror top\u2013bottom"},
        {MirrorMode::BothWays, "Pen, mirror both ways"},
        {MirrorMode::Off, "Pen"},
    };
    const auto mirrorControl = [this] {
        for (const ToolControl& c : describeDrawingTools(e.drawingTools()))
            if (c.id == ToolControlId::Mirror) return c;
        return ToolControl{};
    };
    for (const auto& step : steps) {
        key(KEY_M);
        EXPECT_EQ(e.drawingTools().mirror.mode, step.mode);
        EXPECT_EQ(e.window().panels[INDEX_PLACE], QString::fromUtf8(step.place));
        EXPECT_EQ(mirrorControl().state, QString::fromUtf8(mirrorModeName(step.mode)));
        EXPECT_EQ(mirrorControl().checked, step.mode != MirrorMode::Off);
    }
    // The window's control steps the same way.
    useToolControl(e, ToolControlId::Mirror);
    EXPECT_EQ(e.drawingTools().mirror.mode, MirrorMode::LeftRight);
    useToolControl(e, ToolControlId::Mirror);
    useToolControl(e, ToolControlId::Mirror);
    useToolControl(e, ToolControlId::Mirror);
    selectBlock(2, 3, 9, 8);
    key(KEY_M);
    const CellArea frame = e.drawingTools().mirror.frame;
    EXPECT_EQ((std::array{frame.x, frame.y, frame.width, frame.height}), (std::array{2, 3, 7, 5}));
    EXPECT_EQ(mirrorControl().state, QStringLiteral("left\u2013right, in the block"));
    e.SelectBTNClick();
    key(KEY_M);  // no block shown: the frame stays the block's
    EXPECT_EQ(e.drawingTools().mirror.frame.width, 7);
    key(KEY_M);
    key(KEY_M);
    key(KEY_M);  // from off, with no block shown: the whole screen again
    EXPECT_EQ(e.drawingTools().mirror.frame.width, COLUMNS);
    EXPECT_EQ(e.drawingTools().mirror.frame.height, ROWS);
}

// Off the frame the mirror still reflects about the frame's middle, and what lands past
// the screen's edge is left out; a fill pressed where its mirror is off the screen
// fills only from the press.
TEST_F(MirrorTest, CopiesPastTheScreensEdgeAreLeftOut) {
    EditorSetup::pen(e, FULL_BLOCK, INK);
    selectBlock(0, 0, 4, 4);
    key(KEY_M);
    e.SelectBTNClick();
    press(1, 1);
    release();
    EXPECT_TRUE(holds(2, 1, FULL_BLOCK, INK));
    moveTo(10, 1);
    press(10, 1);  // its mirror would be column -7
    release();
    EXPECT_TRUE(holds(10, 1, FULL_BLOCK, INK));
    key(KEY_B);
    press(20, 10);
    release();
    EXPECT_TRUE(holds(31, 23, FULL_BLOCK, INK)) << "the fill from the press covers the blank screen";
}

// Alt+arrows roll the screen one cell, each an undo step, and leave the keyboard
// cursor where it was; the arrows alone, or with other modifiers, still move it.
TEST_F(MirrorTest, AltArrowsRollTheScreenOneUndoStepEach) {
    const Document start = variedCells(1, 37);
    EditorSetup::document(e, start);
    EditorSetup::pointer(e, 5, 5);
    const struct {
        std::uint16_t arrow;
        int dx, dy;
    } rolls[] = {{KEY_RIGHT, 1, 0}, {KEY_DOWN, 0, 1}, {KEY_LEFT, -1, 0}, {KEY_UP, 0, -1}};
    for (const auto& r : rolls) {
        SCOPED_TRACE(r.arrow);
        key(r.arrow, ALT);
        Document want = start;
        rollArea(want, SCREEN, r.dx, r.dy);
        EXPECT_EQ(e.document().SIMBOL_NEW, want.SIMBOL_NEW);
        EXPECT_EQ(e.document().ATRIBUT_NEW, want.ATRIBUT_NEW);
        EXPECT_EQ(e.pointer().ZX, 5);
        EXPECT_EQ(e.pointer().ZY, 5);
        e.UndoClick();
        EXPECT_EQ(e.document(), start);
    }
    key(KEY_RIGHT, 0);
    key(KEY_DOWN, CTRL);
    key(KEY_RIGHT, CTRL | ALT);  // Alt alone is the roll's
    EXPECT_EQ(e.pointer().ZX, 7);
    EXPECT_EQ(e.pointer().ZY, 6);
    EXPECT_EQ(e.document(), start);
}

// With a block shown, the roll stays within it: its cells go round its own edges and
// the cells outside it stay, as they do when the screen would roll the other way.
TEST_F(MirrorTest, AltArrowsRollTheSelectedBlockWithinItself) {
    const Document start = variedCells(1, 37);
    EditorSetup::document(e, start);
    selectBlock(3, 2, 8, 6);
    key(KEY_LEFT, ALT);
    Document want = start;
    rollArea(want, {3, 2, 5, 4}, -1, 0);
    EXPECT_EQ(e.document().SIMBOL_NEW, want.SIMBOL_NEW);
    EXPECT_EQ(e.document().ATRIBUT_NEW, want.ATRIBUT_NEW);
    EXPECT_TRUE(e.modes().SELECTBTNON) << "the block stays selected for the next roll";
    for (int i = 0; i < 4; ++i) key(KEY_LEFT, ALT);
    EXPECT_EQ(e.document(), start) << "five rolls of a block five cells wide give it back";
}

}  // namespace
}  // namespace mosaikon
