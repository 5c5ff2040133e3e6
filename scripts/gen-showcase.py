#!/usr/bin/env python3
"""Writes assets/Scenes/Showcase.json: the two small maps of the scene that
plays behind the main menu, and ParentAnim, the node the showcase stick man
and vehicle ride under. Rerun after editing; the output is stable.

The run controller's MenuShowcase puts ParentAnim at (-30, 0) for map 0 and
at (-30, 11.16) for map 1, and the hazard at the origin (0.42 up on map 1).
The menu camera looks at (0, 4.47) with an orthographic size of 8, so the
rider comes in from the left and the crash happens in the middle of the
screen, below the menu's title and between its buttons.

Each map keeps the ground just past the hazard apart: it carries SlowOnHit,
so the picture freezes a quarter of a second after the first piece the crash
throws past the hazard lands there, with the wreck still in the air. The
hazards (at most 1.5 to each side of the origin) stand on their own segment
and never touch it.

ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh).
"""
import json
import math
import os
import pathlib

import sibling

hazards = sibling.load("gen-hazards.py")

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets") / "Scenes" / "Showcase.json"

START_X = -30.0  # where ParentAnim puts the rider on both maps
SECOND_MAP_TOP = 11.16  # ParentAnim's height on map 1
SECOND_MAP_FLOOR = 0.42  # the hazard's height on map 1
FAR_WALL_X = 16.0  # just off screen on the right: nothing leaves the map
# The stretch past the hazard whose touch freezes the picture (x from, x to).
FREEZE_ZONE = (1.7, 12.0)
SLOPE_STEPS = 12


def freeze_zone(m, floor):
    """The marked stretch just before the hazard: ground that freezes the picture."""
    m.ground([(FREEZE_ZONE[0], floor), (FREEZE_ZONE[1], floor)], name="FreezeZone")
    m.children[-1]["components"].append(hazards.comp("SlowOnHit"))


def flat_map():
    """Map 0: a long flat run at the hazard; the vehicle gets the stronger push."""
    m = hazards.MapBuilder(0, "Map0")
    m.block(START_X - 9.5, hazards.WALL_TOP / 2.0, 1.0, hazards.WALL_TOP)
    m.ground([(START_X - 10.0, 0.0), (FREEZE_ZONE[0], 0.0)])
    freeze_zone(m, 0.0)
    m.ground([(FREEZE_ZONE[1], 0.0), (FAR_WALL_X, 0.0)])
    m.end_wall(FAR_WALL_X + 0.5, 0.0)
    return showcase_map(m)


def slope_map():
    """Map 1: a high start and a long slope down to the hazard; gravity does most of the work."""
    m = hazards.MapBuilder(0, "Map1")
    top, floor = SECOND_MAP_TOP, SECOND_MAP_FLOOR
    m.block(START_X - 9.5, top + hazards.WALL_TOP / 2.0, 1.0, hazards.WALL_TOP)
    # An eased slope, level at both ends: a sharp kink at its foot breaks a vehicle before the hazard.
    x0, x1 = START_X + 3.0, -6.0
    slope = [(round(x0 + (x1 - x0) * i / SLOPE_STEPS, 3),
              round(floor + (top - floor) * (1 + math.cos(math.pi * i / SLOPE_STEPS)) / 2, 3))
             for i in range(SLOPE_STEPS + 1)]
    m.ground([(START_X - 10.0, top)] + slope + [(FREEZE_ZONE[0], floor)])
    freeze_zone(m, floor)
    m.ground([(FREEZE_ZONE[1], floor), (FAR_WALL_X, floor)])
    m.end_wall(FAR_WALL_X + 0.5, floor)
    return showcase_map(m)


def showcase_map(m):
    # Only the ground: a showcase map has no Map component, prop places or spawners.
    return hazards.node(m.name, active=False, children=m.children)


def scene():
    return hazards.node("Showcase", children=[flat_map(), slope_map(), hazards.node("ParentAnim")])


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(scene(), indent=1) + "\n", encoding="utf-8")
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
