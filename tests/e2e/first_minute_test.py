#!/usr/bin/python3
"""End-to-end test of a new user's first minute and of the cell cursor's preview, by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: first_minute_test.py <path of the mosaikon executable> first|previews

"first": the first grab of a fresh start shows the symbol panel's frame on the pen's full
block, the palette's marks on the black ink, the white paper and the white border, and the
keyboard cursor on the first cell; one drag, with nothing chosen before it, leaves black
block pixels on the monitor and in the file saved next.
"previews": "123" typed shows exactly 1, 2 and 3, the cursor's cell after them still
showing the blank under the preview; moved back onto the 2 the cursor lets the 2 show
through, and with the character switched off it shows the 2 as it is, no glyph of the pen's;
at block-pixel resolution it shows the one quadrant a press would set, and the press sets it;
that cell copied and dragged over the 2 lets the 2 show through the paste preview (the 2 alone
with the character switched off), and a press places the block as it showed.
"""

import os
import sys

import e2e_test as e2e
from e2e_test import (BLACK, KNOWN_GLYPHS, START_PEN, WHITE, Failure, all_of, blended_cell, cell_cursor,
                      picture_differs)

ONE, TWO, THREE = 17, 18, 19
WHITE_CELL = 0x78
# "2" and "3" of the built-in set, so that the checks know their pixels.
GLYPHS = {**KNOWN_GLYPHS, TWO: bytes.fromhex("003C 4202 3C40 7E00"), THREE: bytes.fromhex("003C 420C 0242 3C00"),
          97: bytes.fromhex("0F0F 0F0F 0000 0000")}


def swatch_marked(column, row):
    """The palette's mark on a swatch: black, white, black from two pixels inside its left edge."""
    x, y = e2e.PALETTE[0] + 56 * column + 2, e2e.PALETTE[1] + 27 * row + 13

    def check(img):
        seen = [img.getpixel((x + i, y)) for i in range(3)]
        if all(e2e.close(s, c) for s, c in zip(seen, (BLACK, WHITE, BLACK))):
            return None
        return f"swatch ({column}, {row}) of the palette shows no mark: {seen}"
    return check


def first(ed, workdir):
    # The very first grab: nothing clicked, typed or moved by the test before it.
    ed.wait_until(all_of(e2e.picker_framed(START_PEN[0]), swatch_marked(0, 0), swatch_marked(1, 0),
                         swatch_marked(2, 7), e2e.fresh_start()),
                  "a fresh start: the pen's block framed, ink, paper and border marked, the keyboard cursor shown")
    stroke = [(6, 6), (7, 6), (8, 6), (8, 7)]
    ed.drag(stroke, pen=START_PEN)
    ed.wait_window(r"^Mosaikon editor.* \*$")
    cells = {cell: START_PEN for cell in stroke}
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS), "the first drag left black block pixels")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", "first.zxt")
    path = os.path.join(workdir, "first.zxt")
    ed.wait_file(path, 2452)
    saved = e2e.read_project(path)["cells"]
    wrong = {cell: saved[cell] for cell in stroke if saved[cell] != START_PEN}
    if wrong:
        raise Failure(f"first.zxt: the stroke's cells hold {wrong}, expected the full block {START_PEN}")


def previews(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    start = (3, 4)
    ed.move_cell(*start)
    ed.wait_until(lambda img: None if e2e.outline_pixels(img, *start) >= 40 else "no cell cursor", "cell cursor")
    ed.main_keys("1", "2", "3")
    typed = {(3, 4): (ONE, WHITE_CELL), (4, 4): (TWO, WHITE_CELL), (5, 4): (THREE, WHITE_CELL)}
    # The cursor runs on to (6, 4): the pen's block over the blank, the three cells exactly as typed.
    ed.wait_until(all_of(picture_differs(typed, GLYPHS, only=list(typed)), cell_cursor((6, 4), START_PEN)),
                  "123 shows 1, 2, 3, and the cursor after them shows the blank under the pen's block")
    ed.main_keys("Left", "Left")
    ed.wait_until(cell_cursor((4, 4), START_PEN, typed[(4, 4)], GLYPHS), "the cursor on the 2 lets it show through")
    ed.main_keys("alt+1")  # the character switched off: only the colours would change, and they are the 2's
    ed.wait_until(cell_cursor((4, 4), typed[(4, 4)], typed[(4, 4)], GLYPHS), "without the character the cursor shows the 2 alone")
    ed.main_keys("alt+1")

    # Block pixels: over the blank (10, 10) the cursor shows the top right quadrant only.
    ed.main_keys("ctrl+shift+q")
    x, y = e2e.cell_centre(10, 10)
    ed.move(e2e.MONITOR[0] + x + 5, e2e.MONITOR[1] + y - 5)
    quadrant = (97, WHITE_CELL)
    ed.wait_until(cell_cursor((10, 10), quadrant, glyphs=GLYPHS), "at block-pixel resolution the cursor shows the quadrant")
    e2e.xdo("click", 1)
    ed.park()
    cells = {**typed, (10, 10): quadrant}
    ed.wait_until(picture_differs(cells, GLYPHS), "the press set that quadrant")

    # The quadrant's cell copied and dragged over the 2: the 2 shows through the block.
    ed.main_keys("ctrl+shift+q")
    ed.tool("SELECT")
    ed.drag([(10, 10)])
    ed.tool("COPY")
    ed.tool("PASTE")
    ed.move_cell(5, 5)
    ed.wait_until(blended_cell((5, 5), quadrant, glyphs=GLYPHS), "the paste preview over the blank at (5, 5)")
    ed.move_cell(4, 4)
    ed.wait_until(all_of(blended_cell((4, 4), quadrant, typed[(4, 4)], GLYPHS),
                         picture_differs(cells, GLYPHS, only=[(5, 5)])),
                  "the paste preview followed the pointer onto the 2, which shows through it")
    ed.main_keys("alt+1")  # without the character the block would leave the 2 in its own colours
    ed.wait_until(blended_cell((4, 4), typed[(4, 4)], typed[(4, 4)], GLYPHS), "without the character the preview shows the 2")
    ed.main_keys("alt+1")
    ed.wait_until(blended_cell((4, 4), quadrant, typed[(4, 4)], GLYPHS), "with the character the block over the 2 again")
    e2e.xdo("click", 1)
    ed.park()
    ed.wait_until(picture_differs({**cells, (4, 4): quadrant}, GLYPHS), "the press placed the block where it showed")


def main():
    return e2e.run_parts("first_minute_test.py", {"first": first, "previews": previews})


if __name__ == "__main__":
    sys.exit(main())
