#!/usr/bin/env python3
"""Writes the particle effects the game fires by name: assets/Effects/Particles.json.

Edit this script, not the JSON it writes, then run it from the repository
root:  python3 scripts/gen-effects.py
ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).

The template's root is the particle registry (the game scene nests the
template as its "Particles" node, as it stands). Each child below
the root is one effect, named as the code and the other templates ask for it
(any case). The first child is the blood group, the node the blood switch
hides, so blood effects live under it and nothing else does.

An effect is a node with a ParticleElement and its ParticleSystem; particle
systems on child nodes are layers that fire with it, `burstCount` of them per
burst at strength 1 (the element's `_emissionCount` is the main system's).
Strength scales what the element's `_affect...` flags say; callers pass:
  Blood      damage x (multiplier + 1) / 10000 per contact point (0.003 to 0.06),
             0.5 for the spray of a torn limb (clamped by `_maxStrength`)
  dust       impact speed x (0.75 x mass + 1) / 200 at up to three contact
             points (about 1 for a body part at the threshold speed; a tenth for bombs)
  wheeldust  every physics step of a spinning wheel: slip x (speed + mass) / 20
  Crash      0.25 x mass of the part that broke off (0.05 to 5)

World units: a stick man is about 2 tall and the camera shows about 16, so a
drop of 0.08 is a few pixels and a burst should settle within a unit or three.
Colours are flat and kept clear of the sky blue behind the world.
"""
import json
import os

ROOT = os.environ.get("ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Drawn above the world: ground and props sit at 0 to 5, stick men up to 20.
# Drops that fall go behind it instead, so they vanish into the ground line
# rather than sink through the earth in front of it.
ORDER_FALLING = -1
# Just above the ground, under the stick man: a cloud that frames the body it
# comes from instead of hiding it.
ORDER_HALO = 1
ORDER_DUST = 24
ORDER_BEHIND = 28
ORDER_FRONT = 30

FADE_OUT = {"from": [1, 1, 1, 1], "to": [1, 1, 1, 0]}


def system(lifetime, speed, size, color, max_particles, order, gravity=0.0, shape=None,
           sprite="Circle", fade=None, burst=0):
    """A particle system that never plays on its own: the element fires it."""
    return {"type": "ParticleSystem", "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
            "startColor": color, "colorOverLifetime": fade or FADE_OUT, "gravityModifier": gravity,
            "shape": shape or {"type": "Circle", "radius": 0.05}, "sprite": sprite, "burstCount": burst,
            "rateOverTime": 0, "duration": 1.0, "loop": False, "playOnAwake": False,
            "maxParticles": max_particles, "sortingOrder": order}


def element(count, max_strength, scale_count=True, scale_life=False, scale_speed=False, scale_size=False):
    return {"type": "ParticleElement", "_emissionCount": count, "_maxStrength": max_strength,
            "_affectCount": scale_count, "_affectLifeTime": scale_life, "_affectSpeed": scale_speed,
            "_affectSize": scale_size}


def effect(name, main, elem, layers=()):
    out = {"name": name, "components": [main, elem]}
    if layers:
        out["children"] = [{"name": n, "components": [s]} for n, s in layers]
    return out


def blood():
    # Drops fall and fade; a short-lived mist behind the body makes a hit read at a glance.
    # Counts are large because strengths are small (see above): a hit of 30
    # on a limb gives about 16 drops, a torn limb the cap of 300.
    drops = system([0.4, 0.7], [0.6, 3.2], [0.08, 0.15], "#b0001a", 1000, ORDER_FALLING, gravity=1.0,
                   fade={"from": [1, 1, 1, 1], "to": [0.7, 0.7, 0.7, 0.25]})
    mist = system([0.25, 0.45], [0.3, 1.0], [0.18, 0.35], [0.82, 0.16, 0.24, 0.55], 200, ORDER_HALO,
                  gravity=0.1, shape={"type": "Circle", "radius": 0.08}, burst=500)
    return effect("Blood", drops, element(2500, 0.12), [("Mist", mist)])


def dust():
    # Puffs drift up from the impact; grit is kicked out and falls back.
    puffs = system([0.6, 1.1], [0.5, 1.5], [0.3, 0.6], [0.61, 0.52, 0.4, 0.85], 400, ORDER_DUST + 1,
                   gravity=-0.03, shape={"type": "Cone", "angle": 75, "radius": 0.2})
    grit = system([0.4, 0.8], [2.0, 4.0], [0.05, 0.09], "#5e4a33", 250, ORDER_FALLING, gravity=1.0,
                  shape={"type": "Cone", "angle": 50, "radius": 0.1}, sprite="Box", burst=5)
    # A heavy landing makes a bigger cloud, not a faster one, so it stays near the impact.
    return effect("dust", puffs, element(8, 3.0, scale_size=True), [("Grit", grit)])


def wheel_dust():
    # Fired every physics step while a wheel slips, so each burst is a puff or two.
    # Slip strengths are small (0.05 for a light wheel): 10 makes that one puff,
    # and the cap keeps a heavy wheel to six a step.
    puffs = system([0.3, 0.6], [0.4, 1.2], [0.16, 0.32], [0.64, 0.55, 0.42, 0.85], 600, ORDER_DUST,
                   gravity=-0.02, shape={"type": "Cone", "angle": 60, "radius": 0.1})
    return effect("wheeldust", puffs, element(10, 0.6))


def crash():
    # Dark debris tumbles down, sparks flash out, smoke hangs behind both.
    debris = system([0.4, 0.7], [1.5, 3.5], [0.06, 0.16], "#3d3d3d", 300, ORDER_FALLING, gravity=0.9,
                    shape={"type": "Circle", "radius": 0.1}, sprite="Box")
    sparks = system([0.2, 0.45], [4.0, 7.0], [0.05, 0.09], "#ffc21a", 300, ORDER_FRONT + 1, gravity=0.6,
                    fade={"from": [1, 1, 1, 1], "to": [1, 0.5, 0.2, 0.3]}, burst=30)
    smoke = system([0.7, 1.3], [0.3, 0.9], [0.35, 0.7], [0.35, 0.35, 0.35, 0.6], 100, ORDER_BEHIND,
                   gravity=-0.08, shape={"type": "Circle", "radius": 0.15}, burst=6)
    return effect("Crash", debris, element(20, 2.5), [("Sparks", sparks), ("Smoke", smoke)])


def particles():
    return {"name": "Particles", "components": [{"type": "ParticlesManager"}],
            "children": [{"name": "BloodEffects", "children": [blood()]}, dust(), wheel_dust(), crash()]}


def main():
    path = os.path.join(ROOT, "Effects", "Particles.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(particles(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
