#!/usr/bin/env python3
"""Writes the shipped Windows-1251 data files from their UTF-8 sources.

data/src/NAME.txt (UTF-8, one entry a line) -> data/NAME.dat (Windows-1251,
every line ended by CR LF), for mirvane, orven and sleep.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
NAMES = ("mirvane", "orven", "sleep")


def main() -> int:
    for name in NAMES:
        src = ROOT / "data" / "src" / f"{name}.txt"
        lines = src.read_text(encoding="utf-8").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        data = "".join(line + "\r\n" for line in lines).encode("cp1251")
        (ROOT / "data" / f"{name}.dat").write_bytes(data)
        print(f"{name}.dat: {len(lines)} lines, {len(data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
