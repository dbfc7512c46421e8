// The editor: the document, the pen, the modes, the history and every handler
// of the main window. The Qt layer forwards events here and mirrors `ui`.
#pragma once

#include <QString>
#include <cstdint>

#include "canvas.h"
#include "document.h"
#include "history.h"
#include "host.h"
#include "monitor_buffers.h"
#include "panels.h"
#include "records.h"
#include "window_state.h"

namespace mosaikon {

enum class MouseButton { Left, Right, Middle, Other };

// Modifier set of a key press; conditions compare the whole set.
using ShiftState = std::uint8_t;
constexpr ShiftState SHIFT = 1, CTRL = 2, ALT = 4;

// Virtual-key codes of the keyboard handler.
constexpr std::uint16_t KEY_ESC = 27, KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;
constexpr std::uint16_t KEY_1 = 49, KEY_8 = 56;
constexpr std::uint16_t KEY_A = 65, KEY_B = 66, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_F = 70,
                        KEY_G = 71, KEY_N = 78, KEY_O = 79, KEY_P = 80, KEY_S = 83, KEY_T = 84,
                        KEY_V = 86, KEY_X = 88, KEY_Y = 89, KEY_Z = 90;

constexpr int MONITOR_WIDTH = 896, MONITOR_HEIGHT = 720;
constexpr double VERSION_NUMBER = 1.7;
constexpr std::int32_t UNDO_WHOLE_ACTION = 0, UNDO_ONE_RECORD = -1;
constexpr std::int32_t FLASH_MODE_TIMER = 1, FLASH_MODE_SWITCH = 2;

extern const QString OPEN_FILTER;
extern const QString SAVE_FILTER;

// Where the pointer lies at the current zoom: the cell and whether it is on the screen area.
struct PointerCell {
    bool inside = false;  // CURSORON
    std::int32_t ZX = 0, ZY = 0;
};
PointerCell mapPointer(int X, int Y, int W, int H, float near, const TGRID& GRIDXY);

class Editor {
public:
    explicit Editor(Host& host);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // --- state --------------------------------------------------------------
    Document doc;  // SIMBOL_NEW, ATRIBUT_NEW, BORDER and the character set SIMBOL
    MonitorBuffers gl;
    WindowState ui;
    Canvas Palitr{PALITR_WIDTH, PALITR_HEIGHT};
    Canvas Simbol{SIMBOL_WIDTH, SIMBOL_HEIGHT};

    std::int32_t NSIMBOL = 0, ATRIBUT = 0, INKCOL = 0, PAPERCOL = 0;  // the pen; set by the construction
    ColourTable COLOR_BRIGHT{}, COLOR_NORMAL{};
    double VERS = 0;
    std::int32_t ZX = 0, ZY = 0;
    bool CURSORON = false;
    std::int32_t MBMOUSE = 0, CTBTN = 0;
    std::int32_t X_SC = 0, Y_SC = 0;
    bool GRIDON = true, FLASHON = false;
    std::int32_t FLASHING = FLASH_MODE_TIMER;
    bool FLASHBTNON = false;
    bool SELECTBTNON = false, SELECTFLAG = false;
    std::int32_t SELX = 0, SELY = 0, SELX_END = 0, SELY_END = 0;
    bool PASTEBTNON = false;
    std::int32_t PASTESELX = 0, PASTESELY = 0;
    bool PIPETTEBTNON = false;
    StackStorage UNDOSTACK, REDOSTACK, PASTESTACK;
    std::int32_t UNDOCNT = 0, REDOCNT = 0, PASTECNT = 0;
    TSTACK UNDOST, REDOST, PASTEST;
    std::int32_t UNREDOREG = UNDO_WHOLE_ACTION;
    TPOINTS PIXEL1, PIXTIM;
    TGRID GRIDXY, GRIDSC, GRIDPL;
    QString openDialogName;  // the open dialog keeps the name chosen last

    // --- edit history ----------------------------------------------------------
    void UndoClick();
    void RedoClick();
    void MenuFull1Click();
    void MenuOne1Click();

    // --- monitor mouse --------------------------------------------------------
    void OpenGLCMouseDown(MouseButton Button, int X, int Y);
    void OpenGLCMouseMove(int X, int Y);
    void OpenGLCMouseUp(MouseButton Button, int X, int Y);
    void OpenGLCMouseWheel(int WheelDelta);
    void FormMouseMove();

    // --- palette, picker and switches --------------------------------------------
    void ZXPalitMouseDown(MouseButton Button, int X, int Y);
    void ZXSimbolMouseDown(MouseButton Button, int X, int Y);
    void BringhtClick();
    void FlashClick();
    void ToggleClick();
    void FlashBTNClick();
    void MenuFlasing2Click();
    void MenuSwitch2Click();
    void Timer1Timer();
    // Sets a check box; a change runs its change handler exactly once.
    void setBringChecked(bool checked);
    void setFlashChecked(bool checked);

    // --- selection and block commands ---------------------------------------------
    void SelectBTNClick();
    void PipetteBTNClick();
    void CopyBTNClick();
    void CutBTNClick();
    void DeletBTNClick();
    void EraseBTNClick();
    void PasteBTNClick();
    void FillScreenBTNClick();
    void GridBTNClick();
    void BaseBTNClick() {}
    void EditorSymbolBTNClick() {}

    // --- file commands ---------------------------------------------------------
    void NewBTNClick();
    void OpenBTNClick();
    // Both return true when the project file was written completely.
    bool SaveBTNClick();
    bool SaveAsBTNClick();
    void QuitBTNClick();
    // The window's close box: true when the window may close.
    bool confirmClose();
    QString currentFileName() const { return ui.panels[INDEX_NAME]; }

    // --- keyboard and help --------------------------------------------------------
    // Key is a virtual-key code; it becomes 0 when the key is consumed.
    void FormKeyDown(std::uint16_t& Key, ShiftState Shift, bool capsLock);
    void HelpBTNClick();

    // --- shared steps -------------------------------------------------------------
    bool hasUnsavedChanges() const { return UNDOCNT > 0; }
    // Redraws cell K of the monitor from the document (PIXEL1 is the scratch record).
    void redrawCell(int K);
    // Writes a symbol and the low 8 bits of an attribute into cell K and redraws it.
    void writeCell(int K, std::int32_t symbol, std::int32_t atribut);
    // Pushes cell K's present content as the next record of the action being recorded.
    void recordCell(int K);
    // After an edit: empty the redo stack; Undo follows the count.
    void finishEdit();
    void updateUndoRedoButtons();
    // Panel 3: "SC = n AT = a".
    void showPen();
    // Panels 1 and 2, "X = " with blank (press, typing) or "X= " (move, other keys).
    void showCursorCell(bool blank);
    // INKShape and PaperShape by the pen's BRIGHT bit.
    void updateIndicators();
    // INKCOL and PAPERCOL from the pen's attribute, and the indicators with them.
    void followPenColours();
    void resetHistory();
    void invalidate() { host_.invalidateMonitor(); }
    Host& host() { return host_; }

private:
    Host& host_;
    bool confirmStep(const QString& prompt);
    // PIXEL1 back on the cursor cell after cell redraws used it as scratch.
    void pointAtCursorCell();
    // The current stroke has recorded a cell; a stroke that drew nothing at
    // its press numbers its first drawn cell 0, opening its own action.
    bool strokeRecorded_ = false;
    // Delete and Erase: one action writing the block's cells, then select mode toggles.
    void fillSelectedBlock(std::int32_t symbol, std::int32_t atribut);
    // Records the cell under the pointer as the stroke's next record and draws the pen into it.
    void drawStrokeCell();
    // Takes the top record of one history stack back into its cell and keeps what the
    // cell held as the next record of `kept`'s action on the other stack.
    void moveTopRecord(StackStorage& from, std::int32_t& fromCount, TSTACK& taken, StackStorage& to,
                       std::int32_t& toCount, TSTACK& kept);
};

}  // namespace mosaikon
