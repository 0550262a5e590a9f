#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerates every piece of art under assets/ and the record of what it
was made from.  Run with Debian's /usr/bin/python3 from anywhere:

    /usr/bin/python3 tools/art/make_all.py [--only atlas,logo,icons,days]
"""

import argparse
import glob
import hashlib
import os
import sys
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import ASSETS, ROOT, save_png, to_straight  # noqa: E402

RECORD = os.path.join(ASSETS, "art.record")
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def first_line_sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.readline().rstrip(b"\r\n")).hexdigest()


def outputs():
    out = ["assets/sprites.png", "assets/title_logo.png", "assets/penguin.png"]
    out += [f"assets/icons/snovari-{s}.png" for s in ICON_SIZES]
    out.append("assets/icons/snovari.svg")
    out += [f"assets/days/day{d:02d}.jpg" for d in range(1, 26)]
    return out


def write_record():
    """sha256sum-style lines; "#1" marks a file of which only the first line
    is an input (the Danish title)."""
    lines = []
    for src in sorted(glob.glob(os.path.join(ROOT, "tools", "art", "*.py"))):
        rel = os.path.relpath(src, ROOT)
        lines.append(f"{sha256(src)}  {rel}")
    lines.append(f"{first_line_sha256(os.path.join(ASSETS, 'lang', 'da.txt'))}  assets/lang/da.txt#1")
    for rel in outputs():
        lines.append(f"{sha256(os.path.join(ROOT, rel))}  {rel}")
    with open(RECORD, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="atlas,logo,icons,days")
    parts = set(ap.parse_args().only.split(","))
    if "atlas" in parts:
        import atlas

        save_png(atlas.build(), os.path.join(ASSETS, "sprites.png"))
        print("sprites.png")
    if "logo" in parts:
        import logo

        save_png(to_straight(logo.title_logo()), os.path.join(ASSETS, "title_logo.png"))
        save_png(to_straight(logo.penguin_picture()), os.path.join(ASSETS, "penguin.png"))
        print("title_logo.png penguin.png")
    if "icons" in parts:
        import logo

        os.makedirs(os.path.join(ASSETS, "icons"), exist_ok=True)
        for s in ICON_SIZES:
            save_png(to_straight(logo.icon(s), bleed=2), os.path.join(ASSETS, "icons", f"snovari-{s}.png"))
        svg = os.path.join(ASSETS, "icons", "snovari.svg")
        logo.write_svg_icon(svg)
        root = ElementTree.parse(svg).getroot()
        if root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("viewBox") != "0 0 512 512":
            sys.exit(f"{svg}: not a 512 x 512 SVG")
        print("icons")
    if "days" in parts:
        import days

        os.makedirs(os.path.join(ASSETS, "days"), exist_ok=True)
        for d in range(1, 26):
            days.save(d, os.path.join(ASSETS, "days", f"day{d:02d}.jpg"))
            print(f"day{d:02d}.jpg", flush=True)
    write_record()


if __name__ == "__main__":
    main()
