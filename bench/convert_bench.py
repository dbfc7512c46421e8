#!/usr/bin/python3
"""Times mosaikon-cli convert against converting file by file.

Makes screen dumps of random cells (1,000 unless told; each cell a glyph of the
built-in set, which the import recognises exactly), then writes each as .png
in a fresh folder each way:
  - one `convert` process with the default -j (the number of cores);
  - as it is done without convert: one `import` and one `export` process a file;
  - `convert -j 1` and `convert -j 2`.
Prints the times and the ratios: convert against the processes a file, and
-j 2 against -j 1 (which needs two idle cores to mean anything).

Usage: convert_bench.py <path of mosaikon-cli> [FILES]
"""

import os
import random
import subprocess
import sys
import tempfile
import time


def built_in_font(cli, work):
    """Codes 32-127 of the built-in set: the glyphs of a project imported from a blank screen."""
    blank, project, font = (os.path.join(work, name) for name in ("blank.scr", "blank.zxt", "font.ch8"))
    with open(blank, "wb") as f:
        f.write(bytes(6144) + bytes([0x38]) * 768)
    subprocess.run([cli, "import", blank, project], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([cli, "font", "get", project, font], check=True, stdout=subprocess.DEVNULL)
    with open(font, "rb") as f:
        return f.read()


def screen_dump(chance, font):
    """Random codes 32-127 on random attributes, laid out as ZX video memory."""
    dump = bytearray(6912)
    for row in range(24):
        for column in range(32):
            code = chance.randrange(96)
            for line in range(8):
                dump[(row & 0x18) << 8 | line << 8 | (row & 7) << 5 | column] = font[8 * code + line]
            dump[6144 + 32 * row + column] = chance.randrange(256)
    return bytes(dump)


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def convert(cli, listing, folder, jobs=None):
    command = [cli, "convert", "--to", "png", "-o", folder, "@" + listing]
    if jobs:
        command += ["-j", str(jobs)]
    return timed(command)


def file_by_file(cli, inputs, folder):
    os.mkdir(folder)
    start = time.perf_counter()
    for path in inputs:
        project = os.path.join(folder, os.path.basename(path)[:-4] + ".zxt")
        subprocess.run([cli, "import", path, project], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([cli, "export", project, project[:-4] + ".png"], check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    cli = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 1000
    chance = random.Random(28)
    with tempfile.TemporaryDirectory() as work:
        font = built_in_font(cli, work)
        inputs = []
        for i in range(count):
            path = os.path.join(work, f"in{i:04}.scr")
            with open(path, "wb") as f:
                f.write(screen_dump(chance, font))
            inputs.append(path)
        listing = os.path.join(work, "list")
        with open(listing, "w") as f:
            f.write("\n".join(inputs) + "\n")

        batch = convert(cli, listing, os.path.join(work, "batch"))
        by_file = file_by_file(cli, inputs, os.path.join(work, "single"))
        one = convert(cli, listing, os.path.join(work, "one"), 1)
        two = convert(cli, listing, os.path.join(work, "two"), 2)

    print(f"{count} screen dumps to .png on {os.cpu_count()} cores")
    print(f"  convert, default -j:          {batch:8.2f} s  ({count / batch:6.0f} files/s)")
    print(f"  import + export a file:       {by_file:8.2f} s  ({count / by_file:6.0f} files/s)")
    print(f"  convert against file by file: {batch / by_file:8.3f}x the time (goal: at most 0.1x)")
    print(f"  convert -j 1:                 {one:8.2f} s")
    print(f"  convert -j 2:                 {two:8.2f} s")
    print(f"  -j 2 against -j 1:            {one / two:8.2f}x as fast (goal: at least 1.6x on two idle cores)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
