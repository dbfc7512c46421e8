#!/usr/bin/python3
"""End-to-end test of the editor window.

Starts the built program as a separate process on the X server in DISPLAY (or
under its own xvfb-run when there is none), drives it only with real X11 input
(xdotool: pointer moves, presses, wheel, keys) and reads results only from
outside: screenshots of the screen and the files the program writes, decoded by
readers of this test's own.

Usage: e2e_test.py <path of the mosaikon executable> [PART...]

The parts are independent, each with programs and files of its own, so that
they can run at once on displays of their own: "scenario" (the command line's
answers, then a session of edits, saves and exports), "given" (a project named
on the command line) and "kills" (killed at random points, recovered at the
next start). Without a part, all three run one after another.
"""

import contextlib
import ctypes
import functools
import io
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

# The menu bar across the window's top, of a fixed height. The places below are in the
# window's body under it: input and screenshots take the body's top left as their origin.
MENU_BAR = 22
# Layout of the body in its pixels, as the window lays itself out for its size: at the
# full size (a body of 1074 x 811) the palette stands above the symbol panel right of the monitor, on
# a smaller screen the window fills it with the two panels side by side and the monitor takes
# the room left, its OpenGL control keeping the full one's shape (896 x 720) inside the
# "MONITOR" group box, whose client area starts 2 pixels right and 18 below its frame.
FULL_SIZE = (1074, 811)
PANEL_WIDTH, PALETTE_HEIGHT, SYMBOLS_HEIGHT = 172, 334, 404
FULL_MONITOR = (896, 720)


def window_layout(width, height):
    """The palette's and the symbol panel's frames and the monitor's group box, in window pixels."""
    right = width - PANEL_WIDTH - 1
    if height >= FULL_SIZE[1]:
        palette, symbols = (right, 48, PANEL_WIDTH, PALETTE_HEIGHT), (right, 384, PANEL_WIDTH, SYMBOLS_HEIGHT)
    else:
        palette = (right - PANEL_WIDTH - 1, 48, PANEL_WIDTH, PALETTE_HEIGHT)
        symbols = (right, 48, PANEL_WIDTH, SYMBOLS_HEIGHT)
    monitor = (0, 48, min(palette[0], symbols[0]) - 1, height - 23 - 48)
    return palette, symbols, monitor


def monitor_control(monitor):
    """The OpenGL control inside the monitor's group box: the largest of the full one's shape, centred."""
    room_w, room_h = monitor[2] - 4, monitor[3] - 20
    w = min(room_w, room_h * FULL_MONITOR[0] // FULL_MONITOR[1])
    h = min(room_h, room_w * FULL_MONITOR[1] // FULL_MONITOR[0])
    return monitor[0] + 2 + (room_w - w) // 2, monitor[1] + 18 + (room_h - h) // 2, w, h


@functools.cache
def xlib():
    lib = ctypes.cdll.LoadLibrary("libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    lib.XkbKeysymToModifiers.restype = ctypes.c_uint
    lib.XkbKeysymToModifiers.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XStringToKeysym.restype = ctypes.c_ulong
    lib.XStringToKeysym.argtypes = [ctypes.c_char_p]
    lib.XKeysymToKeycode.restype = ctypes.c_ubyte
    lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    for size in (lib.XDisplayWidth, lib.XDisplayHeight):
        size.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return lib


def display_size():
    """The X screen's size; without a display the script starts again on one of 1920 x 1080 (held_server).
    The connection stays open: a server resets when its last client leaves, and held_server's
    connection, made next, could come during the reset."""
    global SIZE_CONNECTION
    if not os.environ.get("DISPLAY"):
        return (1920, 1080)
    SIZE_CONNECTION = xlib().XOpenDisplay(None)
    if not SIZE_CONNECTION:
        sys.exit("cannot connect to the X server")
    return xlib().XDisplayWidth(SIZE_CONNECTION, 0), xlib().XDisplayHeight(SIZE_CONNECTION, 0)


SIZE_CONNECTION = None
SCREEN = display_size()
# The window opens at its full size where that fits, else at the screen's size (no window manager
# here); WINDOW_SIZE is its body's.
WINDOW_SIZE = (FULL_SIZE if SCREEN[0] >= FULL_SIZE[0] and SCREEN[1] >= FULL_SIZE[1] + MENU_BAR
               else (SCREEN[0], SCREEN[1] - MENU_BAR))
_palette, _symbols, _monitor = window_layout(*WINDOW_SIZE)
_control = monitor_control(_monitor)
MONITOR = _control[:2]                      # top-left of the OpenGL control
# The control's pixels per pixel of the full-size one, across and down.
SCALE_X, SCALE_Y = _control[2] / FULL_MONITOR[0], _control[3] / FULL_MONITOR[1]
PALETTE = (_palette[0] + 2, _palette[1] + 32)   # the 168 x 218 palette image
PICKER = (_symbols[0] + 2, _symbols[1] + 18)    # the 168 x 384 symbol picker image
INK_INDICATOR = (_palette[0] + 142, _palette[1] + 293)  # a point of the INK indicator clear of its label
TOOL_Y = 25
TOOLS = {"SELECT": 473, "COPY": 581, "PASTE": 633, "UNDO": 233, "REDO": 301}
GRID_BUTTON = (357, TOOL_Y)
EDITOR_SYMBOL_BUTTON = (825 + 24, TOOL_Y)
TOOLS_BUTTON = (985 + 24, TOOL_Y)
# The Drawing tools window's rows: 8-pixel margins, rows 24 high, 4 apart; the pen first, the line second.
TOOL_ROW = {"Pen": 0, "Line": 1}
STATUS_PANEL_1 = (125, WINDOW_SIZE[1] - 11)  # the status bar's last 23 rows hold panels 100 and 50 pixels wide
PARKING = [(PALETTE[0] + 60, PALETTE[1] + 217), (PALETTE[0] + 120, PALETTE[1] + 217)]

# The picture at the start zoom: at the full size the central 672 x 540 pixels of the
# monitor, cells of 21 x 22.5 pixels, each ZX pixel 3 x 3 points of 0.875 x 0.9375 pixels;
# a smaller control the same, scaled.
PIC_LEFT, PIC_TOP = 112 * SCALE_X, 90 * SCALE_Y
CELL_W, CELL_H = 21 * SCALE_X, 22.5 * SCALE_Y

BORDER_RGB = (0xD7, 0xD7, 0xD7)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
BRIGHT_RED = (255, 0, 0)

BLANK = (0, 0x78)
# Glyph rows known without the program: the space, "*", "+" and "1" of the built-in
# set, and two block graphics.
KNOWN_GLYPHS = {0: bytes(8), 10: bytes.fromhex("0000 1408 3E08 1400"), 11: bytes.fromhex("0000 0808 3E08 0800"),
                17: bytes.fromhex("0018 2808 0808 3E00"), 100: bytes([0, 0, 0, 0, 0x0F, 0x0F, 0x0F, 0x0F]),
                111: bytes([0xFF] * 8)}
# Rows of the built-in character set that a saved project must carry.
BUILT_IN_ROWS = {
    1: "00 10 10 10 10 00 10 00", 16: "00 3C 46 4A 52 62 3C 00", 33: "00 3C 42 42 7E 42 42 00",
    64: "00 1C 22 78 20 20 7E 00", 95: "3C 42 99 A1 A1 99 42 3C", 97: "0F 0F 0F 0F 00 00 00 00",
    100: "00 00 00 00 0F 0F 0F 0F", 111: "FF FF FF FF FF FF FF FF",
}

MOVE_PAUSE = 0.06
START = time.monotonic()
# How long a wait may last before it counts as a failure; generous, as other tests share the cores.
POLL_TIMEOUT = 60.0


class Failure(Exception):
    pass


def run(*args, timeout=15):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=timeout).stdout


def xdo(*args):
    return run("xdotool", *[str(a) for a in args])


# --- ZX colours and the picture a document must show -------------------------------------

def zx_colour(index, bright):
    level = 0xFF if bright else 0xD7
    return (level if index & 2 else 0, level if index & 4 else 0, level if index & 1 else 0)


def ink_paper(attr):
    bright = bool(attr & 0x40)
    return zx_colour(attr & 7, bright), zx_colour((attr >> 3) & 7, bright)


def zx_pixel(cells, glyphs, x, y):
    """Colour of picture pixel (x, y), or None when the cell's glyph is not known."""
    sym, attr = cells.get((x // 8, y // 8), BLANK)
    rows = glyphs.get(sym)
    if rows is None:
        return None
    ink, paper = ink_paper(attr)
    return ink if (rows[y % 8] >> (7 - x % 8)) & 1 else paper


# --- independent readers of the written files ---------------------------------------------

def read_project(path):
    data = open(path, "rb").read()
    if len(data) != 2452:
        raise Failure(f"{path}: {len(data)} bytes, expected 2452")
    if data[:8] != b"ZX_TESRA":
        raise Failure(f"{path}: magic {data[:8]!r}")
    if int.from_bytes(data[8:12], "little") != 2452:
        raise Failure(f"{path}: length field {data[8:12].hex()}")
    if int.from_bytes(data[2448:2452], "little") != sum(data[12:2444]):
        raise Failure(f"{path}: checksum {data[2448:2452].hex()} is not the sum of bytes 12-2443")
    charset = data[12:908]
    cells = {}
    for k in range(768):
        cells[(k // 24, k % 24)] = (data[908 + k], data[1676 + k])
    glyphs = {g: charset[8 * g:8 * g + 8] for g in range(112)}
    return {"cells": cells, "glyphs": glyphs, "border": data[2444:2448]}


def write_project(path, cells, glyphs, border):
    """The project layout read_project expects; the checksum covers the character set and the cells."""
    body = (b"".join(glyphs[g] for g in range(112)) + bytes(cells[(k // 24, k % 24)][0] for k in range(768))
            + bytes(cells[(k // 24, k % 24)][1] for k in range(768)))
    with open(path, "wb") as f:
        f.write(b"ZX_TESRA" + (2452).to_bytes(4, "little") + body + bytes(border) + sum(body).to_bytes(4, "little"))


def render(doc):
    return [[zx_pixel(doc["cells"], doc["glyphs"], x, y) for x in range(256)] for y in range(192)]


# --- where each ZX pixel can be read on the screen ----------------------------------------

def line_cells(a, b):
    """The integer line from a to b, both ends included."""
    (x, y), (x1, y1) = a, b
    dx, sx = abs(x1 - x), 1 if x < x1 else -1
    dy, sy = -abs(y1 - y), 1 if y < y1 else -1
    err, cells = dx + dy, []
    while True:
        cells.append((x, y))
        if (x, y) == (x1, y1):
            return cells
        e2 = 2 * err
        if e2 >= dy:
            err, x = err + dy, x + sx
        if e2 <= dx:
            err, y = err + dx, y + sy


def sample_positions(count, point_pos, lines):
    """Screen offset at which each of `count` ZX pixels shows unmixed, or None.

    Each ZX pixel is three points; a point lands in the pixel that holds its
    position. Pixels shared with a neighbour's point or near a grid line
    (rasterised on either side of its position) are not used.
    """
    def pixel_of(p):
        return None if p == math.floor(p) else math.floor(p)

    positions = []
    for i in range(count):
        own = [point_pos(3 * i + j) for j in range(3)]
        neighbours = {pixel_of(point_pos(3 * i - 1)), pixel_of(point_pos(3 * i + 3)),
                      math.floor(point_pos(3 * i - 1)), math.floor(point_pos(3 * i + 3))}
        good = []
        for p in own:
            pix = pixel_of(p)
            if pix is None or pix in neighbours:
                continue
            if any(abs(pix + 0.5 - line) <= 1.0 for line in lines):
                continue
            good.append(pix)
        positions.append(good[len(good) // 2] if good else None)
    return positions


SAMPLE_X = sample_positions(256, lambda k: PIC_LEFT + 0.875 * SCALE_X * k, [PIC_LEFT + CELL_W * c for c in range(33)])
# Point rows lie one point row below the top of the picture.
SAMPLE_Y = sample_positions(192, lambda k: PIC_TOP + 0.9375 * SCALE_Y * (k + 1),
                            [PIC_TOP + CELL_H * r for r in range(25)])


def cell_centre(col, row):
    return int(PIC_LEFT + CELL_W * col + 10 * SCALE_X), int(PIC_TOP + CELL_H * row + 11 * SCALE_Y)


def close(a, b, tol=3):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


# --- the program under test ---------------------------------------------------------------

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]




def held_server(argv):
    """A connection that holds the X server up for as long as the script runs: a server
    resets when its last client leaves, and an editor starting during the reset cannot
    connect. Without a display the script starts again under xvfb-run. Key repeat goes
    off, so that a key held while the program is busy is one press."""
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable] + argv)
    lib = xlib()
    server = lib.XOpenDisplay(None)
    if not server:
        sys.exit("cannot connect to the X server")
    lib.XAutoRepeatOff(server)
    lib.XFlush(server)
    return server


def outcome(ok, workdir):
    """A part's exit status; a part that passed leaves nothing behind, one that failed its files to look at."""
    if not ok:
        return 1
    shutil.rmtree(workdir)
    print("passed")
    return 0


def run_parts(script, stages):
    """A script's main for parts that each drive one start of the editor: argv names the
    executable and the part, `stages` maps each part to its stage (ed, workdir)."""
    if len(sys.argv) != 3 or sys.argv[2] not in stages:
        sys.exit(f"usage: {script} <mosaikon executable> {' | '.join(stages)}")
    exe, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    keep_server = held_server(sys.argv)  # noqa: F841 - the server stays up while it is held
    workdir = tempfile.mkdtemp(prefix=f"mosaikon-{part}-")
    return outcome(drive(exe, workdir, (), stages[part]), workdir)


@contextlib.contextmanager
def x_display():
    display = xlib().XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display")
    try:
        yield display
    finally:
        xlib().XCloseDisplay(display)


def request_close(window):
    """What a window manager's close box sends: a WM_DELETE_WINDOW client message."""
    with x_display() as display:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib().XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib().XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        xlib().XSendEvent(display, window, 0, 0, ctypes.byref(event))
        xlib().XFlush(display)


def num_lock_on():
    """Whether the keyboard's state holds the modifier that Num_Lock locks.

    The lock lasts only while some client is connected: with none left, Xvfb
    resets and forgets it.
    """
    with x_display() as display:
        lock = xlib().XkbKeysymToModifiers(display, 0xFF7F)  # XK_Num_Lock
        state = ctypes.c_uint()
        ignored = [ctypes.c_ulong(), ctypes.c_ulong()] + [ctypes.c_int() for _ in range(4)]
        xlib().XQueryPointer(display, xlib().XDefaultRootWindow(display),
                             *[ctypes.byref(v) for v in ignored], ctypes.byref(state))
    return lock != 0 and state.value & lock == lock


def keypad(*keys):
    """xdotool key arguments that press number-pad keys by keycode, so that Num Lock decides what they send.

    Given a keysym name such as KP_1, xdotool would add Shift to reach it whatever the Num Lock state.
    """
    with x_display() as display:
        def code(name):
            return xlib().XKeysymToKeycode(display, xlib().XStringToKeysym(name.encode()))
        return [modifiers + plus + str(code(name)) for modifiers, plus, name in (k.rpartition("+") for k in keys)]


def set_num_lock(on):
    if num_lock_on() == on:
        return
    xdo("key", "Num_Lock")
    end = time.monotonic() + 2
    while num_lock_on() != on:
        if time.monotonic() > end:
            raise Failure(f"Num Lock did not turn {'on' if on else 'off'}")
        time.sleep(0.05)


def program_env(workdir):
    """A home and runtime folder of the program's own in workdir."""
    home = os.path.join(workdir, "home")
    runtime = os.path.join(workdir, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_STATE_HOME=os.path.join(home, ".local", "state"), XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))


class Editor:
    def __init__(self, exe, workdir, *args, state_home=None):
        env = program_env(workdir)
        if state_home:
            env["XDG_STATE_HOME"] = state_home
        self.log_path = os.path.join(workdir, "mosaikon.log")
        self.log = open(self.log_path, "w")
        self.proc = subprocess.Popen([exe, *args], env=env, cwd=workdir, stdout=self.log, stderr=subprocess.STDOUT)
        self.last = None
        self.parking = 0
        self.window = self.wait_window(MAIN_TITLE)[0]
        geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]) + MENU_BAR)
        if (int(geometry["WIDTH"]), int(geometry["HEIGHT"])) != (WINDOW_SIZE[0], WINDOW_SIZE[1] + MENU_BAR):
            raise Failure(f"window is {geometry['WIDTH']} x {geometry['HEIGHT']}, "
                          f"expected {WINDOW_SIZE[0]} x {WINDOW_SIZE[1] + MENU_BAR}")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()

    def alive(self):
        return self.proc.poll() is None

    # Windows, found by title among the visible ones.
    def windows(self, title):
        try:
            return [int(w) for w in xdo("search", "--onlyvisible", "--name", title).split()]
        except subprocess.CalledProcessError:
            return []

    def wait_window(self, title, timeout=POLL_TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise Failure(f"program ended (exit code {self.proc.returncode}) while waiting for '{title}'")
            found = self.windows(title)
            if found:
                return found
            time.sleep(0.1)
        raise Failure(f"no window '{title}' appeared")

    def wait_gone(self, title, timeout=POLL_TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not self.windows(title):
                return
            time.sleep(0.1)
        raise Failure(f"window '{title}' is still shown")

    def focus(self, window):
        xdo("windowfocus", "--sync", window)
        time.sleep(0.1)

    # Input, in window client coordinates.
    def move(self, x, y):
        xdo("mousemove", "--sync", self.origin[0] + x, self.origin[1] + y)
        time.sleep(MOVE_PAUSE)

    def move_cell(self, col, row):
        x, y = cell_centre(col, row)
        self.move(MONITOR[0] + x, MONITOR[1] + y)

    def park(self):
        """Moves the pointer off the monitor, which hides the cell cursor and repaints."""
        self.parking ^= 1
        # A move with --sync to where the pointer already is waits forever: an earlier
        # session may have left it on this parking place.
        where = dict(line.split("=") for line in xdo("getmouselocation", "--shell").split())
        x, y = PARKING[self.parking]
        if (int(where["X"]), int(where["Y"])) == (self.origin[0] + x, self.origin[1] + y):
            self.parking ^= 1
        self.move(*PARKING[self.parking])

    def click_at(self, x, y, button=1):
        self.move(x, y)
        xdo("click", button)
        time.sleep(MOVE_PAUSE)

    def tool(self, name):
        self.click_at(TOOLS[name], TOOL_Y)
        self.park()

    def drag(self, cells, pen=None):
        """Left press on the first cell, moves through the others, release.

        With a pen, waits after each move until the cell left behind shows it:
        pointer moves that queue up while the program paints are merged into one,
        which would skip cells.
        """
        self.move_cell(*cells[0])
        xdo("mousedown", 1)
        time.sleep(MOVE_PAUSE)
        for previous, cell in zip(cells, cells[1:]):
            self.move_cell(*cell)
            if pen:
                self.wait_until(picture_differs({previous: pen}, KNOWN_GLYPHS, only=[previous]),
                                f"cell {previous} drawn during the drag")
        xdo("mouseup", 1)
        time.sleep(MOVE_PAUSE)

    def choose_tool(self, window, name):
        geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
        x, y = int(geometry["X"]) + 30, int(geometry["Y"]) + 8 + 28 * TOOL_ROW[name] + 12
        xdo("mousemove", "--sync", x, y)
        xdo("click", 1)
        time.sleep(MOVE_PAUSE)

    def keys(self, *names):
        xdo("key", "--delay", 30, *names)
        time.sleep(MOVE_PAUSE)

    def main_keys(self, *names):
        self.focus(self.window)
        self.keys(*names)

    # Screen.
    def shot(self):
        w, h = WINDOW_SIZE
        data = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{self.origin[0]}+{self.origin[1]}",
                               "+repage", "-depth", "8", "ppm:-"], check=True, capture_output=True, timeout=15).stdout
        self.last = Image.open(io.BytesIO(data)).convert("RGB")
        return self.last

    def wait_until(self, check, what, timeout=POLL_TIMEOUT):
        """Polls screenshots until check(image) returns no complaint (None)."""
        end = time.monotonic() + timeout
        polls = 0
        while True:
            polls += 1
            if self.proc.poll() is not None:
                raise Failure(f"program ended (exit code {self.proc.returncode}) while waiting for: {what}")
            complaint = check(self.shot())
            if complaint is None:
                print(f"{time.monotonic() - START:6.1f} s  {what} ({polls} screenshots)", flush=True)
                return
            if time.monotonic() > end:
                raise Failure(f"{what}: {complaint}")
            time.sleep(0.1)

    def wait_file(self, path, size=None, timeout=POLL_TIMEOUT):
        """Waits for the file to appear with the given size, or any size that holds still."""
        end = time.monotonic() + timeout
        seen = -1
        while time.monotonic() < end:
            now = os.path.getsize(path) if os.path.exists(path) else -1
            if now == size or (size is None and now > 0 and now == seen):
                return
            seen = now
            time.sleep(0.2)
        raise Failure(f"{path} was not written" + (f" with {size} bytes" if size else ""))

    # Dialogs: Qt's own file dialog and message boxes, driven by the keyboard.
    def file_dialog(self, title, path, filter_steps=0):
        dialog = self.wait_window(f"^{title}$")[0]
        self.focus(dialog)
        if filter_steps:
            # From the empty name field Tab reaches the file-type box (Save is still disabled).
            self.keys("Tab", *["Down"] * filter_steps, "shift+Tab")
        self.keys("ctrl+a")
        xdo("type", "--delay", 10, path)
        self.keys("Return")
        end = time.monotonic() + 3
        while self.windows(f"^{title}$"):
            if time.monotonic() > end:
                # A completion list may have taken the first Return.
                self.keys("Return")
                end = time.monotonic() + POLL_TIMEOUT
            time.sleep(0.1)

    def box_text(self, box, pattern, what):
        """The message box's text, once it matches pattern: a triple click on the text selects it all,
        which X11 offers as the primary selection."""
        end = time.monotonic() + POLL_TIMEOUT
        while True:
            geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", box).split())
            # Across the first line of the text, right of the icon, whatever the box's size.
            for y in (16, 24, 32):
                xdo("mousemove", "--sync", int(geometry["X"]) + 150, int(geometry["Y"]) + y)
                xdo("click", "--repeat", 3, "--delay", 60, 1)
                time.sleep(MOVE_PAUSE)
                copied = subprocess.run(["xclip", "-o", "-selection", "primary", "-t", "UTF8_STRING"],
                                        capture_output=True, timeout=15)
                text = copied.stdout.decode("utf-8", "replace")
                if re.search(pattern, text):
                    print(f"{time.monotonic() - START:6.1f} s  {what} reads as expected", flush=True)
                    return text
            if time.monotonic() > end:
                raise Failure(f"{what}: the box reads {text!r}, expected /{pattern}/")
            time.sleep(0.1)

    def next_box(self, title, before):
        """The box with this title that replaced the box `before` (the two may not leave a gap between them)."""
        end = time.monotonic() + POLL_TIMEOUT
        while time.monotonic() < end:
            found = [w for w in self.windows(title) if w != before]
            if found:
                return found[0]
            time.sleep(0.1)
        raise Failure(f"no new window '{title}' came after {before}")

    def answer_save_question(self, key):
        box = self.wait_window("^Unsaved changes$")[0]
        self.focus(box)
        self.keys(key)
        self.wait_gone("^Unsaved changes$")


# --- checks on screenshots ----------------------------------------------------------------

def monitor_pixel(img, x, y):
    return img.getpixel((MONITOR[0] + x, MONITOR[1] + y))


def picture_differs(cells, glyphs, unknown_not_blank=(), only=None, apart=()):
    """Complaint if the monitor at the start zoom does not show these cells (or only some
    of them), leaving the cells `apart` unread."""
    xs = [x for x in range(256) if only is None or any(x // 8 == col for col, _ in only)]
    ys = [y for y in range(192) if only is None or any(y // 8 == row for _, row in only)]

    def check(img):
        px = img.load()
        wrong = []
        for y in ys:
            sy = SAMPLE_Y[y]
            if sy is None:
                continue
            for x in xs:
                if (only is not None and (x // 8, y // 8) not in only) or (x // 8, y // 8) in apart:
                    continue
                sx = SAMPLE_X[x]
                expected = zx_pixel(cells, glyphs, x, y)
                if sx is None or expected is None:
                    continue
                seen = px[MONITOR[0] + sx, MONITOR[1] + sy]
                if not close(seen, expected):
                    wrong.append(f"ZX pixel ({x},{y}) in cell ({x // 8},{y // 8}) shows {seen}, expected {expected}")
        for col, row in unknown_not_blank:
            colours = {px[MONITOR[0] + SAMPLE_X[8 * col + i], MONITOR[1] + SAMPLE_Y[8 * row + j]]
                       for i in range(8) for j in range(8)
                       if SAMPLE_X[8 * col + i] is not None and SAMPLE_Y[8 * row + j] is not None}
            if len(colours) < 2:
                wrong.append(f"cell ({col},{row}) shows no glyph: {colours}")
        if wrong:
            return f"{len(wrong)} wrong, e.g. " + "; ".join(wrong[:4])
        return None
    return check


def all_of(*checks):
    def check(img):
        for c in checks:
            complaint = c(img)
            if complaint is not None:
                return complaint
        return None
    return check


def border_at(points, colour=BORDER_RGB):
    def check(img):
        for x, y in points:
            seen = monitor_pixel(img, x, y)
            if not close(seen, colour, 2):
                return f"monitor pixel ({x},{y}) is {seen}, expected the border {colour}"
        return None
    return check


# Points of the border around the picture at the start zoom, at the full size and scaled.
BORDER_POINTS = [(int(x * SCALE_X), int(y * SCALE_Y)) for x, y in
                 [(3, 3), (892, 716), (60, 360), (108, 300), (790, 300), (448, 40), (448, 86), (448, 634), (448, 700)]]
start_border = border_at(BORDER_POINTS)


def grid_shown(img):
    """Black one-pixel lines on every cell boundary of the picture."""
    px = img.load()
    for c in range(33):
        line = PIC_LEFT + CELL_W * c
        for r in range(24):
            y = cell_centre(0, r)[1]
            if all(px[MONITOR[0] + x, MONITOR[1] + y] != BLACK for x in (line - 1, line)):
                return f"no vertical grid line at x {line}, row {r}"
    for r in range(25):
        line = PIC_TOP + CELL_H * r
        for c in range(32):
            x = cell_centre(c, 0)[0]
            if all(px[MONITOR[0] + x, MONITOR[1] + y] != BLACK for y in {math.floor(line - 0.5), math.floor(line)}):
                return f"no horizontal grid line at y {line}, column {c}"
    return None


def red_near(x, y, radius=2):
    def check(img):
        for dx in range(-radius, radius + 1):
            for dy in range(-radius, radius + 1):
                r, g, b = img.getpixel((x + dx, y + dy))
                if r > 200 and g < 80 and b < 80:
                    return None
        return f"no red frame near ({x},{y})"
    return check


def picker_framed(glyph):
    """The picker's red frame runs one pixel inside the glyph's 24 x 24 cell."""
    left, top = PICKER[0] + 24 * (glyph // 16), PICKER[1] + 24 * (glyph % 16)
    return all_of(red_near(left + 1, top + 12), red_near(left + 12, top + 1), red_near(left + 22, top + 12))


def pixel_is(x, y, colour, what):
    def check(img):
        seen = img.getpixel((x, y))
        return None if close(seen, colour) else f"{what} at ({x},{y}) is {seen}, expected {colour}"
    return check


def outline_grey(rgb):
    """The colour of the selection and cursor outlines, (0.5, 0.5, 0.5)."""
    return all(110 <= v <= 145 for v in rgb)


def grey_in_rows(x, rows):
    """The grey outline crosses column x within the rows."""
    def check(img):
        for y in rows:
            if outline_grey(monitor_pixel(img, x, y)):
                return None
        return f"no grey outline at monitor column {x}, rows {rows.start}-{rows.stop - 1}"
    return check


def outline_pixels(img, col, row):
    """Grey outline pixels on and around a cell of the picture at the start zoom."""
    left, top = int(PIC_LEFT + CELL_W * col), int(PIC_TOP + CELL_H * row)
    return sum(outline_grey(monitor_pixel(img, x, y))
               for x in range(left - 3, left + int(CELL_W) + 4) for y in range(top - 3, top + int(CELL_H) + 4))


# The cell cursor is drawn over its cell at this opacity, the cell showing through it.
CURSOR_OPACITY = 0.6


def blend(over, under):
    return tuple(round(CURSOR_OPACITY * o + (1 - CURSOR_OPACITY) * u) for o, u in zip(over, under))


def blended_cell(cell, shown, under=BLANK, glyphs=KNOWN_GLYPHS):
    """A preview's cell `shown` (what a press would leave) blended over the cell's own value
    `under`, on the ZX pixels inside the cell's edge (the cursor's outline covers the outermost)."""
    col, row = cell

    def check(img):
        for x in range(8 * col + 1, 8 * col + 7):
            for y in range(8 * row + 1, 8 * row + 7):
                expected = blend(zx_pixel({cell: shown}, glyphs, x, y), zx_pixel({cell: under}, glyphs, x, y))
                if SAMPLE_X[x] is not None and SAMPLE_Y[y] is not None:
                    seen = monitor_pixel(img, SAMPLE_X[x], SAMPLE_Y[y])
                    if not close(seen, expected, 4):
                        return f"ZX pixel ({x},{y}) shows {seen}, expected {expected}, {shown} over {under}"
        return None
    return check


def cell_cursor(cell, shown, under=BLANK, glyphs=KNOWN_GLYPHS):
    """The cell cursor's preview blended over its cell, framed by the cursor's grey outline
    just inside the cell's edge."""
    col, row = cell

    def outlined(img):
        n = outline_pixels(img, col, row)
        return None if n >= 40 else f"{n} grey outline pixels around cell {cell}"
    return all_of(outlined, blended_cell(cell, shown, under, glyphs))


# The pen at start-up: the full block, black ink on white paper.
START_PEN = (111, 0x78)


def fresh_start(glyphs=KNOWN_GLYPHS):
    """A blank picture with the keyboard cursor on its first cell, the pen's full block over the blank."""
    return all_of(picture_differs({}, glyphs, apart=[(0, 0)]), cell_cursor((0, 0), START_PEN))


def no_cell_cursor(cell, cells):
    """No outline pixel left around the cell, which shows the document's own content."""
    def outline_gone(img):
        n = outline_pixels(img, *cell)
        return None if n == 0 else f"{n} grey outline pixels remain around cell {cell}"
    return all_of(outline_gone, picture_differs(cells, KNOWN_GLYPHS, only=[cell]))


# --- the scenario -------------------------------------------------------------------------

def scenario(ed, workdir):
    cells = {}

    # Start: border, white picture, black grid.
    ed.wait_until(all_of(start_border, fresh_start()), "start screen: border, white picture and the keyboard cursor")
    # The pointer over the monitor and off it again: the cursor goes, and with it its outline over the grid.
    ed.move_cell(1, 1)
    ed.park()
    ed.wait_until(all_of(picture_differs(cells, KNOWN_GLYPHS), grid_shown), "start screen: white picture and grid")

    # Stroke with the full block, chosen in the picker.
    ed.click_at(PICKER[0] + 6 * 24 + 12, PICKER[1] + 15 * 24 + 12)
    ed.wait_until(picker_framed(111), "glyph 111 framed in the picker")
    stroke = [(2, 3), (3, 3), (4, 3), (5, 3), (5, 4)]
    ed.drag(stroke, pen=(111, 0x78))
    cells.update({cell: (111, 0x78) for cell in stroke})
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS), "stroke of full blocks")

    # The cell cursor goes as soon as the pointer leaves the monitor, whatever it lands on.
    for cell, target, what in [((12, 0), GRID_BUTTON, "a toolbar button"),
                               ((4, 23), STATUS_PANEL_1, "status panel 1")]:
        ed.move_cell(*cell)
        ed.wait_until(cell_cursor(cell, (111, 0x78)), f"cell cursor at {cell}")
        ed.move(*target)
        ed.wait_until(no_cell_cursor(cell, cells), f"cell cursor gone after a move straight onto {what}")

    # Typing at the keyboard cursor, which is the cell under the pointer.
    ed.move_cell(2, 8)
    ed.main_keys("shift+h", "e", "l", "l", "o")
    typed = {(2, 8): 40, (3, 8): 69, (4, 8): 76, (5, 8): 76, (6, 8): 79}
    cells.update({cell: (glyph, 0x78) for cell, glyph in typed.items()})
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, unknown_not_blank=typed), "Hello typed at (2,8)")

    # The number pad types the characters on its keys while Num Lock is on and nothing
    # while it is off (the 1 key is End then); with Ctrl it runs nothing (Ctrl with the
    # main row's 8 would turn the ink white).
    num_lock_was_on = num_lock_on()
    ed.move_cell(2, 10)
    set_num_lock(False)
    ed.main_keys(*keypad("KP_1"))
    set_num_lock(True)
    ed.main_keys(*keypad("ctrl+KP_Multiply", "KP_Multiply", "KP_Add", "KP_1"))
    set_num_lock(num_lock_was_on)
    cells.update({(2, 10): (10, 0x78), (3, 10): (11, 0x78), (4, 10): (17, 0x78)})
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, unknown_not_blank=typed),
                  "number pad's * + 1 typed at (2,10) in black ink")

    # Red ink from the palette's INK column, the bottom-right quadrant from the picker.
    ed.click_at(PALETTE[0] + 28, PALETTE[1] + 2 * 27 + 13)
    ed.wait_until(pixel_is(*INK_INDICATOR, BRIGHT_RED, "INK indicator"), "INK indicator turns bright red")
    ed.click_at(PICKER[0] + 6 * 24 + 12, PICKER[1] + 4 * 24 + 12)
    ed.wait_until(picker_framed(100), "glyph 100 framed in the picker")
    stroke = [(10, 12), (11, 12), (12, 12), (12, 13)]
    ed.drag(stroke, pen=(100, 0x7A))
    cells.update({cell: (100, 0x7A) for cell in stroke})
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "stroke of red quadrants")

    # The EDITOR SYMBOL button opens the symbol editor on the pen's glyph; I there inverts
    # the glyph, and every cell drawn with it follows on the monitor. I again gives it back.
    ed.click_at(*EDITOR_SYMBOL_BUTTON)
    symbol_editor = ed.wait_window("^Symbol editor$")[0]
    ed.focus(symbol_editor)
    ed.keys("i")
    ed.park()
    inverted = {**KNOWN_GLYPHS, 100: bytes(0xFF ^ row for row in KNOWN_GLYPHS[100])}
    ed.wait_until(picture_differs(cells, inverted, typed), "glyph 100 inverted by I in the symbol editor, on the monitor")
    ed.focus(symbol_editor)
    ed.keys("i")
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "glyph 100 back after I again")
    request_close(symbol_editor)
    ed.wait_gone("^Symbol editor$")

    # The TOOLS button opens the Drawing tools window; the line chosen there is what a
    # drag on the monitor draws: the integer line's cells, all at the release.
    ed.click_at(*TOOLS_BUTTON)
    tools = ed.wait_window("^Drawing tools$")[0]
    ed.choose_tool(tools, "Line")
    ed.drag([(2, 16), (5, 17), (9, 19)])
    cells.update({cell: (100, 0x7A) for cell in line_cells((2, 16), (9, 19))})
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "line from (2,16) to (9,19) chosen in Drawing tools")
    ed.choose_tool(tools, "Pen")
    request_close(tools)
    ed.wait_gone("^Drawing tools$")

    # One wheel step toward the user shrinks the picture to 384 x 308 pixels, still centred;
    # one step away brings it back.
    ed.move(MONITOR[0] + 448, MONITOR[1] + 360)
    xdo("click", 5)
    zoomed_out = all_of(border_at([(200, 360), (250, 360), (646, 360), (700, 360), (448, 150), (448, 200),
                                   (448, 520), (448, 570)]),
                        lambda img: None if close(monitor_pixel(img, 262, 213), WHITE)
                        else "top-left cell not white when zoomed out",
                        lambda img: None if close(monitor_pixel(img, 397, 370), BRIGHT_RED)
                        else "red quadrant of cell (11,12) not where the zoomed picture puts it")
    ed.wait_until(zoomed_out, "picture shrunk after a wheel step toward the user")
    xdo("click", 4)
    ed.park()
    ed.wait_until(all_of(start_border, picture_differs(cells, KNOWN_GLYPHS, typed)),
                  "picture back at full size after a wheel step away from the user")

    # Select the block of columns 2-5, rows 3-4 by a drag that ends on its last cell,
    # copy it and place it at (20, 15).
    ed.tool("SELECT")
    ed.drag([(2, 3), (3, 4), (4, 4), (5, 4)])
    top, bottom = PIC_TOP + CELL_H * 3, PIC_TOP + CELL_H * 5
    ed.wait_until(all_of(grey_in_rows(196, range(int(top), int(top) + 5)),
                         grey_in_rows(196, range(int(bottom) - 4, int(bottom) + 1))),
                  "selection outline around columns 2-5, rows 3-4")
    ed.tool("COPY")
    ed.tool("PASTE")
    ed.move_cell(19, 15)
    ed.move_cell(20, 15)
    preview = {(20 + c, 15 + r): cells.get((2 + c, 3 + r), BLANK) for c in range(4) for r in range(2)}

    def preview_shown(img):
        # Blended over the cells under it, which show through.
        for (col, row), (sym, _) in preview.items():
            x, y = cell_centre(col, row)
            under = cells.get((col, row), BLANK)[0]
            expected = blend(BLACK if sym == 111 else WHITE, BLACK if under == 111 else WHITE)
            if not close(monitor_pixel(img, x, y - 2), expected):
                return f"paste preview: cell ({col},{row}) is not {expected}"
        return None
    ed.wait_until(preview_shown, "paste preview at (20,15)")
    xdo("click", 1)
    before_paste = dict(cells)
    cells.update(preview)
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "block placed at (20,15)")

    ed.tool("UNDO")
    ed.wait_until(picture_differs(before_paste, KNOWN_GLYPHS, typed), "Undo takes the placed block back")
    ed.tool("REDO")
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "Redo places the block again")

    # A press and release in one cell selects that cell: its full block copied to (25, 2).
    ed.tool("SELECT")
    ed.drag([(20, 15)])
    ed.park()
    ed.wait_until(lambda img: None if outline_pixels(img, 20, 15) >= 40 else "no outline around the one cell",
                  "selection outline around cell (20,15)")
    ed.tool("COPY")
    ed.tool("PASTE")
    ed.move_cell(24, 2)
    ed.move_cell(25, 2)
    xdo("click", 1)
    cells[(25, 2)] = cells[(20, 15)]
    ed.park()
    ed.wait_until(picture_differs(cells, KNOWN_GLYPHS, typed), "the one selected cell placed at (25,2), and no other")

    # Ctrl+S on the unnamed document asks for a name.
    project = os.path.join(workdir, "drawing.zxt")
    ed.main_keys("ctrl+s")
    ed.file_dialog("Save As", project)
    ed.park()
    ed.wait_file(project, 2452)
    doc = read_project(project)
    for glyph, rows in BUILT_IN_ROWS.items():
        if doc["glyphs"][glyph] != bytes.fromhex(rows):
            raise Failure(f"saved character set: glyph {glyph} is {doc['glyphs'][glyph].hex()}, expected {rows}")
    if doc["border"] != bytes([0xD7, 0xD7, 0xD7, 0]):
        raise Failure(f"saved border {doc['border'].hex()}, expected d7d7d700")
    wrong = [f"{cell}: {doc['cells'][cell]} instead of {cells.get(cell, BLANK)}"
             for cell in sorted(doc["cells"]) if doc["cells"][cell] != cells.get(cell, BLANK)]
    if wrong:
        raise Failure(f"saved cells differ: {wrong[:6]}")
    ed.wait_until(picture_differs(doc["cells"], doc["glyphs"]), "screen shows the saved document")

    # Save As PNG: the file-type box is chosen with the keyboard.
    picture_path = os.path.join(workdir, "drawing.png")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", picture_path, filter_steps=3)
    ed.wait_file(picture_path)
    check_png(picture_path, render(doc))

    # Save As SCR.
    dump_path = os.path.join(workdir, "drawing.scr")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", dump_path, filter_steps=1)
    ed.wait_file(dump_path, 6912)
    check_scr(dump_path, doc)

    # A typed extension chooses its format though the list shows the project file:
    # picture.gif is an animated GIF, and no project is written. The name is typed
    # relative to the dialog's folder, the last one saved in: a typed absolute path
    # brings up the completer, which takes keys.
    gif_path = os.path.join(workdir, "picture.gif")
    ed.main_keys("ctrl+shift+s")
    ed.file_dialog("Save As", "picture.gif")
    ed.wait_file(gif_path)
    if open(gif_path, "rb").read(6) != b"GIF89a":
        raise Failure(f"{gif_path} is not a GIF")
    check_png(gif_path, render(doc))
    if os.path.exists(os.path.join(workdir, "picture.zxt")) or os.path.exists(gif_path + ".zxt"):
        raise Failure("Save As wrote a project for a name typed as .gif")

    # New with an unsaved edit: the prompt, answered No, then a blank picture.
    ed.click_at(MONITOR[0] + cell_centre(30, 22)[0], MONITOR[1] + cell_centre(30, 22)[1])
    ed.park()
    ed.wait_until(picture_differs({**doc["cells"], (30, 22): (100, 0x7A)}, doc["glyphs"]), "edit at (30,22)")
    ed.main_keys("ctrl+n")
    ed.answer_save_question("d")
    ed.park()
    ed.wait_until(picture_differs({}, doc["glyphs"]), "blank picture after New")

    # Open the saved project again.
    ed.main_keys("ctrl+o")
    ed.file_dialog("Open", project)
    ed.park()
    ed.wait_until(picture_differs(doc["cells"], doc["glyphs"]), "opened project shown")

    # The close box with unsaved changes: Cancel keeps the window, No ends the program.
    ed.click_at(MONITOR[0] + cell_centre(0, 0)[0], MONITOR[1] + cell_centre(0, 0)[1])
    ed.park()
    ed.wait_until(picture_differs({**doc["cells"], (0, 0): (100, 0x7A)}, doc["glyphs"]), "edit at (0,0)")
    request_close(ed.window)
    ed.answer_save_question("Escape")
    time.sleep(0.5)
    if not ed.alive() or ed.window not in ed.windows(MAIN_TITLE):
        raise Failure("the window closed although the close prompt was cancelled")
    request_close(ed.window)
    ed.answer_save_question("d")
    try:
        code = ed.proc.wait(timeout=POLL_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after the close prompt was answered No")
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")
    recovery = os.path.join(workdir, "home", ".local", "state", "mosaikon", "recovery")
    if os.path.isdir(recovery) and os.listdir(recovery):
        raise Failure(f"the clean exit left {os.listdir(recovery)} in the recovery folder")


def opened_from_command_line(ed, path):
    """A project named on the command line is open when the window shows."""
    doc = read_project(path)
    ed.park()
    ed.wait_until(all_of(border_at(BORDER_POINTS, tuple(doc["border"][:3])),
                         picture_differs(doc["cells"], doc["glyphs"])),
                  "project given on the command line shown with its border, cells and character set")


def given_project(path):
    """A project unlike the start screen: a character set of its own, every colour pair, a green border."""
    glyphs = {g: bytes((g * 37 + line * 91 + (g * line) % 7) & 0xFF for line in range(8)) for g in range(112)}
    cells = {}
    for k in range(768):
        ink = k % 8
        paper = (ink + 1 + (k // 8) % 7) % 8
        cells[(k // 24, k % 24)] = ((5 * k) % 112, 0x40 * ((k // 64) % 2) + 8 * paper + ink)
    write_project(path, cells, glyphs, [0, 0xD7, 0, 0])


def command_line_answers(exe, workdir):
    """Answers that open no window: help and version on standard output, a wrong option refused in one line."""
    env = program_env(workdir)
    # option, exit code, the stream that answers, a part of the answer
    for option, code, stream, part in [("--help", 0, "stdout", "--version"),
                                       ("--version", 0, "stdout", "mosaikon "),
                                       ("--no-such-option", 2, "stderr", "--no-such-option"),
                                       ("-z", 2, "stderr", "-z")]:
        done = subprocess.run([exe, option], env=env, capture_output=True, text=True, timeout=POLL_TIMEOUT)
        answer, other = (done.stdout, done.stderr) if stream == "stdout" else (done.stderr, done.stdout)
        if (done.returncode != code or part not in answer or other
                or (code != 0 and answer.count("\n") != 1)):
            raise Failure(f"mosaikon {option}: exit code {done.returncode}, stdout {done.stdout!r}, "
                          f"stderr {done.stderr!r}; expected exit code {code} and "
                          f"{'one line' if code else 'text'} with '{part}' on {stream} only")
    print(f"{time.monotonic() - START:6.1f} s  --help, --version and wrong options answered", flush=True)


# --- killed at random points, recovered at the next start ----------------------------------

RECOVER_TITLE = "^Recover unsaved work$"
MAIN_TITLE = "^Mosaikon editor"  # then " — NAME", and " *" while unsaved
UNSAVED_UNTITLED_TITLE = "^Mosaikon editor .* untitled \\*$"
SAVED_UNTITLED_TITLE = "^Mosaikon editor .* untitled$"
RECOVERY_QUESTION = r"^Mosaikon editor stopped without saving “untitled” \(last changed (\d\d):(\d\d)\)\. Recover it\?$"
DISCARD_QUESTION = r"^Discard the unsaved changes to untitled for good\?$"
KILL_ROUNDS = 20
# Glyphs the pen takes from the picker and the number-pad keys that type glyphs, all known to the checks.
PEN_GLYPHS = [0, 100, 111]
TYPED_GLYPHS = {"KP_Multiply": 10, "KP_Add": 11, "KP_1": 17}
INK_ON_WHITE = 0x78


def random_action(rng, cells):
    """An edit that changes at least its first cell: a short stroke with a picker glyph, or one typed key."""
    row, col = rng.randrange(24), rng.randrange(29)
    if rng.random() < 0.5:
        key, glyph = rng.choice(sorted(TYPED_GLYPHS.items()))
        targets = [(col, row)]
    else:
        key, glyph = None, rng.choice(PEN_GLYPHS)
        targets = [(col + i, row) for i in range(rng.randint(1, 3))]
    if cells.get(targets[0], BLANK) == (glyph, INK_ON_WHITE):
        return random_action(rng, cells)
    return key, glyph, targets


def send_action(ed, action, confirm):
    """Sends the action's input; with confirm, waits for each cell of a stroke as a drag does."""
    key, glyph, targets = action
    if key:
        ed.move_cell(*targets[0])
        if confirm:
            # Keys type at the cell under the pointer: the first move after a start may still be on its way.
            col, row = targets[0]
            ed.wait_until(lambda img: None if outline_pixels(img, col, row) >= 40 else "no cell cursor",
                          f"cell cursor at {targets[0]}")
        ed.main_keys(*keypad(key))
        return
    ed.click_at(PICKER[0] + 24 * (glyph // 16) + 12, PICKER[1] + 24 * (glyph % 16) + 12)
    ed.drag(targets, pen=(glyph, INK_ON_WHITE) if confirm else None)


def recovered(cells, pending):
    """The screen holds every confirmed cell; each pending cell shows either its old or its new content."""
    certain = [(c, r) for c in range(32) for r in range(24) if (c, r) not in pending]
    confirmed = picture_differs(cells, KNOWN_GLYPHS, only=certain)

    def check(img):
        complaint = confirmed(img)
        if complaint:
            return complaint
        for cell, new in pending.items():
            if (picture_differs(cells, KNOWN_GLYPHS, only=[cell])(img)
                    and picture_differs({cell: new}, KNOWN_GLYPHS, only=[cell])(img)):
                return f"pending cell {cell} shows neither {cells.get(cell, BLANK)} nor {new}"
        return None
    return check


def settle_pending(img, cells, pending):
    """The cells as the screen shows them, once the pending ones are known."""
    settled = dict(cells)
    for cell, new in pending.items():
        if picture_differs(cells, KNOWN_GLYPHS, only=[cell])(img):
            settled[cell] = new
    return settled


def kill_round(ed, rng, cells, n):
    """Confirmed edits, then a kill -9 while idle, right after an unconfirmed edit or in the middle of a stroke.

    Returns the cells confirmed on the screen and the cells the last input may or may not have reached."""
    for _ in range(rng.randint(1, 2)):
        action = random_action(rng, cells)
        send_action(ed, action, confirm=True)
        key, glyph, targets = action
        cells = {**cells, **{cell: (glyph, INK_ON_WHITE) for cell in targets}}
        ed.park()
        ed.wait_until(picture_differs(cells, KNOWN_GLYPHS), f"round {n}: edit at {targets} shown")
    pending = {}
    how = rng.choice(["idle", "unconfirmed edit", "mid-stroke"])
    if how == "unconfirmed edit":
        action = random_action(rng, cells)
        send_action(ed, action, confirm=False)
        pending = {cell: (action[1], INK_ON_WHITE) for cell in action[2]}
    elif how == "mid-stroke":
        glyph = rng.choice(PEN_GLYPHS)
        ed.click_at(PICKER[0] + 24 * (glyph // 16) + 12, PICKER[1] + 24 * (glyph % 16) + 12)
        row, col = rng.randrange(24), rng.randrange(29)
        ed.move_cell(col, row)
        xdo("mousedown", 1)
        ed.move_cell(col + 1, row)
        pending = {(col + i, row): (glyph, INK_ON_WHITE) for i in range(2)}
    time.sleep(rng.uniform(0, 0.3))
    ed.proc.kill()
    ed.proc.wait()
    if how == "mid-stroke":
        xdo("mouseup", 1)
    print(f"{time.monotonic() - START:6.1f} s  round {n}: killed {how}", flush=True)
    return cells, pending


def recovery_question(ed, box, what):
    """The question names the untitled screen and says when it was last changed, within the last minutes."""
    text = ed.box_text(box, RECOVERY_QUESTION, f"{what}: the recovery question")
    hours, minutes = (int(v) for v in re.search(RECOVERY_QUESTION, text, re.M).groups())
    now = time.localtime()
    if (now.tm_hour * 60 + now.tm_min - hours * 60 - minutes) % (24 * 60) > 5:
        raise Failure(f"{what}: last changed at {hours:02}:{minutes:02}, but it is {now.tm_hour:02}:{now.tm_min:02}")


def discarded_for_good(ed):
    """Discard, confirmed: a blank untitled screen that closes without a question and leaves no copy."""
    box = ed.wait_window(RECOVER_TITLE)[0]
    recovery_question(ed, box, "the last start")
    ed.keys("d")
    box = ed.next_box(RECOVER_TITLE, box)
    ed.box_text(box, DISCARD_QUESTION, "the last Discard confirmation")
    ed.keys("d")
    ed.wait_gone(RECOVER_TITLE)
    ed.wait_window(SAVED_UNTITLED_TITLE)
    ed.park()
    ed.wait_until(picture_differs({}, KNOWN_GLYPHS), "a blank screen after Discard")
    request_close(ed.window)
    if ed.proc.wait(timeout=POLL_TIMEOUT) != 0:
        raise Failure(f"the program ended with exit code {ed.proc.returncode}")


def killed_and_recovered(exe, workdir):
    """Each round starts the editor on the same state folder, reads the recovery question, answers Recover
    with Return, checks the recovered screen and edits on until a kill -9. The first round also takes
    Discard back at its confirmation; the last discards for good, and its clean exit leaves no copy behind."""
    seed = int(os.environ.get("MOSAIKON_KILL_SEED", time.time_ns() % 100000))
    print(f"kill rounds with seed {seed}", flush=True)
    rng = random.Random(seed)
    state = os.path.join(workdir, "state")
    recovery = os.path.join(state, "mosaikon", "recovery")
    num_lock_was_on = num_lock_on()
    set_num_lock(True)
    cells, pending = {}, {}
    try:
        for n in range(KILL_ROUNDS + 1):
            folder = os.path.join(workdir, f"round-{n}")
            os.makedirs(folder)
            # Off the window, so that the first park is a move (a move to where the pointer is never ends).
            xdo("mousemove", 0, 0)
            ed = Editor(exe, folder, state_home=state)
            try:
                if n == KILL_ROUNDS:
                    discarded_for_good(ed)
                    continue
                if n > 0:
                    box = ed.wait_window(RECOVER_TITLE)[0]
                    recovery_question(ed, box, f"round {n}")
                    if n == 1:
                        # Discard asks once more; Cancel there comes back to the question.
                        ed.keys("d")
                        box = ed.next_box(RECOVER_TITLE, box)
                        ed.box_text(box, DISCARD_QUESTION, "the Discard confirmation")
                        ed.keys("Escape")
                        box = ed.next_box(RECOVER_TITLE, box)
                        recovery_question(ed, box, "the question after Cancel")
                    ed.keys("Return")
                    ed.wait_gone(RECOVER_TITLE)
                    ed.wait_window(UNSAVED_UNTITLED_TITLE)
                    ed.park()
                    ed.wait_until(recovered(cells, pending), f"round {n}: the screen before the kill recovered")
                    cells, pending = settle_pending(ed.last, cells, pending), {}
                if ed.windows(RECOVER_TITLE):
                    raise Failure(f"round {n}: a second recovery question although one editor died")
                cells, pending = kill_round(ed, rng, cells, n)
            except (Failure, subprocess.SubprocessError) as error:
                if ed.last is not None:
                    ed.last.save(workdir + "-failure.png")
                raise Failure(f"{error} (seed {seed}; program output: {open(ed.log_path).read()[-2000:]})")
            finally:
                ed.stop()
    finally:
        set_num_lock(num_lock_was_on)
    left = os.listdir(recovery) if os.path.isdir(recovery) else []
    if left:
        raise Failure(f"a clean exit left {left} in the recovery folder")
    print(f"{time.monotonic() - START:6.1f} s  {KILL_ROUNDS} kills recovered, clean exit left no copy", flush=True)


def check_png(path, expected):
    img = Image.open(path)
    if img.size != (256, 192):
        raise Failure(f"{path}: {img.size}, expected 256 x 192")
    if "A" in img.getbands() and img.getchannel("A").getextrema() != (255, 255):
        raise Failure(f"{path}: not fully opaque")
    px = img.convert("RGB").load()
    wrong = [f"({x},{y}) {px[x, y]} instead of {expected[y][x]}"
             for y in range(192) for x in range(256) if px[x, y] != expected[y][x]]
    if wrong:
        raise Failure(f"{path}: {len(wrong)} pixels differ, e.g. {wrong[:4]}")


def check_scr(path, doc):
    data = open(path, "rb").read()
    for (col, row), (sym, attr) in doc["cells"].items():
        for line in range(8):
            offset = 2048 * (row // 8) + 256 * line + 32 * (row % 8) + col
            if data[offset] != doc["glyphs"][sym][line]:
                raise Failure(f"{path}: cell ({col},{row}) line {line} is {data[offset]:02x}, "
                              f"expected {doc['glyphs'][sym][line]:02x}")
        if data[6144 + 32 * row + col] != attr:
            raise Failure(f"{path}: attribute of cell ({col},{row}) is {data[6144 + 32 * row + col]:02x}, "
                          f"expected {attr:02x}")


PARTS = ("scenario", "given", "kills")


def ran(part, *args):
    """Runs one part of the session; a failure is printed, and False ends the run."""
    try:
        part(*args)
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAILED: {error}")
        return False
    return True


def main():
    if len(sys.argv) < 2 or any(part not in PARTS for part in sys.argv[2:]):
        sys.exit(f"usage: e2e_test.py <mosaikon executable> [{' | '.join(PARTS)}]...")
    exe = os.path.abspath(sys.argv[1])
    parts = sys.argv[2:] or PARTS
    keep_server = held_server(sys.argv)
    # The scenario's side windows open beside the window only where the screen has room for both.
    if SCREEN[0] < 230 + FULL_SIZE[0] or SCREEN[1] < FULL_SIZE[1] + MENU_BAR:
        sys.exit(f"the screen ({SCREEN[0]} x {SCREEN[1]}) is too small for the window at its full size")
    workdir = tempfile.mkdtemp(prefix="mosaikon-e2e-")
    started = time.monotonic()
    if "scenario" in parts:
        if not ran(command_line_answers, exe, os.path.join(workdir, "options")):
            return 1
        if not drive(exe, workdir, (), scenario):
            return 1
    if "given" in parts:
        given_folder = os.path.join(workdir, "given")
        given = os.path.join(given_folder, "given.zxt")
        os.makedirs(given_folder)
        given_project(given)
        if not drive(exe, given_folder, (given,), lambda ed, _: opened_from_command_line(ed, given)):
            return 1
    if "kills" in parts:
        if not ran(killed_and_recovered, exe, os.path.join(workdir, "kills")):
            return 1
    shutil.rmtree(workdir)
    print(f"passed in {time.monotonic() - started:.1f} s")
    return 0


def drive(exe, workdir, args, stage):
    """Runs one program with these arguments through the stage; False, with a report, when it failed."""
    try:
        ed = Editor(exe, workdir, *args)
    except Failure as error:
        log = os.path.join(workdir, "mosaikon.log")
        print(f"FAILED: {error}" + (f"; program output:\n{open(log).read()[-3000:]}" if os.path.exists(log) else ""))
        return False
    try:
        stage(ed, workdir)
    except (Failure, subprocess.SubprocessError) as error:
        ed.stop()
        print(f"FAILED: {error}")
        if ed.last is not None:
            shot = workdir + "-failure.png"
            ed.last.save(shot)
            print(f"last screenshot: {shot}")
        print(f"files kept in {workdir}; program output:\n{open(ed.log_path).read()[-3000:]}")
        return False
    finally:
        ed.stop()
    output = open(ed.log_path).read()
    if "Sanitizer" in output or "runtime error" in output:
        print(f"FAILED: sanitizer report:\n{output[-3000:]}")
        return False
    return True


if __name__ == "__main__":
    sys.exit(main())
