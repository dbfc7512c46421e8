// Flips and turns from the keys: of the block being pasted, and of the selected block in place.
#include "editing_fixture.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

class TransformKeysTest : public EditingTest {
public:
    static constexpr std::uint8_t INK = 0x0A;  // red on blue: a swap of ink and paper shows

    static constexpr int glyphOf(int code) { return code - 32; }

    void key(std::uint16_t code) {
        std::uint16_t Key = code;
        e.FormKeyDown(Key, CTRL | ALT, false);
    }

    // "(" at the top left and block 129 at the bottom right of a 3 x 2 block at (4, 3).
    void paintBracketAndQuadrant() {
        setCell(4, 3, glyphOf('('), INK);
        setCell(6, 4, glyphOf(129), INK);
    }

    Document screenWithEveryGlyph() {
        const Document doc = variedCells(1, 37);
        EditorSetup::document(e, doc);
        return doc;
    }
};

TEST_F(TransformKeysTest, PasteModeTransformsTheBlockBeingPlaced) {
    paintBracketAndQuadrant();
    selectBlock(4, 3, 7, 5);
    e.CopyBTNClick();
    moveTo(10, 10);
    e.PasteBTNClick();
    const int undone = e.history().UNDOCNT();
    key(KEY_H);
    EXPECT_EQ(e.history().UNDOCNT(), undone) << "the block being placed is no change of the document";
    EXPECT_EQ(e.selection().PASTESELX, 3);
    EXPECT_EQ(e.selection().PASTESELY, 2);
    press(10, 10);
    release();
    EXPECT_TRUE(holds(12, 10, glyphOf(')'), INK));
    EXPECT_TRUE(holds(10, 11, glyphOf(130), INK));
    EXPECT_TRUE(holds(10, 10, 0, DEFAULT_ATRIBUT));

    // A quarter turn swaps the preview's sides; the turned quadrant lands bottom left.
    e.PasteBTNClick();
    key(KEY_PERIOD);
    EXPECT_EQ(e.selection().PASTESELX, 2);
    EXPECT_EQ(e.selection().PASTESELY, 3);
    press(20, 10);
    release();
    // Flipped left to right, then turned clockwise: 130 turns to 129, the ")" is no character.
    EXPECT_TRUE(holds(20, 10, glyphOf(129), INK));
    EXPECT_TRUE(holds(21, 12, glyphOf(')'), INK));
}

TEST_F(TransformKeysTest, APastedBlockWiderThanTheScreenIsTallDoesNotStandUp) {
    selectBlock(0, 20, 32, 24);
    e.CopyBTNClick();
    moveTo(20, 2);
    e.PasteBTNClick();
    const std::vector<TSTACK> before(e.clipboard().records(),
                                     e.clipboard().records() + e.clipboard().PASTECNT());
    key(KEY_PERIOD);
    EXPECT_EQ(host.statusLines.back(), "The turned block would be taller than the screen");
    EXPECT_EQ(std::vector<TSTACK>(e.clipboard().records(), e.clipboard().records() + e.clipboard().PASTECNT()),
              before);
    // A flip keeps its sides, and the selection's corners stay on the grid.
    key(KEY_H);
    EXPECT_EQ(e.selection().SELX_END, COLUMNS);
    EXPECT_EQ(e.selection().SELY_END, 4);
}

TEST_F(TransformKeysTest, SelectedBlockTurnsInPlaceAsOneAction) {
    paintBracketAndQuadrant();
    setCell(5, 3, glyphOf('F'), INK);  // no glyph is an "F" upside down
    const Document before = e.document();
    selectBlock(4, 3, 7, 5);
    const int undone = e.history().UNDOCNT();
    key(KEY_SLASH);
    EXPECT_TRUE(holds(6, 4, glyphOf(')'), INK)) << "turned half round, \"(\" reads \")\"";
    EXPECT_TRUE(holds(4, 3, glyphOf(136), INK));
    EXPECT_TRUE(e.modes().SELECTBTNON) << "the block stays selected for the next turn";
    e.UndoClick();
    EXPECT_EQ(e.document().SIMBOL_NEW, before.SIMBOL_NEW);
    EXPECT_EQ(e.history().UNDOCNT(), undone);

    // The unmatched cell is counted in the status bar.
    key(KEY_V);
    EXPECT_EQ(host.statusLines.back(), "1 cell has no mirrored character");
    key(KEY_COMMA);
    EXPECT_EQ(host.statusLines.back(), "A quarter turn needs a square block");
}

TEST_F(TransformKeysTest, KeysTypeNothingAndDoNothingOutsideTheModes) {
    const Document blank = e.document();
    const std::int32_t glyph = e.pen().NSIMBOL;
    EditorSetup::pointer(e, 5, 5);
    for (std::uint16_t code : {KEY_H, KEY_V, KEY_PERIOD, KEY_COMMA, KEY_SLASH}) key(code);
    EXPECT_EQ(e.pen().NSIMBOL, glyph);
    EXPECT_EQ(e.document().SIMBOL_NEW, blank.SIMBOL_NEW);
    EXPECT_EQ(e.history().UNDOCNT(), 0);
}

TEST_F(TransformKeysTest, WholeScreenComesBackByteForByte) {
    const Document start = screenWithEveryGlyph();
    e.selectAll();
    const std::pair<std::uint16_t, int> rounds[] = {{KEY_H, 2}, {KEY_V, 2}, {KEY_SLASH, 2}};
    for (auto [code, times] : rounds) {
        for (int i = 0; i < times; ++i) key(code);
        EXPECT_EQ(e.document().SIMBOL_NEW, start.SIMBOL_NEW) << code;
        EXPECT_EQ(e.document().ATRIBUT_NEW, start.ATRIBUT_NEW) << code;
    }
    // Not square: the quarter turns change nothing.
    key(KEY_PERIOD);
    EXPECT_EQ(e.document().SIMBOL_NEW, start.SIMBOL_NEW);
}

}  // namespace
}  // namespace mosaikon
