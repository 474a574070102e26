#!/usr/bin/env python3
"""Writes tests/suite-times.txt from the logs of whole runs of scripts/test.

    suite_times.py CI_LOG... > tests/suite-times.txt

Each log is one `scripts/ci-time --keep` run's ci.log (or scripts/test's own output). A suite's
time is the longest any of the runs took for it: the order matters on a busy machine, where
the suites that wait on databases and child processes stretch the most, and a suite and its
sanitized twin hold one lock, so the pair whose sum is the longest must start first.
"""
import re
import sys

LINE = re.compile(r"Test +#\d+: (\S+) \.*[^.]*?([0-9.]+) sec$")


def main(paths):
    times = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as log:
            for line in log:
                m = LINE.search(line.rstrip("\n"))
                if m:
                    times[m.group(1)] = max(times.get(m.group(1), 0.0), float(m.group(2)))
    if not times:
        sys.exit("no suite times in the logs given")
    for name in sorted(times):
        print(f"{name} 1 {times[name]:.2f}")


if __name__ == "__main__":
    main(sys.argv[1:])
