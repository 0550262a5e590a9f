#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two recordings sample by sample (raw signed 16-bit) or two BMP
pictures channel by channel.  Differences of one unit are counted and
reported; a larger one, or more one-unit differences than allowed, fails.

compare_outputs.py raw|bmp EXPECTED ACTUAL MAX_PER_MILLION"""
import array
import struct
import sys


def samples(path):
    a = array.array("h")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    if sys.byteorder != "little":
        a.byteswap()
    return a


def bmp_channels(path):
    """Header fields that must agree, and the pixel bytes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, planes, bits = struct.unpack_from("<iiHH", data, 18)
    return (width, height, bits), data[:offset], memoryview(data)[offset:]


def compare(kind, expected, actual, max_per_million):
    if kind == "raw":
        a, b = samples(expected), samples(actual)
        unit = "samples"
    else:
        (shape_a, head_a, a), (shape_b, head_b, b) = bmp_channels(expected), bmp_channels(actual)
        if shape_a != shape_b or head_a != head_b:
            print(f"pictures differ in their headers: {shape_a} and {shape_b}")
            return False
        unit = "channel values"
    if len(a) != len(b):
        print(f"lengths differ: {len(a)} and {len(b)} {unit}")
        return False
    if a == b:
        print(f"{expected} vs {actual}: {len(a)} {unit}, identical")
        return True
    ones, worst, first = 0, 0, None
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            d = abs(x - y)
            if d == 1:
                ones += 1
            if d > worst:
                worst, first = d, i
            if first is None:
                first = i
    allowed = len(a) * max_per_million // 1000000
    print(f"{expected} vs {actual}: {len(a)} {unit}, {ones} differ by one "
          f"(allowed {allowed}), largest difference {worst}"
          + (f" (first at {first})" if worst else ""))
    return worst <= 1 and ones <= allowed


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in ("raw", "bmp"):
        sys.exit(__doc__)
    sys.exit(0 if compare(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])) else 1)
