#!/usr/bin/env python3
"""Time from process start to the first painted monitor frame, and resident memory
after start-up, for the editor beside a bare Qt window of the same size whose one
QOpenGLWidget draws the same 442,368 points once; each against its goal.

Usage: bench_startup.py PROBE [RUNS]   (run under a display, e.g. xvfb-run)"""
import statistics
import subprocess
import sys
import time

MiB = 2**20
# The editor's fixed arrays as the goal allows them: history stacks and point buffers.
FIXED_ARRAYS_ALLOWED = 24 * MiB
SLACK = 8 * MiB
TIME_GOAL = 1.1  # times the bare window
# What start-up allocates of them now: the three history stacks, the screen's and the
# cursor's buffer pairs (the paste pair waits for the first paste).
FIXED_ARRAYS = 3 * 76800 * 16 + 2 * 442368 * 12 + 2 * 576 * 12


def run(probe, mode):
    started = time.time_ns()
    out = subprocess.run([probe] + ([mode] if mode else []), capture_output=True, text=True, timeout=60).stdout
    frame_ns, rss_kib = (int(x) for x in out.splitlines()[0].split())  # the first frame
    return (frame_ns - started) / 1e6, rss_kib * 1024


def verdict(met):
    return "met" if met else "MISSED"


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
        print(f"{name + ' window':<34}{statistics.median(times):9.1f} ms{min(times):9.1f} ms{rss / MiB:8.1f} MiB")
    editor = statistics.median(t for t, _ in results["editor"])
    bare = statistics.median(t for t, _ in results["bare"])
    editor_rss = statistics.median(r for _, r in results["editor"])
    bare_rss = statistics.median(r for _, r in results["bare"])
    rss_goal = bare_rss + FIXED_ARRAYS_ALLOWED + SLACK
    print(f"{'ratio editor / bare':<34}{editor / bare:11.2f}x   goal <= {TIME_GOAL}x {verdict(editor <= TIME_GOAL * bare)}")
    print(f"{'editor RSS':<34}{editor_rss / MiB:8.1f} MiB   goal <= bare + 24 + 8 = "
          f"{rss_goal / MiB:.1f} MiB {verdict(editor_rss <= rss_goal)}")
    print(f"{'fixed arrays at start-up':<34}{FIXED_ARRAYS / MiB:8.1f} MiB   (stacks, screen and cursor buffers)")


if __name__ == "__main__":
    main()
