#!/usr/bin/env python3
"""Draws the game's icon, assets/Icon/bonefall.png: a stick man tumbling
head first over a night-blue disc with a gold rim, a red spray where an arm
came off. 256x256 RGBA, antialiased by 3x3 supersampling; the output is
stable so the check of generated content can compare it byte for byte.

Run from the repository root: python3 scripts/gen-icon.py
ASSETS_OUT=DIR writes under DIR instead of assets/.
"""
import math
import os
import pathlib

import png_art

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets")
SIZE = 256
SAMPLES = 3

NIGHT = (26, 34, 58)
RIM = (255, 213, 74)
BONE = (245, 245, 240)
BLOOD = (200, 16, 40)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


# The stick man, in a 0..1 square with y down, turned as he falls.
def rotate(points, angle, cx=0.5, cy=0.5):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


HIP, NECK = (0.50, 0.58), (0.50, 0.36)
BODY = rotate([HIP, NECK, (0.50, 0.24), (0.36, 0.50), (0.66, 0.46), (0.38, 0.80), (0.64, 0.78), (0.72, 0.40)], 2.4)
HIP, NECK, HEAD, HAND_L, ELBOW_R, FOOT_L, FOOT_R, TORN = BODY
LIMBS = [(HIP, NECK), (NECK, HAND_L), (NECK, ELBOW_R), (HIP, FOOT_L), (HIP, FOOT_R)]
DROPS = [(TORN[0] + 0.05 * math.cos(a), TORN[1] + 0.05 * math.sin(a), 0.012 + 0.006 * (i % 3))
         for i, a in enumerate([0.3, 1.1, 1.9, 2.6, 3.5, 4.4, 5.2])]


def colour_at(x, y):
    """The colour at a point of the 0..1 square, or None outside the disc."""
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.48:
        return None
    if r > 0.44:
        return RIM
    for (ax, ay), (bx, by) in LIMBS:
        if segment_distance(x, y, ax, ay, bx, by) < 0.028:
            return BONE
    if math.hypot(x - HEAD[0], y - HEAD[1]) < 0.075:
        return BONE
    for dx, dy, dr in DROPS:
        if math.hypot(x - dx, y - dy) < dr:
            return BLOOD
    return NIGHT


def icon_png():
    return png_art.supersampled_png(SIZE, SIZE, SAMPLES, lambda x, y: colour_at(x / SIZE, y / SIZE))


def main():
    path = OUT / "Icon" / "bonefall.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(icon_png())
    print(f"wrote {path}")


if __name__ == "__main__":
    main()
