#!/usr/bin/python3
"""End-to-end test of mirrored drawing and rolls, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: symmetry_test.py <path of the mosaikon executable> mirror_and_roll

"mirror_and_roll": "(" chosen as the pen, Ctrl+Shift+M, a stroke along row 4 in
the screen's left half, saved: the file holds ")" at the mirrored places of the
right half. Alt+Right then rolls the screen one cell (saved: every "(" and ")" one
column further right) and Ctrl+Z takes the roll back (saved: the mirrored stroke).
"""

import os
import sys

import e2e_test as e2e
from e2e_test import BLANK, PICKER
from trace_test import wait_project

GLYPH_OPEN, GLYPH_CLOSE = ord("(") - 32, ord(")") - 32
STROKE = [(3, 4), (4, 4), (5, 4), (6, 4)]


def expect(cells, shift):
    """Complaint unless row 4 holds "(" on the stroke and ")" at its mirror, `shift` columns on, and blanks beside."""
    row = {col: cells[(col, 4)] for col in range(32)}
    opened = {col + shift for col, _ in STROKE}
    closed = {31 - col + shift for col, _ in STROKE}
    wrong = []
    for col, (glyph, attr) in row.items():
        want = GLYPH_OPEN if col in opened else GLYPH_CLOSE if col in closed else BLANK[0]
        if glyph != want:
            wrong.append(f"({col},4) holds glyph {glyph} instead of {want}")
        # The mirror keeps the pen's colours: the flipped glyph needs no swap of ink and paper.
        if (col in opened or col in closed) and attr != cells[(min(opened), 4)][1]:
            wrong.append(f"({col},4) has attribute {attr:#x}")
    others = [cell for cell, value in cells.items() if cell[1] != 4 and value != BLANK]
    if others:
        wrong.append(f"cells off row 4 drawn: {others[:4]}")
    return "; ".join(wrong) if wrong else None


def mirror_and_roll(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    ed.click_at(PICKER[0] + 24 * (GLYPH_OPEN // 16) + 12, PICKER[1] + 24 * (GLYPH_OPEN % 16) + 12)
    ed.main_keys("ctrl+shift+m")
    ed.drag(STROKE)
    ed.park()
    project = os.path.join(workdir, "mirrored.zxt")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", project)
    wait_project(project, lambda cells: expect(cells, 0), "the right half holds \")\" at the stroke's mirror")

    ed.main_keys("alt+Right")
    ed.main_keys("ctrl+s")
    wait_project(project, lambda cells: expect(cells, 1), "Alt+Right rolled the screen one cell")

    ed.main_keys("ctrl+z")
    ed.main_keys("ctrl+s")
    wait_project(project, lambda cells: expect(cells, 0), "Ctrl+Z took the roll back")




def main():
    return e2e.run_parts("symmetry_test.py", {"mirror_and_roll": mirror_and_roll})


if __name__ == "__main__":
    sys.exit(main())
