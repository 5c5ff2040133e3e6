#!/usr/bin/env python3
"""Writes the stick man templates assets/StickMan/<File>.json from the tables below.

Run from the repository root: python3 scripts/gen-stickmen.py
assets/StickMan/README.md (also written here) explains the body layout.
ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).

Units: metres, kilograms, seconds, degrees. The stick man faces +x; its root
sits on the ground line under its feet. Every body part's node origin is the
joint with its parent part, so a pose is a set of joint angles: positive turns
counter-clockwise, which raises an arm forward, lifts a thigh forward and
bends an elbow; knees bend negative and the torso leans forward negative.
"""
import json
import math
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets") / "StickMan"

STICKMAN_LAYER = 9
HIP = (0.0, 0.9)  # hip joint above the root in the standing and seated poses

# name, parent, joint position in the parent's frame, collider, mass, kind, damage multiplier, hinge limits
# collider: ("capsule", radius, length, centre offset along the part) / ("circle", radius, offset) / ("box", w, h, cx, cy)
PARTS = [
    ("spine1", None, HIP, ("capsule", 0.10, 0.30, 0.12), 10.0, "Spine", 1.2, None),
    ("spine2", "spine1", (0.0, 0.25), ("capsule", 0.10, 0.26, 0.10), 8.0, "Spine", 1.3, (-40, 30)),
    ("spine3", "spine2", (0.0, 0.20), ("capsule", 0.11, 0.28, 0.10), 9.0, "Spine", 1.3, (-40, 30)),
    ("head", "spine3", (0.0, 0.22), ("circle", 0.14, 0.16), 5.0, "Head", 1.5, (-45, 40)),
    ("armLU", "spine3", (0.0, 0.17), ("capsule", 0.05, 0.30, -0.13), 2.2, "Arm", 0.8, (-90, 180)),
    ("armLL", "armLU", (0.0, -0.27), ("capsule", 0.045, 0.30, -0.13), 1.6, "Arm", 0.7, (-5, 150)),
    ("armRU", "spine3", (0.0, 0.17), ("capsule", 0.05, 0.30, -0.13), 2.2, "Arm", 0.8, (-90, 180)),
    ("armRL", "armRU", (0.0, -0.27), ("capsule", 0.045, 0.30, -0.13), 1.6, "Arm", 0.7, (-5, 150)),
    ("legLU", "spine1", (0.0, 0.0), ("capsule", 0.065, 0.46, -0.20), 6.0, "Leg", 0.9, (-40, 135)),
    ("legLL", "legLU", (0.0, -0.42), ("capsule", 0.055, 0.44, -0.19), 4.0, "Leg", 0.8, (-150, 5)),
    ("footL", "legLL", (0.0, -0.40), ("box", 0.24, 0.07, 0.05, -0.045), 1.2, "Leg", 0.6, (-35, 35)),
    ("legRU", "spine1", (0.0, 0.0), ("capsule", 0.065, 0.46, -0.20), 6.0, "Leg", 0.9, (-40, 135)),
    ("legRL", "legRU", (0.0, -0.42), ("capsule", 0.055, 0.44, -0.19), 4.0, "Leg", 0.8, (-150, 5)),
    ("footR", "legRL", (0.0, -0.40), ("box", 0.24, 0.07, 0.05, -0.045), 1.2, "Leg", 0.6, (-35, 35)),
]
PART = {p[0]: p for p in PARTS}
# How much harder than the stick man's _BreakForce each hinge holds, by the part below it:
# the spine and neck carry half the body through every crash, a leg its own weight and a
# foot's, an arm or a foot only itself. Limbs tear first; a plain fall tears nothing.
BREAK_SCALE = {"spine2": 2.6, "spine3": 2.6, "head": 2.3, "legLU": 2.0, "legRU": 2.0, "legLL": 1.8, "legRL": 1.8}
HAND_GRIPS = [("armLL", "GripHandL", (0.0, -0.27)), ("armRL", "GripHandR", (0.0, -0.27))]
FOOT_GRIPS = [("footL", "GripFootL", (0.05, -0.08)), ("footR", "GripFootR", (0.05, -0.08))]
# The relaxed hinge: a weak pull back toward the joint's zero.
AUTHORED_SPRING = {"spring": 8.0, "damper": 0.6, "targetPosition": 0.0}

# Poses (the catalogue's names): joint angles in degrees. "lower" drops the hips
# so the lowest foot touches the ground; "hip" places the hips explicitly.
POSES = {
    "1_Stand_NoVehicleNeck": {"angles": {"head": -10, "armLU": 22, "armRU": -22}, "lower": True},
    "Stand_HandsUp": {"angles": {"armLU": 175, "armRU": 172}, "lower": True},
    "Stand_Flex": {"angles": {"armLU": 95, "armLL": 95, "armRU": 85, "armRL": 100, "legLU": 8, "legRU": -8,
                              "footL": -8, "footR": 8}, "lower": True},
    "Stand_Hold": {"angles": {"legLU": 8, "legLL": -15, "legRU": 8, "legRL": -15, "footL": 7, "footR": 7,
                              "armLU": 80, "armLL": 15, "armRU": 80, "armRL": 15}, "lower": True},
    "Stand_Surf": {"angles": {"legLU": 22, "legLL": -30, "legRU": -12, "legRL": -30, "footL": 8, "footR": 42,
                              "spine2": -5, "armLU": 90, "armRU": -80}, "lower": True},
    "Crouch": {"angles": {"legLU": 110, "legLL": -120, "legRU": 105, "legRL": -120, "footL": 10, "footR": 15,
                          "spine2": -20, "spine3": -20, "armLU": 80, "armLL": 30, "armRU": 75, "armRL": 35,
                          "head": 20}, "lower": True},
    "Kneel": {"angles": {"legLL": -90, "legRL": -90, "footL": -60, "footR": -60, "armLU": 22, "armRU": -22},
              "lower": True},
    "Bicycle_Ride": {"angles": {"legLU": 70, "legLL": -90, "legRU": 70, "legRL": -45, "spine2": -12, "spine3": -13,
                                "armLU": 85, "armLL": 10, "armRU": 85, "armRL": 10, "head": 15}},
    "Bicycle_Stand": {"angles": {"legLU": 20, "legLL": -30, "legRU": 20, "legRL": -30, "spine2": -15, "spine3": -15,
                                 "armLU": 90, "armRU": 90, "head": 20}},
    "Sit_Relaxed": {"angles": {"legLU": 90, "legLL": -90, "legRU": 90, "legRL": -90, "armLU": 30, "armLL": 60,
                               "armRU": 30, "armRL": 60}},
    "Sit_HandsUp": {"angles": {"legLU": 90, "legLL": -90, "legRU": 90, "legRL": -90, "armLU": 175, "armRU": 172}},
    "Sit_LeanBack": {"angles": {"spine2": 15, "spine3": 15, "legLU": 60, "legLL": -45, "legRU": 60, "legRL": -45,
                                "armLU": -60, "armRU": -60, "head": -10}},
    "Drive_Steer": {"angles": {"legLU": 90, "legLL": -70, "legRU": 90, "legRL": -70, "armLU": 45, "armLL": 60,
                               "armRU": 45, "armRL": 60}},
    "Moto_Ride": {"angles": {"spine2": -20, "spine3": -20, "legLU": 100, "legLL": -100, "legRU": 100, "legRL": -100,
                             "armLU": 110, "armLL": 30, "armRU": 110, "armRL": 30, "head": 30}},
    "Lie_Back": {"angles": {"spine1": 90, "armLU": 30, "armRU": 25}, "hip": (0.0, 0.1)},
    "Lie_Belly": {"angles": {"spine1": -90, "armLU": 178, "armRU": 176}, "hip": (0.0, 0.1)},
}
DEFAULT_POSE = "1_Stand_NoVehicleNeck"
POSE_BLEND = 0.15

# The ten stick men of Data/StickShop.json.
# body: limbs; torso; head; outline; bone: the broken-bone overlay; tear: the tear effect template.
LOOKS = [
    dict(id=1, file="Stickman", name="Stickman", body="#1e1e1e", torso="#1e1e1e", head="#f5f5f5", outline="#1e1e1e",
         extras=[]),
    dict(id=2, file="CrashDummy", name="Crash Dummy", body="#f1c40f", torso="#f39c12", head="#f1c40f",
         outline="#2d3436", extras=["dummy_marks"], tune=dict(MinDmg=7, BreakDmg=24)),
    dict(id=3, file="Ninja", name="Ninja", body="#111111", torso="#1b1b2f", head="#111111", outline="#000000",
         extras=["ninja_band", "ninja_eyes"], tune=dict(_FlipScore=120)),
    dict(id=4, file="Skeleton", name="Skeleton", body="#eeeadf", torso="#e0dccf", head="#f4f1e8", outline="#6b6b6b",
         extras=["skull"], tune=dict(MinDmg=5, BreakDmg=18, DmgMul=1.1, _BreakForce=5000), tear="StickMan/TearDust"),
    dict(id=5, file="Robot", name="Robot", body="#95a5a6", torso="#7f8c8d", head="#bdc3c7", outline="#2c3e50",
         extras=["robot_visor", "robot_antenna"], shape="RoundedBox", tune=dict(MinDmg=9, BreakDmg=30, _BreakForce=16000),
         tear="StickMan/TearSparks"),
    dict(id=6, file="Zombie", name="Zombie", body="#6a8f3f", torso="#3b5b8c", head="#7fa650", outline="#2d3a1e",
         extras=["zombie_eyes"], legs="#5d4037", tune=dict(_AirScore=12)),
    dict(id=7, file="Clown", name="Clown", body="#e74c3c", torso="#f1c40f", head="#ffffff", outline="#2d3436",
         extras=["clown_hair", "clown_nose"], legs="#2980b9"),
    dict(id=8, file="Astronaut", name="Astronaut", body="#ecf0f1", torso="#dfe6e9", head="#ecf0f1", outline="#636e72",
         extras=["visor", "backpack"], tune=dict(_AirScore=14, _FlipScore=110)),
    dict(id=9, file="Knight", name="Knight", body="#7f8c8d", torso="#95a5a6", head="#b2bec3", outline="#2d3436",
         extras=["knight_slit", "plume"], shape="RoundedBox", tune=dict(MinDmg=11, BreakDmg=28, _BreakForce=16000)),
    dict(id=10, file="Santa", name="Santa", body="#c0392b", torso="#c0392b", head="#f8c9a0", outline="#5e1914",
         extras=["santa_beard", "santa_hat", "santa_belt"], legs="#c0392b"),
]

BASE_TUNING = dict(MinDmg=6, BreakDmg=22, HitTweenTime=0.35, BreakTweenTime=0.25, _AirScore=10, _FlipScore=100,
                   _BreakForce=6500, DmgMul=1.0)
DAMAGE_FLASH = "#ff3030"

# Clips of assets/Sounds (see its README).
SOUNDS_BODY_HIT = ["Sounds/Body/body_hit_%d" % i for i in range(1, 7)]
SOUNDS_BONE_BREAK = ["Sounds/Body/bone_break_%d" % i for i in range(1, 6)]
SOUNDS_OUCH = ["Sounds/Body/ouch_%d" % i for i in range(1, 7)]
SOUNDS_SCREAM = ["Sounds/Body/scream_%d" % i for i in range(1, 4)]


def shade(color, factor):
    """A darker (factor < 1) copy of a #rrggbb colour, for the limbs on the far side."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * factor))) for c in (r, g, b))


def part_path(name):
    chain = []
    while name is not None:
        chain.append(name)
        name = PART[name][1]
    return "/".join(reversed(chain))


def collider(geometry):
    kind = geometry[0]
    if kind == "capsule":
        _, r, length, off = geometry
        return {"type": "CapsuleCollider", "radius": r, "height": length, "direction": 1, "center": [0, off],
                "friction": 0.7}
    if kind == "circle":
        _, r, off = geometry
        return {"type": "SphereCollider", "radius": r, "center": [0, off], "friction": 0.7}
    _, w, h, cx, cy = geometry
    return {"type": "BoxCollider", "size": [w, h], "center": [cx, cy], "friction": 0.9}


def look(geometry, color, outline, shape, order):
    kind = geometry[0]
    common = {"type": "ShapeRenderer", "color": color, "outlineColor": outline, "outlineWidth": 0.02,
              "sortingOrder": order}
    if kind == "capsule":
        _, r, length, off = geometry
        node = dict(common, shape=shape, size=[2 * r, length])
        if shape == "RoundedBox":
            node["radius"] = round(r * 0.6, 3)
        return node, (0, off)
    if kind == "circle":
        _, r, off = geometry
        return dict(common, shape="Circle", radius=r), (0, off)
    _, w, h, cx, cy = geometry
    return dict(common, shape="RoundedBox", size=[w, h], radius=h * 0.4), (cx, cy)


def bone_overlay(geometry, order):
    """A zigzag crack along the part, faded in when the bone breaks."""
    kind = geometry[0]
    if kind == "capsule":
        _, r, length, off = geometry
        half = length * 0.3
        pts = [[0, off + half], [r * 0.5, off + half * 0.3], [-r * 0.5, off - half * 0.3], [0, off - half]]
    elif kind == "circle":
        _, r, off = geometry
        pts = [[-r * 0.5, off + r * 0.4], [0, off], [-r * 0.2, off - r * 0.3], [r * 0.3, off - r * 0.5]]
    else:
        _, w, h, cx, cy = geometry
        pts = [[cx - w * 0.3, cy], [cx, cy + h * 0.2], [cx + w * 0.3, cy - h * 0.1]]
    return {"name": "bone", "active": False, "components": [
        {"type": "ShapeRenderer", "shape": "Line", "points": [[round(x, 3), round(y, 3)] for x, y in pts],
         "lineWidth": 0.025, "color": [1, 1, 1, 0], "sortingOrder": order + 1},
        {"type": "TweenAlpha", "from": 0.0, "to": 1.0, "duration": 0.25, "enabled": False}]}


def extra_nodes(kind, lk):
    """Accessories that make each stick man look its own: shapes on the head or chest."""
    def shape(name, parent, pos, comp, rot=0):
        node = {"name": name, "position": list(pos), "components": [dict({"type": "ShapeRenderer"}, **comp)]}
        if rot:
            node["rotation"] = rot
        return parent, node

    o = lk["outline"]
    table = {
        "dummy_marks": [shape("Marker", "head", (0, 0.16), {"shape": "Box", "size": [0.2, 0.02], "color": "#2d3436",
                                                             "sortingOrder": 12}),
                        shape("MarkerV", "head", (0, 0.16), {"shape": "Box", "size": [0.02, 0.2], "color": "#2d3436",
                                                              "sortingOrder": 12})],
        "ninja_band": [shape("Band", "head", (0, 0.2), {"shape": "Box", "size": [0.29, 0.05], "color": "#c0392b",
                                                         "sortingOrder": 12}),
                       shape("BandTail", "head", (-0.17, 0.2), {"shape": "Box", "size": [0.12, 0.03],
                                                                "color": "#c0392b", "sortingOrder": 11}, rot=-20)],
        "ninja_eyes": [shape("Eyes", "head", (0.07, 0.15), {"shape": "Box", "size": [0.1, 0.025], "color": "#ffffff",
                                                             "sortingOrder": 13})],
        "skull": [shape("EyeSocket", "head", (0.06, 0.19), {"shape": "Circle", "radius": 0.03, "color": "#222222",
                                                             "sortingOrder": 12}),
                  shape("Jaw", "head", (0.05, 0.08), {"shape": "Line", "points": [[-0.05, 0], [0.06, 0]],
                                                      "lineWidth": 0.015, "color": "#444444", "sortingOrder": 12})],
        "robot_visor": [shape("Visor", "head", (0.06, 0.17), {"shape": "RoundedBox", "size": [0.12, 0.05],
                                                               "radius": 0.02, "color": "#00e5ff", "sortingOrder": 12})],
        "robot_antenna": [shape("Antenna", "head", (0, 0.3), {"shape": "Line", "points": [[0, 0], [0, 0.1]],
                                                               "lineWidth": 0.02, "color": o, "sortingOrder": 9}),
                          shape("AntennaTip", "head", (0, 0.41), {"shape": "Circle", "radius": 0.025,
                                                                  "color": "#e74c3c", "sortingOrder": 10})],
        "zombie_eyes": [shape("Eye", "head", (0.07, 0.18), {"shape": "Circle", "radius": 0.025, "color": "#f1c40f",
                                                             "sortingOrder": 12})],
        "clown_hair": [shape("HairL", "head", (-0.1, 0.26), {"shape": "Circle", "radius": 0.06, "color": "#e67e22",
                                                              "sortingOrder": 9}),
                       shape("HairR", "head", (0.08, 0.27), {"shape": "Circle", "radius": 0.06, "color": "#9b59b6",
                                                             "sortingOrder": 9})],
        "clown_nose": [shape("Nose", "head", (0.14, 0.14), {"shape": "Circle", "radius": 0.035, "color": "#e74c3c",
                                                             "sortingOrder": 13})],
        "visor": [shape("Visor", "head", (0.04, 0.17), {"shape": "Circle", "radius": 0.09, "color": [0.2, 0.5, 0.9, 0.8],
                                                         "sortingOrder": 12})],
        "backpack": [shape("Backpack", "spine3", (-0.14, 0.08), {"shape": "RoundedBox", "size": [0.12, 0.3],
                                                                  "radius": 0.03, "color": "#b2bec3",
                                                                  "outlineColor": o, "outlineWidth": 0.02,
                                                                  "sortingOrder": 4})],
        "knight_slit": [shape("Slit", "head", (0.08, 0.18), {"shape": "Box", "size": [0.1, 0.02], "color": "#111111",
                                                              "sortingOrder": 12})],
        "plume": [shape("Plume", "head", (-0.04, 0.33), {"shape": "Capsule", "size": [0.06, 0.18], "color": "#c0392b",
                                                          "sortingOrder": 9}, rot=30)],
        "santa_beard": [shape("Beard", "head", (0.06, 0.06), {"shape": "Circle", "radius": 0.1, "color": "#ffffff",
                                                               "sortingOrder": 12})],
        "santa_hat": [shape("Hat", "head", (-0.02, 0.3), {"shape": "Polygon", "points": [[-0.15, -0.02], [0.15, -0.02],
                                                                                        [-0.12, 0.2]],
                                                           "color": "#c0392b", "sortingOrder": 12}),
                      shape("HatBrim", "head", (0, 0.28), {"shape": "RoundedBox", "size": [0.32, 0.05], "radius": 0.02,
                                                           "color": "#ffffff", "sortingOrder": 13}),
                      shape("Pom", "head", (-0.14, 0.5), {"shape": "Circle", "radius": 0.04, "color": "#ffffff",
                                                          "sortingOrder": 13})],
        "santa_belt": [shape("Belt", "spine1", (0, 0.2), {"shape": "Box", "size": [0.22, 0.05], "color": "#111111",
                                                          "sortingOrder": 8})],
    }
    return table[kind]


def pose_positions(angles, hip):
    """World (root-frame) joint positions and angles of every part in a pose, by forward kinematics."""
    out = {}
    for name, parent, pos, *_ in PARTS:
        a = angles.get(name, 0.0)
        if parent is None:
            out[name] = (hip, a)
            continue
        (px, py), pa = out[parent]
        c, s = math.cos(math.radians(pa)), math.sin(math.radians(pa))
        out[name] = ((px + c * pos[0] - s * pos[1], py + s * pos[0] + c * pos[1]), pa + a)
    return out


def point_in(out, part, local):
    (px, py), a = out[part]
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return px + c * local[0] - s * local[1], py + s * local[0] + c * local[1]


def hip_for(pose):
    if "hip" in pose:
        return pose["hip"]
    if not pose.get("lower"):
        return HIP
    out = pose_positions(pose["angles"], HIP)
    lowest = min(min(point_in(out, f, (x, y))[1] for x in (-0.07, 0.17) for y in (-0.08,))
                 for f in ("footL", "footR"))
    # knees on the ground in the kneel: the shins' lowest points count too
    lowest = min(lowest, min(point_in(out, leg, (0, -0.40 - 0.055))[1] for leg in ("legLL", "legRL")))
    return HIP[0], round(HIP[1] - lowest, 3)


# The launch arrow. Its head sits inside the pelvis, where only the heavy parts
# (pelvis and thighs) lie within the push's reach of 0.1: a push on a hand or a
# forearm would fling that light limb off at many times the body's speed. The
# arrow follows the pelvis from pose to pose and always points forward and up.
ARROW_IN_PELVIS = (0.0, 0.14)
ARROW_DIRECTION = math.atan2(0.55, 1.0)
ARROW_LENGTH = 1.14  # the push is twice this vector per unit of force


def arrow_nodes(pose):
    hip = hip_for(pose)
    a = math.radians(pose["angles"].get("spine1", 0))
    end = (hip[0] + math.cos(a) * ARROW_IN_PELVIS[0] - math.sin(a) * ARROW_IN_PELVIS[1],
           hip[1] + math.sin(a) * ARROW_IN_PELVIS[0] + math.cos(a) * ARROW_IN_PELVIS[1])
    start = (end[0] - ARROW_LENGTH * math.cos(ARROW_DIRECTION), end[1] - ARROW_LENGTH * math.sin(ARROW_DIRECTION))
    return [round(v, 3) for v in end], [round(v, 3) for v in start]


# Parts the arrow's push must not reach: light limbs would fly off.
LIGHT_PARTS = ("armLU", "armLL", "armRU", "armRL", "footL", "footR", "head")


def check_arrow_reach(name, pose):
    """Fails the generation when a light part lies within the push's reach in a pose."""
    out = pose_positions(pose["angles"], hip_for(pose))
    end, _ = arrow_nodes(pose)
    for part in LIGHT_PARTS:
        geometry = PART[part][3]
        if geometry[0] == "capsule":
            _, r, length, off = geometry
            half = length / 2 - r
            a, b = point_in(out, part, (0, off - half)), point_in(out, part, (0, off + half))
        elif geometry[0] == "circle":
            _, r, off = geometry
            a = b = point_in(out, part, (0, off))
        else:
            _, w, h, cx, cy = geometry
            r = max(w, h) / 2
            a = b = point_in(out, part, (cx, cy))
        ax, ay, bx, by = a[0], a[1], b[0], b[1]
        dx, dy = bx - ax, by - ay
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((end[0] - ax) * dx + (end[1] - ay) * dy) / (dx * dx + dy * dy)))
        gap = math.hypot(end[0] - (ax + t * dx), end[1] - (ay + t * dy)) - r
        if gap < 0.11:
            raise SystemExit("pose %s: %s is %.3f from the arrow's head; the push would fling it" % (name, part, gap))


def animator_states():
    states = []
    for name, pose in POSES.items():
        keys = []
        hip = hip_for(pose)
        for part in PART:
            key = {"path": part_path(part), "rotation": pose["angles"].get(part, 0)}
            if part == "spine1":
                key["position"] = list(hip)
            keys.append(key)
        check_arrow_reach(name, pose)
        end, start = arrow_nodes(pose)
        keys.append({"path": "ArrowEnd", "rotation": round(math.degrees(ARROW_DIRECTION), 2), "position": end})
        keys.append({"path": "ArrowStart", "rotation": 0, "position": start})
        states.append({"name": name, "blend": POSE_BLEND, "pose": keys})
    return states


def build_part(name, lk, tuning, children_of):
    _, parent, pos, col, mass, kind, mul, limits = PART[name]
    far = name[-2:-1] == "L" or name[-1] == "L"  # left limbs are on the far side
    base = lk["head"] if name == "head" else lk["torso"] if name.startswith("spine") else lk["body"]
    if name.startswith("leg") or name.startswith("foot"):
        base = lk.get("legs", lk["body"])
    color = shade(base, 0.72) if far and name not in ("head",) and not name.startswith("spine") else base
    order = 5 if name.startswith("spine") else 10 if name == "head" else (2 if far else 7)
    renderer, offset = look(col, color, lk["outline"], lk.get("shape", "Capsule"), order)
    # No part is a bullet and none carries a tunnelling guard: the physics engine's sweep
    # keeps every body out of ground, walls and kinematic hazards, and the loose hazards a
    # part can meet at speed (crates, barrels, bombs, bricks, the chain ball) are bullets
    # themselves, which covers those pairs at a fraction of the cost.
    comps = [{"type": "Rigidbody", "mass": mass, "isKinematic": True, "angularDrag": 0.5}, collider(col)]
    if parent is not None:
        comps.append({"type": "HingeJoint", "connectedBody": part_path(parent), "anchor": [0, 0],
                      "useLimits": True, "limits": {"min": limits[0], "max": limits[1]},
                      "useSpring": False, "spring": AUTHORED_SPRING})
    comps.append({"type": "StickManPart", "_bone": part_path(name) + "/bone", "DmgMultiplier": round(mul * tuning["DmgMul"], 2),
                  "_desc": kind, "BreakForceScale": BREAK_SCALE.get(name, 1.0), "_SoundBodyHit": "BodyHit", "_SoundBoneBreak": "BoneBreak"})
    # Pictures draw about their node's origin, so the part's picture sits on a child
    # at the collider's centre; the hurt flash tints it.
    look_node = {"name": "Look", "position": list(offset), "components": [
        renderer, {"type": "TweenColor", "from": DAMAGE_FLASH, "to": color, "duration": tuning["HitTweenTime"],
                   "enabled": False}]}
    kids = [look_node, bone_overlay(col, order)]
    kids.extend(children_of.get(name, []))
    for grip_part, grip_name, grip_pos in HAND_GRIPS + FOOT_GRIPS:
        if grip_part == name:
            kids.append({"name": grip_name, "position": list(grip_pos)})
    for child in PARTS:
        if child[1] == name:
            kids.append(build_part(child[0], lk, tuning, children_of))
    return {"name": name, "layer": STICKMAN_LAYER, "position": list(pos), "components": comps, "children": kids}


def build(lk):
    tuning = dict(BASE_TUNING, **lk.get("tune", {}))
    children_of = {}
    for kind in lk["extras"]:
        for parent, node in extra_nodes(kind, lk):
            children_of.setdefault(parent, []).append(node)
    body = build_part("spine1", lk, tuning, children_of)
    tear = lk.get("tear", "StickMan/TearBlood")
    stickman = {
        "type": "StickMan", "ID": lk["id"], "_TargetFollowCam": "spine1/spine2",
        "_Holder": [part_path(p) + "/" + g for p, g, _ in HAND_GRIPS],
        "_HolderFoot": [part_path(p) + "/" + g for p, g, _ in FOOT_GRIPS],
        "_ArrowEnd": "ArrowEnd", "_ArrowStart": "ArrowStart", "_Animator": "",
        "_ColorTakeDmg": DAMAGE_FLASH, "MinDmg": tuning["MinDmg"], "BreakDmg": tuning["BreakDmg"],
        "HitTweenTime": tuning["HitTweenTime"], "BreakTweenTime": tuning["BreakTweenTime"],
        "BloodNameParticle": "Blood", "BloodStrenght": 1.0, "_TearBloodTemplate": tear,
        "_BreakForce": tuning["_BreakForce"], "_MaxForce": 500, "_MinForce": 100,
        "_AirScore": tuning["_AirScore"], "_FlipScore": tuning["_FlipScore"],
        "BonesToSlowmo": ["Head", "Spine"], "_AudioScream": "Scream",
        "_ScreamSoundMinPitch": 0.75, "_ScreamSoundMaxPitch": 1.0, "_SoundOuch": "Ouch",
        "_SoundBodyHit": SOUNDS_BODY_HIT, "_SoundBoneBreak": SOUNDS_BONE_BREAK, "_SoundOuchHit": SOUNDS_OUCH,
    }
    animator = {"type": "Animator", "states": animator_states(), "defaultState": DEFAULT_POSE}
    arrow_end, arrow_start = arrow_nodes(POSES[DEFAULT_POSE])
    children = [
        body,
        {"name": "ArrowEnd", "position": list(arrow_end), "components": [
            {"type": "ShapeRenderer", "shape": "Polygon", "points": [[0.55, 0], [0.3, 0.12], [0.3, -0.12]],
             "color": [1, 1, 1, 0.85], "outlineColor": "#202020", "outlineWidth": 0.02, "sortingOrder": 20}],
         "rotation": round(math.degrees(ARROW_DIRECTION), 2)},
        {"name": "ArrowStart", "position": list(arrow_start)},
        {"name": "Scream", "components": [{"type": "AudioSource", "clip": SOUNDS_SCREAM[lk["id"] % len(SOUNDS_SCREAM)], "playOnAwake": False,
                                           "volume": 0.4}]},
        {"name": "Ouch", "components": [{"type": "AudioSource", "playOnAwake": False},
                                        {"type": "RandomAudio", "_AudioClip": SOUNDS_OUCH}]},
        {"name": "BodyHit", "components": [{"type": "AudioSource", "playOnAwake": False},
                                           {"type": "RandomAudio", "_AudioClip": SOUNDS_BODY_HIT}]},
        {"name": "BoneBreak", "components": [{"type": "AudioSource", "playOnAwake": False},
                                             {"type": "RandomAudio", "_AudioClip": SOUNDS_BONE_BREAK}]},
    ]
    return {"name": lk["name"], "components": [stickman, animator], "children": children}


def tear_effect(name, color, speed, gravity):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "startLifetime": [0.4, 0.9], "startSpeed": [speed * 0.5, speed],
         "startSize": [0.04, 0.08], "startColor": color, "gravityModifier": gravity,
         "colorOverLifetime": {"from": [1, 1, 1, 1], "to": [1, 1, 1, 0]},
         "shape": {"type": "Cone", "angle": 20, "radius": 0.02}, "burstCount": 12, "rateOverTime": 40,
         "duration": 1.2, "loop": False, "playOnAwake": False, "maxParticles": 80,
         # Behind the ground, as the other falling drops: they vanish into its line.
         "sortingOrder": -1}]}


README_HEAD = """# Stick man templates

Generated by `scripts/gen-stickmen.py` (edit the tables there and run it again).
One template per stick man of `Data/StickShop.json`; the file name is the
catalogue name without spaces. `TearBlood`, `TearDust` and `TearSparks` are the
tear effects the templates name as `_TearBloodTemplate`.

## Body

Units are metres and kilograms. The root (the `StickMan` and its `Animator`)
stands on the ground line under the feet and faces +x. The fourteen body parts
are nested as a tree, each node's origin at the joint with its parent part:
`spine1` (the pelvis, the root part) carries `spine2` and the thighs; `spine2`
carries `spine3`, which carries the head and both upper arms; limbs chain down
to the feet. L limbs are on the far side (drawn behind, darker), R on the near side.
Every part is on physics layer 9 (StickMan), which touches no other stick man
part; parts are kinematic until the launch.

| part | joint above the root in the standing pose | mass | kind | damage multiplier |
|---|---|---|---|---|
"""

README_POSES = """
Total mass: %.1f kg. Hinge limits, the relaxed spring and the shapes are in the tables of the script.

## Poses

Every pose of `Data/Pose.json` is an animator state (joint angles; positive
turns counter-clockwise: an arm raised forward, a thigh lifted forward, an
elbow bent; knees bend negative, the torso leans forward negative). Seated and
riding poses keep the hips where they stand, so a seat top belongs just under
the hip point below. Where each pose puts the hip joint and the grip points, in
the root's frame (x forward, y up):

| pose | hip | hand grips (L, R) | foot grips (L, R) |
|---|---|---|---|
"""

README_TAIL = """
## Launch arrow

`ArrowEnd` (the arrow's head, shown before the launch) and `ArrowStart` are
children of the root that follow the pelvis from pose to pose. The push goes to
the parts within 0.1 of the head, which sits inside the pelvis where no hand,
forearm, foot or head reaches in any pose (the generator refuses a pose that
breaks this: a push on a light limb flings it off). At full force the body
leaves at about 18 m/s, forward and up.
"""


def fmt(p):
    return "(%.2f, %.2f)" % p


def readme():
    lines = [README_HEAD]
    stand = pose_positions(POSES[DEFAULT_POSE]["angles"], hip_for(POSES[DEFAULT_POSE]))
    for name, _, _, _, mass, kind, mul, _ in PARTS:
        lines.append("| %s | %s | %.1f | %s | %.1f |\n" % (name, fmt(stand[name][0]), mass, kind, mul))
    lines.append(README_POSES % sum(p[4] for p in PARTS))
    for name, pose in POSES.items():
        out = pose_positions(pose["angles"], hip_for(pose))
        hands = [fmt(point_in(out, part, pos)) for part, _, pos in HAND_GRIPS]
        feet = [fmt(point_in(out, part, pos)) for part, _, pos in FOOT_GRIPS]
        lines.append("| %s | %s | %s | %s |\n" % (name, fmt(hip_for(pose)), ", ".join(hands), ", ".join(feet)))
    lines.append(README_TAIL)
    return "".join(lines)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "README.md").write_text(readme())
    for lk in LOOKS:
        (OUT / (lk["file"] + ".json")).write_text(json.dumps(build(lk), indent=1) + "\n")
    for name, color, speed, gravity in [("TearBlood", "#b0001a", 2.5, 1.0), ("TearDust", "#d8d2c0", 1.5, 0.3),
                                        ("TearSparks", "#ffd23f", 4.0, 0.6)]:
        (OUT / (name + ".json")).write_text(json.dumps(tear_effect("Tear Blood", color, speed, gravity), indent=1) + "\n")


if __name__ == "__main__":
    main()
