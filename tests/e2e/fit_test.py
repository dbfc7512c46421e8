#!/usr/bin/python3
"""The main window and its side windows on the screen they are given, by real X11 input.

Usage: fit_test.py <path of the mosaikon executable>

Runs on the X server in DISPLAY, whatever its size (tests/support/own_display makes one of
the size in MOSAIKON_SCREEN). Where the window's full size (1074 x 833: the menu bar and the body
of 1074 x 811 under it) fits at (230, 0), it must open there at that size; otherwise it fills the
screen. Places are in the body's pixels, as the end-to-end driver gives them. Either way the whole window lies on
the screen, the last block of the symbol panel can be chosen and drawn with, a resize gives the
monitor's picture another size, and the side windows (the symbol editor, the drawing tools,
the screens, help and the reference picture's) open wholly on the screen, clear of the
palette and of the toolbar's Help and Exit buttons. Without a window manager (none is started
here) the free area is the whole screen.
"""

import os
import shutil
import sys
import tempfile
import time

from PIL import Image

import e2e_test as e2e
from e2e_test import BLACK, WHITE, Failure, close, xdo

FULL = e2e.FULL_SIZE  # the body under the menu bar
HELP_AND_EXIT = (881, 1, 933 + 48 - 881, 48)  # the two buttons' frame in the window
LAST_BLOCK = 111                               # block graphic 143, the picker's last cell
layout = e2e.window_layout


def window_size(body):
    """The window's size for a body of this size under the menu bar."""
    return body[0], body[1] + e2e.MENU_BAR


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def geometry(window):
    g = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def picture_span(img, monitor):
    """Left and right edge of the picture (white paper and black grid lines) across the monitor's middle row."""
    x0, y0, w, h = monitor
    y = y0 + 18 + (h - 20) // 2
    inside = [x for x in range(x0 + 2, x0 + w - 2) if any(close(img.getpixel((x, y)), c) for c in (WHITE, BLACK))]
    return (inside[0], inside[-1]) if inside else None


class Fit:
    def __init__(self, ed, screen):
        self.ed, self.screen = ed, screen

    def window_pixel_on_screen(self, x, y):
        ox, oy = self.ed.origin
        return 0 <= ox + x < self.screen[0] and 0 <= oy + y < self.screen[1]

    def park(self, size):
        # On the status bar: the monitor's cell cursor goes, no control is under it.
        self.ed.move(size[0] // 2 + 100, size[1] - 8)

    def choose_glyph(self, symbols, glyph):
        picker = (symbols[0] + 2, symbols[1] + 18)
        self.ed.click_at(picker[0] + 24 * (glyph // 16) + 12, picker[1] + 24 * (glyph % 16) + 12)
        left, top = picker[0] + 24 * (glyph // 16), picker[1] + 24 * (glyph % 16)
        self.ed.wait_until(e2e.all_of(e2e.red_near(left + 1, top + 12), e2e.red_near(left + 22, top + 12)),
                           f"glyph {glyph} framed in the symbol panel")

    def whole_window(self, expected_size):
        x, y, w, h = geometry(self.ed.window)
        if (w, h) != window_size(expected_size):
            raise Failure(f"the window is {w} x {h}, expected {window_size(expected_size)}")
        if x < 0 or y < 0 or x + w > self.screen[0] or y + h > self.screen[1]:
            raise Failure(f"the window at ({x}, {y}), {w} x {h}, runs off the {self.screen} screen")
        body = h - e2e.MENU_BAR
        _, symbols, _ = layout(w, body)
        last_row = (symbols[0] + 2, symbols[1] + 18 + 15 * 24)
        for what, (px, py) in (("menu bar", (2, 2 - e2e.MENU_BAR)), ("status bar", (2, body - 2)),
                               ("symbol panel's last row", last_row), ("Exit button", (933 + 47, 47))):
            if not self.window_pixel_on_screen(px, py):
                raise Failure(f"the {what} is off the screen")
        print(f"window at ({x}, {y}), {w} x {h}: wholly on the screen", flush=True)

    def draws_with_the_last_block(self, size):
        _, symbols, monitor = layout(*size)
        self.choose_glyph(symbols, 0)
        self.choose_glyph(symbols, LAST_BLOCK)
        # A cell just up and left of the picture's middle, where the monitor's middle is at every size.
        cx, cy = monitor[0] + 2 + (monitor[2] - 4) // 2, monitor[1] + 18 + (monitor[3] - 20) // 2
        self.ed.click_at(cx - 6, cy - 6)
        self.park(size)
        self.ed.wait_until(e2e.pixel_is(cx - 6, cy - 6, BLACK, "the cell drawn with block 143"),
                           "a click on the monitor draws the full block")

    def resize_changes_the_monitor(self, size, to):
        _, _, monitor = layout(*size)
        before = picture_span(self.ed.shot(), monitor)
        xdo("windowsize", self.ed.window, *window_size(to))
        end = time.monotonic() + e2e.POLL_TIMEOUT
        while geometry(self.ed.window)[2:] != window_size(to):
            if time.monotonic() > end:
                raise Failure(f"the window did not take the size {to}")
            time.sleep(0.1)
        e2e.WINDOW_SIZE = to
        _, _, resized = layout(*to)

        def other_picture(img):
            after = picture_span(img, resized)
            if after is None or before is None:
                return "no picture across the monitor's middle"
            if abs((after[1] - after[0]) - (before[1] - before[0])) < 20:
                return f"the picture spans {after}, as before the resize ({before})"
            return None
        self.ed.wait_until(other_picture, f"resized to {to[0]} x {to[1]}: the picture has another size")
        self.whole_window(to)
        e2e.WINDOW_SIZE = size
        xdo("windowsize", self.ed.window, *window_size(size))
        while geometry(self.ed.window)[2:] != window_size(size):
            if time.monotonic() > end:
                raise Failure(f"the window did not take its size {size} again")
            time.sleep(0.1)

    def load_reference(self, workdir):
        picture = os.path.join(workdir, "reference.png")
        Image.new("RGB", (320, 240), (0, 0, 255)).save(picture)
        self.ed.main_keys("ctrl+alt+r")
        self.ed.file_dialog("Reference picture", picture)

    def side_windows(self, size, workdir):
        palette, _, _ = layout(*size)
        ox, oy = self.ed.origin
        keep_clear = {"palette": (ox + palette[0], oy + palette[1], palette[2], palette[3]),
                      "Help and Exit buttons": (ox + HELP_AND_EXIT[0], oy + HELP_AND_EXIT[1], *HELP_AND_EXIT[2:])}
        openers = (("^Symbol editor$", lambda: self.ed.click_at(825 + 24, 25)),
                   ("^Drawing tools$", lambda: self.ed.click_at(985 + 24, 25)),
                   ("^Screens", lambda: self.ed.click_at(769 + 24, 25)),
                   ("^Help$", lambda: self.ed.main_keys("F1")),
                   ("^Reference$", lambda: self.load_reference(workdir)))
        for title, open_it in openers:
            open_it()
            window = self.ed.wait_window(title)[0]
            x, y, w, h = geometry(window)
            if x < 0 or y < 0 or x + w > self.screen[0] or y + h > self.screen[1]:
                raise Failure(f"{title} at ({x}, {y}), {w} x {h}, runs off the {self.screen} screen")
            for what, area in keep_clear.items():
                if overlaps((x, y, w, h), area):
                    raise Failure(f"{title} at ({x}, {y}), {w} x {h}, covers the {what}")
            print(f"{title} at ({x}, {y}), {w} x {h}: on the screen, clear of the palette and Help and Exit",
                  flush=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fit_test.py <mosaikon executable>")
    exe = os.path.abspath(sys.argv[1])
    keep_server = e2e.held_server(sys.argv)
    screen = tuple(int(v) for v in xdo("getdisplaygeometry").split())
    fits = screen[0] >= 230 + FULL[0] and screen[1] >= window_size(FULL)[1]
    size = FULL if fits else (screen[0], screen[1] - e2e.MENU_BAR)
    e2e.WINDOW_SIZE = size  # the editor's start checks the window's size, and its shots are this size
    workdir = tempfile.mkdtemp(prefix="mosaikon-fit-")
    ed = None
    try:
        ed = e2e.Editor(exe, workdir)
        if fits and ed.origin != (230, e2e.MENU_BAR):
            raise Failure(f"the window's body opened at {ed.origin}, not at (230, {e2e.MENU_BAR})")
        fit = Fit(ed, screen)
        fit.whole_window(size)
        fit.draws_with_the_last_block(size)
        fit.resize_changes_the_monitor(size, (size[0] - 200, size[1] - 150) if not fits else (1400, 1000))
        fit.side_windows(size, workdir)
    except (Failure, OSError) as error:
        print(f"FAILED on the {screen[0]} x {screen[1]} screen: {error}")
        if ed is not None and ed.last is not None:
            ed.last.save(workdir + "-failure.png")
            print(f"last screenshot: {workdir}-failure.png")
        return 1
    finally:
        if ed is not None:
            ed.stop()
    shutil.rmtree(workdir)
    print(f"passed on the {screen[0]} x {screen[1]} screen")
    return 0


if __name__ == "__main__":
    sys.exit(main())
