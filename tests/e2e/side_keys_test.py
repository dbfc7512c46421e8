#!/usr/bin/python3
"""End-to-end test of the main window's command keys in its side windows, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: side_keys_test.py <path of the mosaikon executable> symbol|screens|reference|help|tools

Each part types a "1" into a cell, opens one side window and gives it the X focus.
There a letter typed must not reach the cells, and the main window's command keys
must act on the main window: Ctrl+Shift+G hides the grid (shown from the start), and
Ctrl+Z takes the typed cell back (in the symbol editor, whose own Ctrl+Z undoes a glyph
change, Ctrl+Shift+N adds a blank screen instead). In the reference window Ctrl+Alt+B first hides the
reference picture, which would otherwise blend over the cells.
"""

import os
import sys
import time

from PIL import Image

import e2e_test as e2e
from e2e_test import BLACK, CELL_W, WHITE, KNOWN_GLYPHS, MONITOR, PIC_LEFT, TOOL_Y, all_of, grid_shown, picture_differs

ONE = 17  # the glyph of "1" in the built-in set
WHITE_CELL = 0x78
TYPED = (3, 4)
# Left of it the monitor stays in sight: the picture ends at x 898 of the window at x 230.
ASIDE = (1140, 0)
# The keyboard cursor's cell after the 1, where a letter typed would land, and the cell
# the cursor would move on to: the cursor's outline runs along their edges.
CURSOR_CELLS = [(4, 4), (5, 4)]
OUTSIDE_CURSOR = [(c, r) for c in range(32) for r in range(24) if (c, r) not in CURSOR_CELLS]


def grid_hidden(img):
    """No black on the vertical grid lines between the blank cells of row 12."""
    px = img.load()
    y = MONITOR[1] + e2e.cell_centre(0, 12)[1]
    for c in range(1, 32):
        line = PIC_LEFT + CELL_W * c
        if any(px[MONITOR[0] + x, y] == BLACK for x in (line - 1, line)):
            return f"a grid line at x {line}"
    return None


def shows(cells):
    """The cells, and nothing typed inside the keyboard cursor's cells, whose edges its outline
    covers: each is white, or the cursor's preview of the pen's block over the blank, one colour too."""
    outside = picture_differs(cells, KNOWN_GLYPHS, only=OUTSIDE_CURSOR)
    plain = (WHITE, e2e.blend(BLACK, WHITE))

    def check(img):
        px = img.load()
        for col, row in CURSOR_CELLS:
            seen = {px[MONITOR[0] + e2e.SAMPLE_X[x], MONITOR[1] + e2e.SAMPLE_Y[y]]
                    for y in range(8 * row + 1, 8 * row + 7) for x in range(8 * col + 1, 8 * col + 7)
                    if e2e.SAMPLE_X[x] is not None and e2e.SAMPLE_Y[y] is not None}
            if len(seen) != 1 or not any(e2e.close(next(iter(seen)), colour, 4) for colour in plain):
                return f"cell ({col},{row}) shows a glyph: {sorted(seen)}"
        return outside(img)
    return check


def step(what):
    print(f"{time.monotonic() - e2e.START:6.1f} s  {what}", flush=True)


def toolbar_window(button_x, title):
    def open_it(ed, workdir):
        ed.click_at(button_x + 24, TOOL_Y)
        return ed.wait_window(f"^{title}$")[0]
    return open_it


def reference_window(ed, workdir):
    picture = os.path.join(workdir, "white.png")
    Image.new("RGB", (320, 240), (255, 255, 255)).save(picture)
    ed.main_keys("ctrl+alt+r")
    ed.file_dialog("Reference picture", picture)
    return ed.wait_window("^Reference$")[0]


# Each side window: how it opens, the keys pressed in it before the checks, and the key that
# takes the typed cell away.
WINDOWS = {
    "symbol": (toolbar_window(825, "Symbol editor"), (), "ctrl+shift+n"),
    "screens": (toolbar_window(769, "Screens"), (), "ctrl+z"),
    "reference": (reference_window, ("ctrl+alt+b",), "ctrl+z"),
    "help": (toolbar_window(881, "Help"), (), "ctrl+z"),
    "tools": (toolbar_window(985, "Drawing tools"), (), "ctrl+z"),
}


def side_keys(ed, workdir, part):
    open_window, first_keys, clearing_key = WINDOWS[part]
    ed.wait_until(e2e.fresh_start(), "start screen")
    col, row = TYPED
    ed.move_cell(col, row)
    ed.wait_until(lambda img: None if e2e.outline_pixels(img, col, row) >= 40 else "no cell cursor",
                  f"cell cursor at {TYPED}")
    ed.main_keys("1")
    typed = {TYPED: (ONE, WHITE_CELL)}
    ed.park()
    ed.wait_until(all_of(grid_shown, picture_differs(typed, KNOWN_GLYPHS)), "1 typed, the grid shown")

    window = open_window(ed, workdir)
    e2e.xdo("windowmove", "--sync", window, *ASIDE)
    ed.park()
    ed.focus(window)
    # The letter is handled before the grid's key: once the grid shows, a typed q would show too.
    ed.keys(*first_keys, "q", "ctrl+shift+g")
    ed.wait_until(all_of(grid_hidden, shows(typed)),
                  f"{part}: the grid hidden by Ctrl+Shift+G and no letter typed")
    step(f"{part}: Ctrl+Shift+G hid the grid; q typed nothing")
    ed.keys(clearing_key)
    ed.wait_until(all_of(grid_hidden, shows({})), f"{part}: {clearing_key} cleared the 1")
    step(f"{part}: {clearing_key} acted on the main window")


def main():
    return e2e.run_parts("side_keys_test.py",
                         {w: (lambda ed, folder, w=w: side_keys(ed, folder, w)) for w in WINDOWS})


if __name__ == "__main__":
    sys.exit(main())
