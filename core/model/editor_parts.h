// The editor's state in small parts, below the monitor and the panels that draw
// from them. Each has one owner: the Editor, whose handlers are the only code that
// changes them. The picker's and the palette's images lie beside their drawing
// (panels/panels.h).
#pragma once

#include <cstdint>

namespace mosaikon {

constexpr std::int32_t FLASH_MODE_TIMER = 1, FLASH_MODE_SWITCH = 2;

// What a stroke draws: the symbol, the attribute and its ink and paper.
struct Pen {
    std::int32_t NSIMBOL = 0, ATRIBUT = 0, INKCOL = 0, PAPERCOL = 0;
};

// The pointer over the monitor and the keyboard cursor: both name the cell (ZX, ZY).
struct Pointer {
    std::int32_t ZX = 0, ZY = 0;
    bool CURSORON = false;  // the pointer is over the screen area, or a key moved the cursor
    std::int32_t MBMOUSE = 0;  // 1 while the left button is down
    std::int32_t CTBTN = 0;    // a second press without movement draws nothing
};

// The cell that status panels 1 and 2 show, and how: "X = " (blank) or "X= ".
struct CellReadout {
    std::int32_t ZX = 0, ZY = 0;
    bool blank = true;
};

// Where the cell cursor (the pen's glyph with its outline) is drawn.
struct CellCursor {
    std::int32_t NX = 0, NY = 0;
};

struct Modes {
    bool GRIDON = true;
    bool SELECTBTNON = false;
    bool PASTEBTNON = false;
    bool PIPETTEBTNON = false;
    // Cut and Copy are offered once a block is chosen, Paste once something was
    // copied; both depend on the order of events, not on the state alone.
    bool cutCopyEnabled = false;
    bool pasteEnabled = false;
};

// The selected block between two grid corners, and the size of the paste preview.
// A drag keeps the cell it started on, so that the block spans it and the cell
// under the pointer whichever way the drag goes.
struct Selection {
    std::int32_t SELX = 0, SELY = 0, SELX_END = 0, SELY_END = 0;
    bool SELECTFLAG = false;  // a selection drag is under way
    std::int32_t pressColumn = 0, pressRow = 0;
    std::int32_t PASTESELX = 0, PASTESELY = 0;
};

// Blinking of FLASH cells, by the timer or step by step.
struct FlashBlink {
    bool FLASHON = false;  // the next step shows ink and paper swapped
    std::int32_t FLASHING = FLASH_MODE_TIMER;
    bool FLASHBTNON = false;
    bool timerOn = false;  // Timer1 runs: switched with the button in timer mode only
};

// The onion skin and Play, which show the project's screens on the monitor
// without changing any of them.
struct ScreenShow {
    bool onionSkin = false;
    bool playing = false;
    int screen = 0;              // the screen Play shows
    std::int32_t shownFor = 0;   // fiftieths it has been shown
    std::int64_t ticks = 0;      // fiftieths since Play started, which turn the FLASH phase
    bool flashTurned = false;    // FLASH cells shown with ink and paper exchanged
};

}  // namespace mosaikon
