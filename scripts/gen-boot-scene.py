#!/usr/bin/env python3
"""Writes assets/Scenes/Boot.json: the boot scene (scene 0). Its first object
runs the profile's first-launch check, so a first launch wipes the save
before any boot service writes to it; then come the service objects (the
bridge with its analytics wrapper and ad adapter, which leave the scene and
live for the whole launch) and the loading screen with its loader, which
hands over to the game scene. The UI helpers are those of gen-game-scene.py.

ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).
"""
import os
import pathlib

import sibling

HERE = pathlib.Path(__file__).resolve().parent
ui = sibling.load("gen-game-scene.py")

OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or HERE.parent / "assets") / "Scenes" / "Boot.json"

NIGHT = [0.07, 0.09, 0.14, 1]
TRACK = [1, 1, 1, 0.15]


def loading_screen():
    bar = ui.node("Bar", [ui.rect((0.5, 0.5), (640, 28), (0, -120)),
                          {"type": "Picture", "color": TRACK, "cornerRadius": 10}], [
        ui.node("Fill", [ui.stretch(), {"type": "Picture", "color": ui.GOLD, "fillMethod": "Horizontal",
                                        "fillAmount": 0, "cornerRadius": 10}]),
    ])
    return ui.node("Canvas", [{"type": "Canvas", "camera": "CameraUI"}, {"type": "RectTransform"}], [
        ui.node("Background", [ui.stretch(), {"type": "Picture", "color": NIGHT}]),
        ui.label("Title", "BONEFALL", 96, box=(900, 140), pos=(0, 80), color=ui.GOLD),
        bar,
        ui.label("Percent", "0%", 34, box=(300, 50), pos=(0, -170)),
    ])


def scene():
    return {
        "name": "Boot",
        "children": [
            {"name": "FirstLaunch", "components": [{"type": "FirstLaunchCheck"}]},
            {"name": "Services", "components": [
                {"type": "AnalyticsManager"},
                {"type": "MaxController"},
                {"type": "BridgeController", "analytics": "Services", "Max": "Services"},
            ]},
            {"name": "CameraUI", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 10,
                             "cullingMask": 1 << ui.UI_LAYER, "clearFlags": "SolidColor",
                             "backgroundColor": NIGHT}]},
            loading_screen(),
            {"name": "Loader", "components": [
                {"type": "LoadingManager", "loadingImg": "Canvas/Bar/Fill", "textProcess": "Canvas/Percent"},
            ]},
        ],
    }


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    ui.write(OUT, scene())


if __name__ == "__main__":
    main()
