#include "commands/commands.h"

#include <array>

#include "drawing/drawing_tools.h"

namespace mosaikon {

namespace {

constexpr CommandKey key(std::uint16_t code, int modifiers) { return {code, code, modifiers}; }
constexpr CommandKey keys(std::uint16_t first, std::uint16_t last, int modifiers) { return {first, last, modifiers}; }
// A key with any modifiers that does not stop typing.
constexpr CommandKey anyModifiers(std::uint16_t first, std::uint16_t last, bool taken = false) {
    return {first, last, ANY_MODIFIERS, false, taken};
}

using enum CommandId;
using W = CommandWindow;
using K = ToolKind;

constexpr Command ROWS[] = {
    {.id = Save, .words = "Save", .key = key(KEY_S, CTRL), .toolbar = {Tool::Save, "SAVE", 105}},
    {.id = SaveAs, .words = "Save as...", .key = key(KEY_S, CTRL | SHIFT), .toolbar = {Tool::SaveAS, "SAVE AS", 157}},
    {.id = SelectMode, .words = "on/off selecting area mode", .key = key(KEY_S, CTRL | ALT),
     .toolbar = {Tool::SelectBTN, "SELECT", 449, K::Toggle}},
    {.id = SelectAll, .words = "select all", .key = key(KEY_A, CTRL)},
    {.id = Open, .words = "Open", .key = key(KEY_O, CTRL), .toolbar = {Tool::Open, "OPEN", 53}},
    {.id = Import, .words = "Import a screen, tape, snapshot or picture", .key = key(KEY_I, CTRL)},
    {.id = New, .words = "New", .key = key(KEY_N, CTRL), .toolbar = {Tool::NewBTN, "NEW", 1}},
    {.id = Undo, .words = "Undo", .key = key(KEY_Z, CTRL), .toolbar = {Tool::Undo, "UNDO FULL", 213, K::DropDown}},
    {.id = Redo, .words = "Redo", .key = key(KEY_Y, CTRL), .toolbar = {Tool::Redo, "REDO", 277, K::Toggle}},
    {.id = Cut, .words = "cut selected area", .key = key(KEY_X, CTRL), .toolbar = {Tool::CutBTN, "CUT", 505}},
    {.id = Copy, .words = "copy selected area", .key = key(KEY_C, CTRL), .toolbar = {Tool::CopyBTN, "COPY", 557}},
    {.id = Paste, .words = "paste selected area", .key = key(KEY_V, CTRL), .toolbar = {Tool::PasteBTN, "PASTE", 609}},
    {.id = Delete, .words = "delete selected area", .key = key(KEY_D, CTRL)},
    {.id = Bright, .words = "on/off bright mode", .key = key(KEY_B, CTRL)},
    {.id = FlashPen, .words = "on/off flash mode", .key = key(KEY_F, CTRL)},
    {.id = Pipette, .words = "on/off pipette mode", .key = key(KEY_P, CTRL),
     .toolbar = {Tool::PipetteBTN, "PIPETTE", 717, K::Toggle}},
    {.id = FillScreen, .words = "fill the screen with the pen", .key = key(KEY_F, CTRL | ALT),
     .toolbar = {Tool::FillScreenBTN, "FILL SCREEN", 665}},
    {.id = Grid, .words = "on/off grid on screen", .key = key(KEY_G, CTRL | SHIFT),
     .toolbar = {Tool::GridBTN, "GRID", 333, K::Toggle}},
    // Digit n: ink of the palette's row n; with Shift the paper of row n, listed in reverse.
    {.id = Ink, .words = "select ink color", .key = keys(KEY_1, KEY_8, CTRL)},
    {.id = Paper, .words = "select paper color", .key = keys(KEY_1, KEY_8, CTRL | SHIFT)},
    {.id = Erase, .words = "fill selected area with the pen", .key = key(KEY_E, CTRL)},
    {.id = Blink, .words = "blinking on/off (FLASH button)", .key = key(KEY_F, CTRL | SHIFT),
     .toolbar = {Tool::FlashBTN, "FLASH", 385, K::DropDown}},
    {.id = Swap, .words = "swap ink and paper", .key = key(KEY_T, CTRL)},
    // The drawing tools, the block-pixel resolution and the parts a tool applies.
    {.id = Pen, .words = "pen", .key = key(KEY_P, CTRL | SHIFT)},
    {.id = Line, .words = "line: press, drag, release", .key = key(KEY_L, CTRL | SHIFT)},
    {.id = Rectangle, .words = "rectangle; again: filled, and back", .key = key(KEY_R, CTRL | SHIFT)},
    {.id = Ellipse, .words = "ellipse; again: filled, and back", .key = key(KEY_E, CTRL | SHIFT)},
    {.id = RegionFill, .words = "region fill; Shift+press: every matching cell", .key = key(KEY_B, CTRL | SHIFT)},
    {.id = BlockPixels, .words = "on/off block pixels (64 x 48, right button clears)", .key = key(KEY_Q, CTRL | SHIFT)},
    {.id = Parts, .words = "on/off apply character, ink, paper, bright, flash",
     .key = keys(KEY_1, KEY_1 + CELL_PART_COUNT - 1, ALT)},
    // Flips and turns of the block being pasted or of the selected block.
    {.id = FlipLeftRight, .words = "flip the block left to right", .key = key(KEY_H, CTRL | ALT)},
    {.id = FlipTopBottom, .words = "flip the block top to bottom", .key = key(KEY_V, CTRL | ALT)},
    {.id = TurnClockwise, .words = "turn the block 90\u00B0 clockwise", .key = key(KEY_PERIOD, CTRL | ALT)},
    {.id = TurnAnticlockwise, .words = "turn the block 90\u00B0 anticlockwise", .key = key(KEY_COMMA, CTRL | ALT)},
    {.id = TurnHalf, .words = "turn the block 180\u00B0", .key = key(KEY_SLASH, CTRL | ALT)},
    // The reference picture under the screen.
    {.id = Reference, .words = "reference picture: load one, or show its window", .key = key(KEY_R, CTRL | ALT)},
    {.id = ToggleReference, .words = "hide/show the reference picture", .key = key(KEY_B, CTRL | ALT)},
    {.id = RemoveReference, .words = "remove the reference picture", .key = key(KEY_R, CTRL | ALT | SHIFT)},
    {.id = Trace, .words = "trace: fit the reference picture into the block (or the screen)",
     .key = key(KEY_I, CTRL | ALT)},
    // The project's screens.
    {.id = NextScreen, .words = "next screen", .key = key(KEY_PAGE_DOWN, CTRL)},
    {.id = PreviousScreen, .words = "previous screen", .key = key(KEY_PAGE_UP, CTRL)},
    {.id = AddScreen, .words = "add an empty screen after this one", .key = key(KEY_N, CTRL | SHIFT)},
    {.id = DuplicateScreen, .words = "duplicate this screen", .key = key(KEY_D, CTRL | SHIFT)},
    {.id = OnionSkin, .words = "onion skin on/off: the previous screen faintly over this one",
     .key = key(KEY_O, CTRL | SHIFT)},
    {.id = Play, .words = "play the screens in turn on/off", .key = key(KEY_A, CTRL | SHIFT)},
    {.id = MoveCursor, .words = "move the keyboard cursor", .key = anyModifiers(KEY_LEFT, KEY_DOWN, true)},
    {.id = Cancel, .words = "drop the selection and a waiting paste", .key = anyModifiers(KEY_ESC, KEY_ESC)},
    {.id = Help, .words = "Help", .key = anyModifiers(KEY_F1, KEY_F1), .toolbar = {Tool::HelpBTN, "HELP", 881},
     .showWindow = [](WindowCommands& w) { w.showHelp(); }},
    {.id = Quit, .words = "Exit", .key = key(KEY_F4, ALT), .toolbar = {Tool::Quit, "EXIT", 933}},

    {.id = Screens, .toolbar = {Tool::BaseBTN, "BASE", 769}, .showWindow = [](WindowCommands& w) { w.showScreens(); }},
    {.id = SymbolEditor, .toolbar = {Tool::EditorSymbolBTN, "EDITOR SYMBOL ", 825},
     .showWindow = [](WindowCommands& w) { w.toggleSymbolEditor(); }},
    {.id = Tools, .toolbar = {Tool::ToolsBTN, "TOOLS", 985}, .showWindow = [](WindowCommands& w) { w.showDrawingTools(); }},

    {.id = GlyphInvert, .window = W::SymbolEditor, .words = "Invert the glyph", .key = key(KEY_I, 0), .button = "Invert"},
    {.id = GlyphFlipLeftRight, .window = W::SymbolEditor, .words = "Flip left-right", .key = key(KEY_H, 0),
     .button = "Flip H"},
    {.id = GlyphFlipTopBottom, .window = W::SymbolEditor, .words = "Flip top-bottom", .key = key(KEY_V, 0),
     .button = "Flip V"},
    {.id = GlyphRotate, .window = W::SymbolEditor, .words = "Rotate a quarter turn clockwise", .key = key(KEY_R, 0),
     .button = "Rotate"},
    {.id = GlyphLeft, .window = W::SymbolEditor, .words = "Shift one pixel left, wrapping around",
     .key = key(KEY_LEFT, 0), .button = "\u2190"},
    {.id = GlyphRight, .window = W::SymbolEditor, .words = "Shift one pixel right, wrapping around",
     .key = key(KEY_RIGHT, 0), .button = "\u2192"},
    {.id = GlyphUp, .window = W::SymbolEditor, .words = "Shift one pixel up, wrapping around", .key = key(KEY_UP, 0),
     .button = "\u2191"},
    {.id = GlyphDown, .window = W::SymbolEditor, .words = "Shift one pixel down, wrapping around",
     .key = key(KEY_DOWN, 0), .button = "\u2193"},
    {.id = GlyphClear, .window = W::SymbolEditor, .words = "Clear the glyph", .key = key(KEY_DELETE, 0), .button = "Clear"},
    {.id = GlyphCopy, .window = W::SymbolEditor, .words = "Copy the glyph", .key = key(KEY_C, CTRL), .button = "Copy"},
    {.id = GlyphPaste, .window = W::SymbolEditor, .words = "Paste the copied glyph", .key = key(KEY_V, CTRL),
     .button = "Paste"},
    {.id = GlyphRestore, .window = W::SymbolEditor, .words = "Restore this glyph from the ZX font",
     .key = key(KEY_R, CTRL), .button = "Restore"},
    {.id = GlyphRestoreAll, .window = W::SymbolEditor, .words = "Restore all glyphs from the ZX font",
     .key = key(KEY_R, CTRL | SHIFT), .button = "Restore all", .showsDialog = true},
    {.id = GlyphUndo, .window = W::SymbolEditor, .words = "Undo the last glyph change", .key = key(KEY_Z, CTRL),
     .button = "Undo"},
    {.id = GlyphRedo, .window = W::SymbolEditor, .words = "Redo the glyph change undone", .key = key(KEY_Y, CTRL),
     .button = "Redo"},
    {.id = GlyphPrevious, .window = W::SymbolEditor, .words = "Previous glyph", .key = key(KEY_PAGE_UP, 0),
     .button = "Previous"},
    {.id = GlyphNext, .window = W::SymbolEditor, .words = "Next glyph", .key = key(KEY_PAGE_DOWN, 0), .button = "Next"},
    {.id = LoadFont, .window = W::SymbolEditor, .words = "Load a font: .ch8, .bin, a project file or a tape",
     .key = key(KEY_O, CTRL), .button = "Load font...", .showsDialog = true},
    {.id = SaveFont, .window = W::SymbolEditor, .words = "Save the font: .ch8 (codes 32-127) or .bin (all 112 glyphs)",
     .key = key(KEY_S, CTRL), .button = "Save font...", .showsDialog = true},

    // The Screens window's description gives these their texts and hints.
    {.id = ScreenDelete, .window = W::Screens, .key = key(KEY_DELETE, 0)},
    {.id = ScreenRestore, .window = W::Screens, .key = key(KEY_Z, CTRL)},
};

static_assert(oneRowEachInIdOrder(ROWS), "one row a command, in the order of CommandId");

}  // namespace

std::span<const Command> commands() { return ROWS; }

const Command& command(CommandId id) { return ROWS[static_cast<int>(id)]; }

const Command* keyCommand(CommandWindow window, std::uint16_t key, ShiftState shift) {
    for (const Command& row : ROWS)
        if (row.window == window && row.key.matches(key, shift)) return &row;
    return nullptr;
}

const Command& toolCommand(Tool tool) {
    static const std::array<const Command*, TOOL_COUNT> atPlace = [] {
        std::array<const Command*, TOOL_COUNT> rows{};
        for (const Command& row : ROWS)
            if (row.toolbar.has()) rows[static_cast<int>(row.toolbar.tool)] = &row;
        return rows;
    }();
    return *atPlace[static_cast<int>(tool)];
}

QString keyWords(CommandId id) { return keyWords(command(id).key); }

QString keyWords(CommandId id, int n) { return keyWords(command(id).key, n); }

}  // namespace mosaikon
