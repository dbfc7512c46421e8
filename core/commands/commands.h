// The one table of commands: each command one row with its words, its key, its
// button on the toolbar and, for a command that only shows a window, the window's
// call. The toolbar, the key handling, the help window, the symbol editor's
// buttons and keys and the side windows' hints are all made from it. The editor's
// handlers of the other rows are bound in editor/command_handlers.cpp, the one
// place that names them.
#pragma once

#include <span>

#include "commands/command_key.h"
#include "commands/toolbar.h"

namespace mosaikon {

// The rows' order is the table's: keys are tried in it and the help window lists them in it.
enum class CommandId {
    // The main window's keys, with the buttons of those that have one.
    Save, SaveAs, SelectMode, SelectAll, Open, Import, New, Undo, Redo, Cut, Copy, Paste, Delete,
    Bright, FlashPen, Pipette, FillScreen, Grid, Ink, Paper, Erase, Blink, Swap,
    Pen, Line, Rectangle, Ellipse, RegionFill, BlockPixels, Parts,
    FlipLeftRight, FlipTopBottom, TurnClockwise, TurnAnticlockwise, TurnHalf,
    Reference, ToggleReference, RemoveReference, Trace,
    NextScreen, PreviousScreen, AddScreen, DuplicateScreen, OnionSkin, Play,
    MoveCursor, Cancel, Help, Quit,
    // Buttons without a key.
    Screens, SymbolEditor, Tools,
    // The symbol editor's window.
    GlyphInvert, GlyphFlipLeftRight, GlyphFlipTopBottom, GlyphRotate, GlyphLeft, GlyphRight, GlyphUp, GlyphDown,
    GlyphClear, GlyphCopy, GlyphPaste, GlyphRestore, GlyphRestoreAll, GlyphUndo, GlyphRedo, GlyphPrevious,
    GlyphNext, LoadFont, SaveFont,
    // The Screens window.
    ScreenDelete, ScreenRestore,
};
constexpr int COMMAND_COUNT = static_cast<int>(CommandId::ScreenRestore) + 1;

// The window whose keys a command's key is.
enum class CommandWindow { Main, SymbolEditor, Screens };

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
};

// Whether `rows` holds one row a command, in the order of CommandId: the table and
// the editor's binding of its handlers are checked by it as they compile.
template <typename Row, std::size_t N>
constexpr bool oneRowEachInIdOrder(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    return N == COMMAND_COUNT;
}

// Every row, in the order of CommandId.
std::span<const Command> commands();
const Command& command(CommandId id);
// The row whose key `key` with `shift` is in `window`'s keys; null when none is.
// Keys of one window never overlap, so at most one row matches.
const Command* keyCommand(CommandWindow window, std::uint16_t key, ShiftState shift);
// The row whose button stands at `tool`.
const Command& toolCommand(Tool tool);
// The words of a command's key ("Ctrl+Shift+N"), or of the nth key of its run ("Alt+2").
QString keyWords(CommandId id);
QString keyWords(CommandId id, int n);

}  // namespace mosaikon
