/*
 * Binds command ids to the editor methods that run them, along with the tests that tell whether a
 * button is enabled or down and whether a key applies. Lookup uses the id itself as the index into
 * HANDLERS, so the order of the rows is part of the contract, and static assertions check it at
 * compile time. runCommand calls a row's handler directly, while Editor::runRow also covers the
 * rows that have none by showing their window through the host. The number n travels unchanged to
 * the handler, where rows that stand for a run of keys, such as Ink or Roll, use it to pick their
 * variant.
 */
#include "editor/command_handlers.h"

#include <array>

#include "editor/editor.h"

namespace mosaikon {

namespace {

using enum CommandId;

// Fills two roles in the table: the down state of SelectMode, and the key test of Cut and Copy,
// whose keys therefore apply only in select mode.
bool inSelectMode(const Editor& e) { return e.modes().SELECTBTNON; }
// Needed because a null down test means never down, so a button that shows as down at all times
// must have a function that says so.
bool always(const Editor&) { return true; }

// The transform is a template argument because run is a plain function pointer, which cannot carry
// a captured value. Each instantiation is a separate function with the signature the table
// expects, and the unnamed int takes the n that these rows do not use.
template <Transform T>
void transformBlock(Editor& e, int) {
    e.transformBlockKey(T);
}
// The arrows' steps, in the order of their key codes: Left, Up, Right, Down.
constexpr GridPoint ARROW_STEPS[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// Works as transformBlock does, with the glyph command fixed at compile time.
template <GlyphCommand G>
void glyphCommand(Editor& e, int) {
    e.runGlyphCommand(G);
}

// In the order of CommandId, one entry a row.
constexpr CommandHandler HANDLERS[] = {
    {Save, [](Editor& e, int) { e.SaveBTNClick(); }},
    {SaveAs, [](Editor& e, int) { e.SaveAsBTNClick(); }},
    {SelectMode, [](Editor& e, int) { e.SelectBTNClick(); }, nullptr, inSelectMode},
    {SelectAll, [](Editor& e, int) { e.selectAll(); }},
    {Open, [](Editor& e, int) { e.OpenBTNClick(); }},
    {Import, [](Editor& e, int) { e.ImportBTNClick(); }},
    {New, [](Editor& e, int) { e.NewBTNClick(); }},
    // The two drop-down buttons always show as down.
    {Undo, [](Editor& e, int) { e.UndoClick(); }, [](const Editor& e) { return e.history().UNDOCNT() > 0; }, always},
    {Redo, [](Editor& e, int) { e.RedoClick(); }, [](const Editor& e) { return e.history().REDOCNT() > 0; }, always},
    {Cut, [](Editor& e, int) { e.CutBTNClick(); }, [](const Editor& e) { return e.modes().cutCopyEnabled; }, nullptr,
     inSelectMode},
    {Copy, [](Editor& e, int) { e.CopyBTNClick(); }, [](const Editor& e) { return e.modes().cutCopyEnabled; }, nullptr,
     inSelectMode},
    {Paste, [](Editor& e, int) { e.PasteBTNClick(); }, [](const Editor& e) { return e.modes().pasteEnabled; }},
    {Delete, [](Editor& e, int) { e.DeletBTNClick(); }},
    {Bright, [](Editor& e, int) { e.BringhtClick(); }},
    {FlashPen, [](Editor& e, int) { e.FlashClick(); }},
    {Pipette, [](Editor& e, int) { e.PipetteBTNClick(); }, nullptr,
     [](const Editor& e) { return e.modes().PIPETTEBTNON; }},
    {FillScreen, [](Editor& e, int) { e.FillScreenBTNClick(); }},
    {Grid, [](Editor& e, int) { e.GridBTNClick(); }, nullptr, [](const Editor& e) { return e.modes().GRIDON; }},
    {Ink, [](Editor& e, int n) { e.chooseInk(n); }},
    {Paper, [](Editor& e, int n) { e.choosePaper(n); }},
    {Erase, [](Editor& e, int) { e.EraseBTNClick(); }},
    {Blink, [](Editor& e, int) { e.FlashBTNClick(); }, nullptr, [](const Editor& e) { return e.flash().FLASHBTNON; }},
    {Swap, [](Editor& e, int) { e.ToggleClick(); }},
    {Pen, [](Editor& e, int) { e.toolKey(DrawingTool::Pen); }},
    {Line, [](Editor& e, int) { e.toolKey(DrawingTool::Line); }},
    {Rectangle, [](Editor& e, int) { e.toolKey(DrawingTool::Rectangle); }},
    {Ellipse, [](Editor& e, int) { e.toolKey(DrawingTool::Ellipse); }},
    {RegionFill, [](Editor& e, int) { e.toolKey(DrawingTool::RegionFill); }},
    {Text, [](Editor& e, int) { e.textToolKey(); }},
    {BlockPixels, [](Editor& e, int) { e.BlockPixelsClick(); }},
    {ZxPixels, [](Editor& e, int) { e.ZxPixelsClick(); }},
    {GlyphBudget, [](Editor& e, int n) { e.setGlyphBudget(static_cast<mosaikon::GlyphBudget>(n)); }},
    {Parts, [](Editor& e, int n) { e.togglePart(static_cast<CellPart>(n)); }},
    {FlipLeftRight, transformBlock<Transform::FlipLeftRight>},
    {FlipTopBottom, transformBlock<Transform::FlipTopBottom>},
    {TurnClockwise, transformBlock<Transform::TurnClockwise>},
    {TurnAnticlockwise, transformBlock<Transform::TurnAnticlockwise>},
    {TurnHalf, transformBlock<Transform::TurnHalf>},
    {Roll, [](Editor& e, int n) { e.rollKey(ARROW_STEPS[n].x, ARROW_STEPS[n].y); }},
    {Mirror, [](Editor& e, int) { e.mirrorKey(); }},
    {Reference, [](Editor& e, int) { e.referenceKey(); }},
    {ToggleReference, [](Editor& e, int) { e.toggleReference(); }},
    {RemoveReference, [](Editor& e, int) { e.removeReference(); }},
    {Trace, [](Editor& e, int) { e.traceReference(); }},
    {NextScreen, [](Editor& e, int) { e.stepScreen(1); }},
    {PreviousScreen, [](Editor& e, int) { e.stepScreen(-1); }},
    {AddScreen, [](Editor& e, int) { e.addScreen(); }},
    {DuplicateScreen, [](Editor& e, int) { e.duplicateScreen(); }},
    {OnionSkin, [](Editor& e, int) { e.toggleOnionSkin(); }},
    {Play, [](Editor& e, int) { e.togglePlay(); }},
    {RunInEmulator, [](Editor& e, int) { e.runInEmulator(); }},
    {MoveCursor, [](Editor& e, int n) { e.moveKeyboardCursor(ARROW_STEPS[n].x, ARROW_STEPS[n].y); }},
    {Cancel, [](Editor& e, int) { e.cancelSelectionAndPaste(); }},
    {Help},
    {Quit, [](Editor& e, int) { e.QuitBTNClick(); }},
    {ShowScreens},
    {SymbolEditor},
    {Tools},
    {GlyphInvert, glyphCommand<GlyphCommand::Invert>},
    {GlyphFlipLeftRight, glyphCommand<GlyphCommand::FlipLeftRight>},
    {GlyphFlipTopBottom, glyphCommand<GlyphCommand::FlipTopBottom>},
    {GlyphRotate, glyphCommand<GlyphCommand::RotateClockwise>},
    {GlyphLeft, glyphCommand<GlyphCommand::ShiftLeft>},
    {GlyphRight, glyphCommand<GlyphCommand::ShiftRight>},
    {GlyphUp, glyphCommand<GlyphCommand::ShiftUp>},
    {GlyphDown, glyphCommand<GlyphCommand::ShiftDown>},
    {GlyphClear, glyphCommand<GlyphCommand::Clear>},
    {GlyphCopy, [](Editor& e, int) { e.copyGlyph(); }},
    {GlyphPaste, [](Editor& e, int) { e.pasteGlyph(); }},
    {GlyphRestore, [](Editor& e, int) { e.restoreGlyph(); }},
    {GlyphRestoreAll, [](Editor& e, int) { e.restoreAllGlyphs(); }},
    {GlyphUndo, [](Editor& e, int) { e.undoGlyphChange(); }},
    {GlyphRedo, [](Editor& e, int) { e.redoGlyphChange(); }},
    {GlyphPrevious, [](Editor& e, int) { e.stepGlyph(-1); }},
    {GlyphNext, [](Editor& e, int) { e.stepGlyph(1); }},
    {LoadFont, [](Editor& e, int) { e.loadFont(); }},
    {SaveFont, [](Editor& e, int) { e.saveFont(); }},
    {ScreenDelete, [](Editor& e, int) { e.deleteScreen(); }},
    {ScreenRestore, [](Editor& e, int) { e.restoreDeletedScreen(); }},
};

// Lookup does not compare a row's id with the one asked for, so a swapped or omitted row would
// quietly run another command. With this check, adding a CommandId without its row in the right
// place stops the build.
static_assert(oneRowEachInIdOrder(HANDLERS), "one entry a command, in the order of CommandId");

// A row is run by its handler here or, showing a window only, by the app: never both, never neither.
constexpr bool oneHandlerEach() {
    // The two null tests come out equal exactly in the wrong cases: both true when nothing runs
    // the row, both false when two things would. Save has a run, giving false, so its showWindow
    // must be null, giving true, and the row passes. Help has no run and passes only with a
    // showWindow.
    for (const Command& row : COMMAND_ROWS)
        if ((HANDLERS[static_cast<int>(row.id)].run == nullptr) == (row.showWindow == nullptr)) return false;
    return true;
}
// runRow depends on this, since it calls showWindow without a null test once it has found no run.
static_assert(oneHandlerEach(), "each command is run by the editor or by the app");

}  // namespace

// The reference points into a constant array with static storage, so callers may keep it. The id
// is not range checked and must be a real enumerator.
const CommandHandler& commandHandler(CommandId id) { return HANDLERS[static_cast<int>(id)]; }

// The row must have a run, because the pointer is called without a test; Help, ShowScreens,
// SymbolEditor and Tools have none and belong to runRow. Nor is n checked: Roll and MoveCursor
// index ARROW_STEPS with it, so it must be 0 to 3 there. Roll with n = 2 takes {1, 0} and calls
// rollKey(1, 0).
void runCommand(Editor& e, CommandId id, int n) { commandHandler(id).run(e, n); }

void Editor::runRow(CommandId id, int n) {
    // Save ends in SaveBTNClick on this editor, while Help has a null run and falls to the else
    // branch, where n is dropped.
    if (const CommandHandler& handler = commandHandler(id); handler.run) handler.run(*this, n);
    else command(id).showWindow(host_);
}

}  // namespace mosaikon
