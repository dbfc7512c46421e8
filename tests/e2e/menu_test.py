#!/usr/bin/python3
"""End-to-end test of the menu bar, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: menu_test.py <path of the mosaikon executable> menus

Alt+V opens the View menu and its letter G chooses Grid: the grid goes. A mouse click
on the View menu's title and one on its first item, Grid, bring it back. Then "(" is
typed, Edit > Select all (Alt+E, A) and Draw > Flip left to right (Alt+D, H) chosen
from the keyboard, and File > Save (Alt+F, S): the saved file holds ")" at the mirrored
place and nothing where "(" was.
"""

import os
import sys
import time

import e2e_test as e2e
from e2e_test import BLACK, BLANK, Failure, cell_centre, grid_shown, monitor_pixel, read_project, xdo

GLYPH_CLOSE = ord(")") - 32


def step(what):
    print(f"{time.monotonic() - e2e.START:6.1f} s  {what}", flush=True)


def no_grid(img):
    """Complaint while any cell boundary checked across the picture still shows a black line."""
    for col, row in [(1, 1), (16, 12), (30, 22)]:
        x, y = cell_centre(col, row)
        left = int(e2e.PIC_LEFT + e2e.CELL_W * col)
        for px in (left - 1, left):
            if monitor_pixel(img, px, y) == BLACK:
                return f"a grid line at column {col}, row {row}"
    return None


def geometry(window):
    g = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def popups(ed):
    """The program's shown windows besides the main one: here, an open menu."""
    try:
        found = xdo("search", "--onlyvisible", "--class", "mosaikon").split()
    except e2e.subprocess.CalledProcessError:
        return []
    return [int(w) for w in found if int(w) != ed.window]


def wait_popup(ed, shown):
    end = time.monotonic() + e2e.POLL_TIMEOUT
    while bool(popups(ed)) != shown:
        if time.monotonic() > end:
            raise Failure("no menu opened" if shown else "the menu stayed open")
        time.sleep(0.1)
    return popups(ed)[0] if shown else None


def open_menu(ed, keys):
    """Alt and the menu's letter pressed in the main window; the open menu's window."""
    ed.main_keys(keys)
    return wait_popup(ed, True)


def choose(ed, letter):
    """The item of the open menu with this letter chosen; the menu closes."""
    ed.keys(letter)
    wait_popup(ed, False)


def menus(ed, workdir):
    # The pointer over the monitor and off it again: the start cursor goes, and with it its outline over the grid.
    ed.move_cell(1, 1)
    ed.park()
    ed.wait_until(grid_shown, "start screen with the grid")
    view = open_menu(ed, "alt+v")
    # The menu opens under its title: its left edge is where the title starts.
    view_x, _, _, _ = geometry(view)
    choose(ed, "g")
    ed.park()
    ed.wait_until(no_grid, "View > Grid from the keyboard: the grid is gone")

    # The mouse: the View title in the menu bar above the body, then the menu's first item.
    ed.click_at(view_x - ed.origin[0] + 8, -e2e.MENU_BAR // 2)
    view = wait_popup(ed, True)
    x, y, _, _ = geometry(view)
    xdo("mousemove", "--sync", x + 40, y + 10)
    xdo("click", 1)
    wait_popup(ed, False)
    ed.park()
    ed.wait_until(grid_shown, "View > Grid by the mouse: the grid is back")

    # "(" typed at (3, 4): keys type at the pointer's cell.
    ed.move_cell(3, 4)
    ed.wait_until(lambda img: None if e2e.outline_pixels(img, 3, 4) >= 40 else "no cell cursor", "cell cursor at (3, 4)")
    ed.main_keys("shift+9")
    ed.park()
    open_menu(ed, "alt+e")
    choose(ed, "a")
    step("Edit > Select all")
    open_menu(ed, "alt+d")
    choose(ed, "h")
    step("Draw > Flip left to right")
    open_menu(ed, "alt+f")
    ed.keys("s")  # Save, with no name yet: the Save As dialog
    name = "flipped.zxt"
    ed.file_dialog("Save As", name)
    path = os.path.join(workdir, name)
    ed.wait_file(path, 2452)
    cells = read_project(path)["cells"]
    wrong = [f"{cell}: {cells[cell]} instead of {want}" for cell, want in
             {(28, 4): (GLYPH_CLOSE, 0x78), (3, 4): BLANK}.items() if cells[cell] != want]
    if wrong:
        raise Failure("the saved screen is not the flipped one: " + "; ".join(wrong))
    step("File > Save: the file holds the flipped screen")


def main():
    return e2e.run_parts("menu_test.py", {"menus": menus})


if __name__ == "__main__":
    sys.exit(main())
