/*
 * Sends key codes with their modifiers to the editor and checks where they end up: as a glyph in
 * the cell under the cursor, as a cursor move, as a change of the pen, or as a command. One key
 * can do two of these things, as Shift+F1 opens the help and also types. Typing uses the pen's
 * attribute but must leave the pen itself and the picker alone, so many tests select a pen glyph
 * that no key types. The larger tables build a new editor for each case, while the other tests
 * carry cursor, history and modes from one key press to the next, which makes their order part of
 * the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "editor_fixture.h"
#include "editor_setup.h"
#include "formats/file_formats.h"

namespace mosaikon {
namespace {

// The codes of letters and digits equal their ASCII capitals and digits, so KEY_Q is 81 whether or
// not Shift is held; the modifiers travel separately.
constexpr std::uint16_t KEY_SPACE = 32, KEY_0 = 48, KEY_3 = 51, KEY_9 = 57, KEY_Q = 81, KEY_H = 72, KEY_L = 76,
                        KEY_F1 = 112, KEY_F4 = 115, KEY_F8 = 119, KEY_GRAVE = 192, KEY_SHIFT = 16;

// A pen glyph that no typing key in these tests types: 100 is column 6, row 4 of the picker.
constexpr std::int32_t PEN_GLYPH = 100, PEN_GLYPH_X = 6 * 24, PEN_GLYPH_Y = 4 * 24;
constexpr std::uint16_t KEY_BACKSPACE = 8, KEY_RETURN = 13;

// Adds a lookup by column and row to the editor fixture, since the tests think in screen positions
// and the document stores one flat array.
class KeyboardTest : public EditorTest {
protected:
    std::uint8_t glyphAt(int column, int row) const { return editor.document().SIMBOL_NEW[cellIndex(column, row)]; }
};

// --- Typing ---------------------------------------------------------------------

struct TypingCase {
    const char* name;
    std::uint16_t key;
    ShiftState shift;
    // Passed apart from the Shift state because the two work together for letters, and Caps Lock
    // can be on with no key held.
    bool capsLock;
    std::optional<int> glyph;  // none: nothing typed
};

TEST_F(KeyboardTest, TypingTable) {
    // For printable characters the glyph is the character code less 32: a is 97 and gives 65, A is
    // 65 and gives 33, the digit 1 is 49 and gives 17. The function keys and the grave key have
    // glyphs of their own. Ctrl turns a letter around, so Ctrl+Q gives the small q, 81, and with
    // Caps Lock the capital, 49. Digits behave differently, as Ctrl+1 sets the ink and types
    // nothing.
    const TypingCase cases[] = {
        {"space", KEY_SPACE, 0, false, 0},
        {"a", KEY_A, 0, false, 65},
        {"Shift+A", KEY_A, SHIFT, false, 33},
        {"A with Caps Lock", KEY_A, 0, true, 33},
        {"Shift+A with Caps Lock", KEY_A, SHIFT, true, 33},
        {"Ctrl+Q", KEY_Q, CTRL, false, 81},
        {"Ctrl+Q with Caps Lock", KEY_Q, CTRL, true, 49},
        {"Ctrl+Shift+W", 87, CTRL | SHIFT, false, 87},
        {"Ctrl+Shift+Q switches block pixels", KEY_Q, CTRL | SHIFT, false, std::nullopt},
        {"Alt+1 switches the character part", KEY_1, ALT, false, std::nullopt},
        {"Ctrl+X outside select mode", KEY_X, CTRL, false, 88},
        {"Ctrl+C outside select mode", KEY_C, CTRL, false, 67},
        {"0", KEY_0, 0, false, 16},
        {"Shift+0", KEY_0, SHIFT, false, 9},
        {"Ctrl+0", KEY_0, CTRL, false, 16},
        {"Ctrl+9", KEY_9, CTRL, false, 25},
        {"Shift+9", KEY_9, SHIFT, false, 8},
        {"1", KEY_1, 0, false, 17},
        {"Shift+2", 50, SHIFT, false, 32},
        {"Shift+6", 54, SHIFT, false, 62},
        {"Shift+8", KEY_8, SHIFT, false, 10},
        {"Ctrl+Alt+1", KEY_1, CTRL | ALT, false, 17},
        {"Ctrl+1 sets the ink", KEY_1, CTRL, false, std::nullopt},
        {"Ctrl+Shift+8 sets the paper", KEY_8, CTRL | SHIFT, false, std::nullopt},
        {"F1", KEY_F1, 0, false, std::nullopt},
        {"Shift+F1", KEY_F1, SHIFT, false, 111},
        {"F8", KEY_F8, 0, false, 103},
        {"Shift+F8", KEY_F8, SHIFT, false, 104},
        {"Ctrl+F1", KEY_F1, CTRL, false, std::nullopt},
        {"F2", KEY_F1 + 1, 0, false, 97},
        {"grave", KEY_GRAVE, 0, false, 94},
        {"Shift+grave", KEY_GRAVE, SHIFT, false, 95},
        {"Ctrl+Shift+grave", KEY_GRAVE, CTRL | SHIFT, false, 64},
        {"Ctrl+grave", KEY_GRAVE, CTRL, false, 94},
        {"semicolon", 186, 0, false, 27},
        {"colon", 186, SHIFT, false, 26},
        {"plus", 187, SHIFT, false, 11},
        {"comma", 188, 0, false, 12},
        {"underscore", 189, SHIFT, false, 63},
        {"full stop", 190, 0, false, 14},
        {"question mark", 191, SHIFT, false, 31},
        {"left brace", 219, SHIFT, false, 91},
        {"backslash", 220, 0, false, 60},
        {"right bracket", 221, 0, false, 61},
        {"quotation mark", 222, SHIFT, false, 2},
        {"Shift alone", KEY_SHIFT, SHIFT, false, std::nullopt},
        {"Ctrl+Z with nothing to undo", KEY_Z, CTRL, false, std::nullopt},
        {"Ctrl+Y with nothing to redo", KEY_Y, CTRL, false, std::nullopt},
        {"Ctrl+T", KEY_T, CTRL, false, std::nullopt},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own host and editor, so a mode or an error left by one key cannot
        // affect the next.
        RecordingHost caseHost;
        Editor caseEditor(caseHost);
        EditorSetup::penSymbol(caseEditor, PEN_GLYPH);
        EditorSetup::pointer(caseEditor, 3, 4);
        // The cell starts with glyph 50, which no case types. A blank cell would not do, because a
        // typed space writes 0 and would look like no typing at all.
        EditorSetup::cell(caseEditor, cellIndex(3, 4), 50, caseEditor.document().ATRIBUT_NEW[cellIndex(3, 4)]);
        std::uint16_t key = c.key;
        caseEditor.FormKeyDown(key, c.shift, c.capsLock);
        if (c.glyph) {
            EXPECT_EQ(caseEditor.document().SIMBOL_NEW[cellIndex(3, 4)], *c.glyph);
            EXPECT_EQ(caseEditor.pointer().ZX, 4);
            EXPECT_EQ(caseEditor.history().UNDOCNT(), 1);
            // The panel names the cell just written while the cursor has already moved on to
            // column 4.
            EXPECT_EQ(caseEditor.window().panels[INDEX_ZX], "X = 3");
        } else {
            EXPECT_EQ(caseEditor.document().SIMBOL_NEW[cellIndex(3, 4)], 50);
            EXPECT_EQ(caseEditor.pointer().ZX, 3);
            EXPECT_EQ(caseEditor.history().UNDOCNT(), 0);
            // Without typing the panel is written as X= 3, with no space before the equals sign.
            // The two spellings show which path filled it last.
            EXPECT_EQ(caseEditor.window().panels[INDEX_ZX], "X= 3");
            EXPECT_EQ(caseEditor.window().panels[INDEX_ZY], "Y= 4");
        }
        // Typing leaves the pen as it was, and the picker's frame on it.
        EXPECT_EQ(caseEditor.pen().NSIMBOL, PEN_GLYPH);
        EXPECT_EQ(caseEditor.picker().X_SC, PEN_GLYPH_X);
        EXPECT_EQ(caseEditor.picker().Y_SC, PEN_GLYPH_Y);
        EXPECT_TRUE(caseEditor.pointer().CURSORON);
        EXPECT_TRUE(caseHost.errors.empty());
        // Even a key with no effect of its own, such as Shift alone, must lead to a repaint.
        EXPECT_GT(caseHost.invalidations, 0);
    }
}

TEST_F(KeyboardTest, HelloTypedFromTheCorner) {
    EditorSetup::penSymbol(editor, PEN_GLYPH);
    press(KEY_H, SHIFT);
    press(KEY_E);
    press(KEY_L);
    press(KEY_L);
    press(KEY_O);
    // Character codes less 32: H is 72 and gives 40, e is 101 and gives 69, l gives 76 and o gives
    // 79.
    const int expected[] = {40, 69, 76, 76, 79};
    for (int column = 0; column < 5; ++column) EXPECT_EQ(glyphAt(column, 0), expected[column]) << column;
    EXPECT_EQ(glyphAt(5, 0), 0);
    EXPECT_EQ(editor.pointer().ZX, 5);
    EXPECT_EQ(editor.pointer().ZY, 0);
    EXPECT_EQ(editor.window().panels[INDEX_ZX], "X = 4");
    EXPECT_EQ(editor.window().panels[INDEX_ZY], "Y = 0");
    // Shows the pen and not the last typed cell: glyph 100 and the starting attribute 0x78, which
    // is 120 in decimal.
    EXPECT_EQ(editor.window().panels[INDEX_SIMBOL], "SC = 100 AT = 120");
    EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);
    // The typed cells are on the monitor.
    EXPECT_TRUE(sameColours(editor.buffers().COLORBUFFER, rendered()));
    // The picker frames the pen's glyph, not the last typed one.
    EXPECT_EQ(editor.picker().X_SC, PEN_GLYPH_X);
    EXPECT_EQ(editor.picker().Y_SC, PEN_GLYPH_Y);

    std::uint16_t key = KEY_LEFT;
    editor.FormKeyDown(key, 0, false);
    // The arrow is used up, so its code comes back as 0. The cursor went from column 5 to 4, the
    // number the panel already showed, and only the spelling of the panel differs.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(editor.window().panels[INDEX_ZX], "X= 4");
    EXPECT_EQ(editor.window().panels[INDEX_ZY], "Y= 0");
}

TEST_F(KeyboardTest, TypedSymbolUsesThePenAttributeAndIsAnActionOfItsOwn) {
    // FLASH and BRIGHT with paper 0 and ink 5, which is far from the default attribute, so the
    // typed cells show whose attribute they took.
    EditorSetup::penAttribute(editor, 0xC5);
    press(KEY_A);
    press(KEY_B);
    press(KEY_C);
    EXPECT_EQ(editor.document().ATRIBUT_NEW[cellIndex(1, 0)], 0xC5);
    EXPECT_EQ(editor.history().UNDOCNT(), 3);

    // Takes back the c alone. Its cell returns to the default attribute too, so the record holds
    // more than the symbol.
    editor.UndoClick();
    EXPECT_EQ(glyphAt(0, 0), 65);
    EXPECT_EQ(glyphAt(1, 0), 66);
    EXPECT_EQ(glyphAt(2, 0), 0);
    EXPECT_EQ(editor.document().ATRIBUT_NEW[cellIndex(2, 0)], DEFAULT_ATRIBUT);
    EXPECT_EQ(editor.history().UNDOCNT(), 2);
    EXPECT_TRUE(editor.window().tool(Tool::Redo).enabled);

    // Typing again empties the redo stack.
    press(KEY_D);
    EXPECT_EQ(editor.history().REDOCNT(), 0);
    EXPECT_FALSE(editor.window().tool(Tool::Redo).enabled);
}

TEST_F(KeyboardTest, F1OpensHelpAndLeavesTheCellAsItWas) {
    press(KEY_A);  // "a" at (0, 0); the cursor moves on to (1, 0)
    // Counted after the a, so the comparison below shows that F1 by itself records nothing.
    const int records = editor.history().UNDOCNT();
    press(KEY_F1);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_EQ(glyphAt(0, 0), 65);
    EXPECT_EQ(glyphAt(1, 0), 0);
    EXPECT_EQ(editor.history().UNDOCNT(), records);
    // With Shift the same key does both things: the help opens a second time and the block glyph
    // 111 is written at the cursor.
    press(KEY_F1, SHIFT);
    EXPECT_EQ(host.helpShown, 2);
    EXPECT_EQ(glyphAt(1, 0), 111);
}

// The screen as a page of text: where each key leaves the cursor, and the one cell it writes.
TEST_F(KeyboardTest, TextKeysRunThroughTheScreenInReadingOrder) {
    struct TextCase {
        const char* name;
        int column, row;
        std::uint16_t key;
        ShiftState shift;
        int toColumn, toRow;
        std::optional<int> written;  // the cell written, as its index
        std::uint8_t glyph;          // what it holds then, in the pen's attribute
    };
    // Beyond the plain moves, the table covers the places where reading order ends: the last cell
    // keeps the cursor, the first cell has nothing to clear, and Return on the last row goes to
    // its start. Positions outside the screen are brought in first, so a Backspace from column -3
    // in row 2 acts as from column 0 and clears the last cell of row 1.
    const TextCase cases[] = {
        {"a in the last column wraps", 31, 4, KEY_A, 0, 0, 5, cellIndex(31, 4), 65},
        {"a in the last cell stays there", 31, 23, KEY_A, 0, 31, 23, cellIndex(31, 23), 65},
        {"a mid-row", 7, 4, KEY_A, 0, 8, 4, cellIndex(7, 4), 65},
        {"Return", 7, 4, KEY_RETURN, 0, 0, 5, std::nullopt, 0},
        {"Return in the first column", 0, 4, KEY_RETURN, 0, 0, 5, std::nullopt, 0},
        {"Shift+Return", 7, 4, KEY_RETURN, SHIFT, 0, 5, std::nullopt, 0},
        {"Return on the last row goes to its start", 7, 23, KEY_RETURN, 0, 0, 23, std::nullopt, 0},
        {"Backspace", 7, 4, KEY_BACKSPACE, 0, 6, 4, cellIndex(6, 4), 0},
        {"Ctrl+Backspace", 7, 4, KEY_BACKSPACE, CTRL, 6, 4, cellIndex(6, 4), 0},
        {"Backspace at a row's start", 0, 5, KEY_BACKSPACE, 0, 31, 4, cellIndex(31, 4), 0},
        {"Backspace in the first cell", 0, 0, KEY_BACKSPACE, 0, 0, 0, std::nullopt, 0},
        {"Backspace from the left margin", -3, 2, KEY_BACKSPACE, 0, 31, 1, cellIndex(31, 1), 0},
        {"Return from below the screen", 5, 30, KEY_RETURN, 0, 0, 23, std::nullopt, 0},
    };
    // Glyph 50 and attribute 0x47 are values that no case writes, so a single stray write anywhere
    // on the screen is found by the loop over all cells.
    Document filled = editor.document();
    std::ranges::fill(filled.SIMBOL_NEW, 50);
    std::ranges::fill(filled.ATRIBUT_NEW, 0x47);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost caseHost;
        Editor e(caseHost);
        EditorSetup::document(e, filled);
        EditorSetup::pen(e, PEN_GLYPH, 0xC5);
        EditorSetup::pointer(e, c.column, c.row);
        std::uint16_t key = c.key;
        e.FormKeyDown(key, c.shift, false);
        EXPECT_EQ(key, c.key == KEY_A ? KEY_A : 0);  // Return and Backspace go to no control
        EXPECT_EQ(e.pointer().ZX, c.toColumn);
        EXPECT_EQ(e.pointer().ZY, c.toRow);
        for (int K = 0; K < SIZE_MONITOR; ++K) {
            // An empty optional equals no index, so in the cases without a written cell every cell
            // must keep its filling.
            const bool written = c.written == K;
            ASSERT_EQ(e.document().SIMBOL_NEW[K], written ? c.glyph : 50) << K;
            ASSERT_EQ(e.document().ATRIBUT_NEW[K], written ? 0xC5 : 0x47) << K;
        }
        // Moving the cursor alone leaves no record; writing or clearing a cell leaves one.
        EXPECT_EQ(e.history().UNDOCNT(), c.written ? 1 : 0);
        EXPECT_EQ(e.pen().NSIMBOL, PEN_GLYPH);
    }
}

TEST_F(KeyboardTest, BackspaceAndReturnAcrossTheEdgeAreUndoneOneCellAtATime) {
    EditorSetup::penSymbol(editor, PEN_GLYPH);
    // Two columns before the end of the row, so a lands in (30, 0), b in (31, 0) and c wraps to
    // (0, 1).
    EditorSetup::pointer(editor, 30, 0);
    for (std::uint16_t key : {KEY_A, KEY_B, KEY_C}) press(key);  // a, b at the row's end, c wrapped
    press(KEY_BACKSPACE);
    press(KEY_BACKSPACE);  // c cleared, then b: the cursor back in the last column
    EXPECT_EQ(glyphAt(31, 0), 0);
    EXPECT_EQ(glyphAt(0, 1), 0);
    EXPECT_EQ(editor.pointer().ZX, 31);
    EXPECT_EQ(editor.pointer().ZY, 0);
    // The cursor stands at (31, 0), so Return leads to (0, 1) and the d goes into the cell where
    // the c had been.
    press(KEY_RETURN);
    press(KEY_D);
    EXPECT_EQ(glyphAt(0, 1), 68);
    EXPECT_EQ(editor.history().UNDOCNT(), 6);  // three letters, two clears and d: Return wrote nothing

    editor.UndoClick();  // d
    EXPECT_EQ(glyphAt(0, 1), 0);
    editor.UndoClick();  // the clear of b
    EXPECT_EQ(glyphAt(31, 0), 66);
    EXPECT_EQ(glyphAt(0, 1), 0);
    // The clear was an action like any other, so the undo brings back 67, the c, and not the blank
    // that lay there before it was typed.
    editor.UndoClick();  // the clear of c
    EXPECT_EQ(glyphAt(0, 1), 67);
    EXPECT_EQ(glyphAt(30, 0), 65);
    EXPECT_EQ(editor.pen().NSIMBOL, PEN_GLYPH);
    EXPECT_EQ(editor.picker().X_SC, PEN_GLYPH_X);
}

TEST_F(KeyboardTest, SpaceIsConsumed) {
    std::uint16_t key = KEY_SPACE;
    editor.FormKeyDown(key, 0, false);
    // A key set to 0 counts as used up and goes no further. The letter after it keeps its code
    // although it is typed as well.
    EXPECT_EQ(key, 0);
    key = KEY_A;
    editor.FormKeyDown(key, 0, false);
    EXPECT_EQ(key, KEY_A);
}

// --- Cursor ---------------------------------------------------------------------

TEST_F(KeyboardTest, ArrowsMoveTheCursorWithinTheScreen) {
    // The target is given for each case, since at an edge the cursor stays where it is instead of
    // wrapping as typing does.
    struct ArrowCase {
        int column, row;
        std::uint16_t key;
        int toColumn, toRow;
    };
    // In the last case Left takes column 40 to 39, and only then is it limited to 31; limiting
    // first would end at 30. The case with Shift shows that a key which moves nothing still brings
    // the cursor back onto the screen.
    const ArrowCase cases[] = {
        {5, 5, KEY_LEFT, 4, 5},     {5, 5, KEY_RIGHT, 6, 5},    {5, 5, KEY_UP, 5, 4},
        {5, 5, KEY_DOWN, 5, 6},     {0, 0, KEY_LEFT, 0, 0},     {0, 0, KEY_UP, 0, 0},
        {31, 23, KEY_RIGHT, 31, 23}, {31, 23, KEY_DOWN, 31, 23},
        // The pointer may have left the cursor over the margin.
        {-4, 30, KEY_SHIFT, 0, 23},   {40, -2, KEY_LEFT, 31, 0},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " key " << c.key);
        EditorSetup::pointer(editor, c.column, c.row);
        std::uint16_t key = c.key;
        editor.FormKeyDown(key, SHIFT, false);
        EXPECT_EQ(editor.pointer().ZX, c.toColumn);
        EXPECT_EQ(editor.pointer().ZY, c.toRow);
        // The cell cursor keeps its own position, which has to follow the pointer after each key.
        EXPECT_EQ(editor.cellCursor().NX, c.toColumn);
        EXPECT_EQ(editor.cellCursor().NY, c.toRow);
    }
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
}

TEST_F(KeyboardTest, PointerOutsideTheScreenStillTypesOnIt) {
    // Column 35 and row -1 are limited to 31 and 0 before the glyph is written, so the index stays
    // within the arrays.
    EditorSetup::pointer(editor, 35, -1);
    press(KEY_A);
    EXPECT_EQ(glyphAt(31, 0), 65);
}

// --- Pen keys -------------------------------------------------------------------

TEST_F(KeyboardTest, CtrlDigitsSetInkAndPaperWithTheirIndicators) {
    struct PenCase {
        const char* name;
        std::int32_t atribut;
        std::uint16_t key;
        ShiftState shift;
        std::int32_t result, ink, paper;
        Colour inkShape, paperShape;
    };
    // The attribute holds ink in bits 0 to 2, paper in bits 3 to 5, then BRIGHT and FLASH. A digit
    // gives the ink directly, less one: Ctrl+3 sets ink 2. For the paper it counts down from 8, so
    // Ctrl+Shift+3 sets paper 5 and turns 0x7A into 0x6A, while Ctrl+Shift+8 sets paper 0. The
    // other bits must stay as they were.
    const PenCase cases[] = {
        {"Ctrl+3", 0x78, KEY_3, CTRL, 0x7A, 2, 7, RED_COLOR_BRIGHT, WHITE_COLOR_BRIGHT},
        {"Ctrl+Shift+3", 0x7A, KEY_3, CTRL | SHIFT, 0x6A, 2, 5, RED_COLOR_BRIGHT, CYAN_COLOR_BRIGHT},
        {"Ctrl+8 without BRIGHT", 0x38, KEY_8, CTRL, 0x3F, 7, 7, WHITE_COLOR_NORMAL, WHITE_COLOR_NORMAL},
        {"Ctrl+Shift+8 keeps FLASH", 0xB8, KEY_8, CTRL | SHIFT, 0x80, 0, 0, BLACK_COLOR_NORMAL, BLACK_COLOR_NORMAL},
        {"Ctrl+Shift+1", 0x40, KEY_1, CTRL | SHIFT, 0x78, 0, 7, BLACK_COLOR_BRIGHT, WHITE_COLOR_BRIGHT},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSetup::penAttribute(editor, c.atribut);
        press(c.key, c.shift);
        EXPECT_EQ(editor.pen().ATRIBUT, c.result);
        EXPECT_EQ(editor.pen().INKCOL, c.ink);
        EXPECT_EQ(editor.pen().PAPERCOL, c.paper);
        EXPECT_EQ(editor.window().INKShape, c.inkShape);
        EXPECT_EQ(editor.window().PaperShape, c.paperShape);
        // The panel gives both numbers in decimal; 111 is the glyph the pen starts with, which
        // these keys leave alone.
        EXPECT_EQ(editor.window().panels[INDEX_SIMBOL], QStringLiteral("SC = 111 AT = %1").arg(c.result));
    }
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
}

TEST_F(KeyboardTest, CtrlBAndCtrlFInvertTheCheckBoxes) {
    // The pen starts at 0x78. Each key turns one bit over: BRIGHT off gives 0x38, FLASH on gives
    // 0xB8, and BRIGHT on again gives 0xF8.
    press(KEY_B, CTRL);
    EXPECT_FALSE(editor.window().BRING);
    EXPECT_EQ(editor.pen().ATRIBUT, 0x38);
    press(KEY_F, CTRL);
    EXPECT_TRUE(editor.window().FLASH);
    EXPECT_EQ(editor.pen().ATRIBUT, 0xB8);
    press(KEY_B, CTRL);
    EXPECT_TRUE(editor.window().BRING);
    EXPECT_EQ(editor.pen().ATRIBUT, 0xF8);
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
}

// --- Command keys ---------------------------------------------------------------

TEST_F(KeyboardTest, CommandKeysReachTheirCommands) {
    // The document must count as changed, otherwise New, Open and Close would have nothing to ask
    // about further down.
    change();
    press(KEY_S, CTRL);  // unnamed: Save asks for a name
    EXPECT_EQ(host.lastSaveFormats, saveFormats());
    // Cleared so that the next check can only be met by the second dialog and not by what the
    // first one left.
    host.lastSaveFormats.clear();
    press(KEY_S, CTRL | SHIFT);
    EXPECT_EQ(host.lastSaveFormats, saveFormats());
    press(KEY_S, CTRL | ALT);
    EXPECT_TRUE(editor.modes().SELECTBTNON);
    press(KEY_G, CTRL | SHIFT);
    EXPECT_FALSE(editor.modes().GRIDON);
    press(KEY_P, CTRL);
    EXPECT_TRUE(editor.modes().PIPETTEBTNON);
    // One answer for each of the three commands that follow. All three are refused, so the
    // document and its unsaved changes last until the final Alt+F4.
    host.answers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    press(KEY_N, CTRL);
    press(KEY_O, CTRL);
    press(KEY_F4, ALT);
    EXPECT_EQ(host.warnings.size(), 3u);
    EXPECT_EQ(host.closeRequests, 0);
    EXPECT_EQ(glyphAt(0, 0), 99);  // F4 types its block graphic after the command
    EXPECT_EQ(host.warnings.back(), "Save changes to untitled before closing?");
    host.answers = {Answer::DontSave};
    press(KEY_F4, ALT);
    EXPECT_EQ(host.closeRequests, 1);
    press(KEY_F1, SHIFT);
    EXPECT_EQ(host.helpShown, 1);
}

TEST_F(KeyboardTest, CtrlZAndCtrlYUndoAndRedo) {
    press(KEY_A);
    press(KEY_Z, CTRL);
    EXPECT_EQ(glyphAt(0, 0), 0);
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
    EXPECT_FALSE(editor.window().tool(Tool::Undo).enabled);
    press(KEY_Z, CTRL);  // nothing left: silent
    // The extra undo neither removes the record waiting for redo nor raises an error.
    EXPECT_EQ(editor.history().REDOCNT(), 1);
    press(KEY_Y, CTRL);
    EXPECT_EQ(glyphAt(0, 0), 65);
    EXPECT_EQ(editor.history().UNDOCNT(), 1);
    EXPECT_FALSE(editor.window().tool(Tool::Redo).enabled);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(KeyboardTest, SelectAllThenCopyTakesTheWholeScreen) {
    // Pipette mode and an enabled Paste button are set up first, because selecting everything has
    // to switch both off.
    EditorSetup::pipetteMode(editor, true);
    editor.window().tool(Tool::PasteBTN).enabled = true;
    press(KEY_A, CTRL);
    EXPECT_TRUE(editor.modes().SELECTBTNON);
    EXPECT_FALSE(editor.modes().PIPETTEBTNON);
    EXPECT_EQ(editor.selection().SELX, 0);
    EXPECT_EQ(editor.selection().SELY, 0);
    // The end corner lies one past the selection: columns run from 0 to 31, so the end is 32, and
    // rows from 0 to 23, so it is 24.
    EXPECT_EQ(editor.selection().SELX_END, 32);
    EXPECT_EQ(editor.selection().SELY_END, 24);
    EXPECT_TRUE(editor.window().tool(Tool::CutBTN).enabled);
    EXPECT_TRUE(editor.window().tool(Tool::CopyBTN).enabled);
    EXPECT_FALSE(editor.window().tool(Tool::PasteBTN).enabled);
    EXPECT_EQ(glyphAt(0, 0), 0);

    press(KEY_C, CTRL);
    // In select mode Ctrl+C copies, here all 32 by 24 cells. Outside it the same key types a c, as
    // the typing table shows.
    EXPECT_EQ(editor.clipboard().PASTECNT(), 768);
    EXPECT_EQ(editor.history().UNDOCNT(), 0);  // copied, not typed
    EXPECT_FALSE(editor.modes().SELECTBTNON);
}

TEST_F(KeyboardTest, SelectAllFromSelectModeStaysInSelectMode) {
    // Select mode is already on, so a select-all that merely toggled the mode would switch it off
    // here.
    editor.SelectBTNClick();
    press(KEY_A, CTRL);
    EXPECT_TRUE(editor.modes().SELECTBTNON);
    EXPECT_EQ(editor.selection().SELX_END, 32);
}

TEST_F(KeyboardTest, EscapeEndsPasteModeAndEmptiesTheSelection) {
    press(KEY_A, CTRL);
    press(KEY_C, CTRL);  // the whole screen copied, select mode off
    // Corners other than 0, so it can be seen whether Escape touches them.
    EditorSetup::selection(editor, 2, 3, 5, 6);
    EditorSetup::pasteMode(editor);
    press(KEY_ESC);
    EXPECT_FALSE(editor.modes().PASTEBTNON);
    EXPECT_EQ(editor.selection().SELX_END, 5);  // select mode off: the corners stay

    press(KEY_A, CTRL);
    EditorSetup::pasteMode(editor);
    press(KEY_ESC);
    // Escape empties the selection but does not leave select mode, so a new block can be marked
    // straight away.
    EXPECT_TRUE(editor.modes().SELECTBTNON);
    EXPECT_FALSE(editor.modes().PASTEBTNON);
    EXPECT_EQ(editor.selection().SELX, 0);
    EXPECT_EQ(editor.selection().SELY, 0);
    EXPECT_EQ(editor.selection().SELX_END, 0);
    EXPECT_EQ(editor.selection().SELY_END, 0);
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
}

}  // namespace
}  // namespace mosaikon
