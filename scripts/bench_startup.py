#!/usr/bin/env python3
"""Time from process start to the first painted monitor frame, and resident memory
after start-up, for the editor beside a bare Qt window with one QOpenGLWidget.

Usage: bench_startup.py PROBE [RUNS]   (run under a display, e.g. xvfb-run)"""
import statistics
import subprocess
import sys
import time

FIXED_ARRAYS = 3 * 76800 * 16 + 4 * 442368 * 12 + 2 * 576 * 12  # history stacks, point buffers


def run(probe, mode):
    started = time.time_ns()
    out = subprocess.run([probe] + ([mode] if mode else []), capture_output=True, text=True, timeout=60).stdout
    frame_ns, rss_kib = (int(x) for x in out.splitlines()[0].split())  # the first frame
    return (frame_ns - started) / 1e6, rss_kib


def main():
    probe, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 7
    results = {"editor": [], "bare": []}
    for _ in range(runs):  # interleaved, so both see the same machine
        results["editor"].append(run(probe, None))
        results["bare"].append(run(probe, "bare"))
    print(f"{'start-up to first frame':<34}{'median':>12}{'min':>12}{'RSS':>12}")
    for name, rows in results.items():
        times = [t for t, _ in rows]
        rss = statistics.median(r for _, r in rows)
        print(f"{name + ' window':<34}{statistics.median(times):9.1f} ms{min(times):9.1f} ms{rss / 1024:8.1f} MiB")
    editor = statistics.median(t for t, _ in results["editor"])
    bare = statistics.median(t for t, _ in results["bare"])
    print(f"{'ratio editor / bare':<34}{editor / bare:11.2f}x")
    print(f"{'fixed arrays (stacks + buffers)':<34}{FIXED_ARRAYS / 2**20:21.1f} MiB")


if __name__ == "__main__":
    main()
