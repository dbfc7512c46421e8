#!/usr/bin/python3
"""End-to-end test of the rules that edits follow, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: edit_rules_test.py <path of the mosaikon executable> redo|new|select|blocks|play|typing

"redo": a stroke undone, then a copied block placed: Ctrl+Y has nothing left to
replay over the placed block, and the saved file holds the block.
"new": a project with a border and glyphs of its own opened, changed, and New
answered with Don't Save: the border and the glyphs are those of a fresh start,
on the monitor and in the file saved next.
"select": a drag selects from the pressed cell to the released one, both included, and a
press and release in one cell selects that cell: each block copied and placed shows so.
"blocks": a block copied, pasted and the paste cancelled with Escape: Ctrl+D then
deletes nothing, as no selection is shown.
"play": two screens with borders of their own played: each shows its own border,
and Ctrl+Shift+A, pressed as a user does (Ctrl, then Shift, then A), stops Play.
"typing": with glyph 100 chosen in the picker, keys typed up to the right edge run
on at the start of the next row; Backspace steps back over that edge and clears,
Return goes to the start of the next row, and Ctrl+Z undoes one typed or cleared
cell at a time. The picker's frame stays on glyph 100 and a click still draws it.
"""

import os
import sys
import tempfile
import time

import e2e_test as e2e
from e2e_test import (BORDER_POINTS, BORDER_RGB, KNOWN_GLYPHS, Failure, all_of, border_at, picker_framed,
                      picture_differs, read_project)

ONE, STAR, PLUS = 17, 10, 11  # glyphs of "1", "*" and "+" in the built-in set, all known to the checks
WHITE_CELL = 0x78
RED = (0xD7, 0, 0)
PARTS = ("redo", "new", "select", "blocks", "play", "typing")


def step(what):
    print(f"{time.monotonic() - e2e.START:6.1f} s  {what}", flush=True)


def type_at(ed, cell, key):
    """Types a key over the cell once the cell cursor shows there: keys type at the pointer's cell."""
    col, row = cell
    ed.move_cell(col, row)
    ed.wait_until(lambda img: None if e2e.outline_pixels(img, col, row) >= 40 else "no cell cursor",
                  f"cell cursor at {cell}")
    ed.main_keys(key)


def shows(ed, cells, what):
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS), what)


def typed_and_shown(ed, cells, cell, key, glyph):
    """The key typed at the cell; the monitor shows the cells with it. Every key before it has been handled then."""
    type_at(ed, cell, key)
    cells = {**cells, cell: (glyph, WHITE_CELL)}
    shows(ed, cells, f"{key} typed at {cell}")
    return cells


def copy_block(ed, cell):
    """The cell and the one right of it selected by a drag and copied; select mode ends."""
    col, row = cell
    ed.tool("SELECT")
    ed.drag([(col, row), (col + 1, row)])
    ed.tool("COPY")


def saved(ed, workdir, name):
    """Save As under a name typed relative to the dialog's folder, the program's own; the file read back."""
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", name)
    path = os.path.join(workdir, name)
    ed.wait_file(path, 2452)
    return read_project(path)


def redo(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    cells = typed_and_shown(ed, {}, (3, 4), "1", ONE)
    copy_block(ed, (3, 4))
    # A stroke of one key, undone: Redo could bring it back until the next edit.
    typed_and_shown(ed, cells, (10, 10), "shift+8", STAR)
    ed.main_keys("ctrl+z")
    shows(ed, cells, "the typed * undone")
    ed.tool("PASTE")
    ed.move_cell(9, 10)
    ed.move_cell(10, 10)
    e2e.xdo("click", 1)
    cells = {**cells, (10, 10): (ONE, WHITE_CELL)}
    shows(ed, cells, "the copied block placed at (10, 10)")
    # The placement emptied the redo list: Ctrl+Y puts no * over the placed 1.
    ed.main_keys("ctrl+y")
    cells = typed_and_shown(ed, cells, (20, 20), "1", ONE)
    complaint = picture_differs(cells, KNOWN_GLYPHS)(ed.last)
    if complaint:
        raise Failure(f"after Ctrl+Y: {complaint}")
    wrong = {cell: value for cell, value in saved(ed, workdir, "redo.zxt")["cells"].items()
             if value != cells.get(cell, e2e.BLANK)}
    if wrong:
        raise Failure(f"redo.zxt: cells {wrong} differ from the screen")
    step("Ctrl+Y after a placement replayed nothing; the file holds the placed block")


def new(ed, workdir, given):
    e2e.opened_from_command_line(ed, given)
    # A change, so that New asks, and the answer Don't Save.
    type_at(ed, (3, 4), "1")
    ed.wait_window(r"^Mosaikon editor.* \*$")
    ed.main_keys("ctrl+n")
    ed.answer_save_question("d")
    ed.park()
    ed.wait_until(all_of(border_at(BORDER_POINTS, BORDER_RGB), picture_differs({}, KNOWN_GLYPHS)),
                  "after New: the start border and a blank screen")
    # The built-in 1, not the given project's glyph 17.
    typed_and_shown(ed, {}, (3, 4), "1", ONE)
    doc = saved(ed, workdir, "new.zxt")
    if doc["border"] != bytes([0xD7, 0xD7, 0xD7, 0]):
        raise Failure(f"new.zxt: border {doc['border'].hex()}, expected the start border d7d7d700")
    for glyph, rows in e2e.BUILT_IN_ROWS.items():
        if doc["glyphs"][glyph] != bytes.fromhex(rows):
            raise Failure(f"new.zxt: glyph {glyph} is {doc['glyphs'][glyph].hex()}, expected the built-in {rows}")
    step("New started from the start border and the built-in glyphs")


def placed(ed, cells, at, block):
    """The copied block placed with its top-left cell at `at`; the monitor shows the cells with it."""
    ed.tool("PASTE")
    ed.move_cell(at[0] - 1, at[1])
    ed.move_cell(*at)
    e2e.xdo("click", 1)
    cells = {**cells, **{(at[0] + dx, at[1] + dy): value for (dx, dy), value in block.items()}}
    shows(ed, cells, f"the copied block placed at {at}")
    return cells


def select(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    cells = typed_and_shown(ed, {}, (3, 4), "1", ONE)
    cells = typed_and_shown(ed, cells, (4, 5), "shift+8", STAR)
    # From (3, 4) down and right to (4, 5): the released cell, holding the *, is in the block.
    ed.tool("SELECT")
    ed.drag([(3, 4), (4, 4), (4, 5)])
    ed.tool("COPY")
    cells = placed(ed, cells, (10, 10), {(0, 0): (ONE, WHITE_CELL), (1, 1): (STAR, WHITE_CELL)})
    # A press and release on the * alone: the one cell is the block.
    ed.tool("SELECT")
    ed.drag([(4, 5)])
    ed.tool("COPY")
    placed(ed, cells, (20, 20), {(0, 0): (STAR, WHITE_CELL)})
    step("a drag selected up to the released cell, a click the one cell")


def blocks(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    cells = typed_and_shown(ed, {}, (3, 4), "1", ONE)
    copy_block(ed, (3, 4))
    ed.tool("PASTE")
    ed.main_keys("Escape")
    # No selection is shown: Ctrl+D deletes nothing. The * typed after it shows once it was handled.
    ed.main_keys("ctrl+d")
    cells = typed_and_shown(ed, cells, (12, 12), "shift+8", STAR)
    complaint = picture_differs(cells, KNOWN_GLYPHS)(ed.last)
    if complaint:
        raise Failure(f"after Paste, Escape and Ctrl+D: {complaint}")
    step("Ctrl+D with no selection shown deleted nothing")


def holds_for(ed, check, seconds, what):
    """Every screenshot for this long passes the check: a thing that must not come back."""
    end = time.monotonic() + seconds
    shots = 0
    while time.monotonic() < end:
        complaint = check(ed.shot())
        shots += 1
        if complaint:
            raise Failure(f"{what}: {complaint}")
    step(f"{what} ({shots} screenshots over {seconds} s)")


def play(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    first = typed_and_shown(ed, {}, (3, 4), "1", ONE)
    ed.main_keys("ctrl+shift+n")
    shows(ed, {}, "a second screen, blank")
    ed.click_at(e2e.PALETTE[0] + 2 * 56 + 28, e2e.PALETTE[1] + 2 * 27 + 13)
    ed.park()
    # The screens told apart by the cell typed on the first; a key shows the keyboard cursor beside it.
    second_shown = all_of(border_at(BORDER_POINTS, RED), picture_differs({}, KNOWN_GLYPHS, only=[(3, 4)]))
    ed.wait_until(second_shown, "the second screen's border red")
    # Play starts at the second screen; after its half second the first shows, with its own border.
    ed.main_keys("ctrl+shift+a")
    ed.wait_until(all_of(border_at(BORDER_POINTS, BORDER_RGB), picture_differs(first, KNOWN_GLYPHS, only=[(3, 4)])),
                  "Play: the first screen with its own border")
    ed.main_keys("ctrl+shift+a")
    ed.wait_until(second_shown, "stopped: the current screen, the second")
    # Were Play running again, the first screen would show within half a second.
    holds_for(ed, second_shown, 2.0, "Play stays stopped on the current screen")


def typing(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    pen = 100  # a block graphic that none of the keys below types
    ed.click_at(e2e.PICKER[0] + 24 * (pen // 16) + 12, e2e.PICKER[1] + 24 * (pen % 16) + 12)
    ed.wait_until(picker_framed(pen), f"glyph {pen} framed in the picker")

    type_at(ed, (29, 5), "1")
    ed.main_keys("shift+8", "shift+equal", "1")
    cells = {(29, 5): (ONE, WHITE_CELL), (30, 5): (STAR, WHITE_CELL), (31, 5): (PLUS, WHITE_CELL),
             (0, 6): (ONE, WHITE_CELL)}
    shows(ed, cells, "1*+ typed up to the right edge, the last 1 at the start of the next row")

    # Two Backspaces clear the wrapped 1 and the + before the edge; Return from the last column
    # goes to the start of the next row, and again after the + typed there.
    ed.main_keys("BackSpace", "BackSpace", "Return", "shift+equal", "Return", "1")
    cells = {(29, 5): (ONE, WHITE_CELL), (30, 5): (STAR, WHITE_CELL), (0, 6): (PLUS, WHITE_CELL),
             (0, 7): (ONE, WHITE_CELL)}
    shows(ed, cells, "Backspace back over the edge, Return to the start of the next row twice")

    # One undo step for each typed or cleared cell, none for Return: the third brings the + back.
    ed.main_keys("ctrl+z", "ctrl+z", "ctrl+z")
    cells = {(29, 5): (ONE, WHITE_CELL), (30, 5): (STAR, WHITE_CELL), (31, 5): (PLUS, WHITE_CELL)}
    shows(ed, cells, "three undos: the last 1, the + at the row's start and the second clear undone")

    # Typing left the pen's glyph alone: the picker still frames it and a click draws it.
    ed.wait_until(picker_framed(pen), f"glyph {pen} still framed in the picker after typing")
    ed.move_cell(10, 10)
    e2e.xdo("click", 1)
    shows(ed, {**cells, (10, 10): (pen, WHITE_CELL)}, f"a click at (10, 10) draws the pen's glyph {pen}")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in PARTS:
        sys.exit(f"usage: edit_rules_test.py <mosaikon executable> {' | '.join(PARTS)}")
    exe, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    keep_server = e2e.held_server(sys.argv)
    workdir = tempfile.mkdtemp(prefix=f"mosaikon-{part}-")
    if part == "new":
        given = os.path.join(workdir, "given.zxt")
        e2e.given_project(given)
        ok = e2e.drive(exe, workdir, (given,), lambda ed, folder: new(ed, folder, given))
    else:
        stages = {"redo": redo, "select": select, "blocks": blocks, "play": play, "typing": typing}
        ok = e2e.drive(exe, workdir, (), stages[part])
    return e2e.outcome(ok, workdir)


if __name__ == "__main__":
    sys.exit(main())
