#!/usr/bin/python3
"""End-to-end test of drawing in ZX pixels, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: pixels_test.py <path of the mosaikon executable> stroke

"stroke": Ctrl+Shift+X, then a drag along one pixel row across eleven cells and
Save: the saved project shows exactly those pixels in the ink, every other pixel
in the paper, each cell drawn by a glyph of the saved set, and the monitor shows
the same. Ctrl+Z takes it all back: the screen is blank again and the file saved
next holds blank cells and the built-in block graphics the stroke had redefined.
"""

import os
import sys
import time

import e2e_test as e2e
from e2e_test import KNOWN_GLYPHS, Failure, picture_differs, read_project

ROW = 50                   # the pixel row dragged along
FIRST, LAST = 12, 92       # its first and last pixels: cells 1 to 11
PIXEL_W, PIXEL_H = e2e.CELL_W / 8, e2e.CELL_H / 8
INK, PAPER = (0, 0, 0), (255, 255, 255)  # the start pen's ink on its bright white paper


def step(what):
    print(f"{time.monotonic() - e2e.START:6.1f} s  {what}", flush=True)


def pixel_centre(x, y):
    """Client coordinates of the middle of ZX pixel (x, y) at the start zoom."""
    return (e2e.MONITOR[0] + round(e2e.PIC_LEFT + PIXEL_W * (x + 0.5)),
            e2e.MONITOR[1] + round(e2e.PIC_TOP + PIXEL_H * (y + 0.5)))


def block_graphic(k):
    """Rows of the built-in block graphic k (96-111): bit 0 top right, 1 top left, 2 bottom right, 3 bottom left."""
    b = k - 96
    top = (0xF0 if b & 2 else 0) | (0x0F if b & 1 else 0)
    bottom = (0xF0 if b & 8 else 0) | (0x0F if b & 4 else 0)
    return bytes([top] * 4 + [bottom] * 4)


def stroke_shown(img):
    """Complaint unless the monitor shows the dragged pixels in the ink and the rows around them in the paper."""
    px = img.load()
    wrong = []
    for y in (ROW - 1, ROW, ROW + 1):
        for x in range(FIRST - 4, LAST + 5):
            sx, sy = e2e.SAMPLE_X[x], e2e.SAMPLE_Y[y]
            if sx is None or sy is None:
                continue
            expected = INK if y == ROW and FIRST <= x <= LAST else PAPER
            seen = px[e2e.MONITOR[0] + sx, e2e.MONITOR[1] + sy]
            if not e2e.close(seen, expected):
                wrong.append(f"ZX pixel ({x},{y}) shows {seen}, expected {expected}")
    return f"{len(wrong)} wrong, e.g. " + "; ".join(wrong[:4]) if wrong else None


def ink_pixels(doc):
    """The pixels the saved project shows in the ink, from its own cells and glyphs."""
    picture = e2e.render(doc)
    return {(x, y) for y in range(192) for x in range(256) if picture[y][x] == INK}


def stroke(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    ed.main_keys("ctrl+shift+x")
    # A drag along the row in steps of a few pixels; the stroke joins them without gaps.
    ed.move(*pixel_centre(FIRST, ROW))
    e2e.xdo("mousedown", 1)
    time.sleep(e2e.MOVE_PAUSE)
    for x in list(range(FIRST + 7, LAST, 7)) + [LAST]:
        ed.move(*pixel_centre(x, ROW))
    e2e.xdo("mouseup", 1)
    time.sleep(e2e.MOVE_PAUSE)
    ed.park()
    ed.wait_until(stroke_shown, "the dragged pixels in the ink")
    step("a drag in ZX pixels across eleven cells drawn")

    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", "pixels.zxt")
    path = os.path.join(workdir, "pixels.zxt")
    ed.wait_file(path, 2452)
    doc = read_project(path)
    drawn = ink_pixels(doc)
    wanted = {(x, ROW) for x in range(FIRST, LAST + 1)}
    if drawn != wanted:
        raise Failure(f"pixels.zxt: ink pixels {sorted(drawn - wanted)[:6]} too many, {sorted(wanted - drawn)[:6]} missing")
    # Every cell shows a glyph of the file's set, which the monitor shows the same.
    bad = {cell: value for cell, value in doc["cells"].items() if value[0] >= 112}
    if bad:
        raise Failure(f"pixels.zxt: cells {bad} show no glyph of the set")
    made = sorted(g for g in range(96, 112) if doc["glyphs"][g] != block_graphic(g))
    if not made:
        raise Failure("pixels.zxt: no glyph was made for the stroke")
    ed.park()
    ed.wait_until(picture_differs(doc["cells"], doc["glyphs"]), "the monitor shows what pixels.zxt holds")
    step(f"pixels.zxt holds exactly the stroke's pixels, with glyphs {made} made for it")

    ed.main_keys("ctrl+z")
    ed.park()
    ed.wait_until(picture_differs({}, KNOWN_GLYPHS), "after Ctrl+Z: a blank screen")
    before = os.stat(path).st_mtime_ns
    ed.main_keys("ctrl+s")
    end = time.monotonic() + e2e.POLL_TIMEOUT
    while os.stat(path).st_mtime_ns == before:
        if time.monotonic() > end:
            raise Failure("pixels.zxt was not written again")
        time.sleep(0.1)
    ed.wait_file(path, 2452)
    doc = read_project(path)
    drawn = {cell: value for cell, value in doc["cells"].items() if value != e2e.BLANK}
    if drawn:
        raise Failure(f"after Ctrl+Z pixels.zxt still holds cells {drawn}")
    changed = [g for g in range(96, 112) if doc["glyphs"][g] != block_graphic(g)]
    if changed:
        raise Failure(f"after Ctrl+Z pixels.zxt still holds redefined glyphs {changed}")
    step("Ctrl+Z took the stroke back, its glyphs included")


def main():
    return e2e.run_parts("pixels_test.py", {"stroke": stroke})


if __name__ == "__main__":
    sys.exit(main())
