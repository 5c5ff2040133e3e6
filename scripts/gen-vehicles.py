#!/usr/bin/env python3
"""Writes the vehicle templates assets/Vehicle/<File>.json from the table below.

Run from the repository root: python3 scripts/gen-vehicles.py
Edit the table to retune a vehicle, never the JSON it writes (the content
check compares the two); assets/Vehicle/README.md explains the layout every template follows.
ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).

Units: metres, kilograms, seconds. The vehicle drives along +x; its root sits
on the ground line (y = 0 under the wheels) and holds no body itself. Every
part is a direct child of the root, so the physics engine moves each freely.
"""
import json
import math
import os
import pathlib
import runpy
import types

# The stick man's body and poses, from the script beside this one (a dashed
# script name cannot be imported; run_path leaves its main() alone).
rider = types.SimpleNamespace(**runpy.run_path(str(pathlib.Path(__file__).resolve().parent / "gen-stickmen.py")))

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets") / "Vehicle"

VEHICLE_LAYER = 10
# Share of the stick man's mass the drive and the launch push are sized for;
# the stick man gets a launch push of its own.
RIDER_MASS = 5.0
# Gap under the wheels so a vehicle never starts inside the ground.
GROUND_GAP = 0.01
GRAVITY = 9.81
SEAT_STRENGTH = 4.0

# Crash clips by what a vehicle is made of.
CRASH_CLIPS = {
    "metal": ["Sounds/Vehicle/crash_metal_%d" % i for i in (1, 2, 3, 4)],
    "plastic": ["Sounds/Vehicle/crash_plastic_%d" % i for i in (1, 2, 3)],
    "wood": ["Sounds/Vehicle/crash_wood_%d" % i for i in (1, 2, 3)],
}


# --- component builders (the engine's scene-data names) -------------------

# Parts thinner than this are swept against what they hit (continuous collision):
# a steering wheel flung at full force passed through the ground in one step.
THIN_PART = 0.08


def rigidbody(mass, drag=0.0, thin=False):
    # Kinematic until the launch: the vehicle stands still however it is loaded.
    body = {"type": "Rigidbody", "mass": mass, "isKinematic": True}
    if drag:
        body["drag"] = round(drag, 3)
    if thin:
        body["continuous"] = True
    return body


def box_collider(w, h, friction):
    return {"type": "BoxCollider", "size": [w, h], "friction": friction}


def circle_collider(r, friction):
    return {"type": "SphereCollider", "radius": r, "friction": friction}


def hinge(connected, anchor, break_force):
    return {"type": "HingeJoint", "connectedBody": connected, "anchor": anchor,
            "breakForce": break_force, "breakTorque": break_force}


def fixed(connected, break_force):
    return {"type": "FixedJoint", "connectedBody": connected,
            "breakForce": break_force, "breakTorque": break_force}


def shape_box(w, h, color, order=0):
    return {"type": "ShapeRenderer", "shape": "RoundedBox", "size": [w, h], "radius": min(w, h) * 0.2,
            "color": color, "outlineColor": "#202020", "outlineWidth": 0.03, "sortingOrder": order}


def shape_circle(r, color, order=2):
    return {"type": "ShapeRenderer", "shape": "Circle", "radius": r, "color": color,
            "outlineColor": "#101010", "outlineWidth": 0.04, "sortingOrder": order}


def vehicle_part(crash_position):
    return {"type": "VehiclePart", "_AudioCrash": "Crash", "_BreakPosition": list(crash_position)}


# --- parts ------------------------------------------------------------------

class Part:
    """One rigid body of a vehicle: a box or a wheel."""

    def __init__(self, name, x, y, mass, w=0.0, h=0.0, r=0.0, color="#888888", friction=0.6,
                 joint=None, strength=300.0, torque=0.0, grips=(), center_mass=None, order=0, angle=0.0,
                 underfoot=False):
        self.name, self.x, self.y, self.mass = name, x, y, mass
        self.w, self.h, self.r, self.color, self.friction = w, h, r, color, friction
        self.joint = joint          # "hinge" / "fixed" / None (the chassis)
        self.strength = strength    # break force per kg of the part (m/s^2)
        self.torque = torque        # wheels: motor strength factor
        self.grips = grips          # (name, x, y) grip markers in the part's frame
        self.center_mass = center_mass
        self.order, self.angle = order, angle
        self.underfoot = underfoot  # a deck the standing rider's feet rest on

    @property
    def wheel(self):
        return self.r > 0

    @property
    def carrier(self):
        """Wheels and runners carry the vehicle's weight."""
        return self.wheel or self.friction < 0.1 and self.joint is not None

    def build(self, chassis, drag=0.0, wheel_load=0.0, vehicle_mass=1.0):
        comps = [rigidbody(self.mass, drag, thin=not self.wheel and min(self.w, self.h) < THIN_PART)]
        children = []
        if self.wheel:
            comps.append(circle_collider(self.r, self.friction))
            comps.append(shape_circle(self.r, self.color))
            children.append({"name": "Hub", "components": [shape_circle(self.r * 0.35, "#c0c0c0", 3)]})
            children.append({"name": "Spoke", "components": [
                {"type": "ShapeRenderer", "shape": "Line", "points": [[-self.r * 0.9, 0], [self.r * 0.9, 0]],
                 "lineWidth": 0.05, "color": "#d0d0d0", "sortingOrder": 3}]})
        else:
            comps.append(box_collider(self.w, self.h, self.friction))
            comps.append(shape_box(self.w, self.h, self.color, self.order))
        # A wheel or runner carries its share of the vehicle and its rider: its
        # joint holds that weight `strength` times over. The seat holds the
        # rider's weight that many times, and what the rider grips outlasts the
        # grip. Other parts hold their own mass times `strength` (m/s^2).
        if self.carrier:
            break_force = wheel_load * self.strength
        elif self.name == "Seat":
            break_force = RIDER_WEIGHT * SEAT_STRENGTH
        elif self.grips:
            break_force = max(GRIPPED_BREAK_FORCE, self.mass * self.strength)
        else:
            break_force = self.mass * max(self.strength, GRIP_BREAK_FORCE / vehicle_mass)
        break_force = round(break_force, 1)
        if self.joint == "hinge":
            comps.append(hinge(chassis, [0, 0], break_force))
        elif self.joint == "fixed":
            comps.append(fixed(chassis, break_force))
        if self.wheel:
            comps.append({"type": "VehicalWheel", "_Torque": self.torque, "_AudioCrash": "Crash",
                          "_BreakPosition": [0, 0]})
        else:
            # Crash particles burst from the top edge of the part.
            part = vehicle_part((0, round(self.h / 2, 3)))
            if self.center_mass is not None:
                children.append({"name": "CenterMass", "position": list(self.center_mass)})
                part["_centerMass"] = "%s/CenterMass" % self.name
            comps.append(part)
        for grip, gx, gy in self.grips:
            children.append({"name": grip, "position": [gx, gy]})
        node = {"name": self.name, "layer": VEHICLE_LAYER, "position": [round(self.x, 3), round(self.y, 3)],
                "components": comps}
        if self.angle:
            node["rotation"] = self.angle
        if children:
            node["children"] = children
        return node


def wheel(name, x, r, mass, torque, strength=10.0, color="#303030", friction=1.2):
    return Part(name, x, r + GROUND_GAP, mass, r=r, color=color, friction=friction, joint="hinge",
                strength=strength, torque=torque)


def skid(name, x, y, w, mass, strength=5.0):
    """A runner of a sled: a flat low-friction box on the ground."""
    return Part(name, x, y, mass, w=w, h=0.08, color="#b0b0b0", friction=0.02, joint="fixed", strength=strength,
                order=1)


# --- the vehicles -----------------------------------------------------------

class Design:
    def __init__(self, vid, file, title, parts, speed, max_torque, accel, kick, engine=None,
                 use_move_force=False, move_body_engine=False, foot=False, pitch=(0.8, 1.8), spinner=None,
                 note="", top_speed=15.0, crash="metal", bumper=None):
        self.vid, self.file, self.title, self.parts = vid, file, title, parts
        self.speed, self.max_torque = speed, max_torque   # wheel motor: target -60*speed deg/s
        self.accel, self.kick = accel, kick               # drive m/s^2 at full force; launch push delta-v m/s
        self.engine, self.pitch = engine, pitch
        self.use_move_force, self.move_body_engine, self.foot = use_move_force, move_body_engine, foot
        self.spinner, self.note, self.crash = spinner, note, crash
        self.bumper = bumper  # (height, colour) of a fragile front piece that meets walls first
        wheels = [p for p in parts if p.wheel and p.torque > 0]
        self.top_speed = (speed * math.radians(60.0) * max(p.r for p in wheels)) if wheels else top_speed



def chassis(w, h, y, mass, color, grips=(), center_mass_x=0.0, x=0.0, friction=0.5, underfoot=False):
    # The chassis' centre of mass is raised or lowered to that of the whole
    # vehicle (see build), so the drive force, which acts there, tips nothing.
    return Part("Body", x, y, mass, w=w, h=h, color=color, grips=grips, center_mass=(center_mass_x, 0.0),
                friction=friction, underfoot=underfoot)


def attach(name, x, y, w, h, mass, color, strength=300.0, grips=(), order=1, angle=0.0):
    return Part(name, x, y, mass, w=w, h=h, color=color, joint="fixed", strength=strength, grips=grips, order=order,
                angle=angle)


def hand(x, y):
    return ("GripHand", x, y)


def foot(x, y):
    return ("GripFoot", x, y)


def motor_speed(top_speed, r):
    """_Speed that turns a wheel of radius r at top_speed m/s."""
    return round(top_speed / (math.radians(60.0) * r), 2)


VEHICLES = [
    Design(1, "Bicycle", "Bicycle", [
        chassis(1.1, 0.08, 0.75, 4.0, "#2e86de", center_mass_x=0.0),
        wheel("WheelBack", -0.6, 0.42, 1.2, 1.0),
        wheel("WheelFront", 0.6, 0.42, 1.2, 0.0),
        attach("Seat", -0.25, 0.98, 0.36, 0.08, 0.4, "#222222", strength=600),
        attach("Handlebar", 0.5, 1.18, 0.08, 0.42, 0.5, "#555555", strength=450, grips=(hand(0.02, 0.2),)),
        attach("Pedals", 0.0, 0.45, 0.3, 0.06, 0.3, "#444444", strength=300, grips=(foot(0.0, 0.05),)),
    ], speed=motor_speed(14, 0.42), max_torque=35, accel=9, kick=5, pitch=(1.0, 1.0)),
    Design(2, "ShoppingCart", "Shopping Cart", [
        chassis(1.0, 0.55, 0.6, 8.0, "#b0b8c0", center_mass_x=0.0),
        wheel("WheelBack", -0.38, 0.12, 0.4, 0.6),
        wheel("WheelFront", 0.38, 0.12, 0.4, 0.6),
        attach("Handle", -0.6, 1.0, 0.08, 0.4, 0.6, "#d63031", strength=350, grips=(hand(0.0, 0.18),)),
        attach("Basket", 0.15, 0.98, 0.6, 0.2, 0.8, "#dfe6e9", strength=150),
    ], speed=motor_speed(12, 0.12), max_torque=8, accel=10, kick=6, use_move_force=True, crash="plastic", bumper=(0.3, "#636e72"),
        note="rolls on castors: the drive force does the work and keeps pushing after a castor is lost"),
    Design(3, "Wheelchair", "Wheelchair", [
        chassis(0.6, 0.1, 0.5, 7.0, "#636e72", center_mass_x=0.2),
        wheel("WheelBack", -0.15, 0.4, 1.6, 1.0),
        wheel("WheelFront", 0.35, 0.1, 0.3, 0.0),
        attach("Backrest", -0.3, 0.85, 0.08, 0.6, 0.6, "#2d3436", strength=350),
        attach("Tray", 0.5, 1.2, 0.08, 0.3, 0.4, "#b2bec3", strength=300, grips=(hand(0.0, 0.0),)),
        attach("Footrest", 0.42, 0.3, 0.2, 0.05, 0.3, "#2d3436", strength=300),
    ], speed=motor_speed(11, 0.4), max_torque=12, accel=8, kick=5, engine="engine_electric",
        pitch=(0.9, 1.6), note="an electric chair: the motor whines"),
    Design(4, "Skateboard", "Skateboard", [
        chassis(1.0, 0.06, 0.14, 2.5, "#e17055", center_mass_x=0.0, grips=(foot(-0.25, 0.04), foot(0.25, 0.04)),
                underfoot=True),
        wheel("WheelBack", -0.35, 0.06, 0.15, 1.0, color="#fdcb6e"),
        wheel("WheelFront", 0.35, 0.06, 0.15, 1.0, color="#fdcb6e"),
        attach("Nose", 0.56, 0.17, 0.12, 0.05, 0.3, "#d35400", strength=250, angle=15),
    ], speed=motor_speed(13, 0.06), max_torque=2, accel=9, kick=6, foot=True, use_move_force=True, crash="wood",
        note="no hand grips: the rider stands on it, held by the feet"),
    Design(5, "GoKart", "Go Kart", [
        chassis(1.4, 0.14, 0.3, 14.0, "#00b894", center_mass_x=0.0),
        wheel("WheelBack", -0.55, 0.22, 1.5, 1.0),
        wheel("WheelFront", 0.55, 0.22, 1.5, 1.0),
        attach("Seat", -0.2, 0.48, 0.4, 0.22, 1.0, "#2d3436", strength=600),
        attach("SteeringWheel", 0.35, 0.68, 0.06, 0.36, 0.5, "#2d3436", strength=400, grips=(hand(0.0, 0.16),),
               angle=-20),
        attach("Bumper", 0.78, 0.28, 0.12, 0.2, 0.8, "#fdcb6e", strength=250),
    ], speed=motor_speed(18, 0.22), max_torque=40, accel=11, kick=6, engine="engine_small", pitch=(0.9, 2.2)),
    Design(6, "KickScooter", "Kick Scooter", [
        chassis(0.8, 0.06, 0.18, 2.0, "#6c5ce7", center_mass_x=0.0, grips=(foot(-0.1, 0.04),), underfoot=True),
        wheel("WheelBack", -0.38, 0.1, 0.3, 1.0),
        wheel("WheelFront", 0.42, 0.1, 0.3, 0.0),
        attach("Stem", 0.4, 0.75, 0.06, 1.0, 0.4, "#a29bfe", strength=200, grips=(hand(0.0, 0.47),)),
    ], speed=motor_speed(12, 0.1), max_torque=2, accel=7, kick=5, foot=True, bumper=(0.9, "#fdcb6e")),
    Design(7, "BabyStroller", "Baby Stroller", [
        chassis(0.8, 0.4, 0.55, 5.0, "#fd79a8", center_mass_x=0.0),
        wheel("WheelBack", -0.3, 0.18, 0.4, 0.5),
        wheel("WheelFront", 0.3, 0.15, 0.35, 0.5),
        attach("Hood", 0.22, 0.9, 0.4, 0.3, 0.4, "#e84393", strength=250),
        attach("Handle", -0.5, 0.95, 0.06, 0.5, 0.4, "#2d3436", strength=300, grips=(hand(0.0, 0.22),)),
    ], speed=motor_speed(10, 0.17), max_torque=6, accel=9, kick=6, use_move_force=True, crash="plastic", bumper=(0.3, "#e84393"),
        note="light and tall: it tips easily after a bump"),
    Design(8, "QuadBike", "Quad Bike", [
        chassis(1.3, 0.3, 0.62, 22.0, "#d63031", center_mass_x=0.0),
        wheel("WheelBack", -0.55, 0.36, 3.0, 1.0, friction=1.4),
        wheel("WheelFront", 0.55, 0.36, 3.0, 1.0, friction=1.4),
        attach("Seat", -0.2, 0.85, 0.6, 0.14, 1.0, "#2d3436", strength=600),
        attach("Handlebar", 0.42, 1.02, 0.08, 0.4, 1.0, "#636e72", strength=450, grips=(hand(0.0, 0.18),)),
        attach("Rack", -0.58, 0.85, 0.3, 0.08, 0.8, "#636e72", strength=250),
    ], speed=motor_speed(18, 0.36), max_torque=70, accel=10, kick=6, engine="engine_moto", pitch=(0.8, 2.0)),
    Design(9, "SportsCar", "Sports Car", [
        chassis(2.8, 0.32, 0.48, 60.0, "#e74c3c", center_mass_x=0.0),
        wheel("WheelBack", -0.95, 0.3, 4.0, 1.0),
        wheel("WheelFront", 1.0, 0.3, 4.0, 0.0),
        attach("Hood", 0.95, 0.72, 0.8, 0.12, 3.0, "#c0392b", strength=250),
        attach("Spoiler", -1.3, 0.85, 0.35, 0.08, 1.5, "#2d3436", strength=250),
        attach("Windscreen", 0.4, 0.85, 0.1, 0.36, 1.5, "#74b9ff", strength=300, grips=(hand(-0.12, 0.02),), angle=-30),
        attach("Bumper", 1.45, 0.42, 0.12, 0.22, 2.0, "#2d3436", strength=220),
    ], speed=motor_speed(26, 0.3), max_torque=180, accel=12, kick=7, engine="engine_car", pitch=(0.8, 2.4)),
    Design(10, "Jeep", "Jeep", [
        chassis(2.4, 0.5, 0.85, 70.0, "#6ab04c", center_mass_x=0.0),
        wheel("WheelBack", -0.85, 0.45, 6.0, 1.0, friction=1.4),
        wheel("WheelFront", 0.85, 0.45, 6.0, 1.0, friction=1.4),
        attach("RollBar", -0.55, 1.55, 0.1, 0.9, 2.0, "#2d3436", strength=400, grips=(hand(0.0, 0.3),)),
        attach("SpareTire", -1.3, 1.0, 0.18, 0.6, 3.0, "#2d3436", strength=250),
        attach("Bumper", 1.25, 0.7, 0.14, 0.28, 3.0, "#636e72", strength=250),
        attach("Windscreen", 0.45, 1.35, 0.08, 0.5, 1.5, "#74b9ff", strength=300),
    ], speed=motor_speed(18, 0.45), max_torque=220, accel=10, kick=6, engine="engine_car", pitch=(0.7, 1.8)),
    Design(11, "Bathtub", "Bathtub", [
        chassis(1.6, 0.5, 0.42, 40.0, "#ffffff", center_mass_x=0.0),
        wheel("WheelBack", -0.6, 0.1, 0.6, 0.3, color="#dfe6e9"),
        wheel("WheelFront", 0.6, 0.1, 0.6, 0.3, color="#dfe6e9"),
        attach("Tap", 0.72, 0.8, 0.1, 0.3, 0.8, "#b2bec3", strength=120, grips=(hand(0.0, 0.12),)),
        attach("Rim", -0.75, 0.75, 0.12, 0.2, 1.0, "#dfe6e9", strength=200),
    ], speed=motor_speed(9, 0.1), max_torque=10, accel=9, kick=8, use_move_force=True, crash="plastic",
        note="wild: a heavy tub on tiny feet, pushed more than driven; it slides and spins"),
    Design(12, "RocketSled", "Rocket Sled", [
        chassis(1.8, 0.2, 0.3, 30.0, "#fdcb6e", center_mass_x=0.2, friction=0.02),
        skid("SkidBack", -0.5, 0.05, 0.7, 1.0),
        skid("SkidFront", 0.5, 0.05, 0.7, 1.0),
        attach("Rocket", -0.7, 0.6, 0.9, 0.3, 5.0, "#d63031", strength=300),
        attach("Handle", 0.7, 0.65, 0.08, 0.5, 0.8, "#2d3436", strength=350, grips=(hand(0.0, 0.22),)),
        Part("Fan", -1.5, 0.6, 0.5, w=0.1, h=0.5, color="#636e72", joint="hinge", strength=250, order=2),
    ], speed=0, max_torque=0, accel=22, kick=10, top_speed=24, engine="engine_rocket", use_move_force=True, move_body_engine=True,
        pitch=(0.8, 1.6), spinner=("Fan", 30.0),
        note="wild: no wheels, a strong drive force on low-friction runners; the engine note follows the body"),
    Design(13, "Vespa", "Vespa", [
        chassis(1.2, 0.25, 0.5, 18.0, "#55efc4", center_mass_x=0.0),
        wheel("WheelBack", -0.5, 0.25, 2.0, 1.0),
        wheel("WheelFront", 0.55, 0.25, 2.0, 0.0),
        attach("Shield", 0.45, 0.95, 0.12, 0.65, 1.2, "#00cec9", strength=300, grips=(hand(0.0, 0.3),)),
        attach("Seat", -0.25, 0.72, 0.55, 0.14, 0.8, "#2d3436", strength=600),
        attach("Mirror", 0.5, 1.37, 0.12, 0.1, 0.2, "#b2bec3", strength=300),
    ], speed=motor_speed(16, 0.25), max_torque=45, accel=9, kick=6, engine="engine_small", pitch=(1.0, 2.4)),
    Design(14, "Moto", "Moto", [
        chassis(1.4, 0.3, 0.65, 25.0, "#2d3436", center_mass_x=0.0),
        wheel("WheelBack", -0.65, 0.38, 3.0, 1.0),
        wheel("WheelFront", 0.7, 0.38, 3.0, 0.0),
        attach("Tank", 0.15, 0.92, 0.5, 0.24, 2.0, "#e17055", strength=350),
        attach("Seat", -0.35, 0.88, 0.5, 0.12, 0.8, "#000000", strength=600),
        attach("Handlebar", 0.55, 1.12, 0.08, 0.4, 0.6, "#b2bec3", strength=450, grips=(hand(0.0, 0.18),)),
        attach("Exhaust", -0.55, 0.45, 0.6, 0.1, 0.8, "#b2bec3", strength=250),
    ], speed=motor_speed(22, 0.38), max_torque=90, accel=11, kick=7, engine="engine_moto", pitch=(0.8, 2.6)),
    Design(15, "Moto2", "Moto 2", [
        chassis(1.3, 0.22, 0.85, 18.0, "#0984e3", center_mass_x=0.0),
        wheel("WheelBack", -0.7, 0.45, 2.5, 1.0, friction=1.5),
        wheel("WheelFront", 0.75, 0.45, 2.5, 0.0, friction=1.5),
        attach("Seat", -0.3, 1.05, 0.6, 0.1, 0.6, "#2d3436", strength=600),
        attach("Handlebar", 0.58, 1.3, 0.08, 0.44, 0.5, "#b2bec3", strength=450, grips=(hand(0.0, 0.2),)),
        attach("Fender", 0.75, 0.98, 0.4, 0.06, 0.3, "#74b9ff", strength=200),
    ], speed=motor_speed(20, 0.45), max_torque=110, accel=12, kick=8, engine="engine_moto", pitch=(0.9, 2.8),
        note="a light dirt bike with tall wheels and strong torque: lifts its front wheel"),
    Design(16, "Tractor", "Tractor", [
        chassis(2.0, 0.6, 0.95, 90.0, "#27ae60", center_mass_x=0.2),
        wheel("WheelBack", -0.6, 0.7, 12.0, 1.0, friction=1.6),
        wheel("WheelFront", 0.75, 0.35, 4.0, 0.0),
        attach("Seat", -0.5, 1.42, 0.4, 0.14, 1.5, "#2d3436", strength=600),
        attach("SteeringWheel", -0.05, 1.6, 0.06, 0.4, 0.8, "#2d3436", strength=400, grips=(hand(0.0, 0.18),),
               angle=-25),
        attach("Exhaust", 0.6, 1.65, 0.1, 0.8, 1.0, "#636e72", strength=250),
        attach("Weight", 1.1, 0.8, 0.25, 0.4, 8.0, "#2d3436", strength=250),
    ], speed=motor_speed(9, 0.7), max_torque=500, accel=7, kick=4, engine="engine_truck", pitch=(0.6, 1.3),
        note="slow and heavy, pulls hard"),
    Design(17, "Truck", "Truck", [
        chassis(3.4, 0.4, 0.85, 140.0, "#0984e3", center_mass_x=0.0),
        wheel("WheelBack", -1.2, 0.5, 9.0, 1.0),
        wheel("WheelMiddle", -0.25, 0.5, 9.0, 1.0),
        wheel("WheelFront", 1.25, 0.5, 9.0, 0.0),
        attach("Cargo", -0.6, 1.6, 2.1, 1.1, 20.0, "#dfe6e9", strength=250),
        attach("Cab", 1.3, 1.55, 0.75, 1.0, 10.0, "#0984e3", strength=300, grips=(hand(-0.3, 0.3),)),
        attach("Bumper", 1.75, 0.72, 0.14, 0.3, 4.0, "#636e72", strength=250),
    ], speed=motor_speed(16, 0.5), max_torque=700, accel=8, kick=5, engine="engine_truck", pitch=(0.6, 1.5)),
    Design(18, "Bulldozer", "Bulldozer", [
        chassis(2.4, 0.7, 0.75, 180.0, "#f9ca24", center_mass_x=0.0),
        wheel("WheelBack", -0.9, 0.32, 10.0, 1.0, color="#2d3436", friction=1.8),
        wheel("WheelMiddle", 0.0, 0.32, 10.0, 1.0, color="#2d3436", friction=1.8),
        wheel("WheelFront", 0.9, 0.32, 10.0, 1.0, color="#2d3436", friction=1.8),
        attach("Blade", 1.45, 0.6, 0.18, 1.0, 25.0, "#636e72", strength=300),
        attach("Cab", -0.4, 1.55, 0.9, 0.9, 12.0, "#f0932b", strength=350, grips=(hand(0.3, 0.2),)),
        attach("Exhaust", 0.5, 1.45, 0.1, 0.7, 1.0, "#2d3436", strength=250),
    ], speed=motor_speed(8, 0.32), max_torque=900, accel=6, kick=4, engine="engine_truck", pitch=(0.5, 1.1),
        note="the heaviest; the stick man's grips hold harder on it"),
    Design(19, "Sleigh", "Sleigh", [
        chassis(1.6, 0.45, 0.5, 20.0, "#c0392b", center_mass_x=0.0, friction=0.03),
        skid("SkidBack", -0.45, 0.05, 0.8, 1.0),
        skid("SkidFront", 0.45, 0.05, 0.8, 1.0),
        attach("Backrest", -0.7, 1.0, 0.14, 0.6, 1.5, "#e74c3c", strength=350),
        attach("Front", 0.75, 0.9, 0.16, 0.4, 1.5, "#f1c40f", strength=300, grips=(hand(0.0, 0.18),)),
        attach("Sack", -0.35, 0.95, 0.4, 0.45, 2.0, "#8e6e53", strength=220),
    ], speed=0, max_torque=0, accel=12, kick=8, top_speed=14, use_move_force=True, move_body_engine=False, crash="wood",
        note="seasonal: runners on the ground, driven by its drive force alone"),
]


def build(design):
    # The drive force never lets go, so air and rolling drag set the top speed:
    # accel / drag. Every body gets the same drag so it turns nothing over.
    total = sum(p.mass for p in design.parts) + RIDER_MASS
    drag = design.accel / design.top_speed
    body = design.parts[0]
    com_y = sum(p.mass * p.y for p in design.parts) / sum(p.mass for p in design.parts)
    body.center_mass = (body.center_mass[0], round(com_y - body.y, 3))
    carriers = [p for p in design.parts if p.carrier]
    load = (sum(p.mass for p in design.parts) * GRAVITY + RIDER_WEIGHT) / max(len(carriers), 1)
    parts = [p.build("Body", drag, load, sum(p.mass for p in design.parts)) for p in design.parts]
    vehicle = {
        "type": "Vehicle", "ID": design.vid,
        "_pushBody": "Body", "_PushBodyForce": [round(total * design.kick * 11.0, 1), 0],
        "_MoveBody": "Body", "_MoveForce": [round(total * design.accel, 1), 0],
        "_Frame": 10, "_Speed": design.speed, "_MaxTorque": design.max_torque,
        "_CrashParticleName": "Crash",
        "_isUseMoveBodyEngine": design.move_body_engine, "_IsUseHolderFoot": design.foot,
        "_isUseMoveForce": design.use_move_force,
    }
    children = parts + [{"name": "Crash", "components": [
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.9},
        {"type": "RandomAudio", "_AudioClip": CRASH_CLIPS[design.crash]}]}]
    if design.engine:
        children.append({"name": "Engine", "components": [
            {"type": "AudioSource", "clip": "Sounds/Vehicle/" + design.engine, "loop": True, "playOnAwake": True,
             "volume": 0.5, "pitch": design.pitch[0]},
            {"type": "EngineAudio", "_Pitch": design.pitch[0], "_MaxPitch": design.pitch[1]}]})
        vehicle["_engineAudio"] = "Engine"
    if design.spinner:
        name, velocity = design.spinner
        for child in children:
            if child["name"] == name:
                child["components"].append({"type": "VelocityAngle", "_velocity": velocity})
    return {"name": design.title, "layer": VEHICLE_LAYER, "components": [vehicle], "children": children}


README_HEAD = """# Vehicle templates

Generated by `scripts/gen-vehicles.py` (edit the table there and run it again).
One template per vehicle of `Data/VehicleShop.json`, ids 1 to 19; id 0 is on
foot and has none. The file name is the catalogue name without spaces.

## Layout every template follows

- The root holds the `Vehicle` component and no body. It stands on the ground
  line: the wheels' (or runners') lowest points are at y = 0.01 in the root's
  frame, and the vehicle drives along +x.
- Every rigid body is a direct child of the root, on physics layer 10
  (Vehicle), kinematic until the launch:
  - `Body`: the chassis, the move body and the push body, with a
    `CenterMass` marker low in the chassis for stability;
  - `Wheel*`: a `VehicalWheel` on a hinge to `Body`; `_Torque` 1 drives it,
    0 lets it roll free (it still counts as a driven wheel once launched);
  - `Skid*`: the low-friction runners of wheel-less vehicles, welded on;
  - `Seat`: under the rider's pelvis, on vehicles the rider sits on;
  - every other child with a body is a breakable part welded to `Body`
    (`FixedJoint`). Its break force is its mass times a strength in m/s^2, and
    at least the jolt a full grip load (3000) gives the vehicle. Wheels and
    runners hold their share of the vehicle and the whole stick man ten
    (five) times over, the seat the stick man four times; a part the stick man
    grips does not break (its grip gives first).
- `Crash`: the crash-sound player every part points its `_AudioCrash` at.
- `Engine`: the looping engine clip and its `EngineAudio`, on vehicles with an engine.

## The rider

The stick man stands with its root at the vehicle's root. Each vehicle is
built around one of its poses (`Data/Pose.json`): the first one that does not
lie on the ground line. The generator reads the stick man's body and poses
from `scripts/gen-stickmen.py`, puts the seat under the pelvis, the gripped
part just ahead of the hands and moves every other part out of the body, so
nothing starts inside the stick man. Standing riders keep their feet on the
ground; the skateboard's and the kick scooter's decks sit under them.

The lying poses (`Lie_Back`, `Lie_Belly`) keep the body on the ground line,
where no floor fits under it: on the Bathtub and the Rocket Sled they start
inside the vehicle, so those two are built around their first seated pose.

## Grip points

Grip markers are empty children of the part the stick man holds; they mark
where the stick man's hand (or foot) grip points lie in the vehicle's pose.
The grip itself is made by the stick man: each of its grip points looks for a
vehicle collider within 0.15 of itself, so the part under a marker is what it
grips.

- `GripHand`: where the hands hold (handlebar, steering wheel, handle, rim).
- `GripFoot`: where the feet are held, on vehicles with `_IsUseHolderFoot`.

On the Bulldozer (id 18) the stick man's grips hold 4500 instead of 3000.

## The vehicles

| id | file | mass kg | wheels (driven) | top speed m/s | notes |
|---|---|---|---|---|---|
"""


def readme():
    rows = []
    for design in VEHICLES:
        mass = sum(p.mass for p in design.parts)
        wheels = [p for p in design.parts if p.wheel]
        driven = sum(1 for p in wheels if p.torque > 0)
        top = round(design.top_speed, 1)
        rows.append("| %d | %s | %.1f | %d (%d) | %s | %s |" % (design.vid, design.file, mass, len(wheels), driven, top,
                                                              design.note))
    return README_HEAD + "\n".join(rows) + "\n"


# --- the rider -------------------------------------------------------------
# The stick man stands with its root at the vehicle's root; its first pose of
# the vehicle (Data/Pose.json) puts its hips at the pose's hip point. Vehicles
# are built around that body: grips where the hands are, nothing inside it.

# The whole stick man, for what carries it: wheels, runners and the seat.
RIDER_WEIGHT = sum(part[4] for part in rider.PARTS) * 9.81
# The stick man's grips give way at 3000 (4500 on the bulldozer). In the step
# a grip gives, the part it held takes the same pull, so gripped parts do not
# break; every other part holds the jolt a full grip load gives the vehicle.
GRIP_BREAK_FORCE = 3000.0
GRIPPED_BREAK_FORCE = 100000.0


def rider_poses():
    """The pose each vehicle is built around: its first pose that sits or
    stands above the ground. Lying poses keep the body on the ground line, where
    no vehicle floor fits under it."""
    table = json.loads((ROOT / "assets" / "Data" / "Pose.json").read_text())
    chosen = {}
    for row in table:
        names = row["NameAnim"].split("-")
        chosen[row["Name"]] = next((n for n in names if rider.hip_for(rider.POSES[n])[1] > 0.5), names[0])
    return chosen


def rider_body(pose_name):
    """(hip, hand points, foot points, capsules as (a, b, radius)) in the root frame."""
    pose = rider.POSES[pose_name]
    hip = rider.hip_for(pose)
    joints = rider.pose_positions(pose["angles"], hip)
    hands = [rider.point_in(joints, part, at) for part, _, at in rider.HAND_GRIPS]
    feet = [rider.point_in(joints, part, at) for part, _, at in rider.FOOT_GRIPS]
    capsules = []
    for name, _, _, shape, *_ in rider.PARTS:
        if shape[0] == "capsule":
            _, radius, length, offset = shape
            half = max(length / 2 - radius, 0.0)
            capsules.append((rider.point_in(joints, name, (0, offset - half)),
                             rider.point_in(joints, name, (0, offset + half)), radius))
        elif shape[0] == "circle":
            _, radius, offset = shape
            c = rider.point_in(joints, name, (0, offset))
            capsules.append((c, c, radius))
        else:
            _, w, h, cx, cy = shape
            capsules.append((rider.point_in(joints, name, (cx - w / 2 + h / 2, cy)),
                             rider.point_in(joints, name, (cx + w / 2 - h / 2, cy)), h / 2))
    return hip, hands, feet, capsules


def box_distance(part, point):
    """Distance from a point to a part's box or circle (negative inside)."""
    dx, dy = point[0] - part.x, point[1] - part.y
    if part.wheel:
        return math.hypot(dx, dy) - part.r
    c, s = math.cos(math.radians(-part.angle)), math.sin(math.radians(-part.angle))
    lx, ly = c * dx - s * dy, s * dx + c * dy
    qx, qy = abs(lx) - part.w / 2, abs(ly) - part.h / 2
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0)


def rider_overlaps(design, capsules, margin=0.02):
    """Parts that reach into the rider's body at launch, with the depth."""
    found = []
    for part in design.parts:
        depth = 0.0
        for a, b, radius in capsules:
            for i in range(11):
                t = i / 10
                p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                depth = max(depth, radius + margin - box_distance(part, p))
        if depth > 0:
            found.append((part.name, round(depth, 3)))
    return found


STEP = 0.01
# Space left between the rider's body and the vehicle, and between a hand and what it grips.
CLEARANCE = 0.02
GRIP_GAP = 0.07
# The stick man grips what lies within 0.15 of its grip point; keep inside that.
GRIP_REACH = 0.12
MIN_THICKNESS = 0.06
MIN_GROUND_CLEARANCE = 0.03


def fits(part, capsules):
    return not rider_overlaps_part(part, capsules)


def rider_overlaps_part(part, capsules):
    for a, b, radius in capsules:
        for i in range(11):
            t = i / 10
            p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            if box_distance(part, p) < radius + CLEARANCE:
                return True
    return False


def fit_grip(design, part, hand, capsules):
    """Puts a gripped part just ahead of the hand: standing where it was and
    reaching up to the hand when that clears the rider, else around the hand."""
    part.angle = 0.0
    part.x = hand[0] + part.w / 2 + GRIP_GAP
    bottom, h = part.y - part.h / 2, part.h
    part.h = max(h, hand[1] - bottom + 0.05)
    part.y = bottom + part.h / 2
    if not fits(part, capsules):
        part.h, part.y = h, hand[1]
    while not fits(part, capsules):
        part.x += STEP
    if box_distance(part, hand) > GRIP_REACH:
        print("%s: the hands cannot reach %s" % (design.file, part.name))
    part.grips = tuple((n, round(hand[0] - part.x, 3), round(hand[1] - part.y, 3)) if n == "GripHand" else (n, gx, gy)
                       for n, gx, gy in part.grips)


def clear_part(part, capsules):
    """Lowers, then moves aside, a part that would start inside the rider."""
    if part.underfoot or fits(part, capsules):
        return
    if not part.wheel:
        bottom = part.y - part.h / 2
        while part.h - STEP >= MIN_THICKNESS and not fits(part, capsules):
            part.h -= STEP
            part.y = bottom + part.h / 2
        while part.y - part.h / 2 - STEP >= MIN_GROUND_CLEARANCE and not fits(part, capsules):
            part.y -= STEP
    away = 1.0 if part.x >= 0.2 else -1.0
    while not fits(part, capsules):
        part.x += away * STEP


def fit_seat(seat, hip, capsules):
    """Puts the seat right under the rider's pelvis."""
    seat.angle = 0.0
    seat.x = hip[0] + 0.05
    seat.y = hip[1]
    while not fits(seat, capsules):
        seat.y -= STEP


def fit_rider(design, hip, hands, capsules, standing):
    hand = (sum(h[0] for h in hands) / len(hands), sum(h[1] for h in hands) / len(hands))
    if not standing and not any(p.name == "Seat" for p in design.parts):
        design.parts.append(attach("Seat", 0.0, 0.0, 0.4, 0.1, 0.5, "#2d3436", strength=600))
    for part in design.parts:
        if any(n == "GripHand" for n, _, _ in part.grips):
            fit_grip(design, part, hand, capsules)
        elif part.name == "Seat":
            fit_seat(part, hip, capsules)
        else:
            clear_part(part, capsules)


def add_bumper(design):
    """A light front piece ahead of everything else, the first thing to hit a wall."""
    height, color = design.bumper
    front = max(p.x + (p.r if p.wheel else p.w / 2) for p in design.parts)
    design.parts.append(attach("Bumper", round(front + 0.05, 3), height, 0.08, 0.12, 0.3, color, strength=150))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    poses = rider_poses()
    for design in VEHICLES:
        hip, hands, feet, capsules = rider_body(poses[design.title])
        fit_rider(design, hip, hands, capsules, rider.POSES[poses[design.title]].get("lower", False))
        if design.bumper:
            add_bumper(design)
        path = OUT / (design.file + ".json")
        path.write_text(json.dumps(build(design), indent=1) + "\n")
    (OUT / "README.md").write_text(readme())
    print("wrote %d vehicle templates to %s" % (len(VEHICLES), OUT))


if __name__ == "__main__":
    main()
