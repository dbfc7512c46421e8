#!/usr/bin/python3
"""Runs the exports an emulator starts from in fuse: the snapshots and the tape that
unpacks itself, and checks what each shows.

The fixture ../data/loader_screen.zxt is exported with mosaikon-cli to x.scr (the
screen expected), then:
  - as .z80, .sna and .szx: fuse (48K, OpenSE BASIC ROM, headless) loads each and
    runs it for 450 frames, the ROM's interrupt routine running all along; the screen
    memory of every frame after the load must equal the screen dump and the border
    that of the document, as BORDCR says too. snapdump must read each as a 48K machine
    on its loop.
  - as the self-unpacking tape (export --zx0): loaded as the loader tape is, it must
    show exactly the screen dump with the document's border; the screen must stay as
    it was while the screen is unpacked and then come in within three frames (a copy
    of the unpacked screen, not the unpacking itself), and the tape be smaller than
    half the plain loader tape (both sizes are printed).
  - the two screens of the loader tape's slideshow check, as a self-unpacking tape:
    the first for its pause, then the second to the last frame.

Usage: runnable_in_emulator.py <path of mosaikon-cli>
"""

import os
import shutil
import subprocess
import sys
import tempfile

import tape_in_emulator as emulator
from tape_in_emulator import cli_run, export, fail, run

SNAPSHOTS = ["z80", "sna", "szx"]
LOOP_ADDRESS = "0x8000"  # where each snapshot's program waits
# The copy of 6,912 bytes into screen memory takes a little over two frames.
APPEARING_FRAMES = 3


def check_snapdump(snapshot):
    result = run(["snapdump", snapshot], timeout=emulator.RUN_SECONDS)
    lines = [line.split() for line in result.stdout.splitlines()]
    wanted = [["machine:", "Spectrum", "48K"], ["PC:", LOOP_ADDRESS], ["IM:", "1"], ["IFF1:", "1"]]
    missing = [" ".join(w) for w in wanted if w not in lines]
    pages = sum(1 for line in lines if line and line[0].startswith("ram_page_"))
    if result.returncode != 0 or missing or pages != 3:
        fail(f"snapdump {os.path.basename(snapshot)} ({result.returncode}) lacks {missing} or lists {pages} "
             f"RAM pages, not 3: {result.stdout}{result.stderr}")
    print(f"{os.path.basename(snapshot)}: snapdump reads a 48K machine at PC {LOOP_ADDRESS}, IM 1, "
          f"interrupts on, 3 RAM pages")


def check_snapshots(cli, fixture, expected_screen, border_index, work):
    for extension in SNAPSHOTS:
        snapshot = os.path.join(work, "loader_screen." + extension)
        export(cli, fixture, snapshot)
        _, screens = emulator.check_tape(snapshot, expected_screen, border_index, work, snapshot=True)
        if any(screen != expected_screen for screen in screens[1:]):
            fail(f"{os.path.basename(snapshot)}: the screen changed while the machine ran")
        check_snapdump(snapshot)


def check_unpacking_tape(cli, fixture, expected_screen, border_index, work):
    tape = os.path.join(work, "unpacking.tap")
    cli_run(cli, ["export", fixture, tape, "--zx0"], tape)
    _, screens = emulator.check_tape(tape, expected_screen, border_index, work)
    # Frames from 1: the screen is whole from `shown` on; the frames changing up to it
    # are the copy's, and those unchanged before them the unpacking's, out of sight.
    shown = len(screens)
    while shown > 1 and screens[shown - 2] == expected_screen:
        shown -= 1
    def changed(frame):
        return screens[frame - 1] != screens[frame - 2]

    copied = shown
    while copied > 2 and changed(copied - 1):
        copied -= 1
    unpacked = copied - 1
    while unpacked > 2 and not changed(unpacked - 1):
        unpacked -= 1
    if shown - copied + 1 > APPEARING_FRAMES:
        fail(f"unpacking.tap: the screen took frames {copied} to {shown} to come in, more than {APPEARING_FRAMES}")
    print(f"unpacking.tap: the screen stayed as it was over frames {unpacked} to {copied - 1}, "
          f"then came in whole over frames {copied} to {shown}")

    plain = os.path.join(work, "plain.tap")
    export(cli, fixture, plain)
    sizes = os.path.getsize(tape), os.path.getsize(plain)
    if not 2 * sizes[0] < sizes[1]:
        fail(f"unpacking.tap is {sizes[0]:,} bytes, not under half the loader tape's {sizes[1]:,}")
    print(f"unpacking.tap: {sizes[0]:,} bytes; the loader tape of the same screen: {sizes[1]:,} bytes")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    cli = os.path.abspath(sys.argv[1])
    for tool, package in [(emulator.FUSE, "fuse-emulator-sdl"), ("fmfconv", "fuse-emulator-utils"),
                          ("snapdump", "fuse-emulator-utils")]:
        if not shutil.which(tool):
            fail(f"{tool} not found; scripts/install-deps installs {package}")
    with open(emulator.FIXTURE, "rb") as f:
        border_index = emulator.document_border_index(f.read())
    with tempfile.TemporaryDirectory() as work:
        fixture = os.path.join(work, "loader_screen.zxt")
        shutil.copyfile(emulator.FIXTURE, fixture)
        dump = os.path.join(work, "x.scr")
        export(cli, fixture, dump)
        with open(dump, "rb") as f:
            expected_screen = f.read()
        check_snapshots(cli, fixture, expected_screen, border_index, work)
        check_unpacking_tape(cli, fixture, expected_screen, border_index, work)
        slideshow = os.path.join(work, "slideshow")
        os.mkdir(slideshow)
        changed = emulator.with_inverted_glyphs(cli, fixture, slideshow)
        print("The self-unpacking tape of two screens:")
        emulator.check_slideshow(cli, fixture, changed, slideshow, ["--zx0"])
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
