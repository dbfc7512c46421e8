#!/usr/bin/python3
"""End-to-end test of the text tool, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: text_tool_test.py <path of the mosaikon executable> text

Ctrl+Shift+T chooses the text tool and brings the Drawing tools window forward with the
keys in its text line. A text typed there shows at the pointer's cell on the monitor, a
press places it, and the project saved holds the figure that the font program prints for
it, one character a cell in the pen's colours, with every other cell as it was: none of
the typing reached the cells. One Undo takes the whole figure away.
"""

import os
import subprocess
import sys

import e2e_test as e2e
from e2e_test import BLANK, KNOWN_GLYPHS, Failure, picture_differs, read_project, xdo

TEXT = "ZX 48"  # 27 columns: at column 2 the figure fits the screen
AT = (2, 3)
WHITE_CELL = 0x78  # the pen's attribute at the start
ASIDE = (1140, 0)  # clear of the monitor, whose picture ends at x 1128 of the screen


def figure_cells():
    """The cells of the figure the font program prints, placed at AT: the standard font draws
    with plain ASCII, whose codes the ZX set shares (it has no backquote, the one it lacks)."""
    printed = subprocess.run(["figlet", "-f", "standard", "-w", "1000", TEXT], check=True, capture_output=True,
                             text=True, timeout=15).stdout.rstrip("\n").split("\n")
    cells = {}
    for y, line in enumerate(printed):
        if "`" in line:
            raise Failure("the standard font drew a backquote, which the ZX set lacks")
        for x, ch in enumerate(line):
            cells[(AT[0] + x, AT[1] + y)] = (ord(ch) - 32, WHITE_CELL)
    return cells


def wait_focus(ed, window, what):
    end = e2e.time.monotonic() + e2e.POLL_TIMEOUT
    while int(xdo("getwindowfocus").strip()) != window:
        if e2e.time.monotonic() > end:
            raise Failure(f"{what}: the keyboard focus is on window {xdo('getwindowfocus').strip()}, not {window}")
        e2e.time.sleep(0.1)


def text_tool(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    cells = figure_cells()
    drawn = [cell for cell, (glyph, _) in cells.items() if glyph != 0]

    ed.main_keys("ctrl+shift+t")
    tools = ed.wait_window("^Drawing tools$")[0]
    xdo("windowmove", "--sync", tools, *ASIDE)
    wait_focus(ed, tools, "Ctrl+Shift+T")
    xdo("type", "--delay", 30, TEXT)

    ed.move_cell(*AT)
    # The cell cursor, on the pointer's cell, shows the pen's glyph there.
    ed.wait_until(picture_differs({}, KNOWN_GLYPHS, unknown_not_blank=[c for c in drawn if c != AT], only=[]),
                  "the figure shown at the pointer before any press")
    xdo("click", 1)
    ed.park()
    outside = [(col, row) for col in range(32) for row in range(24) if (col, row) not in cells]
    ed.wait_until(picture_differs({}, KNOWN_GLYPHS, unknown_not_blank=drawn, only=outside),
                  "the figure placed, the cells outside it blank")

    project = os.path.join(workdir, "title.zxt")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", project)
    ed.park()
    ed.wait_file(project, 2452)
    saved = read_project(project)["cells"]
    wrong = [f"{cell}: {saved[cell]} instead of {cells.get(cell, BLANK)}"
             for cell in sorted(saved) if saved[cell] != cells.get(cell, BLANK)]
    if wrong:
        raise Failure(f"{len(wrong)} saved cells differ from the figure, e.g. {wrong[:6]}")
    print(f"{e2e.time.monotonic() - e2e.START:6.1f} s  saved: the figure of {len(drawn)} drawn cells at {AT}",
          flush=True)

    ed.main_keys("ctrl+z")
    # The keyboard cursor's outline stays on the cell pressed.
    everywhere_else = [(col, row) for col in range(32) for row in range(24) if (col, row) != AT]
    ed.wait_until(picture_differs({}, KNOWN_GLYPHS, only=everywhere_else), "one Undo took the whole figure away")


def main():
    return e2e.run_parts("text_tool_test.py", {"text": text_tool})


if __name__ == "__main__":
    sys.exit(main())
