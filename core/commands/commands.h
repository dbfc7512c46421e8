// The one table of commands: each command one row with its words, its key, its
// button on the toolbar and, for a command that only shows a window, the window's
// call, all in this file, so that a new command is a row here and its handler. The
// toolbar, the key handling, the help window, the symbol editor's buttons and keys
// and the side windows' hints are all made from it. The editor's handlers of the
// rows are bound in editor/command_handlers.cpp, the one place that names them.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "commands/command_key.h"
#include "commands/menu_place.h"
#include "drawing/drawing_tools.h"

namespace mosaikon {

// The rows' order is the table's: keys are tried in it and the help window lists them in it.
enum class CommandId {
    // The main window's keys, with the buttons of those that have one.
    Save, SaveAs, SelectMode, SelectAll, Open, Import, New, Undo, Redo, Cut, Copy, Paste, Delete,
    Bright, FlashPen, Pipette, FillScreen, Grid, Ink, Paper, Erase, Blink, Swap,
    Pen, Line, Rectangle, Ellipse, RegionFill, Text, BlockPixels, ZxPixels, GlyphBudget, Parts,
    FlipLeftRight, FlipTopBottom, TurnClockwise, TurnAnticlockwise, TurnHalf,
    Roll, Mirror,
    Reference, ToggleReference, RemoveReference, Trace,
    NextScreen, PreviousScreen, AddScreen, DuplicateScreen, OnionSkin, Play, RunInEmulator,
    MoveCursor, Cancel, Help, Quit,
    // Buttons without a key.
    ShowScreens, SymbolEditor, Tools,
    // The symbol editor's window.
    GlyphInvert, GlyphFlipLeftRight, GlyphFlipTopBottom, GlyphRotate, GlyphLeft, GlyphRight, GlyphUp, GlyphDown,
    GlyphClear, GlyphCopy, GlyphPaste, GlyphRestore, GlyphRestoreAll, GlyphUndo, GlyphRedo, GlyphPrevious,
    GlyphNext, LoadFont, SaveFont,
    // The Screens window.
    ScreenDelete, ScreenRestore,
};
constexpr int COMMAND_COUNT = static_cast<int>(CommandId::ScreenRestore) + 1;

// The toolbar's places, left to right, each named as its widget is (its icon is
// :/icons/<name in lower case>.svg). The editor's window state and the toolbar are
// indexed by place; a command with a button names its place in its row.
#define TOOLBAR_PLACES(PLACE)                                                                  \
    PLACE(NewBTN) PLACE(Open) PLACE(Save) PLACE(SaveAS) PLACE(Undo) PLACE(Redo) PLACE(GridBTN)  \
    PLACE(FlashBTN) PLACE(SelectBTN) PLACE(CutBTN) PLACE(CopyBTN) PLACE(PasteBTN)               \
    PLACE(FillScreenBTN) PLACE(PipetteBTN) PLACE(BaseBTN) PLACE(EditorSymbolBTN) PLACE(HelpBTN) \
    PLACE(Quit) PLACE(ToolsBTN)

#define TOOL_ENUMERATOR(name) name,
enum class Tool { TOOLBAR_PLACES(TOOL_ENUMERATOR) };
#undef TOOL_ENUMERATOR

#define TOOL_COUNTED(name) +1
constexpr int TOOL_COUNT = 0 TOOLBAR_PLACES(TOOL_COUNTED);
#undef TOOL_COUNTED

// The widget's name of the button at `tool` ("SaveAS").
const char* toolName(Tool tool);

// How a button acts: a plain button, one with a down state of its own, or one
// with a drop-down menu beside it (and a down state).
enum class ToolKind { Button, Toggle, DropDown };

// A command's button: its place, hint and left edge on the toolbar, and kind.
struct ToolbarPlace {
    Tool tool{};
    const char* hint = nullptr;  // null: the command has no button
    int x = 0;
    ToolKind kind = ToolKind::Button;

    constexpr bool has() const { return hint != nullptr; }
};

// The window whose keys a command's key is.
enum class CommandWindow { Main, SymbolEditor, ScreenList };

// What a command that only shows or hides a window asks of the windows: the app
// runs these rows itself, the editor's keys hand them on through its host.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    // The Screens window: created on first use, one instance, raised when open.
    virtual void showScreens() = 0;
    // The symbol editor's window: created on first use, one instance; shown and
    // raised when hidden, closed when open.
    virtual void toggleSymbolEditor() = 0;
    // The drawing tools' window: created on first use, one instance, raised when open.
    virtual void showDrawingTools() = 0;
    virtual void showHelp() = 0;
};

struct Command {
    CommandId id;
    CommandWindow window = CommandWindow::Main;
    const char* words = "";  // the help window's words for the key; the symbol editor's hint
    CommandKey key{};
    ToolbarPlace toolbar{};
    void (*showWindow)(WindowCommands&) = nullptr;  // set for the rows that only show a window
    const char* button = nullptr;  // a side window's button text
    bool showsDialog = false;      // the keys are to come back to the side window after it
    MenuPlace menu{};              // the main window's menu item; none for a side window's rows
};

// The rows, in the order of CommandId.
inline constexpr std::array<Command, COMMAND_COUNT> COMMAND_ROWS = [] {
    using enum CommandId;
    using W = CommandWindow;
    using K = ToolKind;
    return std::array<Command, COMMAND_COUNT>{{
        {.id = Save, .words = "Save", .key = keyChord(KEY_S, CTRL), .toolbar = {Tool::Save, "SAVE", 105},
         .menu = {Menu::File, "&Save", 20}},
        {.id = SaveAs, .words = "Save as...", .key = keyChord(KEY_S, CTRL | SHIFT),
         .toolbar = {Tool::SaveAS, "SAVE AS", 157}, .menu = {Menu::File, "Save &as...", 21}},
        {.id = SelectMode, .words = "on/off selecting area mode", .key = keyChord(KEY_S, CTRL | ALT),
         .toolbar = {Tool::SelectBTN, "SELECT", 449, K::Toggle}, .menu = {Menu::Edit, "&Select mode", 40}},
        {.id = SelectAll, .words = "select all", .key = keyChord(KEY_A, CTRL), .menu = {Menu::Edit, "Select &all", 41}},
        {.id = Open, .words = "Open", .key = keyChord(KEY_O, CTRL), .toolbar = {Tool::Open, "OPEN", 53},
         .menu = {Menu::File, "&Open...", 11}},
        {.id = Import, .words = "Import a screen, tape, snapshot or picture", .key = keyChord(KEY_I, CTRL),
         .menu = {Menu::File, "&Import...", 12}},
        {.id = New, .words = "New", .key = keyChord(KEY_N, CTRL), .toolbar = {Tool::NewBTN, "NEW", 1},
         .menu = {Menu::File, "&New", 10}},
        {.id = Undo, .words = "Undo", .key = keyChord(KEY_Z, CTRL),
         .toolbar = {Tool::Undo, "UNDO FULL", 213, K::DropDown}, .menu = {Menu::Edit, "&Undo", 10}},
        {.id = Redo, .words = "Redo", .key = keyChord(KEY_Y, CTRL), .toolbar = {Tool::Redo, "REDO", 277, K::Toggle},
         .menu = {Menu::Edit, "&Redo", 11}},
        {.id = Cut, .words = "cut selected area", .key = keyChord(KEY_X, CTRL), .toolbar = {Tool::CutBTN, "CUT", 505},
         .menu = {Menu::Edit, "Cu&t", 20}},
        {.id = Copy, .words = "copy selected area", .key = keyChord(KEY_C, CTRL),
         .toolbar = {Tool::CopyBTN, "COPY", 557}, .menu = {Menu::Edit, "&Copy", 21}},
        {.id = Paste, .words = "paste selected area", .key = keyChord(KEY_V, CTRL),
         .toolbar = {Tool::PasteBTN, "PASTE", 609}, .menu = {Menu::Edit, "&Paste", 22}},
        {.id = Delete, .words = "delete selected area", .key = keyChord(KEY_D, CTRL),
         .menu = {Menu::Edit, "&Delete block", 30}},
        {.id = Bright, .words = "on/off bright mode", .key = keyChord(KEY_B, CTRL),
         .menu = {Menu::Draw, "Bri&ght", 32}},
        {.id = FlashPen, .words = "on/off flash mode", .key = keyChord(KEY_F, CTRL),
         .menu = {Menu::Draw, "Fla&sh", 33}},
        {.id = Pipette, .words = "on/off pipette mode", .key = keyChord(KEY_P, CTRL),
         .toolbar = {Tool::PipetteBTN, "PIPETTE", 717, K::Toggle}, .menu = {Menu::Draw, "Pipe&tte", 15}},
        {.id = FillScreen, .words = "fill the screen with the pen", .key = keyChord(KEY_F, CTRL | ALT),
         .toolbar = {Tool::FillScreenBTN, "FILL SCREEN", 665}, .menu = {Menu::Edit, "Fill scree&n with the pen", 32}},
        {.id = Grid, .words = "on/off grid on screen", .key = keyChord(KEY_G, CTRL | SHIFT),
         .toolbar = {Tool::GridBTN, "GRID", 333, K::Toggle}, .menu = {Menu::View, "&Grid", 10}},
        // Digit n: ink of the palette's row n; with Shift the paper of row n, listed in reverse.
        {.id = Ink, .words = "select ink color", .key = keyRun(KEY_1, KEY_8, CTRL),
         .menu = {Menu::Draw, "&Ink", 30, ZX_COLOUR_NAMES}},
        {.id = Paper, .words = "select paper color", .key = keyRun(KEY_1, KEY_8, CTRL | SHIFT),
         .menu = {Menu::Draw, "P&aper", 31, PAPER_ITEMS}},
        {.id = Erase, .words = "fill selected area with the pen", .key = keyChord(KEY_E, CTRL),
         .menu = {Menu::Edit, "&Fill block with the pen", 31}},
        {.id = Blink, .words = "blinking on/off (FLASH button)", .key = keyChord(KEY_F, CTRL | SHIFT),
         .toolbar = {Tool::FlashBTN, "FLASH", 385, K::DropDown}, .menu = {Menu::View, "&Blink FLASH cells", 11}},
        {.id = Swap, .words = "swap ink and paper", .key = keyChord(KEY_T, CTRL),
         .menu = {Menu::Draw, "S&wap ink and paper", 34}},
        // The drawing tools, the block-pixel and ZX-pixel resolutions and the parts a tool applies.
        {.id = Pen, .words = "pen", .key = keyChord(KEY_P, CTRL | SHIFT), .menu = {Menu::Draw, "&Pen", 10}},
        {.id = Line, .words = "line: press, drag, release", .key = keyChord(KEY_L, CTRL | SHIFT),
         .menu = {Menu::Draw, "&Line", 11}},
        {.id = Rectangle, .words = "rectangle; again: filled, and back", .key = keyChord(KEY_R, CTRL | SHIFT),
         .menu = {Menu::Draw, "&Rectangle", 12}},
        {.id = Ellipse, .words = "ellipse; again: filled, and back", .key = keyChord(KEY_E, CTRL | SHIFT),
         .menu = {Menu::Draw, "&Ellipse", 13}},
        {.id = RegionFill, .words = "region fill; Shift+press: every matching cell",
         .key = keyChord(KEY_B, CTRL | SHIFT), .menu = {Menu::Draw, "Region &fill", 14}},
        {.id = Text, .words = "text: big letters of the font and text in the Drawing tools window",
         .key = keyChord(KEY_T, CTRL | SHIFT), .menu = {Menu::Draw, "Te&xt", 16}},
        {.id = BlockPixels, .words = "on/off block pixels (64 x 48, right button clears)",
         .key = keyChord(KEY_Q, CTRL | SHIFT), .menu = {Menu::Draw, "&Block pixels", 20}},
        {.id = ZxPixels, .words = "on/off ZX pixels (256 x 192, right button paper; characters made as needed)",
         .key = keyChord(KEY_X, CTRL | SHIFT), .menu = {Menu::Draw, "&ZX pixels", 23}},
        {.id = GlyphBudget,
         .words = "ZX pixels may redefine: any character no cell shows, block graphics and punctuation only, none",
         .key = keyRun(KEY_1, KEY_1 + GLYPH_BUDGET_COUNT - 1, ALT | SHIFT),
         .menu = {Menu::Draw, "Characters pixels may re&define", 24, BUDGET_ITEMS}},
        {.id = Parts, .words = "on/off apply character, ink, paper, bright, flash",
         .key = keyRun(KEY_1, KEY_1 + CELL_PART_COUNT - 1, ALT), .menu = {Menu::Draw, "Appl&y", 21, PART_ITEMS}},
        // Flips and turns of the block being pasted or of the selected block.
        {.id = FlipLeftRight, .words = "flip the block left to right", .key = keyChord(KEY_H, CTRL | ALT),
         .menu = {Menu::Draw, "Flip left to rig&ht", 40}},
        {.id = FlipTopBottom, .words = "flip the block top to bottom", .key = keyChord(KEY_V, CTRL | ALT),
         .menu = {Menu::Draw, "Flip t&op to bottom", 41}},
        {.id = TurnClockwise, .words = "turn the block 90\u00B0 clockwise", .key = keyChord(KEY_PERIOD, CTRL | ALT),
         .menu = {Menu::Draw, "Turn &clockwise", 42}},
        {.id = TurnAnticlockwise, .words = "turn the block 90\u00B0 anticlockwise",
         .key = keyChord(KEY_COMMA, CTRL | ALT), .menu = {Menu::Draw, "Turn a&nticlockwise", 43}},
        {.id = TurnHalf, .words = "turn the block 180\u00B0", .key = keyChord(KEY_SLASH, CTRL | ALT),
         .menu = {Menu::Draw, "Turn &180\u00B0", 44}},
        // Left, Up, Right, Down; the arrows without Alt move the keyboard cursor.
        {.id = Roll, .words = "roll the screen (or the selected block) one cell round its edges",
         .key = keyRun(KEY_LEFT, KEY_DOWN, ALT), .menu = {Menu::Draw, "Roll the pict&ure", 45, ROLL_ITEMS}},
        {.id = Mirror, .words = "mirrored drawing left to right; again: top to bottom, both ways, off",
         .key = keyChord(KEY_M, CTRL | SHIFT), .menu = {Menu::Draw, "&Mirror", 22}},
        // The reference picture under the screen.
        {.id = Reference, .words = "reference picture: load one, or show its window",
         .key = keyChord(KEY_R, CTRL | ALT), .menu = {Menu::Tools, "&Reference picture...", 10}},
        {.id = ToggleReference, .words = "hide/show the reference picture", .key = keyChord(KEY_B, CTRL | ALT),
         .menu = {Menu::View, "Show &reference picture", 21}},
        {.id = RemoveReference, .words = "remove the reference picture", .key = keyChord(KEY_R, CTRL | ALT | SHIFT),
         .menu = {Menu::Tools, "R&emove reference picture", 11}},
        {.id = Trace, .words = "trace: fit the reference picture into the block (or the screen)",
         .key = keyChord(KEY_I, CTRL | ALT), .menu = {Menu::Tools, "&Trace the reference picture", 12}},
        // The project's screens.
        {.id = NextScreen, .words = "next screen", .key = keyChord(KEY_PAGE_DOWN, CTRL),
         .menu = {Menu::ScreensMenu, "&Next screen", 10}},
        {.id = PreviousScreen, .words = "previous screen", .key = keyChord(KEY_PAGE_UP, CTRL),
         .menu = {Menu::ScreensMenu, "&Previous screen", 11}},
        {.id = AddScreen, .words = "add an empty screen after this one", .key = keyChord(KEY_N, CTRL | SHIFT),
         .menu = {Menu::ScreensMenu, "&Add screen", 20}},
        {.id = DuplicateScreen, .words = "duplicate this screen", .key = keyChord(KEY_D, CTRL | SHIFT),
         .menu = {Menu::ScreensMenu, "&Duplicate screen", 21}},
        {.id = OnionSkin, .words = "onion skin on/off: the previous screen faintly over this one",
         .key = keyChord(KEY_O, CTRL | SHIFT), .menu = {Menu::View, "&Onion skin", 20}},
        {.id = Play, .words = "play the screens in turn on/off", .key = keyChord(KEY_A, CTRL | SHIFT),
         .menu = {Menu::ScreensMenu, "P&lay", 30}},
        {.id = RunInEmulator, .words = "run the screen in a ZX Spectrum emulator (fuse)", .key = keyChord(KEY_F9, 0),
         .menu = {Menu::Tools, "R&un in the emulator", 30}},
        {.id = MoveCursor, .words = "move the keyboard cursor", .key = anyModifiersKey(KEY_LEFT, KEY_DOWN, true, ALT),
         .menu = noMenuItem("four keys moving four ways, which no one item can be")},
        {.id = Cancel, .words = "drop the selection and a waiting paste", .key = anyModifiersKey(KEY_ESC, KEY_ESC),
         .menu = {Menu::Edit, "Dr&op selection and paste", 42}},
        {.id = Help, .words = "Help", .key = anyModifiersKey(KEY_F1, KEY_F1), .toolbar = {Tool::HelpBTN, "HELP", 881},
         .showWindow = [](WindowCommands& w) { w.showHelp(); }, .menu = {Menu::Help, "&Help", 10}},
        {.id = Quit, .words = "Exit", .key = keyChord(KEY_F4, ALT), .toolbar = {Tool::Quit, "EXIT", 933},
         .menu = {Menu::File, "E&xit", 90}},

        {.id = ShowScreens,
         .toolbar = {Tool::BaseBTN, "BASE", 769}, .showWindow = [](WindowCommands& w) { w.showScreens(); },
         .menu = {Menu::ScreensMenu, "&Screens window", 40}},
        {.id = SymbolEditor, .toolbar = {Tool::EditorSymbolBTN, "EDITOR SYMBOL ", 825},
         .showWindow = [](WindowCommands& w) { w.toggleSymbolEditor(); }, .menu = {Menu::Tools, "&Symbol editor", 20}},
        {.id = Tools,
         .toolbar = {Tool::ToolsBTN, "TOOLS", 985}, .showWindow = [](WindowCommands& w) { w.showDrawingTools(); },
         .menu = {Menu::Tools, "&Drawing tools", 21}},

        {.id = GlyphInvert, .window = W::SymbolEditor, .words = "Invert the glyph", .key = keyChord(KEY_I, 0),
         .button = "Invert"},
        {.id = GlyphFlipLeftRight, .window = W::SymbolEditor, .words = "Flip left-right", .key = keyChord(KEY_H, 0),
         .button = "Flip H"},
        {.id = GlyphFlipTopBottom, .window = W::SymbolEditor, .words = "Flip top-bottom", .key = keyChord(KEY_V, 0),
         .button = "Flip V"},
        {.id = GlyphRotate, .window = W::SymbolEditor, .words = "Rotate a quarter turn clockwise",
         .key = keyChord(KEY_R, 0),
         .button = "Rotate"},
        {.id = GlyphLeft, .window = W::SymbolEditor, .words = "Shift one pixel left, wrapping around",
         .key = keyChord(KEY_LEFT, 0), .button = "\u2190"},
        {.id = GlyphRight, .window = W::SymbolEditor, .words = "Shift one pixel right, wrapping around",
         .key = keyChord(KEY_RIGHT, 0), .button = "\u2192"},
        {.id = GlyphUp, .window = W::SymbolEditor, .words = "Shift one pixel up, wrapping around",
         .key = keyChord(KEY_UP, 0),
         .button = "\u2191"},
        {.id = GlyphDown, .window = W::SymbolEditor, .words = "Shift one pixel down, wrapping around",
         .key = keyChord(KEY_DOWN, 0), .button = "\u2193"},
        {.id = GlyphClear, .window = W::SymbolEditor, .words = "Clear the glyph", .key = keyChord(KEY_DELETE, 0),
         .button = "Clear"},
        {.id = GlyphCopy, .window = W::SymbolEditor, .words = "Copy the glyph", .key = keyChord(KEY_C, CTRL),
         .button = "Copy"},
        {.id = GlyphPaste, .window = W::SymbolEditor, .words = "Paste the copied glyph", .key = keyChord(KEY_V, CTRL),
         .button = "Paste"},
        {.id = GlyphRestore, .window = W::SymbolEditor, .words = "Restore this glyph from the ZX font",
         .key = keyChord(KEY_R, CTRL), .button = "Restore"},
        {.id = GlyphRestoreAll, .window = W::SymbolEditor, .words = "Restore all glyphs from the ZX font",
         .key = keyChord(KEY_R, CTRL | SHIFT), .button = "Restore all", .showsDialog = true},
        {.id = GlyphUndo, .window = W::SymbolEditor, .words = "Undo the last glyph change",
         .key = keyChord(KEY_Z, CTRL),
         .button = "Undo"},
        {.id = GlyphRedo, .window = W::SymbolEditor, .words = "Redo the glyph change undone",
         .key = keyChord(KEY_Y, CTRL),
         .button = "Redo"},
        {.id = GlyphPrevious, .window = W::SymbolEditor, .words = "Previous glyph", .key = keyChord(KEY_PAGE_UP, 0),
         .button = "Previous"},
        {.id = GlyphNext, .window = W::SymbolEditor, .words = "Next glyph", .key = keyChord(KEY_PAGE_DOWN, 0),
         .button = "Next"},
        {.id = LoadFont, .window = W::SymbolEditor, .words = "Load a font: .ch8, .bin, a project file or a tape",
         .key = keyChord(KEY_O, CTRL), .button = "Load font...", .showsDialog = true},
        {.id = SaveFont, .window = W::SymbolEditor,
         .words = "Save the font: .ch8 (codes 32-127) or .bin (all 112 glyphs)",
         .key = keyChord(KEY_S, CTRL), .button = "Save font...", .showsDialog = true},

        // The Screens window's description gives these their texts and hints. Ctrl+Z there is
        // the drawing's Undo, as in every window; Insert, beside Delete, brings a screen back.
        {.id = ScreenDelete, .window = W::ScreenList, .key = keyChord(KEY_DELETE, 0)},
        {.id = ScreenRestore, .window = W::ScreenList, .key = keyChord(KEY_INSERT, 0)},

    }};
}();

// Whether `rows` holds one row a command, in the order of CommandId: the table and
// the editor's binding of its handlers are checked by it as they compile.
template <typename Rows>
constexpr bool oneRowEachInIdOrder(const Rows& rows) {
    std::size_t i = 0;
    for (const auto& row : rows)
        if (static_cast<std::size_t>(row.id) != i++) return false;
    return i == COMMAND_COUNT;
}
static_assert(oneRowEachInIdOrder(COMMAND_ROWS), "one row a command, in the order of CommandId");

// Every row, in the order of CommandId.
std::span<const Command> commands();
const Command& command(CommandId id);
// The row whose key `key` with `shift` is in `window`'s keys; null when none is.
// Keys of one window never overlap, so at most one row matches.
const Command* keyCommand(CommandWindow window, std::uint16_t key, ShiftState shift);
// A key pressed in a side window that the control holding it left unused (a text field
// or a spin box keeps its typing, arrows and editing keys; a list its arrows and its
// search by letters): the main window's row it runs there, or null, when the key stays
// the side window's. It stays when it is a key of the window's own rows (`own`; none
// for a window without keys of its own), Escape (it closes a dialog, and a waiting paste
// is not the side window's), the arrows (they move in the window that has them) and
// Alt+F4 (it closes the window it is pressed in); and so does every key that types in
// the main window, so that letters typed in a side window never reach the cells.
const Command* forwardedKey(std::optional<CommandWindow> own, std::uint16_t key, ShiftState shift);
// The row whose button stands at `tool`.
const Command& toolCommand(Tool tool);
// The words of a command's key ("Ctrl+Shift+N"), or of the nth key of its run ("Alt+2").
QString keyWords(CommandId id);
QString keyWords(CommandId id, int n);

}  // namespace mosaikon
