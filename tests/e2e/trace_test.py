#!/usr/bin/python3
"""End-to-end test of the flips and the reference picture, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: trace_test.py <path of the mosaikon executable> mirror|reference

"mirror": "(" and block 129 typed side by side, copied, flipped left to right
while being pasted, placed and saved: the file holds block 130 and ")" at the
mirrored places.
"reference": a blue picture over the white screen blends at 50 % and, after a
Ctrl+Alt+wheel step, at 45 %; hidden the screen shows alone; exports with and
without it are identical; Save keeps its settings beside the project and the
next start with that project shows it again.
"""

import os
import sys
import tempfile
import time

from PIL import Image

import e2e_test as e2e
from e2e_test import BLANK, Failure, cell_centre, close, monitor_pixel, read_project, xdo

GLYPH_OPEN, GLYPH_CLOSE = ord("(") - 32, ord(")") - 32
GLYPH_129, GLYPH_130 = 129 - 32, 130 - 32
WHITE = (255, 255, 255)


def wait_project(path, check, what, timeout=e2e.POLL_TIMEOUT):
    """Reads the project until check(cells) has no complaint."""
    end = time.monotonic() + timeout
    complaint = "not written"
    while time.monotonic() < end:
        if os.path.exists(path) and os.path.getsize(path) == 2452:
            complaint = check(read_project(path)["cells"])
            if complaint is None:
                print(f"{time.monotonic() - e2e.START:6.1f} s  {what}", flush=True)
                return
        time.sleep(0.2)
    raise Failure(f"{what}: {complaint}")


def mirror(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    # "(" typed at (3,4) and block 129 (F2) after it, at (4,4).
    ed.move_cell(3, 4)
    ed.main_keys("shift+9", "F2")
    ed.park()
    typed = {(3, 4): (GLYPH_OPEN, 0x78), (4, 4): (GLYPH_129, 0x78)}
    ed.wait_until(e2e.picture_differs(typed, e2e.KNOWN_GLYPHS, unknown_not_blank=typed),
                  "\"(\" and block 129 typed")
    # Columns 3-4 of row 4 selected, copied and pasted, flipped in paste mode, placed at (10,10).
    ed.tool("SELECT")
    ed.drag([(3, 4), (4, 4)])
    ed.tool("COPY")
    ed.tool("PASTE")
    ed.move_cell(9, 10)
    ed.move_cell(10, 10)
    ed.main_keys("ctrl+alt+h")
    xdo("click", 1)  # the pointer still lies on (10,10)
    ed.park()
    project = os.path.join(workdir, "mirror.zxt")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", project)
    want = {(3, 4): (GLYPH_OPEN, 0x78), (4, 4): (GLYPH_129, 0x78), (10, 10): (GLYPH_130, 0x78),
            (11, 10): (GLYPH_CLOSE, 0x78), (12, 10): BLANK, (10, 11): BLANK}

    def mirrored(cells):
        wrong = [f"{cell}: {cells[cell]} instead of {value}" for cell, value in want.items() if cells[cell] != value]
        return "; ".join(wrong) if wrong else None
    wait_project(project, mirrored, "the placed block holds \")\" and block 130 at the mirrored places")


def blended(colour, alpha):
    return tuple(round((1 - alpha) * w + alpha * c) for w, c in zip(WHITE, colour))


def monitor_shows(colour, what):
    """Complaint unless sample points inside cells all over the screen show the colour."""
    def check(img):
        for col, row in [(1, 1), (16, 12), (30, 22), (5, 17)]:
            x, y = cell_centre(col, row)
            seen = monitor_pixel(img, x, y)
            if not close(seen, colour):
                return f"{what}: cell ({col},{row}) shows {seen}, expected {colour}"
        return None
    return check


def reference(ed, workdir):
    blue = (0, 0, 255)
    picture = os.path.join(workdir, "blue.png")
    Image.new("RGB", (320, 240), blue).save(picture)
    ed.main_keys("ctrl+alt+r")
    ed.file_dialog("Reference picture", picture)
    ed.wait_window("^Reference$")
    ed.park()
    ed.wait_until(monitor_shows(blended(blue, 0.5), "reference at 50 %"), "blue reference blended at 50 %")

    ed.move_cell(16, 12)
    ed.focus(ed.window)
    xdo("keydown", "ctrl+alt")
    xdo("click", 5)
    xdo("keyup", "ctrl+alt")
    ed.park()
    ed.wait_until(monitor_shows(blended(blue, 0.45), "reference at 45 %"), "Ctrl+Alt+wheel: blended at 45 %")

    ed.main_keys("ctrl+alt+b")
    ed.park()
    ed.wait_until(monitor_shows(WHITE, "hidden reference"), "hidden: the screen alone")

    # Exports are the same with the reference hidden and shown.
    hidden_png, shown_png = os.path.join(workdir, "hidden.png"), os.path.join(workdir, "shown.png")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", hidden_png, filter_steps=3)
    ed.wait_file(hidden_png)
    ed.main_keys("ctrl+alt+b")
    ed.park()
    ed.wait_until(monitor_shows(blended(blue, 0.45), "shown again"), "shown again at 45 %")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", shown_png, filter_steps=3)
    ed.wait_file(shown_png)
    if open(hidden_png, "rb").read() != open(shown_png, "rb").read():
        raise Failure("the PNG export differs with the reference shown")

    project = os.path.join(workdir, "traced.zxt")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", project)
    ed.wait_file(project, 2452)
    ed.wait_file(project + ".reference")
    cells = read_project(project)["cells"]
    if any(value != BLANK for value in cells.values()):
        raise Failure("the saved project holds more than the blank screen")


def reopened(ed, workdir, project, plain):
    """The next start with the project brings the reference back; without it the project is the same."""
    ed.park()
    ed.wait_until(monitor_shows(blended((0, 0, 255), 0.45), "reference brought back"),
                  "reference back at 45 % with the project")
    ed.main_keys("ctrl+alt+shift+r")
    ed.park()
    ed.wait_until(monitor_shows(WHITE, "removed reference"), "removed: the screen alone")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", plain)
    ed.wait_file(plain, 2452)
    if open(project, "rb").read() != open(plain, "rb").read():
        raise Failure("the project saved with a reference differs from the one saved without")


PARTS = ("mirror", "reference")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in PARTS:
        sys.exit(f"usage: trace_test.py <mosaikon executable> {' | '.join(PARTS)}")
    exe, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    keep_server = e2e.held_server(sys.argv)
    workdir = tempfile.mkdtemp(prefix=f"mosaikon-{part}-")
    if part == "mirror":
        ok = e2e.drive(exe, workdir, (), mirror)
    else:
        first, second = os.path.join(workdir, "first"), os.path.join(workdir, "second")
        os.makedirs(first)
        os.makedirs(second)
        project = os.path.join(first, "traced.zxt")
        ok = (e2e.drive(exe, first, (), reference)
              and e2e.drive(exe, second, (project,),
                            lambda ed, _: reopened(ed, second, project, os.path.join(second, "plain.zxt"))))
    return e2e.outcome(ok, workdir)


if __name__ == "__main__":
    sys.exit(main())
