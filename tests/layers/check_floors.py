#!/usr/bin/env python3
"""Folders are floors: a source file includes only its own floor and those
below it. Prints every include that points upwards and fails if there is one.

    check_floors.py SOURCE_ROOT
"""
import pathlib
import re
import sys

# Lowest first. Folders on one floor may include each other.
FLOORS = [
    ["platform/runtime"],
    ["platform/desktop"],
    ["platform/kit"],
    ["frame"],
    ["calculator", "info"],
    ["app"],
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def floor_of(path):
    for level, folders in enumerate(FLOORS):
        if any(path == f or path.startswith(f + "/") for f in folders):
            return level
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    upward = []
    checked = 0
    for folders in FLOORS:
        for folder in folders:
            for source in sorted((root / folder).rglob("*")):
                if source.suffix not in (".h", ".cpp"):
                    continue
                relative = source.relative_to(root).as_posix()
                own = floor_of(relative)
                checked += 1
                for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                    target = floor_of(included)
                    if target is not None and target > own:
                        upward.append(f"{relative} includes {included}")
    if checked == 0:
        print(f"no sources under {root}", file=sys.stderr)
        return 1
    for line in upward:
        print(line)
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
