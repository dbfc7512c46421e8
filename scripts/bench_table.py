#!/usr/bin/env python3
"""Prints one table from Google Benchmark JSON files: each handler beside its floor.

A benchmark named NAME is paired with NAME_floor: for a handler in memory a plain
copy of the bytes NAME writes; for a file, writing the same bytes to a new file and
renaming it into place (Save, exports) or reading the file's bytes (Open, imports).
A benchmark that sets the counter goal_ratio gets its goal and a verdict beside it."""
import json
import sys


def load(paths):
    times, goals = {}, {}
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                # Repeated runs report aggregates: take the median.
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                    continue
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
                name = b.get("run_name", b["name"])
                times[name] = b["real_time"] * scale  # microseconds
                if "goal_ratio" in b:
                    goals[name] = b["goal_ratio"]
    return times, goals


def main():
    times, goals = load(sys.argv[1:])
    handlers = sorted(n for n in times if not n.endswith("_floor"))
    print(f"{'handler':<34}{'time':>14}{'floor':>14}{'ratio':>9}  goal")
    for name in handlers:
        floor = times.get(name + "_floor")
        floor_text = f"{floor:11.2f} us" if floor else f"{'-':>14}"
        ratio = times[name] / floor if floor else None
        ratio_text = f"{ratio:8.1f}x" if floor else f"{'-':>9}"
        goal = goals.get(name)
        goal_text = f"  <= {goal:.1f}x {'met' if ratio <= goal else 'MISSED'}" if goal and floor else ""
        print(f"{name:<34}{times[name]:11.2f} us{floor_text}{ratio_text}{goal_text}")


if __name__ == "__main__":
    main()
