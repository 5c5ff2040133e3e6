#!/usr/bin/env python3
"""Writes assets/Scenes/Game.json: the game scene with its controllers, cameras
and the run screen (1280x720 design size). Rerun after editing; the output is
stable so diffs stay readable.

ASSETS_OUT=DIR writes under DIR instead of assets/ (scripts/check-generated.sh
compares a fresh run with the committed files that way).
"""
import json
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets") / "Scenes" / "Game.json"

UI_LAYER = 5
# Every render layer but the UI and the two background layers.
WORLD_LAYERS = (1 << 30) - 1 - (1 << 5)
DARK = [0.09, 0.12, 0.18, 0.82]
# The main menu of the nested menu screens, target of the run screen's pause and menu buttons.
MAIN_MENU = ("Menus", "MainMenuCTL")
WHITE = "#ffffff"
GOLD = "#ffd54a"
RED = "#e5533d"
GREEN = "#5ed16a"
BLUE = "#3d8fe5"
PURPLE = "#8e6cf0"

STICK_MEN = ["Stickman", "Crash Dummy", "Ninja", "Skeleton", "Robot", "Zombie", "Clown", "Astronaut",
             "Knight", "Santa"]
VEHICLES = ["Bicycle", "Shopping Cart", "Wheelchair", "Skateboard", "Go Kart", "Kick Scooter", "Baby Stroller",
            "Quad Bike", "Sports Car", "Jeep", "Bathtub", "Rocket Sled", "Vespa", "Moto", "Moto 2", "Tractor",
            "Truck", "Bulldozer", "Sleigh"]

# The replay bar's buttons, left to right: node, text, language key, width. The speeds are figures, and
# the pause button's text (pause or play) is written by the bar.
REPLAY_BUTTONS = [("BtnSpeed1", "1x", None, 84), ("BtnSpeedQuarter", "0.25x", None, 104),
                  ("BtnSpeedTenth", "0.1x", None, 90), ("BtnPause", "Pause", None, 140),
                  ("BtnStep", "Step", "ReplayStep", 130), ("BtnBack", "Back", "ReplayBack", 128)]

# Hazards the menu's showcase crashes into: each one breaks, throws or cuts the rider in plain view.
SHOWCASE_PROPS = ["Brick Wall", "Saw", "Bomb", "Chain Ball", "Bouncy", "Steam"]


def rect(anchor, size, pos, pivot=None):
    a = list(anchor)
    return {"type": "RectTransform", "anchorMin": a, "anchorMax": a, "pivot": list(pivot or anchor),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, components, children=None, active=True):
    n = {"name": name, "layer": UI_LAYER, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, text, size, anchor=(0.5, 0.5), box=(400, 60), pos=(0, 0), color=WHITE, align="Center",
          extra=None, active=True):
    comps = [rect(anchor, box, pos), {"type": "Label", "text": text, "fontSize": size, "alignment": align,
                                      "color": color}]
    if extra:
        comps += extra
    return node(name, comps, active=active)


def text_child(text, size=30, color=WHITE, key=None):
    comps = [stretch(), {"type": "Label", "text": text, "fontSize": size, "color": color}]
    if key:
        comps.append({"type": "UITextLanguageUpdate", "textID": key})
    return node("Text", comps)


def button(name, text, anchor, size, pos, color, clicks=(), press=(), release=(), key=None, active=True,
           text_size=30, children=(), target=("RunController", "GamePlayCTL")):
    def calls(methods):
        return [{"target": target[0], "type": target[1], "method": m} for m in methods]
    comp = {"type": "Button"}
    if clicks:
        comp["onClick"] = calls(clicks)
    if press:
        comp["onPress"] = calls(press)
    if release:
        comp["onRelease"] = calls(release)
    kids = [text_child(text, text_size, key=key)] if text else []
    kids += list(children)
    return node(name, [rect(anchor, size, pos), {"type": "Picture", "color": color, "cornerRadius": 18}, comp],
                kids, active=active)


def panel(name, anchor, size, pos, children, active=True, color=DARK):
    return node(name, [rect(anchor, size, pos), {"type": "Panel"},
                       {"type": "Picture", "color": color, "cornerRadius": 20}], children, active=active)


def slide(frm, to, delay=0.0):
    return {"type": "TweenPosition", "enabled": False, "from": frm, "to": to, "duration": 0.35, "delay": delay,
            "easing": "EaseOut", "ignoreTimeScale": True}


def end_row(name, caption_key, y, with_parent=False):
    row = node(name, [rect((0.5, 0.5), (560, 52), (0, y)), slide([-900, y, 0], [0, y, 0])], [
        node("Caption", [rect((0, 0.5), (260, 52), (10, 0)),
                         {"type": "Label", "text": caption_key, "fontSize": 28, "alignment": "Left",
                          "color": GOLD},
                         {"type": "UITextLanguageUpdate", "textID": caption_key}]),
        node("Value", [rect((1, 0.5), (300, 52), (-10, 0)),
                       {"type": "Label", "text": "0", "fontSize": 28, "alignment": "Right", "color": WHITE}]),
    ])
    return row


def run_screen():
    bar = node("ForceBar", [rect((0.5, 1), (250, 26), (0, 24), pivot=(0.5, 0)),
                            {"type": "Picture", "color": [0.2, 0.2, 0.2, 0.7], "cornerRadius": 8},
                            {"type": "ForceBar", "_BarSprite": "Canvas/ButtonStart/ForceBar/Fill",
                             "_TxtStart": "Canvas/ButtonStart/TxtStart",
                             "_TxtTapAndHold": "Canvas/ButtonStart/TxtTapAndHold"}], [
        node("Fill", [stretch(), {"type": "Picture", "color": GREEN, "fillMethod": "Horizontal", "fillAmount": 0,
                                  "cornerRadius": 8}]),
    ])
    hint = label("TxtTapAndHold", "TapAndHold", 24, anchor=(0.5, 1), box=(300, 40), pos=(0, 56),
                 extra=[{"type": "UITextLanguageUpdate", "textID": "TapAndHold"}])

    # The bar and the hold hint ride on the force button, so they hide with it.
    force_button = button(
        "ButtonStart", "", (1, 0), (250, 110), (-30, 30), RED, press=["ClickForce"], release=["UnClick"],
        children=[
            node("TxtStart", [stretch(), {"type": "Label", "text": "Start", "fontSize": 40, "color": WHITE}]),
            bar, hint,
        ])
    left = node("ButtonLeft", [rect((0, 0), (620, 120), (20, 20))], [
        button("BtnVehicle", "Vehicles", (0, 0), (140, 100), (0, 0), BLUE, clicks=["ShowPnlVehicle"], key="Vehicles",
               text_size=24),
        button("BtnStickMan", "StickMen", (0, 0), (140, 100), (150, 0), BLUE, clicks=["ShowStickShop"],
               key="StickMen", text_size=24),
        button("BtnPrePose", "<", (0, 0), (70, 100), (300, 0), DARK, clicks=["_PrePos"], text_size=44),
        button("BtnNextPose", ">", (0, 0), (70, 100), (380, 0), DARK, clicks=["_NextPos"], text_size=44),
        button("ButtonProp", "Props", (0, 0), (140, 100), (460, 0), GOLD, clicks=["ClickPropBt"], key="Props",
               text_size=24),
    ])
    eject_group = node("EjectGroup", [stretch()], [
        button("ButtonEject", "Eject", (1, 0.5), (180, 90), (-30, 0), RED, clicks=["Eject"], key="Eject",
               active=False),
    ])
    done = button("ButtonPropDone", "Done", (0.5, 0), (220, 90), (0, 30), GREEN, clicks=["DoneProp"], key="Done",
                  active=False)
    score = node("PnlScore", [rect((0, 1), (380, 110), (20, -20)), {"type": "Picture", "color": DARK,
                                                                    "cornerRadius": 16}], [
        label("TxtScore", "Score: 0", 34, anchor=(0, 1), box=(360, 50), pos=(14, -8), align="Left"),
        label("BestCaption", "BestScore", 26, anchor=(0, 0), box=(200, 40), pos=(14, 8), align="Left", color=GOLD,
              extra=[{"type": "UITextLanguageUpdate", "textID": "BestScore"}]),
        label("TxtBestScore", "0", 26, anchor=(0, 0), box=(160, 40), pos=(214, 8), align="Left", color=GOLD),
    ])
    countdown = label("TxtCountDown", "3", 160, box=(300, 220), pos=(0, 60), color=GOLD, active=False, extra=[
        {"type": "TweenScale", "enabled": False, "from": [1.8, 1.8, 1], "to": [1, 1, 1], "duration": 0.3,
         "easing": "EaseOut"},
        {"type": "TweenPosition", "enabled": False, "from": [0, 140, 0], "to": [0, 60, 0], "duration": 0.3,
         "easing": "EaseOut"},
    ])
    watch = button("BtnWatchCoins", "+Coins", (1, 1), (170, 70), (-20, -20), GOLD, clicks=["WatchVideo"],
                   key="WatchCoins", text_size=24)
    setting = button("BtnSetting", "II", (1, 1), (70, 70), (-200, -20), DARK, clicks=["ActivePause"], text_size=30,
                     target=MAIN_MENU)

    rows = [("RowDmg", "Damage", 150), ("RowAir", "Air", 96), ("RowFlip", "Flips", 42),
            ("RowBone", "BoneBreaks", -12), ("RowVehicle", "VehicleBreaks", -66), ("RowCoin", "Coins", -120)]
    # Left of centre: the mission panel stands beside it (scripts/gen-live-screens.py).
    end_panel = panel("PnlEndGame", (0.5, 0.5), (700, 620), (-130, 0), [
        label("TxtTotalScore", "Score: 0", 44, anchor=(0.5, 1), box=(600, 70), pos=(0, -14), color=GOLD),
        node("GridEndGameTxt", [rect((0.5, 0.5), (600, 360), (0, 10))],
             [end_row(n, k, y) for n, k, y in rows]),
        node("GridButtonBottom", [rect((0.5, 0), (600, 100), (0, 20))], [
            button("BtnReplay", "Replay", (0.5, 0.5), (220, 84), (-120, 0), GREEN, clicks=["ReplayGame"],
                   key="Replay", active=False),
            button("BtnBackToMenu", "Menu", (0.5, 0.5), (220, 84), (120, 0), BLUE, clicks=["BackToMenu"], key="Menu",
                   active=False, target=MAIN_MENU),
            button("BtnX2Coin", "x3", (0.5, 0.5), (160, 84), (0, 0), GOLD, clicks=["X2Coin"], active=False),
            # Beside Replay, where Menu stands on a trial map (which has no replay to watch).
            button("BtnWatchReplay", "WatchReplay", (0.5, 0.5), (220, 84), (120, 0), PURPLE, clicks=["WatchReplay"],
                   key="WatchReplay", active=False, text_size=26),
        ]),
        node("CoinFrom", [rect((0.5, 0.5), (10, 10), (200, -120))]),
        # Cross promotion at the end of a run (the menus' AdCheo shows them), right of the panel.
        node("CrossIcon", [rect((0.5, 0.5), (128, 128), (450, 150)), {"type": "Picture", "raycastTarget": False}],
             active=False),
        node("CrossBanner", [rect((0.5, 0.5), (128, 128), (470, -150)), {"type": "Picture", "raycastTarget": False}],
             active=False),
    ], active=False)
    coin_popup = label("TxtCoin", "+0", 48, anchor=(1, 1), box=(200, 60), pos=(-20, -100), color=GOLD,
                       active=False)
    # The replay screen's bar, bottom centre, left of the force button; its texts come from ReplayBar.
    # Its buttons are pictures the replay screen hit-tests itself: the replayed world takes no input.
    replay_buttons = []
    x = 16
    for name, text, key, width in REPLAY_BUTTONS:
        replay_buttons.append(node(name, [rect((0, 0), (width, 54), (x, 58)),
                                          {"type": "Picture", "color": BLUE, "cornerRadius": 14}],
                                   [text_child(text, 26, key=key)]))
        x += width + 12
    replay_bar = panel("PnlReplay", (0.5, 0), (760, 176), (-50, 14), [
        label("TxtState", "", 30, anchor=(0, 1), box=(540, 46), pos=(18, -4), align="Left", color=GOLD),
        label("TxtTime", "", 30, anchor=(1, 1), box=(180, 46), pos=(-18, -4), align="Right"),
        *replay_buttons,
        label("TxtKeys", "", 17, anchor=(0.5, 0), box=(740, 48), pos=(0, 6)),
    ], active=False)

    # Shown by the menus when a run starts.
    return node("Canvas", [{"type": "Canvas", "camera": "CameraUI"}, {"type": "RectTransform"}], [
        score, watch, setting, left, eject_group, done, force_button, countdown, end_panel, coin_popup, replay_bar,
        # The mission banner and panel (scripts/gen-live-screens.py).
        {"template": "Scenes/Live/Missions"},
    ], active=False)


def row_value(name):
    return f"Canvas/PnlEndGame/GridEndGameTxt/{name}/Value"


def row_tweens(name):
    return [f"Canvas/PnlEndGame/GridEndGameTxt/{name}"]


def run_controller():
    """The run controller and its parts, side by side on one node."""
    return [
        {
            "type": "GamePlayCTL",
            "_CameraFl": "MainCamera",
            "_ParentInstantiate": "Run",
            "_ButtonStart": "Canvas/ButtonStart",
            "_ButtonLeft": "Canvas/ButtonLeft",
            "_ButtonEject": "Canvas/EjectGroup/ButtonEject",
            "_ButtonProp": "Canvas/ButtonLeft/ButtonProp",
            "_ButtonPropDone": "Canvas/ButtonPropDone",
            "_PnlVehicle": "Menus/Canvas/RunPanels/PnlVehicle",
            "_PnlStickShop": "Menus/Canvas/RunPanels/PnlStickShop",
            "_PnlProp": "Menus/Canvas/RunPanels/PnlProp",
            "_PnlEndGame": "Canvas/PnlEndGame",
            "_TxtScore": "Canvas/PnlScore/TxtScore",
            "_TxtBestScore": "Canvas/PnlScore/TxtBestScore",
            "_TxtCountDown": "Canvas/TxtCountDown",
            "_pnlScore": "Canvas/PnlScore",
            "_BtnWatchCoins": "Canvas/BtnWatchCoins",
            "_BtnSetting": "Canvas/BtnSetting",
            "BtnReplay": "Canvas/PnlEndGame/GridButtonBottom/BtnReplay",
            "BtnWatchReplay": "Canvas/PnlEndGame/GridButtonBottom/BtnWatchReplay",
            "_BtnBackToMenu": "Canvas/PnlEndGame/GridButtonBottom/BtnBackToMenu",
            "_BtnX2CoinEndGame": "Canvas/PnlEndGame/GridButtonBottom/BtnX2Coin",
            "_GridButtonBottom": "Canvas/PnlEndGame/GridButtonBottom",
            "_TxtCoin": "Canvas/TxtCoin",
        },
        {
            "type": "RunLifecycle",
            "_forceBar": "Canvas/ButtonStart/ForceBar",
            "_ParticleMng": "Particles",
        },
        {
            "type": "RunRiders",
            "_StickManTemplates": [f"StickMan/{n.replace(' ', '')}" for n in STICK_MEN],
            "_VehiclesTemplates": [f"Vehicle/{n.replace(' ', '')}" for n in VEHICLES],
        },
        {"type": "EndCountdown"},
        {"type": "RunScore"},
        {
            "type": "RunTally",
            "_TxtDmgScore": row_value("RowDmg"),
            "_TxtAirTimeScore": row_value("RowAir"),
            "_TxtFlipScore": row_value("RowFlip"),
            "_TxtBoneBreakingScore": row_value("RowBone"),
            "_TxtVehicleBreakingScore": row_value("RowVehicle"),
            "_TxtCoinEarns": row_value("RowCoin"),
            "_TxtTotalScore": "Canvas/PnlEndGame/TxtTotalScore",
            "_TweenTxtDmgScore": row_tweens("RowDmg"),
            "_TweenTxtAirTimeScore": row_tweens("RowAir"),
            "_TweenFlipScore": row_tweens("RowFlip"),
            "_TweenTxtBoneBreakingScore": row_tweens("RowBone"),
            "_TweenVehicleBreakingScore": row_tweens("RowVehicle"),
            "_TweenTxtCoinEard": row_tweens("RowCoin"),
            "_GridEndGameTxt": "Canvas/PnlEndGame/GridEndGameTxt",
            "_TranSinhTien": "Canvas/PnlEndGame/CoinFrom",
        },
        {"type": "CoinRewards"},
        {
            "type": "PropPlacement",
            "cameraUI": "CameraUI",
            "_1": "BackCamera1",
            "_2": "BackCamera2",
        },
        {
            "type": "MenuShowcase",
            # The maps and ParentAnim: scripts/gen-showcase.py.
            "_MapAnim": ["Showcase/Map0", "Showcase/Map1"],
            "_PropAnimTemplates": [f"Props/{p}" for p in SHOWCASE_PROPS],
            "ParentAnim": "Showcase/ParentAnim",
        },
        {"type": "RunBackground", "_QuadTemplate": "Scenes/BackgroundQuad"},
        {
            "type": "RunMusic",
            "_AudioSourceGameNen": "Music",
            "_ListNhacNen": ["Sounds/Music/track_1", "Sounds/Music/track_2", "Sounds/Music/track_3"],
            "_nhacNenNoel": "Sounds/Music/noel",
        },
    ]


# The main menu's deals and seasonal buttons, inside the nested menu screens.
LIVE_BUTTONS = "Canvas/MainMenu/LiveButtons/Buttons"


def live_call(panel, kind, method):
    return {"target": f"LiveCanvas/{panel}", "type": kind, "method": method}


def scene():
    return {
        "name": "Game",
        "children": [
            # The profile comes first: it loads the catalogue and marks a first launch before anything writes.
            {"name": "Profile", "components": [{"type": "Func", "_IsNoel": False}]},
            # The particle registry and its effects (node "Particles").
            {"template": "Effects/Particles"},
            {"name": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "isMain": True, "orthographic": True, "orthographicSize": 8,
                             "depth": 0, "cullingMask": WORLD_LAYERS,
                             "clearFlags": "Depth"},
                            {"type": "CameraFl", "_IsTargetFollow": True, "_time": 0.5, "_zoom": 0.1},
                            {"type": "TweenPosition", "enabled": False, "duration": 0.75, "easing": "EaseOut"}]},
            {"name": "BackCamera1", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 60, "depth": -2,
                             "cullingMask": 1 << 31, "clearFlags": "SolidColor",
                             "backgroundColor": [0.52, 0.74, 0.92, 1]}]},
            {"name": "BackCamera2", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 60, "depth": -1,
                             "cullingMask": 1 << 30, "clearFlags": "Depth"}]},
            {"name": "CameraUI", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 10,
                                                  "cullingMask": 1 << UI_LAYER, "clearFlags": "Depth"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "loop": True, "volume": 0.5, "playOnAwake": False,
                                              "music": True}]},
            {"name": "Run"},
            # What plays behind the main menu (scripts/gen-showcase.py).
            {"template": "Scenes/Showcase"},
            run_screen(),
            # Main menu, map screen, shops and panels (scripts/gen-menu-screens.py), above the run screen.
            {"template": "Scenes/Menus", "set": {"MainMenuCTL": {"_PnlGamePlay": "Canvas"},
                                                 "Canvas:Canvas": {"camera": "CameraUI"},
                                                 "CrossPromotion:AdCheo": {
                                                     "_BtnIconEndGame": "Canvas/PnlEndGame/CrossIcon",
                                                     "_BtnBannerEndGame": "Canvas/PnlEndGame/CrossBanner"},
                                                 f"{LIVE_BUTTONS}/BtnDealsDay:Button": {
                                                     "onClick": [live_call("Deals", "DealsOfTheDay", "ShowDealsDay")]},
                                                 f"{LIVE_BUTTONS}/BtnNoel:Button": {
                                                     "onClick": [live_call("Noel", "NoelManager", "ShowNoelPanel")]}}},
            # The deals of the day and the seasonal panel over the main menu, under the daily reward; their
            # buttons and the snowfall sit in the main menu (scripts/gen-live-screens.py).
            {"name": "LiveCanvas", "components": [{"type": "Canvas", "camera": "CameraUI", "sortingOrder": 20},
                                                 {"type": "RectTransform"}],
             "children": [
                 {"template": "Scenes/Live/Deals", "set": {"DealsOfTheDay": {
                     "objButtonShowDealsDay": f"Menus/{LIVE_BUTTONS}/BtnDealsDay"}}},
                 {"template": "Scenes/Live/Noel", "set": {"NoelManager": {
                     "objButtonShowNoel": f"Menus/{LIVE_BUTTONS}/BtnNoel",
                     "effectNoel": "Menus/Canvas/MainMenu/LiveButtons/Snow"}}},
             ]},
            # The daily reward opens over the main menu on a new day (scripts/gen-live-screens.py). After the
            # menus, so the catalogue screens have their buttons when it picks and shows the day-7 item.
            {"name": "DailyCanvas", "components": [{"type": "Canvas", "camera": "CameraUI", "sortingOrder": 30},
                                                  {"type": "RectTransform"}],
             "children": [{"template": "Scenes/Live/DailyReward"}]},
            {"name": "RunController", "components": run_controller()},
            {"name": "ReplayBar", "components": [{"type": "ReplayBar", "_PnlReplay": "Canvas/PnlReplay",
                                                   "_TxtState": "Canvas/PnlReplay/TxtState",
                                                   "_TxtTime": "Canvas/PnlReplay/TxtTime",
                                                   "_TxtKeys": "Canvas/PnlReplay/TxtKeys",
                                                   **{"_" + name: "Canvas/PnlReplay/" + name
                                                      for name, _, _, _ in REPLAY_BUTTONS},
                                                   "_TxtPause": "Canvas/PnlReplay/BtnPause/Text"}]},
        ],
    }


def background_quad():
    # Drawn by the two perspective background cameras (layers 30 and 31, set when spawned).
    return {"name": "BackgroundQuad", "layer": 30,
            "components": [{"type": "ShapeRenderer", "shape": "RoundedBox", "size": [2.2, 2.2], "radius": 0.3,
                            "color": [1, 1, 1, 0.35]}]}


def write(path, document):
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {path}")


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    write(OUT, scene())
    write(OUT.parent / "BackgroundQuad.json", background_quad())


if __name__ == "__main__":
    main()
