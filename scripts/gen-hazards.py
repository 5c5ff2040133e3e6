#!/usr/bin/env python3
"""Writes the hazard content: prop templates (assets/Props), the pieces they
share (assets/Hazards) and the ten maps (assets/Level).

Edit this script, not the JSON it writes, then run it from the repository
root:  python3 scripts/gen-hazards.py
ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).

World units: the stick man stands about 1.8 tall and weighs about 60 (his
trunk parts 8 to 10 each), which sets the scale of every push below. His
feet are at y = 0 and the vehicles wait at the origin, so every map starts with flat ground at
y = 0 around x = 0 and runs towards +x. Layers: 8 ground, 11 hazards,
12 triggers. A prop's origin is its foot: prop places sit on the surface.
Every surface a rider can come to rest on carries the Ground marker, so a
stick man lying on a hazard counts as on the ground and his run can end.
"""
import json
import math
import os

ROOT = os.environ.get("ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

GROUND, HAZARD, TRIGGER = 8, 11, 12
# Force modes by number: 0 continuous force, 1 continuous acceleration, 2 impulse, 3 velocity change.
FREEZE_ALL = 126  # position and rotation held until released
WALL_TOP = 24.0  # height every map's end walls reach
SKIN = 0.05  # the solid rock starts this far below a ground edge

# Palette.
EARTH = "#6b8f4e"
EARTH_EDGE = "#3f5a2c"
ROCK = "#7d7468"
ROCK_EDGE = "#4a443c"
STEEL = "#9aa4ad"
STEEL_DARK = "#5b636b"
WOOD = "#a8743f"
WOOD_DARK = "#6e4a25"
RED = "#d8433b"
ORANGE = "#f29a2e"
YELLOW = "#f5d142"
BLUE = "#3f8fd8"
WHITE = "#f2f2f2"
BLACK = "#222222"
BOOST = "#38c7c0"


def comp(kind, **fields):
    out = {"type": kind}
    out.update(fields)
    return out


def node(name, position=None, rotation=None, layer=None, components=None, children=None, **extra):
    out = {"name": name}
    if position is not None:
        out["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        out["rotation"] = rotation
    if layer is not None:
        out["layer"] = layer
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    out.update(extra)
    return out


def shape(kind, color, **fields):
    return comp("ShapeRenderer", shape=kind, color=color, **fields)


def box_look(name, size, color, position=(0, 0), outline=None, order=0, rotation=None):
    fields = {"size": list(size), "sortingOrder": order}
    if outline:
        fields.update(outlineColor=outline, outlineWidth=0.05)
    return node(name, position, rotation, components=[shape("Box", color, **fields)])


def sound(clip, loop=False, play=False, volume=1.0):
    return comp("AudioSource", clip=clip, loop=loop, playOnAwake=play, volume=volume)


# --- Shared pieces ------------------------------------------------------------


def arrow():
    # The tip points along local -x; the collider waits switched off until the shot.
    return node("Arrow", layer=HAZARD, components=[
        comp("Rigidbody", isKinematic=True, mass=0.1, continuous=True),
        comp("BoxCollider", size=[0.8, 0.08], isTrigger=True, enabled=False),
        comp("Arrow", _speed=40, _damage=1, _Force=3.0),
        shape("Line", WOOD_DARK, points=[[-0.35, 0], [0.4, 0]], lineWidth=0.05, sortingOrder=5),
    ], children=[
        node("Head", (-0.4, 0), components=[
            shape("Polygon", STEEL_DARK, points=[[-0.12, 0], [0.05, 0.07], [0.05, -0.07]], sortingOrder=6)]),
        node("Fletching", (0.38, 0), components=[
            shape("Polygon", RED, points=[[-0.08, 0], [0.06, 0.08], [0.06, -0.08]], sortingOrder=6)]),
    ])


# Loose hazard bodies are bullets: a stick man's parts are not, and two moving
# bodies get the engine's sweep only when one of them is a bullet.
def crate():
    return node("Crate", components=[
        comp("Rigidbody", mass=8.0, continuous=True),
        comp("BoxCollider", size=[0.8, 0.8], friction=0.7),
        shape("Box", WOOD, size=[0.8, 0.8], outlineColor=WOOD_DARK, outlineWidth=0.06, sortingOrder=2),
    ], children=[box_look("Plank", (0.7, 0.1), WOOD_DARK, rotation=45, order=3)])


def barrel():
    return node("Barrel", components=[
        comp("Rigidbody", mass=6.0, continuous=True),
        comp("SphereCollider", radius=0.4, friction=0.5),
        shape("Circle", RED, radius=0.4, outlineColor=BLACK, outlineWidth=0.05, sortingOrder=2),
    ], children=[box_look("Band", (0.8, 0.08), BLACK, order=3)])


def blast_particles(colors=(ORANGE, YELLOW)):
    # Its first child is the extra effect the menu showcase leaves out.
    return node("Blast", components=[
        comp("ParticleSystem", playOnAwake=False, burstCount=40, startLifetime=[0.3, 0.7],
             startSpeed=[4, 12], startSize=[0.2, 0.5], startColor=colors[0], duration=0.1,
             shape={"type": "Circle", "radius": 0.3},
             colorOverLifetime={"from": [1, 1, 1, 1], "to": [1, 1, 1, 0]}),
    ], children=[node("Smoke", components=[
        comp("ParticleSystem", playOnAwake=False, burstCount=20, startLifetime=[0.8, 1.6],
             startSpeed=[1, 3], startSize=[0.5, 1.0], startColor="#55555599", duration=0.1,
             gravityModifier=-0.05, shape={"type": "Circle", "radius": 0.5},
             colorOverLifetime={"from": [1, 1, 1, 1], "to": [1, 1, 1, 0]}),
    ]), node("Sparks", components=[
        comp("ParticleSystem", playOnAwake=False, burstCount=25, startLifetime=[0.2, 0.5],
             startSpeed=[8, 16], startSize=0.1, startColor=colors[1], duration=0.1,
             gravityModifier=1.0, shape={"type": "Circle", "radius": 0.2}),
    ])])


# --- Props -------------------------------------------------------------------


def prop(name, children, components=None, layer=HAZARD):
    return node(name, layer=layer, components=[comp("Prop")] + (components or []), children=children)


def saw():
    teeth = []
    for i in range(12):
        a = math.radians(i * 30)
        teeth.append([round(1.15 * math.cos(a), 3), round(1.15 * math.sin(a), 3)])
        b = math.radians(i * 30 + 15)
        teeth.append([round(0.95 * math.cos(b), 3), round(0.95 * math.sin(b), 3)])
    return prop("Saw", [
        box_look("Post", (0.3, 1.3), STEEL_DARK, (0, 0.65), order=1),
        node("Blade", (0, 1.4), layer=HAZARD, components=[
            comp("SphereCollider", radius=1.0, friction=0.2),
            sound("Sounds/Hazards/saw_idle", loop=True, play=True, volume=0.5),
            comp("Saw", _force=4000, _rotateSpeed=-720, _Damage=1.0,
                 _IdleAudio="Sounds/Hazards/saw_idle", ActiveAudio="Sounds/Hazards/saw_cut",
                 ActiveSoundTime=0.4),
            shape("Polygon", STEEL, points=teeth, outlineColor=STEEL_DARK, outlineWidth=0.04, sortingOrder=3),
        ], children=[node("Hub", components=[shape("Circle", STEEL_DARK, radius=0.25, sortingOrder=4)])]),
    ])


def bomb_body(name, rocket, prefix):
    """The bomb itself: one body whose look and shell go when it blows. `prefix` is
    its path from the template's root, for the references inside it."""
    if rocket:
        look = [shape("RoundedBox", RED, size=[0.5, 1.3], radius=0.2, outlineColor=BLACK,
                      outlineWidth=0.04, sortingOrder=3)]
        collider = comp("CapsuleCollider", radius=0.25, height=1.3, direction=1, friction=0.6)
        extras = [
            node("Nose", (0, 0.8), components=[
                shape("Polygon", YELLOW, points=[[-0.25, 0], [0.25, 0], [0, 0.35]], sortingOrder=4)]),
            node("Fins", (0, -0.55), components=[
                shape("Polygon", BLUE, points=[[-0.45, -0.15], [0.45, -0.15], [0, 0.35]], sortingOrder=2)]),
            node("Flame", (0, -0.8), rotation=180, components=[
                comp("ParticleSystem", playOnAwake=True, loop=True, burstCount=0, rateOverTime=30,
                     startLifetime=[0.2, 0.4], startSpeed=[1, 2], startSize=[0.1, 0.25],
                     startColor=ORANGE, duration=1.0, shape={"type": "Cone", "angle": 15, "radius": 0.05})]),
        ]
        # Blasts are short and hard: the push of a longer, softer blast, but each
        # body part breaks a bone on two steps of it, not on every one of six.
        fields = dict(_triggerForce=5, _blowForce=600, _blowRadius=10, _blowTime=0.05, _blowDelay=0.15)
        rocket_parts = ["Nose", "Fins", "Flame"]
        height = 0.96
    else:
        look = [shape("Circle", BLACK, radius=0.45, outlineColor="#444444", outlineWidth=0.05, sortingOrder=3)]
        collider = comp("SphereCollider", radius=0.45, friction=0.6)
        extras = [
            node("Fuse", (0.25, 0.45), rotation=-30, components=[
                shape("Box", WOOD, size=[0.08, 0.3], sortingOrder=2)], children=[
                node("Spark", (0, 0.17), components=[
                    comp("ParticleSystem", playOnAwake=True, loop=True, burstCount=0, rateOverTime=20,
                         startLifetime=[0.1, 0.3], startSpeed=[0.5, 1.5], startSize=0.06,
                         startColor=YELLOW, duration=1.0, shape={"type": "Cone", "angle": 60})])]),
            node("Shine", (-0.15, 0.15), components=[shape("Circle", "#ffffff55", radius=0.1, sortingOrder=4)]),
        ]
        fields = dict(_triggerForce=6, _blowForce=500, _blowRadius=8, _blowTime=0.05, _blowDelay=0.0)
        rocket_parts = ["Fuse"]
        height = 0.46
    path = (prefix + "/") if prefix else ""
    return node(name, (0, height), layer=HAZARD, components=[
        comp("Rigidbody", mass=0.8, continuous=True),
        collider,
        *look,
        sound("Sounds/Hazards/explosion_%d" % (2 if rocket else 1)),
        comp("Bomb", _BombChild=prefix, _RocketChild=[path + p for p in rocket_parts], _blowParticles=path + "Blast",
             _audioSource=prefix, **fields),
    ], children=extras + [blast_particles((RED, YELLOW) if rocket else (ORANGE, YELLOW))])


def bomb(name="Bomb", rocket=False):
    # The prop's origin is its foot; the bomb rests on it.
    return prop(name, [bomb_body("Bomb", rocket, "Bomb")])


def arrow_trap():
    # A beam above a trigger: the arrows wait in slots along the beam and rain down.
    return node("Arrow Trap", layer=TRIGGER, components=[
        comp("Prop"),
        comp("BoxCollider", size=[3.0, 3.5], center=[0, 1.75], isTrigger=True),
        comp("ArrowShotZone", _ArrowTemplate="Hazards/Arrow", _ArrowAngle=90, _TargetZone="Zone",
             Zone=[2.6, 0.4, 0], _TimeDelayShot=0.08, _ArrowCount=6),
    ], children=[
        node("Zone", (0, 4.6)),
        box_look("Beam", (3.4, 0.35), WOOD_DARK, (0, 4.9), outline=BLACK, order=2),
        box_look("PostL", (0.2, 4.9), WOOD, (-1.7, 2.45), order=1),
        box_look("PostR", (0.2, 4.9), WOOD, (1.7, 2.45), order=1),
        box_look("Plate", (2.6, 0.08), STEEL_DARK, (0, 0.04), order=1),
    ])


def bow_turret():
    # The arrow seat is turned a quarter so the loaded arrow's tip points where the turret aims.
    return prop("Bow Turret", [
        node("Base", (0, 0.5), layer=HAZARD, components=[
            comp("BoxCollider", size=[1.0, 1.0]),
            comp("Ground"),
            shape("Box", STEEL_DARK, size=[1.0, 1.0], outlineColor=BLACK, outlineWidth=0.05, sortingOrder=2)]),
        node("Turret", (0, 1.35), layer=HAZARD, components=[
            # A rider crosses its reach in a second or two: a quick volley, not one shot.
            comp("BowTurret", _ArrowTemplate="Hazards/Arrow", _ArrowPos="Turret/Seat", _NumArrowCanShot=12,
                 _radius=18, TimeReload=0.25),
            shape("Circle", WOOD_DARK, radius=0.35, sortingOrder=3),
        ], children=[
            node("Bow", (0, 0.45), components=[
                shape("Line", WOOD, points=[[-0.7, -0.2], [0, 0.15], [0.7, -0.2]], lineWidth=0.1, sortingOrder=4)]),
            node("Seat", (0, 0.45), rotation=-90),
        ]),
    ])


def lever():
    # Only landings on the board's top (above the marker) fire it; it swings and throws forward.
    return prop("Lever", [
        node("Pivot", (0, 0.35), components=[
            shape("Polygon", STEEL_DARK, points=[[-0.45, -0.35], [0.45, -0.35], [0, 0.35]], sortingOrder=1)]),
        node("Board", (0, 0.8), layer=HAZARD, components=[
            comp("BoxCollider", size=[4.0, 0.25], friction=0.8),
            comp("Ground"),
            shape("Box", WOOD, size=[4.0, 0.25], outlineColor=WOOD_DARK, outlineWidth=0.05, sortingOrder=2),
            comp("TweenRotation", enabled=False, **{"from": [0, 0, 0], "to": [0, 0, 30]}, duration=0.2),
            comp("Lever", tweenRotation="Board", _Force=2500, _ForceMode=0, _BounceFrames=6, _TimeDelay=2.0,
                 _IsLeft=True, _1="Board/Marker"),
        ], children=[node("Marker", (0, 0.05))]),
    ])


def bouncy():
    # The pad's origin sits below its top so a landing gets an upward offset.
    return prop("Bouncy", [
        node("Pad", (0, -1.0), layer=HAZARD, components=[
            comp("BoxCollider", size=[3.0, 0.4], center=[0, 1.2], friction=0.6),
            comp("Bouncy", _BounceForce=2500, _ForceMode=0, _BounceFrames=5),
            comp("Ground"),
        ], children=[
            box_look("Top", (3.0, 0.25), RED, (0, 1.28), outline=BLACK, order=3),
            box_look("Spring", (2.4, 0.35), STEEL, (0, 1.1), order=2),
        ]),
    ])


def steam():
    return prop("Steam", [
        node("Vent", (0, 0.3), layer=HAZARD, components=[
            comp("BoxCollider", size=[1.2, 0.6]),
            comp("Ground"),
            shape("Box", STEEL_DARK, size=[1.2, 0.6], outlineColor=BLACK, outlineWidth=0.05, sortingOrder=2)]),
        node("Jet", (0, 2.6), layer=TRIGGER, components=[
            comp("BoxCollider", size=[1.1, 4.0], isTrigger=True),
            comp("Steam", _SteamFoece=60, _ForceMode=0, _BounceFrames=5, VectorForce=[0, 1, 0]),
            sound("Sounds/Hazards/steam", loop=True, play=True, volume=0.5),
        ], children=[node("Puff", (0, -2.0), components=[
            comp("ParticleSystem", playOnAwake=True, loop=True, burstCount=0, rateOverTime=45,
                 startLifetime=[0.6, 1.0], startSpeed=[4, 6], startSize=[0.3, 0.7], startColor="#ffffffaa",
                 duration=1.0, shape={"type": "Cone", "angle": 8, "radius": 0.3},
                 colorOverLifetime={"from": [1, 1, 1, 1], "to": [1, 1, 1, 0]})])]),
    ])


def conveyor(direction=1):
    stripes = [box_look("Stripe%d" % i, (0.12, 0.3), YELLOW, (-2.6 + i * 0.65, 0), rotation=-30 * direction, order=3)
               for i in range(9)]
    return prop("Conveyor", [
        node("Belt", (0, 0.2), layer=HAZARD, components=[
            # Rounded ends: what rides off the belt rolls off instead of wedging on a corner
            # (a wedged body would be held at belt speed for ever).
            comp("CapsuleCollider", radius=0.2, height=6.0, direction=0, friction=0.9),
            comp("Conveyor", _Dir=[direction, 0, 0], _Force=600),
            comp("Ground"),
            shape("RoundedBox", BLACK, size=[6.0, 0.4], radius=0.2, sortingOrder=2),
            sound("Sounds/Hazards/conveyor", loop=True, play=True, volume=0.4),
        ], children=stripes),
    ])


def speed_booster():
    return prop("Speed Booster", [
        node("Pad", (0, 0.6), layer=TRIGGER, components=[
            comp("BoxCollider", size=[3.0, 1.2], isTrigger=True),
            comp("SpeedBost", _force=1500),
        ], children=[
            box_look("Strip", (3.0, 0.1), BOOST, (0, -0.55), order=2),
        ] + [node("Chevron%d" % i, (-0.9 + 0.9 * i, 0), components=[
            shape("Line", BOOST, points=[[-0.2, 0.35], [0.2, 0], [-0.2, -0.35]], lineWidth=0.12, sortingOrder=3)])
            for i in range(3)]),
    ])


def moving_booster():
    """A speed booster that travels a path of three points: its tween runs to the
    next point and, when it ends, calls LoopMove for the one after."""
    path = [(0.0, 0.6), (8.0, 0.6), (8.0, 2.5)]
    return prop("Moving Booster", [
        node("Point%d" % i, p) for i, p in enumerate(path)] + [
        node("Pad", path[0], layer=TRIGGER, components=[
            comp("BoxCollider", size=[3.0, 1.2], isTrigger=True),
            comp("SpeedBost", _force=1500, transforms=["Point0", "Point1", "Point2"], _TransMove="Pad"),
            comp("TweenPosition", **{"from": [path[0][0], path[0][1], 0], "to": [path[1][0], path[1][1], 0]},
                 duration=2.0, easing="EaseInOut",
                 onFinished=[{"target": "Pad", "type": "SpeedBost", "method": "LoopMove"}]),
        ], children=[
            node("Chevron%d" % i, (-0.9 + 0.9 * i, 0), components=[
                shape("Line", BOOST, points=[[-0.2, 0.35], [0.2, 0], [-0.2, -0.35]], lineWidth=0.12, sortingOrder=3)])
            for i in range(3)]),
    ])


def chain_ball():
    # A heavy ball on a chain from a gallows, hung out to one side so it swings from the start.
    length = 3.5
    angle = math.radians(60)
    bx, by = -length * math.sin(angle), 5.5 - length * math.cos(angle)
    return prop("Chain Ball", [
        box_look("Mast", (0.3, 5.7), WOOD_DARK, (0.9, 2.85), order=1),
        box_look("Arm", (1.2, 0.25), WOOD_DARK, (0.45, 5.6), order=1),
        node("Ball", (bx, by), layer=HAZARD, components=[
            comp("Rigidbody", mass=25.0, angularDrag=0.5, continuous=True),
            comp("SphereCollider", radius=0.6, friction=0.4),
            comp("HingeJoint", anchor=[round(-bx, 4), round(5.5 - by, 4)]),
            comp("ChainBall"),
            comp("Ground"),
            shape("Circle", BLACK, radius=0.6, outlineColor=STEEL_DARK, outlineWidth=0.06, sortingOrder=3),
        ], children=[node("Chain", components=[
            shape("Line", STEEL, points=[[0, 0], [round(-bx, 4), round(5.5 - by, 4)]], lineWidth=0.06,
                  sortingOrder=2)])]),
    ])


# What brings a brick wall down: the ground, the stick man and a vehicle (layers 8,
# 9 and 10); without the vehicle a car at full speed stopped dead against it.
WALL_RELEASE_LAYERS = (1 << 8) | (1 << 9) | (1 << 10)


def brick_wall(columns=3, rows=6):
    # Bricks are held in place (a hair above the ground, so the ground does not release them)
    # until the ground, the stick man or a vehicle hits one; then the whole wall falls.
    bricks = []
    w, h = 0.7, 0.38
    for r in range(rows):
        shift = (w / 2) if r % 2 else 0.0
        for c in range(columns):
            x = (c - (columns - 1) / 2) * (w + 0.01) + shift
            y = 0.02 + h / 2 + r * (h + 0.01)
            bricks.append(node("Brick%d_%d" % (r, c), (x, y), layer=HAZARD, components=[
                comp("Rigidbody", mass=2.0, constraints=FREEZE_ALL, continuous=True),
                comp("BoxCollider", size=[w, h], friction=0.8),
                comp("BrickWall", releaseLayers=WALL_RELEASE_LAYERS),
                comp("Ground"),
                shape("Box", RED if (r + c) % 2 else "#b8362f", size=[w, h], outlineColor="#5a1f1b",
                      outlineWidth=0.04, sortingOrder=2),
            ]))
    return prop("Brick Wall", bricks)


def piston():
    return prop("Piston", [
        box_look("Cylinder", (0.9, 1.0), STEEL_DARK, (0, 0.5), outline=BLACK, order=1),
        node("Head", (0, 0.55), layer=GROUND, components=[
            comp("Rigidbody", isKinematic=True, mass=5.0),
            comp("BoxCollider", size=[2.2, 0.5], friction=0.8),
            comp("Piston", _particleName="dust", _minForceToParticle=26),
            # A quick stroke throws a body off the head; a slow one only lifted a rider
            # lying on it, every cycle, so he never came to rest.
            comp("TweenPosition", **{"from": [0, 0.55, 0], "to": [0, 2.6, 0]}, duration=0.3, delay=0.8,
                 style="PingPong", easing="EaseIn"),
            shape("Box", STEEL, size=[2.2, 0.5], outlineColor=BLACK, outlineWidth=0.05, sortingOrder=3),
        ], children=[box_look("Rod", (0.4, 2.0), STEEL_DARK, (0, -1.2), order=2)]),
    ])


PROPS = {
    "Saw": saw,
    "Bomb": bomb,
    "Firework Rocket": lambda: bomb("Firework Rocket", rocket=True),
    "Arrow Trap": arrow_trap,
    "Bow Turret": bow_turret,
    "Lever": lever,
    "Bouncy": bouncy,
    "Steam": steam,
    "Conveyor": conveyor,
    "Speed Booster": speed_booster,
    "Chain Ball": chain_ball,
    "Brick Wall": brick_wall,
    "Piston": piston,
}

PIECES = {"Arrow": arrow, "Crate": crate, "Barrel": barrel, "Moving Booster": moving_booster, "FallingBomb": lambda: bomb_body("FallingBomb", False, "")}


# --- Maps --------------------------------------------------------------------


class MapBuilder:
    """Collects the children and fixed hazards of one map."""

    def __init__(self, ident, name):
        self.ident = ident
        self.name = name
        self.children = []
        self.fixed = []  # (template, position, angle)
        self.traps = []
        self.count = {}

    def _name(self, base):
        n = self.count.get(base, 0)
        self.count[base] = n + 1
        return "%s%d" % (base, n)

    def ground(self, points, color=EARTH, edge=EARTH_EDGE, depth=30.0, speed_up=False, name="Ground", solid=True,
               shell=0.0):
        """A run of ground through `points` (world x, y), filled down to below the lowest point.

        Bodies slide on the edge; with `solid`, rock under every slope segment
        (just below the edge) pushes back up any part that a hard hit or a joint
        dragged through the thin edge, instead of letting it fall out of the map.
        Ground that must stay open below (a curl overhead) takes a `shell`
        instead: a band of rock that thick behind each segment, on the right of
        the way the points run."""
        bottom = min(y for _, y in points) - depth
        fill = [list(p) for p in points] + [[points[-1][0], bottom], [points[0][0], bottom]]
        fields = dict(_UseSpeedUp=True, frame=20, time=0.0) if speed_up else {}
        rock = []
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if solid and x1 > x0:
                rock.append(comp("PolygonCollider", friction=0.8, points=[
                    [x0, y0 - SKIN], [x1, y1 - SKIN], [x1, bottom], [x0, bottom]]))
            elif shell > 0.0:
                length = math.hypot(x1 - x0, y1 - y0)
                nx, ny = (y1 - y0) / length, (x0 - x1) / length
                near, far = SKIN, SKIN + shell
                rock.append(comp("PolygonCollider", friction=0.8, points=[
                    [round(x + nx * d, 3), round(y + ny * d, 3)]
                    for (x, y), d in (((x0, y0), near), ((x1, y1), near), ((x1, y1), far), ((x0, y0), far))]))
        self.children.append(node(self._name(name), layer=GROUND, components=[
            comp("EdgeCollider", points=[list(p) for p in points], friction=0.8),
            *rock,
            comp("Ground", **fields),
            shape("Polygon", BOOST if speed_up else color, points=fill, outlineColor=edge, outlineWidth=0.08,
                  sortingOrder=0),
        ]))

    def block(self, x, y, w, h, color=ROCK, edge=ROCK_EDGE, rotation=None):
        """A solid block of ground (walls, steps, obstacles) centred at (x, y)."""
        self.children.append(node(self._name("Block"), (x, y), rotation, layer=GROUND, components=[
            comp("BoxCollider", size=[w, h], friction=0.8),
            comp("Ground"),
            shape("Box", color, size=[w, h], outlineColor=edge, outlineWidth=0.08, sortingOrder=1),
        ]))

    def end_wall(self, x, floor):
        """The far wall, from the floor to well above the start: a rider thrown
        off a kicker or by a blast stays on the map."""
        self.block(x, (floor + WALL_TOP) / 2.0, 1.0, WALL_TOP - floor)

    def holder(self, x, y):
        # Hidden, so untouchable, until prop placement shows the places.
        self.children.append(node(self._name("PropPlace"), (x, y), layer=TRIGGER, active=False, components=[
            comp("PropHolder"),
            comp("BoxCollider", size=[2.0, 2.0], center=[0, 1.0], isTrigger=True),
            shape("RoundedBox", "#ffffff22", size=[2.0, 0.3], radius=0.15, outlineColor="#ffffffaa",
                  outlineWidth=0.05, sortingOrder=1),
        ]))

    def hazard(self, template, x, y, angle=0.0):
        self.fixed.append((template, x, y, angle))

    def trap(self, x, y):
        name = self._name("ArrowTrap")
        self.traps.append(node(name, (x, y), template="Props/Arrow Trap"))

    def spawner(self, x, y, templates, amount, zone=(6, 1), delay=(0.3, 1.2), speed=(0, 4)):
        self.children.append(node(self._name("Spawner"), (x, y), components=[
            comp("Spawner", _zone=list(zone), _amount=amount, _TemplatesSpawner=templates,
                 _minDelay=delay[0], _maxDelay=delay[1], _minStartSpeed=speed[0], _maxStartSpeed=speed[1])]))

    def build(self, camera, ortho, bg_center, bg_zone):
        poses = []
        for i, (_, x, y, angle) in enumerate(self.fixed):
            poses.append(node("FixedPose%d" % i, (x, y), angle))
        children = list(self.children) + poses + [node("BGCenter", bg_center)]
        if self.traps:
            children.append(node("Traps", children=self.traps))
        return node(self.name, components=[comp(
            "Map", ID=self.ident,
            _CameraPropPosi=[camera[0], camera[1], -10], _CameraPropOrthoSize=ortho,
            _ZoonBornQuadBG=[bg_zone[0], bg_zone[1], 0], _PosiCenterToCreateBG="BGCenter",
            _PropTemplates=[t for t, _, _, _ in self.fixed],
            _ListTranForm=["FixedPose%d" % i for i in range(len(self.fixed))],
            _AllArrowShotZone=["Traps/" + t["name"] for t in self.traps])], children=children)


def start(m, until=8.0):
    """The flat start every vehicle waits on, with a back wall tall enough to
    catch a rider a blast throws backwards."""
    m.block(-9.5, WALL_TOP / 2.0, 1.0, WALL_TOP)
    return [(-10.0, 0.0), (until, 0.0)]


def ramp_jump():
    m = MapBuilder(1, "Ramp Jump")
    m.ground(start(m, 10))
    m.ground([(10.0, 0.0), (14.0, 0.0)], speed_up=True, name="Boost")
    m.ground([(14, 0), (22, 3.5), (22.5, 3.5)])
    # The kicker's back, a drop to the landing, down through the rock: no gap
    # shows between the two grounds' fills.
    m.block(22.75, -14.0, 0.5, 35.0)
    m.ground([(23, -1.5), (80, -1.5)], name="Landing")
    m.end_wall(80.5, -1.5)
    # The first place is where a rider who clears the kicker comes down.
    m.holder(26, -1.5)
    m.holder(62, -1.5)
    m.hazard("Props/Bouncy", 36, -1.5)
    m.hazard("Props/Brick Wall", 72, -1.5)
    return m.build((40, 2), 22, (35, 0), (130, 50))


def staircase():
    m = MapBuilder(2, "Staircase")
    pts = start(m, 8)
    x, y = 8.0, 0.0
    for _ in range(10):
        pts += [(x, y - 1.2), (x + 3.0, y - 1.2)]
        x, y = x + 3.0, y - 1.2
    pts += [(x + 25, y)]
    m.ground(pts)
    m.end_wall(x + 25.5, y)
    for k in (2, 5, 8):
        m.holder(8 + 3 * k + 1.5, -1.2 * (k + 1))
    m.hazard("Props/Brick Wall", x + 12, y)
    m.hazard("Props/Saw", x + 20, y)
    return m.build((30, -5), 22, (25, -6), (110, 60))


def canyon():
    m = MapBuilder(3, "Canyon")
    m.ground(start(m, 14) + [(15, -12), (33, -12), (34, 2), (60, 2)])
    m.end_wall(60.5, 2.0)
    # The first place is at the foot of the far wall, where the jump ends.
    m.holder(31.5, -12)
    m.holder(20, -12)
    m.holder(44, 2)
    m.hazard("Props/Saw", 24, -12)
    m.spawner(24, 14, ["Hazards/Crate", "Hazards/Barrel"], 6, zone=(12, 2), delay=(0.6, 1.5))
    return m.build((28, -3), 20, (25, -4), (110, 60))


def hazard_alley():
    m = MapBuilder(4, "Hazard Alley")
    m.ground(start(m, 70))
    m.block(30, 8.5, 84.0, 1.0, color=ROCK)  # the alley's roof
    m.end_wall(70.5, 0.0)
    m.holder(14, 0)
    m.holder(30, 0)
    m.holder(46, 0)
    m.holder(60, 0)
    m.hazard("Props/Saw", 22, 0)
    m.hazard("Props/Steam", 38, 0)
    m.hazard("Props/Conveyor", 53, 0)
    m.hazard("Props/Brick Wall", 66, 0)
    m.trap(8, 0)
    return m.build((30, 3), 20, (30, 3), (110, 40))


def loop():
    m = MapBuilder(5, "Loop")
    pts = start(m, 6) + [(12, -4), (18, -6)]
    # A three-quarter curl: up the far wall and over, so the rider falls back in.
    cx, cy, r = 22.0, 0.0, 6.0
    arc = [(round(cx + r * math.cos(math.radians(-90 + i * 15)), 3),
            round(cy + r * math.sin(math.radians(-90 + i * 15)), 3)) for i in range(0, 14)]
    m.ground(pts + arc[:7])  # down into the bottom of the curl, rock underneath
    # Rock under the upper curl would fill it; a shell behind it keeps a rider pressed into it inside.
    m.ground(arc[6:], solid=False, shell=0.5, name="Curl")
    m.end_wall(28.55, -36.0)  # against the curl, down to the rock: nothing gets behind it
    m.holder(9, -2)
    m.holder(15, -5)
    m.hazard("Props/Saw", 22, -1.5)
    return m.build((14, 0), 16, (14, 0), (80, 50))


def pit_drop():
    m = MapBuilder(6, "Pit Drop")
    m.ground(start(m, 12) + [(12, -25), (30, -25), (30, 3), (45, 3)])
    m.end_wall(45.5, 3.0)
    m.holder(16, -25)
    m.holder(26, -25)
    m.hazard("Props/Bouncy", 21, -25)
    m.hazard("Props/Saw", 28.2, -25)
    m.spawner(21, 8, ["Hazards/FallingBomb"], 5, zone=(14, 1), delay=(0.8, 1.6))
    return m.build((20, -10), 24, (20, -10), (90, 80))


def wall_run():
    m = MapBuilder(7, "Wall Run")
    m.ground(start(m, 8))
    m.ground([(8.0, 0.0), (16.0, 0.0)], speed_up=True, name="Boost")
    m.ground([(16.0, 0.0), (95.0, 0.0)])
    for i, h in enumerate([1.0, 1.8, 2.6, 3.4]):
        m.block(26 + i * 16, h / 2, 0.8, h)
    m.end_wall(95.5, 0.0)
    m.holder(20, 0)
    m.holder(36, 0)
    m.holder(52, 0)
    m.holder(68, 0)
    m.hazard("Props/Brick Wall", 86, 0)
    m.hazard("Hazards/Moving Booster", 44, 0)
    return m.build((50, 4), 28, (50, 4), (150, 50))


def bomb_field():
    m = MapBuilder(8, "Bomb Field")
    pts = start(m, 10)
    for i in range(8):
        x = 10 + i * 6
        pts += [(x + 3, 0.8 if i % 2 else 0.5), (x + 6, 0.0)]
    pts += [(72, 0)]
    m.ground(pts)
    m.end_wall(72.5, 0.0)
    m.block(31.5, WALL_TOP + 0.5, 84.0, 1.0)  # a roof: a chain of blasts throws a rider high
    for x in (16, 22, 28, 34, 46, 52):  # in the dips between the bumps
        m.hazard("Props/Bomb", x, 0.0)
    m.hazard("Props/Firework Rocket", 64, 0.0)
    m.holder(40, 0)
    m.holder(58, 0)
    m.spawner(40, 14, ["Hazards/FallingBomb"], 5, zone=(40, 1), delay=(0.6, 1.4))
    return m.build((36, 3), 22, (36, 2), (110, 50))


def saw_mill():
    m = MapBuilder(9, "Saw Mill")
    m.ground(start(m, 75))
    m.end_wall(75.5, 0.0)
    m.hazard("Props/Conveyor", 14, 0)
    m.hazard("Props/Saw", 20, 0)
    m.hazard("Props/Conveyor", 30, 0)
    m.hazard("Props/Saw", 36, 0)
    m.hazard("Props/Chain Ball", 46, 0)
    m.hazard("Props/Piston", 58, 0)
    m.hazard("Props/Saw", 70, 0)
    m.holder(25, 0)
    m.holder(52, 0)
    m.holder(64, 0)
    return m.build((36, 3), 22, (36, 2), (110, 50))


def sky_drop():
    m = MapBuilder(10, "Sky Drop")
    m.block(-9.5, WALL_TOP / 2.0, 1.0, WALL_TOP)
    m.ground([(-10, 0), (8, 0), (8, -30)], color=ROCK, edge=ROCK_EDGE, depth=1)
    m.ground([(8, -30), (60, -30)], name="Floor")
    m.end_wall(60.5, -30.0)
    m.hazard("Props/Steam", 14, -30)
    m.hazard("Props/Bouncy", 22, -30)
    m.hazard("Props/Steam", 30, -30)
    m.hazard("Props/Chain Ball", 40, -30)
    m.holder(18, -30)
    m.holder(35, -30)
    m.holder(50, -30)
    m.spawner(25, 6, ["Hazards/Crate", "Hazards/Barrel", "Hazards/FallingBomb"], 8, zone=(20, 2), delay=(0.4, 1.0))
    return m.build((25, -15), 26, (25, -15), (110, 90))


MAPS = [ramp_jump, staircase, canyon, hazard_alley, loop, pit_drop, wall_run, bomb_field, saw_mill, sky_drop]


def write(folder, name, tree):
    path = os.path.join(ROOT, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def main():
    for name, make in PIECES.items():
        write("Hazards", name, make())
    for name, make in PROPS.items():
        write("Props", name, make())
    for make in MAPS:
        tree = make()
        write("Level", tree["name"], tree)


if __name__ == "__main__":
    main()
