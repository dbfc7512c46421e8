#!/usr/bin/python3
"""Loads the exported loader tapes in a ZX Spectrum emulator and checks what it shows.

Exports ../data/loader_screen.zxt to .tap and .tzx with mosaikon-cli and runs each
in fuse: a 48K machine with the free OpenSE BASIC ROM, headless, tape traps on.
OpenSE BASIC spells keywords out, so LOAD "" is pressed key by key from the
debugger: the ROM's last-key variable gets the LOAD token, two quotes and ENTER.
The loader sets the border, loads the screen and waits in PAUSE 0; at a later frame
the debugger ends fuse with the border from the BORDCR variable as exit code.

Compared for each tape, from the movie fuse recorded:
  - the screen memory of the last frame, byte for byte, with the screen dump that
    `mosaikon-cli export fixture.zxt x.scr` writes;
  - every border pixel of the last frame, and BORDCR, with the document's border.

A tape of two screens (`mosaikon-cli screens join` of the fixture and the copy with
glyphs of its own, below, each shown for 25 frames) must show the first screen's
dump for its PAUSE (give or take a frame), then the second's, which stays to the last frame.

One more .tap is made of the fixture with glyphs of its own: `mosaikon-cli font get`
writes the fixture's codes 32-127, every byte is inverted, and `mosaikon-cli font
set` puts them back. Its loaded screen memory must match its screen dump, and every
cell's eight pixel bytes must be the rows of that cell's glyph in the changed set.

Then the BASIC program export, on screens built here as screen dumps and imported
with mosaikon-cli: a plain one, a colourful one, one with text in rows 22 and 23,
one with glyphs of its own (codes 32-127 and the blocks 128-143 changed), and
the README's sunset imported with `mosaikon-cli import --own-glyphs`. The same for
../data/pixel_drawing.zxt, drawn in the editor in ZX pixels, whose cells show
glyphs made for them (the block graphics among them redefined).
For each, the .bas text made into a tape by zmakebas must equal the start of the
BASIC program tape, listbasic must list it, and the program, run in fuse, must
leave in screen memory exactly the screen dump `mosaikon-cli export` writes. The
OpenSE BASIC ROM draws a few characters differently from the Spectrum's; for these
runs its font (codes 32-127 from 0x3D00) is replaced by the editor's built-in one.

Usage: tape_in_emulator.py <path of mosaikon-cli> [--screenshot OUT.png]
With --screenshot, the last frame of the .tap run (border included) is saved at
twice its size as a picture of the loaded screen.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "..", "data", "loader_screen.zxt")
PIXEL_FIXTURE = os.path.join(HERE, "..", "data", "pixel_drawing.zxt")
ROM = "/usr/share/spectrum-roms/opense.rom"
FUSE = "fuse-sdl"

# Keyboard variables of the ROM: LAST_K holds the key read, bit 5 of FLAGS says a new one is there.
LAST_K, FLAGS, BORDCR = 23560, 23611, 23624
LOAD_TOKEN, QUOTE, ENTER = 0xEF, 0x22, 0x0D
# OpenSE BASIC waits for input well before frame 100; the keys come with room to spare.
KEY_FRAMES = [(150, LOAD_TOKEN), (160, QUOTE), (170, QUOTE), (180, ENTER)]
# With the tape traps the whole tape loads within about 120 frames of ENTER.
END_FRAME = 450
EXIT_BASE = 100  # fuse's exit code is EXIT_BASE + the border in BORDCR, so a crash cannot pass
RUN_SECONDS = 30

# The picture in fuse's frames: 256 x 192 inside a border of 32 pixels left and right, 24 above and below.
FRAME_SIZE = (320, 240)
SCREEN_BOX = (32, 24, 288, 216)
# Where the project file keeps the glyphs (8 bytes each), the cells' glyph codes
# (column-major, 24 a column) and the border (a colour value 0x00BBGGRR, little-endian).
GLYPHS_AT, CELLS_AT, BORDER_AT = 12, 908, 2444
ZX_FONT_SIZE = 768
COLOUR_NAMES = ["black", "blue", "red", "magenta", "green", "cyan", "yellow", "white"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def document_border_index(project):
    """The ZX index of the fixture's border: bit 0 blue, bit 1 red, bit 2 green."""
    value = int.from_bytes(project[BORDER_AT:BORDER_AT + 4], "little")
    red, green, blue = value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF
    if value >> 24 or any(channel not in (0, 0xD7) for channel in (red, green, blue)):
        fail(f"the fixture's border 0x{value:06X} is not one of the eight normal colours")
    return (blue != 0) | (red != 0) << 1 | (green != 0) << 2


def pixel_index(rgb):
    """The ZX colour index of a pixel of fuse's palette (its channels are either off or clearly on)."""
    red, green, blue = rgb[:3]
    return (blue > 0x80) | (red > 0x80) << 1 | (green > 0x80) << 2


SLIDESHOW_DELAY = 25  # what a one-screen file joined into a project gets
SLIDESHOW_END_FRAME = 300  # the second screen is in by about frame 210


def debugger_commands(end_frame=END_FRAME, key_frames=KEY_FRAMES):
    """Breakpoints at chosen frames that press the keys, then one that ends fuse.
    Each commands block ends with `continue`, or fuse stops in the debugger for good."""
    lines = []
    for number, (frame, key) in enumerate(key_frames, start=1):
        lines += [f"break time 100 if spectrum:frames=={frame}", f"commands {number}",
                  f"set {LAST_K} {key}", f"set {FLAGS} [{FLAGS}]|32", "continue", "end"]
    lines += [f"break time 100 if spectrum:frames=={end_frame}", f"commands {len(key_frames) + 1}",
              f"exit {EXIT_BASE}+(([{BORDCR}]/8)&7)", "end"]
    return "\n".join(lines)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def cli_run(cli, args, output):
    result = run([cli] + args, timeout=RUN_SECONDS)
    if result.returncode != 0 or not os.path.isfile(output):
        fail(f"mosaikon-cli {args[0]} {os.path.basename(output)} failed ({result.returncode}): "
             f"{result.stdout}{result.stderr}")


def export(cli, fixture, output):
    cli_run(cli, ["export", fixture, output], output)


def with_inverted_glyphs(cli, fixture, work):
    """A copy of the fixture whose codes 32-127 are inverted, made by mosaikon-cli font get and set."""
    font = os.path.join(work, "fixture.ch8")
    cli_run(cli, ["font", "get", fixture, font], font)
    with open(font, "rb") as f:
        inverted = bytes(0xFF ^ b for b in f.read())
    if len(inverted) != ZX_FONT_SIZE:
        fail(f"mosaikon-cli font get wrote {len(inverted)} bytes, not {ZX_FONT_SIZE}")
    changed_font = os.path.join(work, "inverted.ch8")
    with open(changed_font, "wb") as f:
        f.write(inverted)
    changed = os.path.join(work, "inverted_glyphs.zxt")
    cli_run(cli, ["font", "set", fixture, changed_font, changed], changed)
    return changed


def check_cells_show_glyphs(name, screen, project):
    """Every cell's eight pixel bytes in the loaded screen are its glyph's rows in the project."""
    glyphs = project[GLYPHS_AT:CELLS_AT]
    used = set()
    for column in range(32):
        for row in range(24):
            code = project[CELLS_AT + column * 24 + row]
            used.add(code)
            for line in range(8):
                address = (row & 0x18) << 8 | line << 8 | (row & 7) << 5 | column
                if screen[address] != glyphs[8 * code + line]:
                    fail(f"{name}: cell column {column}, row {row}, line {line} holds "
                         f"0x{screen[address]:02X}, not row 0x{glyphs[8 * code + line]:02X} of glyph {code}")
    changed = [code for code in used if code < ZX_FONT_SIZE // 8]
    if not changed:
        fail(f"{name}: no cell shows one of the changed glyphs 0-95")
    print(f"{name}: all 768 cells show the rows of their glyphs ({len(used)} glyphs used, "
          f"{len(changed)} of them changed)")


def load_in_fuse(tape, work, rom=ROM, end_frame=END_FRAME, snapshot=False):
    """Runs fuse on the tape, or the snapshot, which needs no keys pressed; returns
    the movie's path and the border fuse kept in BORDCR."""
    movie = os.path.join(work, os.path.basename(tape) + ".fmf")
    # A home of its own, so no settings file of the user's changes the machine.
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=work)
    media = ["--snapshot", tape] if snapshot else ["--traps", "--no-auto-load", "--tape", tape]
    keys = [] if snapshot else KEY_FRAMES
    command = ["timeout", "-s", "KILL", str(RUN_SECONDS), FUSE, "--machine", "48", "--rom-48", rom,
               "--no-sound", "--speed", "2000"] + media + [
               "--movie-start", movie, "--debugger-command", debugger_commands(end_frame, keys)]
    result = run(command, env=env, cwd=work)
    if not EXIT_BASE <= result.returncode < EXIT_BASE + 8:
        fail(f"fuse did not reach frame {end_frame} (exit code {result.returncode}): "
             f"{result.stdout[-500:]}{result.stderr[-500:]}")
    return movie, result.returncode - EXIT_BASE


def movie_frames(movie, work, kind):
    """The movie's frames as files of one kind (scr or png), in order."""
    folder = os.path.join(work, os.path.basename(movie) + "." + kind)
    os.mkdir(folder)
    result = run(["fmfconv", "-y", "-q", "--" + kind, movie, os.path.join(folder, "f." + kind)],
                 timeout=RUN_SECONDS)
    frames = sorted(os.path.join(folder, name) for name in os.listdir(folder))
    if result.returncode != 0 or not frames:
        fail(f"fmfconv --{kind} gave no frames: {result.stderr}")
    return frames


def check_tape(tape, expected_screen, border_index, work, project=None, rom=ROM, snapshot=False):
    """Checks the last frame's screen memory and border; gives the frame's picture and
    the screens of all frames."""
    movie, bordcr = load_in_fuse(tape, work, rom, snapshot=snapshot)
    name = os.path.basename(tape)

    screens = movie_frames(movie, work, "scr")
    contents = [open(path, "rb").read() for path in screens]
    if project is not None:
        check_cells_show_glyphs(name, contents[-1], project)
    if contents[-1] != expected_screen:
        differing = sum(a != b for a, b in zip(contents[-1], expected_screen))
        fail(f"{name}: the screen in frame {len(contents)} differs from the screen dump "
             f"in {differing} of {len(expected_screen)} bytes")
    loaded_at = len(contents)
    while loaded_at > 1 and contents[loaded_at - 2] == expected_screen:
        loaded_at -= 1
    # The movie's first frame is the machine fuse made before it loaded the snapshot.
    if snapshot and loaded_at != 2:
        fail(f"{name}: the screen was there from frame {loaded_at}, not from the first after loading")
    if not snapshot and loaded_at <= KEY_FRAMES[-1][0]:
        fail(f"{name}: the screen was there at frame {loaded_at}, before ENTER was pressed")
    print(f"{name}: screen memory equals the {len(expected_screen)}-byte screen dump "
          f"from frame {loaded_at} to the last, {len(contents)}")

    picture = Image.open(movie_frames(movie, work, "png")[-1]).convert("RGB")
    if picture.size != FRAME_SIZE:
        fail(f"{name}: fuse's frame is {picture.size}, not {FRAME_SIZE}")
    left, top, right, bottom = SCREEN_BOX
    border = [picture.getpixel((x, y)) for y in range(FRAME_SIZE[1]) for x in range(FRAME_SIZE[0])
              if not (left <= x < right and top <= y < bottom)]
    wrong = [rgb for rgb in border if pixel_index(rgb) != border_index]
    if wrong:
        fail(f"{name}: {len(wrong)} of {len(border)} border pixels are not "
             f"{COLOUR_NAMES[border_index]}, e.g. {wrong[0]}")
    if bordcr != border_index:
        fail(f"{name}: BORDCR holds border {bordcr}, not {border_index}")
    print(f"{name}: all {len(border)} border pixels {COLOUR_NAMES[border_index]} {border[0]}, "
          f"BORDCR border {bordcr}")
    return picture, contents


ROM_FONT_AT = 0x3D00
BLOCK_CODES = range(128, 144)


def glyph_rows(code, font):
    """The eight rows of a ZX code: the font's for 32-127, the block graphics' quadrants for 128-143."""
    if code < 128:
        return font[8 * (code - 32):8 * (code - 31)]
    n = code - 128
    top = (0xF0 if n & 2 else 0) | (0x0F if n & 1 else 0)
    bottom = (0xF0 if n & 8 else 0) | (0x0F if n & 4 else 0)
    return bytes([top] * 4 + [bottom] * 4)


def screen_dump(cells, font, blank_attr=0x38):
    """A screen dump of {(column, row): (code, attribute)}; other cells blank on blank_attr."""
    dump = bytearray(6912)
    for row in range(24):
        for column in range(32):
            code, attr = cells.get((column, row), (32, blank_attr))
            for line, bits in enumerate(glyph_rows(code, font)):
                dump[(row & 0x18) << 8 | line << 8 | (row & 7) << 5 | column] = bits
            dump[6144 + 32 * row + column] = attr
    return bytes(dump)


def text_cells(cells, column, row, text, attr):
    for i, char in enumerate(text):
        cells[(column + i, row)] = (ord(char), attr)


def basic_screens():
    """The screens the BASIC export is run on, by name; rows 13 and column 13 are
    places PRINT AT cannot name inside a string, so text starts there."""
    import random
    chance = random.Random(28)
    plain = {}
    text_cells(plain, 2, 1, "A plain screen", 0x38)
    text_cells(plain, 13, 5, "from column 13", 0x38)
    text_cells(plain, 20, 13, "row 13", 0x38)
    text_cells(plain, 0, 21, "last upper row" + " " * 17 + "!", 0x38)
    colourful = {(column, row): (chance.randrange(32, 144), chance.randrange(256))
                 for column in range(32) for row in range(22)}
    lower = {}
    text_cells(lower, 4, 2, "rows 22 and 23 below", 0x0F)
    text_cells(lower, 13, 22, "22/13", 0x16)
    text_cells(lower, 0, 23, "the last row, to its end", 0xC5)
    lower[(31, 23)] = (143, 0x57)
    everywhere = {(column, row): (chance.randrange(32, 144), chance.randrange(256))
                  for column in range(32) for row in range(24)}
    return [("plain", plain), ("colourful", colourful), ("lower_rows", lower), ("own_glyphs", everywhere)]


def own_glyph_set(font):
    """Every glyph of codes 32-127 inverted, every block graphic mirrored: 896 bytes."""
    blocks = b"".join(glyph_rows(code, font) for code in BLOCK_CODES)
    mirrored = bytes(int(f"{b:08b}"[::-1], 2) for b in blocks)
    return bytes(0xFF ^ b for b in font) + mirrored[4:] + mirrored[:4]


def check_basic_tape(cli, work, name, project, rom, lower_rows):
    """The BASIC program tape of the project: zmakebas makes the same program of its .bas, listbasic lists it
    (with PRINT #0 for the lower rows when they hold anything), and run in fuse it leaves in screen memory
    exactly the project's screen dump, which it returns."""
    expected = os.path.join(work, name + "_expected.scr")
    export(cli, project, expected)
    with open(expected, "rb") as f:
        expected_screen = f.read()

    tape = os.path.join(work, name + ".tap")
    result = run([cli, "export", project, tape, "--basic"], timeout=RUN_SECONDS)
    size_line = result.stdout.strip()
    if result.returncode != 0 or not size_line.startswith("BASIC program ") or not size_line.endswith(" bytes"):
        fail(f"{name}: export --basic said {result.stdout}{result.stderr} ({result.returncode})")
    source = os.path.join(work, name + ".bas")
    export(cli, project, source)
    made = os.path.join(work, name + "_zmakebas.tap")
    result = run(["zmakebas", "-a", "10", "-n", name, "-o", made, source], timeout=RUN_SECONDS)
    if result.returncode != 0:
        fail(f"zmakebas refused {name}.bas: {result.stderr}")
    with open(made, "rb") as f:
        made_bytes = f.read()
    with open(tape, "rb") as f:
        tape_bytes = f.read()
    if tape_bytes[:len(made_bytes)] != made_bytes:
        fail(f"{name}: the program zmakebas made of the .bas differs from the BASIC tape's")
    program_size = int.from_bytes(made_bytes[2 + 12:2 + 14], "little")
    if size_line != f"BASIC program {program_size:,} bytes":
        fail(f"{name}: said '{size_line}' of a program of {program_size} bytes")
    listing = run(["listbasic", made], timeout=RUN_SECONDS).stdout
    if "PAUSE 0" not in listing or ("PRINT #0" in listing) != lower_rows:
        fail(f"{name}: listbasic lists\n{listing}")
    print(f"{name}: {size_line}; zmakebas makes the same program of the .bas, listbasic lists "
          f"{len(listing.splitlines())} lines")
    check_tape(tape, expected_screen, 7, work, rom=rom)
    return expected_screen


# A picture of the README's, imported with glyphs made for it.
EXAMPLE_PICTURE = os.path.join(HERE, "..", "..", "docs", "import-sunset.png")


def basic_projects(cli, work, font):
    """The projects the BASIC export is run on, by name, each with the screen dump it
    was imported from when that is what it must show."""
    for name, cells in basic_screens():
        dump = os.path.join(work, name + ".scr")
        with open(dump, "wb") as f:
            f.write(screen_dump(cells, font))
        project = os.path.join(work, name + ".zxt")
        cli_run(cli, ["import", dump, project], project)
        if name == "own_glyphs":
            glyphs = os.path.join(work, "own.bin")
            with open(glyphs, "wb") as f:
                f.write(own_glyph_set(font))
            cli_run(cli, ["font", "set", project, glyphs, project], project)
        yield name, project, None if name == "own_glyphs" else screen_dump(cells, font)
    project = os.path.join(work, "own_glyph_import.zxt")
    cli_run(cli, ["import", "--own-glyphs", EXAMPLE_PICTURE, project], project)
    with open(project, "rb") as f:
        if f.read()[GLYPHS_AT:GLYPHS_AT + ZX_FONT_SIZE] == font:
            fail("own_glyph_import: mosaikon-cli import --own-glyphs made no glyph of its own")
    yield "own_glyph_import", project, None


def check_basic(cli, work, font, rom):
    for name, project, source in basic_projects(cli, work, font):
        lower_rows = name in ("lower_rows", "own_glyphs", "own_glyph_import")
        expected_screen = check_basic_tape(cli, work, name, project, rom, lower_rows)
        if source is not None and expected_screen != source:
            fail(f"{name}: the import did not take the screen as it is")
    # A project drawn in the editor in ZX pixels, whose cells show glyphs made for them. Its blank
    # lower rows are BRIGHT, unlike the lower screen's own colours, so they are printed too.
    pixels = os.path.join(work, "pixel_drawing.zxt")
    shutil.copyfile(PIXEL_FIXTURE, pixels)
    check_basic_tape(cli, work, "pixel_drawing", pixels, rom, True)


def rom_with_font(cli, work):
    """A copy of the OpenSE BASIC ROM holding the editor's built-in font, and that font.
    The font comes from a project imported from a blank screen, which keeps the built-in glyphs."""
    blank = os.path.join(work, "blank.scr")
    with open(blank, "wb") as f:
        f.write(bytes(6144) + bytes([0x38]) * 768)
    project = os.path.join(work, "blank.zxt")
    cli_run(cli, ["import", blank, project], project)
    font_file = os.path.join(work, "built_in.ch8")
    cli_run(cli, ["font", "get", project, font_file], font_file)
    with open(font_file, "rb") as f:
        font = f.read()
    with open(ROM, "rb") as f:
        rom = bytearray(f.read())
    rom[ROM_FONT_AT:ROM_FONT_AT + ZX_FONT_SIZE] = font
    patched = os.path.join(work, "opense_zx_font.rom")
    with open(patched, "wb") as f:
        f.write(rom)
    return patched, font


def check_slideshow(cli, first, second, work, options=()):
    """The tape of two screens (written with the export's `options`) shows the first for
    its pause, then the second to the end."""
    joined = os.path.join(work, "two_screens.zxt")
    cli_run(cli, ["screens", "join", first, second, joined], joined)
    dumps = []
    for number in (1, 2):
        dump = os.path.join(work, f"screen{number}.scr")
        cli_run(cli, ["export", joined, dump, "--screen", str(number)], dump)
        with open(dump, "rb") as f:
            dumps.append(f.read())
    if dumps[0] == dumps[1]:
        fail("the two screens of the slideshow are the same")
    tape = os.path.join(work, "two_screens.tap")
    cli_run(cli, ["export", joined, tape] + list(options), tape)
    movie, _ = load_in_fuse(tape, work, end_frame=SLIDESHOW_END_FRAME)
    contents = [open(path, "rb").read() for path in movie_frames(movie, work, "scr")]
    shown = [next((i for i, c in enumerate(contents) if c == dump), None) for dump in dumps]
    if None in shown:
        fail(f"two_screens.tap: screen {shown.index(None) + 1} never showed whole")
    first_frames = sum(1 for c in contents if c == dumps[0])
    if not shown[0] < shown[1] or contents[-1] != dumps[1]:
        fail(f"two_screens.tap: screens at frames {shown}, the last frame "
             f"{'is' if contents[-1] == dumps[1] else 'is not'} the second")
    # PAUSE counts interrupts, and the first may come within the frame the screen loaded in.
    if first_frames < SLIDESHOW_DELAY - 1:
        fail(f"two_screens.tap: the first screen stayed {first_frames} frames, less than its PAUSE {SLIDESHOW_DELAY}")
    print(f"two_screens.tap: screen 1 from frame {shown[0] + 1} for {first_frames} frames, "
          f"then screen 2 from frame {shown[1] + 1} to the last, {len(contents)}")


def main():
    args = sys.argv[1:]
    screenshot = None
    if len(args) == 3 and args[1] == "--screenshot":
        screenshot = args[2]
    elif len(args) != 1:
        print(__doc__)
        return 2
    cli = os.path.abspath(args[0])
    for path, what in [(cli, "mosaikon-cli"), (ROM, "the OpenSE BASIC ROM (opense-basic)"), (FIXTURE, "the fixture")]:
        if not os.path.isfile(path):
            fail(f"{what} not found at {path}")
    for tool, package in [(FUSE, "fuse-emulator-sdl"), ("fmfconv", "fuse-emulator-utils"),
                          ("zmakebas", "zmakebas"), ("listbasic", "fuse-emulator-utils")]:
        if not shutil.which(tool):
            fail(f"{tool} not found; scripts/install-deps installs {package}")

    with open(FIXTURE, "rb") as f:
        border_index = document_border_index(f.read())
    with tempfile.TemporaryDirectory() as work:
        fixture = os.path.join(work, "loader_screen.zxt")
        shutil.copyfile(FIXTURE, fixture)
        dump = os.path.join(work, "x.scr")
        export(cli, fixture, dump)
        with open(dump, "rb") as f:
            expected_screen = f.read()
        for extension in ["tap", "tzx"]:
            tape = os.path.join(work, "loader_screen." + extension)
            export(cli, fixture, tape)
            picture, _ = check_tape(tape, expected_screen, border_index, work)
            if screenshot and extension == "tap":
                picture.resize((2 * picture.width, 2 * picture.height), Image.NEAREST).save(screenshot)
                print(f"wrote {screenshot}")

        changed = with_inverted_glyphs(cli, fixture, work)
        with open(changed, "rb") as f:
            project = f.read()
        with open(fixture, "rb") as f:
            if project[GLYPHS_AT:GLYPHS_AT + ZX_FONT_SIZE] == f.read()[GLYPHS_AT:GLYPHS_AT + ZX_FONT_SIZE]:
                fail("mosaikon-cli font set left the glyphs as they were")
        export(cli, changed, dump)
        with open(dump, "rb") as f:
            expected_screen = f.read()
        tape = os.path.join(work, "inverted_glyphs.tap")
        export(cli, changed, tape)
        check_tape(tape, expected_screen, border_index, work, project)

        rom, font = rom_with_font(cli, work)
        check_basic(cli, work, font, rom)
        check_slideshow(cli, fixture, changed, work)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
