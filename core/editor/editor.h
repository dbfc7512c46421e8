// The editor: the one model of everything edited (the document with both
// histories, the clipboard, the undo mode, the symbol editor's state and the font
// commands), the state parts and every handler of both windows. The Qt layer
// forwards events here and shows `window()` and `symbolEditorWindow()`.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/drawing_tools.h"
#include "drawing/painted_cells.h"
#include "drawing/screen_transform.h"
#include "editor/emulator_run.h"
#include "drawing/zx_pixels.h"
#include "editor/font_commands.h"
#include "editor/host.h"
#include "editor/symbol_editor.h"
#include "editor/text_tool.h"
#include "editor/window_state.h"
#include "formats/file_formats.h"
#include "formats/file_messages.h"
#include "model/change_listener.h"
#include "model/clipboard.h"
#include "model/document.h"
#include "model/edited_document.h"
#include "model/editor_parts.h"
#include "model/history.h"
#include "model/input.h"
#include "model/records.h"
#include "model/shown_glyphs.h"
#include "monitor/monitor_buffers.h"
#include "monitor/monitor_frame.h"
#include "monitor/monitor_view.h"
#include "panels/panels.h"
#include "panels/panels_view.h"
#include "picture/reference_picture.h"

namespace mosaikon {

constexpr int MONITOR_WIDTH = 896, MONITOR_HEIGHT = 720;

// Where the pointer lies at the current zoom: the cell and whether it is on the screen area.
struct PointerCell {
    bool inside = false;  // CURSORON
    std::int32_t ZX = 0, ZY = 0;
    // The block pixel (two across and two down a cell), rounded down, so that over
    // the margin it lies off the screen.
    std::int32_t BX = 0, BY = 0;
    // The ZX pixel, rounded down in the same way.
    std::int32_t PX = 0, PY = 0;
};
PointerCell mapPointer(int X, int Y, int W, int H, float near, const TGRID& GRIDXY);

class Editor {
public:
    explicit Editor(Host& host);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // --- state, read only: handlers are the only way to change it ------------------------
    const Document& document() const { return edited_.document(); }
    const EditHistory& history() const { return edited_.history(); }
    const Clipboard& clipboard() const { return clipboard_; }
    const SymbolEditor& symbolEditor() const { return symbols_; }
    const Pen& pen() const { return pen_; }
    const Pointer& pointer() const { return pointer_; }
    const CellCursor& cellCursor() const { return cellCursor_; }
    const CellReadout& cellReadout() const { return cellReadout_; }
    const Modes& modes() const { return modes_; }
    const Selection& selection() const { return selection_; }
    const FlashBlink& flash() const { return flash_; }
    const Picker& picker() const { return picker_; }
    const Palette& palette() const { return palette_; }
    const DrawingTools& drawingTools() const { return tools_; }
    const ToolDrag& toolDrag() const { return drag_; }
    const MonitorBuffers& buffers() const { return gl_; }
    const TGRID& grid() const { return GRIDXY_; }  // the monitor's 32 x 24 grid
    // What the window shows besides the monitor, worked out from the state above.
    WindowState window() const;
    // What the symbol editor's window shows.
    SymbolEditorState symbolEditorWindow() const;
    // What the monitor shows.
    MonitorScene monitorScene() const;
    QString currentFileName() const { return edited_.fileName(); }
    // The open and import dialogs start at the name chosen last.
    const QString& openDialogName() const { return openDialogName_; }
    const QString& importDialogName() const { return importDialogName_; }
    bool hasUnsavedChanges() const { return edited_.hasUnsavedChanges(); }

    // --- edit history ----------------------------------------------------------------
    void UndoClick();
    void RedoClick();
    void MenuFull1Click();
    void MenuOne1Click();

    // --- monitor mouse ----------------------------------------------------------------
    // Shift matters to the region fill alone: with it, every matching cell of the screen.
    void OpenGLCMouseDown(MouseButton Button, int X, int Y, ShiftState Shift = 0);
    void OpenGLCMouseMove(int X, int Y);
    void OpenGLCMouseUp(MouseButton Button, int X, int Y);
    // With Ctrl+Alt over a shown reference picture, its opacity steps instead of the zoom.
    void OpenGLCMouseWheel(int WheelDelta, ShiftState Shift = 0);
    void FormMouseMove();

    // --- palette, picker and switches ---------------------------------------------------
    void ZXPalitMouseDown(MouseButton Button, int X, int Y);
    void ZXSimbolMouseDown(MouseButton Button, int X, int Y);
    // Glyph N becomes the pen's symbol and the picker frames it.
    void chooseGlyph(std::int32_t N);
    // The pen's ink, or its paper, becomes the colour of palette row `row` (0-7).
    void chooseInk(std::int32_t row);
    void choosePaper(std::int32_t row);
    void BringhtClick();
    void FlashClick();
    void ToggleClick();
    void FlashBTNClick();
    void MenuFlasing2Click();
    void MenuSwitch2Click();
    void Timer1Timer();
    // The check boxes: the pen's bit follows the box, toggled only on a change.
    void setBringChecked(bool checked);
    void setFlashChecked(bool checked);

    // --- selection and block commands ---------------------------------------------------
    void SelectBTNClick();
    void PipetteBTNClick();
    void CopyBTNClick();
    void CutBTNClick();
    void DeletBTNClick();
    void EraseBTNClick();
    void PasteBTNClick();
    void FillScreenBTNClick();
    void GridBTNClick();
    // Select all (Ctrl+A): select mode on from scratch with the whole screen as the block.
    void selectAll();
    // Esc: the selection and a pending paste are dropped.
    void cancelSelectionAndPaste();
    // Flips and turns: in paste mode of the block being placed, in select mode of the
    // selected block in place (a quarter turn only of a square one), as one action.
    void transformBlockKey(Transform t);
    // Alt+arrows: the selected block, or the whole screen when none is shown, rolled one
    // cell round its edges as one action.
    void rollKey(std::int32_t dx, std::int32_t dy);
    // The arrow keys move the keyboard cursor; it may stand past the edges until a key is handled.
    void moveKeyboardCursor(std::int32_t dx, std::int32_t dy);

    // --- the symbol editor's window, on the pen's glyph -------------------------------------
    // A press on the large grid: ink (left) or paper (right); a drag is one change.
    void glyphPressed(int row, int column, bool ink);
    void glyphDragged(int row, int column);
    void glyphReleased();
    void runGlyphCommand(GlyphCommand command);
    void copyGlyph();
    void pasteGlyph();
    void restoreGlyph();
    // Asks first.
    void restoreAllGlyphs();
    void undoGlyphChange();
    void redoGlyphChange();
    // Previous and Next: the pen's glyph steps, wrapping around.
    void stepGlyph(int by);
    void loadFont();
    void saveFont() { fonts_.saveFont(); }

    // --- drawing tools (editor_tools.cpp) ------------------------------------------------------
    // The tool's key: the tool becomes the active one; the rectangle's and the ellipse's
    // key pressed again while its tool is active switches between outline and filled.
    void toolKey(DrawingTool tool);
    void chooseDrawingTool(DrawingTool tool);
    void setFilled(DrawingTool shape, bool filled);
    // Block pixels on or off: the resolution of every tool.
    void BlockPixelsClick();
    // ZX pixels on or off, likewise (editor_pixels.cpp).
    void ZxPixelsClick();
    // Which glyphs drawing in ZX pixels may redefine.
    void setGlyphBudget(GlyphBudget budget);
    // How many cells show each glyph, over the screens sharing the set.
    const ShownGlyphs& shownGlyphs() const { return shownGlyphs_; }
    // Whether tools apply the character, the ink, the paper, BRIGHT or FLASH.
    void togglePart(CellPart part);
    // The mirror's next mode (off, left-right, top-bottom, both ways). A press while a
    // block is shown mirrors about the block's middle, one from off with none shown
    // about the screen's.
    void mirrorKey();

    // --- the text tool (editor_text.cpp) ----------------------------------------------------------
    const TextTool& textTool() const { return text_; }
    // Ctrl+Shift+T: the text tool becomes the active one, and the Drawing tools window,
    // where its font is chosen and its text typed, comes forward.
    void textToolKey();
    // The system's fonts listed, and "standard" (or the first that reads) chosen; once.
    void listTextFonts();
    // The font file `name` for the text tool, added to those offered; refused, with the
    // reason shown, the font chosen before stays.
    bool chooseTextFont(const QString& name);
    // A font file chosen in an open dialog.
    void openTextFont();
    void setToolText(const QString& text);

    // --- the reference picture under the screen (editor_reference.cpp) -------------------------
    const ReferencePicture& reference() const { return reference_; }
    // Ctrl+Alt+R: the pictures dialog, or the Reference window while a picture is loaded.
    void referenceKey();
    // The pictures dialog; the chosen picture replaces any other, fitted and shown.
    void loadReference();
    // The picture file `name` as the reference; false, after saying why, when it cannot be read.
    bool loadReferenceFile(const QString& name);
    // Ctrl+Alt+B and Ctrl+Alt+Shift+R.
    void toggleReference();
    void removeReference();
    // The Reference window's controls: percent, ZX pixels, REFERENCE_FIT or percent.
    void setReferenceOpacity(int percent);
    void setReferenceOffset(int x, int y);
    void nudgeReference(int dx, int dy);
    void setReferenceScale(int scale);
    // Ctrl+Alt+I: the picture fitted into the selected block (or the screen) as one action.
    void traceReference();

    // --- the document's glyphs and a recovered copy ------------------------------------------
    // The character set as one change of the glyph history: the cells showing a
    // changed glyph and its square in the picker follow.
    void setCharset(const Charset& glyphs);
    // As Open, but the document counts as unsaved and keeps the file name `name`.
    void restoreDocument(const Document& doc, const QString& name);
    // The same for a project of several screens; `current` becomes current.
    void restoreScreens(const Screens& screens, const QString& name, int current = 0);

    // --- file commands -------------------------------------------------------------------
    void NewBTNClick();
    void OpenBTNClick();
    // Opens a project file without asking, as Open does once a file is chosen.
    // Only regular files: a pipe or a device would block until its writer closes.
    bool openFile(const QString& name);
    // Import (Ctrl+I): a screen dump, tape, snapshot or picture replaces the 768 cells,
    // and a tape's BORDER its border, as one action; the name and the rest of the history stay.
    void ImportBTNClick();
    bool importFile(const QString& name, const ImportOptions& options);
    // A file dropped on the window, or named when the editor started: an importable
    // file is imported, any other is opened as a project after asking about changes.
    void takeFile(const QString& name);
    // Both return true when the project file was written completely.
    bool SaveBTNClick();
    bool SaveAsBTNClick();
    void QuitBTNClick();
    // The window's close box: true when the window may close.
    bool confirmClose();

    // --- the project's screens (editor_screens.cpp) -------------------------------------------
    const EditedDocument& project() const { return edited_; }
    // The next (1) or previous (-1) screen, stopping at the ends.
    void stepScreen(int by);
    void selectScreen(int index);
    // A new screen after the current one, as New leaves a screen but with this
    // screen's glyphs; it becomes current.
    void addScreen();
    void duplicateScreen();
    void deleteScreen();
    // The screen deleted last comes back (the Screens window's Undo).
    void restoreDeletedScreen();
    // The current screen one place earlier (-1) or later (1).
    void moveScreen(int by);
    void renameScreen(const QString& name);
    void setScreenDelay(std::int32_t delay);
    const ScreenShow& screenShow() const { return show_; }
    // Ctrl+Shift+O: the previous screen shown faintly over the current one on the monitor.
    void toggleOnionSkin();
    // Ctrl+Shift+A: the monitor shows the screens in turn at their delays; any edit or key stops it.
    void togglePlay();
    // One fiftieth of a second of Play.
    void playTick();
    // F9: the current screen as a snapshot in a ZX Spectrum emulator, started beside the editor.
    void runInEmulator() { host_.showStatus(emulator_.run(document(), currentFileName(), host_)); }

    // --- keyboard ---------------------------------------------------------------------------
    // Key is a virtual-key code; it becomes 0 when the key is consumed. A key of a command
    // that only shows a window (F1) is handed on to the host.
    void FormKeyDown(std::uint16_t& Key, ShiftState Shift, bool capsLock);
    // A menu item chosen (editor_menu.cpp): its command, the nth of a run, runs as its key runs it.
    void runMenuItem(CommandId id, int n);
    // Row `id` of the table, the nth of a run (command_handlers.cpp): its handler, or for
    // a row that only shows a window, that window through the host. Keys, menu items and
    // toolbar buttons all run their rows so.
    void runRow(CommandId id, int n = 0);

    // A new listener hears every later announcement of the document and the pen.
    void addListener(ChangeListener* listener) { edited_.addListener(listener); }
    void removeListener(ChangeListener* listener) { edited_.removeListener(listener); }

private:
    // Opens the one scoped edit through which the document changes; an edit stops Play.
    DocumentEdit edit(EditKind kind) {
        stopPlay();
        return DocumentEdit(edited_, kind);
    }
    // The clipboard emptied for a new block. Play stops, as it does at an edit.
    Clipboard& refillClipboard() {
        stopPlay();
        clipboard_.clear();
        return clipboard_;
    }
    // The monitor back on the current screen, with the onion skin as it was.
    void stopPlay();
    // The onion skin follows the current screen: the one before it, if any.
    void showOnion();
    // Follows every replacement of the document shown, a screen switch included.
    struct OnionFollower : ChangeListener {
        Editor& editor;
        explicit OnionFollower(Editor& e) : editor(e) {}
        void documentReplaced() override { editor.showOnion(); }
    };
    // The pen changed: its ink and paper follow the attribute, and the views follow the pen.
    void announcePen();
    void invalidate() { host_.invalidateMonitor(); }
    // Panels 1 and 2, "X = " with blank (press, typing) or "X= " (move, other keys).
    void showCursorCell(bool blank);
    // The cell cursor on the pointer's cell, showing the pen's glyph in the pen's colours.
    void drawCursor();
    // The cell cursor back on the pointer's cell after a command redrew cells.
    void pointAtCursorCell();
    // Frames glyph N in the picker.
    void markGlyph(std::int32_t N);
    // Asks about unsaved changes before `step`; false when the user cancelled (or
    // chose Save and the project was not written).
    bool confirmStep(LeavingStep step);
    // Shows "NAME: reason" and gives false.
    bool cannotRead(const QString& name, const QString& reason);
    // False, after saying so, for anything but a regular file.
    bool isRegularFile(const QString& name);
    // The whole of a file to import; empty, after saying why, when it cannot be read.
    std::optional<QByteArray> readImported(const QString& name);
    // Imports the bytes of the file `name`; false, after saying why, when they are refused.
    bool importBytesOf(const QString& name, const QByteArray& bytes, std::optional<ImportKind> kind,
                       const ImportOptions& options);
    static bool isProjectFile(const QByteArray& bytes);
    // A project file imported: its screens go in after the current one (as many as
    // fit); false, after saying why, when it is refused.
    bool importProject(const QString& name, const QByteArray& bytes);
    // The imported cells and border as one action, then the note saying what came in.
    void applyImport(const QString& name, const ImportedScreen& screen);
    // Writes the document as `format`; says why when it cannot.
    bool writeDocument(const QString& name, const FileFormat& format, bool zx0 = false);
    // Save: the project file under the document's name, or Save As when it has none.
    bool save();
    // Save As: the file of the row chosen; true only for a project file written whole.
    bool saveAs();
    // Select mode: off, with Cut, Copy and Paste no longer offered, or on from scratch.
    void toggleSelectMode();
    // Select mode on with no block yet; the pipette goes off.
    void enterSelectMode();
    // Whether the monitor outlines a selected block, the only one the block commands act
    // on; false, after saying so, when none is.
    bool blockShown();
    // The block the monitor outlines, once its selection drag is over; none when none is.
    std::optional<CellArea> shownBlock() const;
    // Delete and Erase: one action writing the block's cells, then select mode toggles.
    void fillSelectedBlock(std::int32_t symbol, std::int32_t atribut);
    // Paste mode, the clipboard's preview at the pointer's cell, cut at the screen's
    // edges (again at each new cell, and after a flip or turn); nothing while the clipboard is empty.
    void showPastePreview();
    // The clipboard's cells on the screen's cells a press would place them on, with its
    // top-left cell at the pointer's, the last copied first; the others are left out.
    std::vector<PaintedCell> pastedBlock() const;
    // The pen's BRIGHT or FLASH bit turned over.
    void togglePenBit(std::int32_t bit);
    // FLASH cells drawn with ink and paper swapped, or back; Play blinks the screens it shows itself.
    void blinkStep();
    // Draws the pen along the line from the stroke's last pointer place to the
    // pointer's, each drawn cell the stroke's next record: a fast drag leaves no gaps.
    void drawStrokeCell();
    // The release: the stroke's (or the placement's) edit closes.
    void endStroke();
    // A paint shows a changed glyph's cells and the cell cursor, which followed its announcement.
    void afterGlyphChange();
    // The active tool's share of a press, a move and a release on the monitor,
    // while no mode takes precedence.
    void toolPress(MouseButton Button, ShiftState Shift);
    void toolMove(bool cellChanged);
    void toolRelease(MouseButton Button);
    // The pointer's place at the resolution: a cell, a block pixel or a ZX pixel.
    GridPoint toolPoint() const;
    ToolInk toolInk() const;
    // The tool's points with the mirror's copies of them, each with its ink.
    std::vector<InkedPoints> mirrored(const std::vector<GridPoint>& points) const;
    void showShapePreview();
    // The shape dragged ends: drawn as one action, or dropped.
    void endShape(bool draw);
    void fillRegion(GridPoint start, bool everywhere);
    // The text tool's figure shown at the pointer's cell while it is the active tool with
    // text to set and the pointer on the screen, and no mode takes the press; else none.
    void showTextPreview();
    // The figure written at the pointer's cell as one action; the status line says when it is cut.
    void placeText();
    // The figure at the pointer's cell with the mirror's copies of it.
    PlacedFigure placedText() const;
    // The points drawn at the resolution, with the mirror's copies of them, as one edit of `kind`.
    void drawPoints(EditKind kind, const std::vector<GridPoint>& points);
    // The copies drawn at the resolution as one edit: at ZX pixels all with the pixels' ink.
    void drawCopies(EditKind kind, const std::vector<InkedPoints>& copies);
    // Writes the cells as one edit of `kind`; a stroke's into the edit held until the release.
    void writeCells(EditKind kind, const std::vector<PaintedCell>& cells);
    // Draws ZX pixels as writeCells writes cells, with the glyphs they make; says
    // so when a pixel found no free glyph (editor_pixels.cpp).
    void writePixels(EditKind kind, const std::vector<GridPoint>& pixels);
    PixelInk pixelInk() const;
    // The resolution of every tool becomes `resolution`; a shape being dragged is dropped.
    void setResolution(Resolution resolution);
    // The cell with the pen's parts switched on written into it.
    CellValue withParts(int K, CellValue pen) const;
    // The cell cursor shows what a left press there would leave: the active tool's
    // parts of the pen, at block-pixel resolution in the quadrant under the pointer.
    void showCursorPress();
    // Left pipette press: the pen takes the cell's attribute.
    void pickAttribute(int K);
    // The wheel with Ctrl+Alt over a shown reference: true when it took the step.
    bool referenceWheel(int WheelDelta, ShiftState Shift);
    // Pipette with Shift over a shown reference: ink (left) or paper (right) from the
    // picture's ZX pixel (x, y); true when the press was the reference's.
    bool pickReferenceColour(MouseButton Button, ShiftState Shift, int x, int y);
    // The reference's settings written beside a project just saved, or read back with one opened.
    void keepReferenceBeside(const QString& projectName);
    void bringReferenceBack(const QString& projectName);

    Host& host_;
    EditedDocument edited_;
    Clipboard clipboard_;
    Pen pen_;
    Pointer pointer_;
    CellCursor cellCursor_;
    CellReadout cellReadout_;
    Modes modes_;
    Selection selection_;
    FlashBlink flash_;
    Picker picker_;
    Palette palette_;
    DrawingTools tools_;
    ToolDrag drag_;
    ScreenShow show_;
    MonitorBuffers gl_;  // the point buffers and the zoom plane
    TGRID GRIDXY_;
    ReferencePicture reference_;
    ImportOptions importOptions_;  // chosen in the import box last; tracing uses them too
    QString referenceDialogName_;
    TextTool text_;
    QString textFontDialogName_;
    QString openDialogName_;    // the open dialog keeps the name chosen last
    QString importDialogName_;  // and so does the import dialog
    MonitorView monitorView_{gl_, edited_.document()};
    PanelsView panelsView_{pen_, edited_.document(), picker_, palette_};
    SymbolEditor symbols_{edited_};
    FontCommands fonts_{symbols_, host_};
    OnionFollower onionFollower_{*this};
    EmulatorRun emulator_;
    ShownGlyphs shownGlyphs_{edited_};
    // The screen as a stroke in ZX pixels draws it, from its press to its release.
    std::optional<PixelCanvas> canvas_;
};

}  // namespace mosaikon
