#!/usr/bin/env python3
"""Prints one table from Google Benchmark JSON files: each handler beside its floor.

A benchmark named NAME is paired with NAME_floor, a plain copy of the bytes NAME writes."""
import json
import sys


def load(paths):
    times = {}
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                # Repeated runs report aggregates: take the median.
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                    continue
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
                times[b.get("run_name", b["name"])] = b["real_time"] * scale  # microseconds
    return times


def main():
    times = load(sys.argv[1:])
    handlers = [n for n in times if not n.endswith("_floor")]
    print(f"{'handler':<34}{'time':>14}{'floor':>14}{'ratio':>9}")
    for name in handlers:
        floor = times.get(name + "_floor")
        floor_text = f"{floor:11.2f} us" if floor else f"{'-':>14}"
        ratio = f"{times[name] / floor:8.1f}x" if floor else f"{'-':>9}"
        print(f"{name:<34}{times[name]:11.2f} us{floor_text}{ratio}")


if __name__ == "__main__":
    main()
