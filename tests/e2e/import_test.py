#!/usr/bin/python3
"""End-to-end test of the picture import box, driven by real X11 input.

Uses the end-to-end test's program driver and independent file readers.

Usage: import_test.py <path of the mosaikon executable> own_glyphs

"own_glyphs": the blank screen saved; a picture imported through Ctrl+I, the file
dialog and the options box with "Make characters for the picture" (Alt+M) at most
40; the monitor shows the saved project's cells in its glyphs, of which 1 to 40
differ from the blank project's; Ctrl+Z and a save give the blank project again,
glyphs and all.
"""

import os
import sys
import time

from PIL import Image

import e2e_test as e2e
from e2e_test import Failure, read_project

MOST = 40


def scene(path):
    """Bands of colour with diagonal stripes and rings: many bitmaps, more than 40 of them."""
    image = Image.new("RGB", (256, 192))
    pixels = image.load()
    for y in range(192):
        for x in range(256):
            stripe = (x + y) // 3 % 2
            ring = (x - 128) ** 2 + (y - 96) ** 2
            pixels[x, y] = (x if stripe else 0, 255 - y if ring % 900 < 450 else 40, (x * y) % 256)
    image.save(path)


def saved(ed, path):
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", path)
    ed.wait_file(path, 2452)
    return read_project(path)


def own_glyphs(ed, workdir):
    ed.wait_until(e2e.fresh_start(), "start screen")
    blank = saved(ed, os.path.join(workdir, "blank.zxt"))
    picture = os.path.join(workdir, "scene.png")
    scene(picture)

    ed.main_keys("ctrl+i")
    ed.file_dialog("Import", picture)
    box = ed.wait_window("^Import picture$")[0]
    ed.focus(box)
    # The check box by its key: a button's key clicks it a tenth of a second later,
    # and only then is the count beside it enabled. Return takes the box's choices.
    ed.keys("alt+m")
    time.sleep(0.5)
    ed.keys("Tab", "ctrl+a", *str(MOST), "Return")
    ed.wait_gone("^Import picture$")
    imported = saved(ed, os.path.join(workdir, "imported.zxt"))
    ed.park()
    ed.wait_until(e2e.picture_differs(imported["cells"], imported["glyphs"]), "the monitor shows the saved import")
    redefined = [g for g in range(112) if imported["glyphs"][g] != blank["glyphs"][g]]
    if not 1 <= len(redefined) <= MOST:
        raise Failure(f"{len(redefined)} glyphs redefined for the picture, not 1 to {MOST}")
    shown = {glyph for glyph, _ in imported["cells"].values()}
    if not set(redefined) <= shown:
        raise Failure(f"glyphs {sorted(set(redefined) - shown)} were redefined though no cell shows them")
    print(f"{len(redefined)} glyphs made for the picture, {len(shown)} shown", flush=True)

    ed.main_keys("ctrl+z")
    undone = saved(ed, os.path.join(workdir, "undone.zxt"))
    if undone != blank:
        raise Failure("Ctrl+Z left the import's cells or glyphs behind")
    ed.park()
    ed.wait_until(e2e.picture_differs({}, e2e.KNOWN_GLYPHS), "Ctrl+Z: the blank screen again")


PARTS = {"own_glyphs": own_glyphs}


def main():
    return e2e.run_parts("import_test.py", PARTS)


if __name__ == "__main__":
    sys.exit(main())
