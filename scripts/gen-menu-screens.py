#!/usr/bin/env python3
"""Writes the menu screens: assets/Scenes/Menus.json (main menu, map screen,
shops, pause, settings, rating prompt, map suggestion, coin display, keyboard
focus), the button and flying-coin templates under assets/Scenes/Menus/, and
the unlocked map dot assets/UI/zc.png. The game scene nests Scenes/Menus.

Run from the repository root: python3 scripts/gen-menu-screens.py
The catalogue (assets/Data) says which maps, props, stick men and vehicles
get buttons and pictures. 1280x720 design size; the output is stable so diffs
stay readable. ASSETS_OUT=DIR writes under DIR instead of assets/.
"""
import json
import math
import os
import pathlib

import png_art
import sibling

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets")


game = sibling.load("gen-game-scene.py")
rect, stretch, node, panel = game.rect, game.stretch, game.node, game.panel
WHITE, GOLD, RED, GREEN, BLUE, DARK = game.WHITE, game.GOLD, game.RED, game.GREEN, game.BLUE, game.DARK

NIGHT = [0.07, 0.09, 0.15, 1.0]       # map screen backdrop
WINDOW = [0.09, 0.12, 0.18, 0.97]     # panels
CARD = [0.17, 0.21, 0.31, 1.0]        # buttons of maps and items
SLOT = [0.12, 0.15, 0.23, 1.0]        # buy panel, start panel
DIM = [0.0, 0.0, 0.0, 0.55]           # behind a modal panel
GREY = "#8a93a6"
SKY = [0.52, 0.74, 0.92, 0.45]         # behind the map pictures: the sky of a run, see-through so a locked map keeps its outline
INK = "#2a1c00"                        # text on gold
COIN_RIM = "#d99a00"
FOCUS = "#5cf2ff"
MAP_PICTURE = (320, 180)
ITEM_PICTURE = (240, 180)

MENUS = "Menus"  # the template's root; paths below are relative to it
CANVAS = "Canvas"


def catalogue(name):
    return json.loads((ROOT / "assets" / "Data" / f"{name}.json").read_text(encoding="utf-8"))


MAPS = [e["LevelName"] for e in catalogue("Map")]
PROPS = [e["Name"] for e in catalogue("Props")]
STICK_MEN = [e["NameDoll"] for e in catalogue("StickShop")]
VEHICLES = [e["NameVehicle"] for e in catalogue("VehicleShop")]


def call(target, kind, method, arg=None):
    binding = {"target": target, "type": kind, "method": method}
    if arg is not None:
        binding["arg"] = arg
    return binding


def menu_call(method):
    return call("", "MainMenuCTL", method)


def text(name, key, size, anchor=(0.5, 0.5), box=(400, 60), pos=(0, 0), color=WHITE, align="Center", active=True,
         extra=()):
    """A label tied to a text id, so it follows language changes; with no id, code gives it one (item names)."""
    comps = [rect(anchor, box, pos), {"type": "Label", "text": key, "fontSize": size, "alignment": align,
                                      "color": color}, {"type": "UITextLanguageUpdate", "textID": key}]
    return node(name, comps + list(extra), active=active)


def plain(name, value, size, anchor=(0.5, 0.5), box=(400, 60), pos=(0, 0), color=WHITE, align="Center", pivot=None,
          active=True):
    """A label whose text code writes (numbers, names)."""
    return node(name, [rect(anchor, box, pos, pivot), {"type": "Label", "text": value, "fontSize": size,
                                                       "alignment": align, "color": color}], active=active)


def block(name, anchor, size, pos, color, radius=0, pivot=None, children=None, active=True, extra=(), taps=False):
    comps = [rect(anchor, size, pos, pivot), {"type": "Picture", "color": color, "cornerRadius": radius,
                                              "raycastTarget": taps}]
    return node(name, comps + list(extra), children, active=active)


def button(name, anchor, size, pos, color, clicks, caption=None, key=None, caption_color=WHITE, size_text=30,
           children=(), active=True, pivot=None, extra=()):
    kids = []
    if caption is not None or key:
        label_comps = [stretch(), {"type": "Label", "text": caption or key, "fontSize": size_text,
                                   "color": caption_color}]
        if key:
            label_comps.append({"type": "UITextLanguageUpdate", "textID": key})
        kids.append(node("Text", label_comps))
    kids += list(children)
    comps = [rect(anchor, size, pos, pivot), {"type": "Picture", "color": color, "cornerRadius": min(size) / 4},
             {"type": "Button", "onClick": list(clicks)}]
    return node(name, comps + list(extra), kids, active=active)


def coin(name, size, anchor=(0.5, 0.5), pos=(0, 0), pivot=None, active=True, edge=GOLD):
    """A coin: a gold disc with a darker rim and a bright face; `edge` outlines it on a gold ground."""
    disc, rim = size * 0.9, size * 0.7
    return block(name, anchor, (size, size), pos, edge, radius=size / 2, pivot=pivot, active=active, children=[
        block("Disc", (0.5, 0.5), (disc, disc), (0, 0), GOLD, radius=disc / 2),
        block("Rim", (0.5, 0.5), (rim, rim), (0, 0), COIN_RIM, radius=rim / 2),
        block("Face", (0.5, 0.5), (rim * 0.8, rim * 0.8), (0, 0), GOLD, radius=rim * 0.4),
    ])


def padlock(name, pos, scale=1.0, anchor=(0.5, 0.5)):
    """A padlock: a ring-shaped shackle over a body."""
    w, h = 26 * scale, 34 * scale
    return node(name, [rect(anchor, (w, h), pos)], [
        block("Shackle", (0.5, 1), (18 * scale, 20 * scale), (0, 0), "#d7dce6", radius=9 * scale),
        block("Hole", (0.5, 1), (9 * scale, 12 * scale), (0, -5 * scale), "#1d2333", radius=4.5 * scale),
        block("Body", (0.5, 0), (26 * scale, 20 * scale), (0, 0), "#d7dce6", radius=4 * scale),
        block("Keyhole", (0.5, 0), (5 * scale, 9 * scale), (0, 5 * scale), "#1d2333", radius=2.5 * scale),
    ])


def play_mark(name, pos, size=34, color=WHITE):
    """A video's play mark."""
    return plain(name, "\u25b6", size, box=(size * 1.4, size * 1.4), pos=pos, color=color)


def pop(frm=0.85):
    """Scale pop of a panel opening (played by MainMenuCTL.PlayTween)."""
    return {"type": "TweenScale", "enabled": False, "from": [frm, frm, 1], "to": [1, 1, 1], "duration": 0.18,
            "easing": "EaseOut", "ignoreTimeScale": True}


def drop(y, rise=260):
    """Slide in from above to height y."""
    return {"type": "TweenPosition", "enabled": False, "from": [0, y + rise, 0], "to": [0, y, 0], "duration": 0.35,
            "easing": "EaseOut", "ignoreTimeScale": True}


def with_tween(widget, tween):
    widget["components"].append(tween)
    return widget


def fit_in_canvas(path):
    """Shrinks a full-screen layer when the player's UI scale would push the window at `path` off the screen."""
    return {"type": "FitInCanvas", "content": path}


def modal(name, size, children, window_extra=(), active=False, pos=(0, 0)):
    """A dimmed full-screen layer that takes every tap, with a window in the middle."""
    return node(name, [stretch(), {"type": "Picture", "color": DIM}, fit_in_canvas(f"{CANVAS}/{name}/Window")], [
        node("Window", [rect((0.5, 0.5), size, pos), {"type": "Picture", "color": WINDOW, "cornerRadius": 26},
                        *window_extra], children),
    ], active=active)


def close_button(clicks):
    return button("Close", (1, 1), (64, 64), (-14, -14), RED, clicks, caption="X", size_text=34)


# --- Main menu ---------------------------------------------------------------

def main_menu():
    # The showcase crashes in the middle of the screen, on the ground line a little below the
    # centre: the title stays above it and the buttons sit on the grass under it.
    return node("MainMenu", [stretch()], [
        with_tween(plain("TitleShadow", "BONEFALL", 120, box=(1000, 150), pos=(6, 194), color=[0, 0, 0, 0.55]),
                   drop(194)),
        with_tween(plain("Title", "BONEFALL", 120, box=(1000, 150), pos=(0, 200), color=GOLD), drop(200)),
        text("TaglineShadow", "Tagline", 32, box=(900, 50), pos=(2, 110), color=[0, 0, 0, 0.5]),
        text("Tagline", "Tagline", 32, box=(900, 50), pos=(0, 112)),
        button("BtnPlay", (0.5, 0.5), (320, 104), (-180, -284), GREEN, [menu_call("LevelSelectShow")], key="Play",
               size_text=56),
        button("BtnSettings", (0.5, 0.5), (300, 88), (180, -284), BLUE, [menu_call("ActiveSetting")],
               key="Settings", size_text=34),
        # The promoted game's icon (AdCheo), hidden until there is one to show.
        cross_picture("CrossIcon", (-520, 140)),
        # The deals and seasonal buttons with the seasonal snowfall (scripts/gen-live-screens.py).
        {"template": "Scenes/Live/MenuButtons"},
    ])


def cross_picture(name, pos):
    """A cross-promotion picture: AdCheo gives it its picture and size and shows it."""
    return node(name, [rect((0.5, 0.5), (128, 128), pos), {"type": "Picture", "raycastTarget": False}],
                active=False)


def cross_video():
    """The promoted video: a tap on it opens the game's store page, the X closes it. The
    player stands in with a labelled placeholder (VideoPlayer)."""
    at = f"{CANVAS}/CrossVideo"
    return node("CrossVideo", [rect((1, 0), (400, 240), (-24, 130), pivot=(1, 0)),
                               {"type": "Picture", "color": WINDOW, "cornerRadius": 18},
                               {"type": "Button", "onClick": [call("CrossPromotion", "AdCheo", "ClickVideo")]}], [
        plain("Caption", "Video preview", 28, box=(360, 150), pos=(0, 10)),
        node("Player", [rect((0.5, 0.5), (0, 0), (0, 0)), {"type": "VideoPlayer", "caption": f"{at}/Caption"}]),
        button("Close", (1, 1), (52, 52), (-8, -8), RED, [call("CrossPromotion", "AdCheo", "CloseVideo")],
               caption="X", size_text=28),
    ], active=False)


# --- Map screen --------------------------------------------------------------

MAP_CARD = (220, 210)
MAP_COLUMNS = 5
MAP_GAP = 20


def map_anchor_positions():
    cols, (w, h) = MAP_COLUMNS, MAP_CARD
    out = []
    for i in range(len(MAPS)):
        row, col = divmod(i, cols)
        out.append([(col - (cols - 1) / 2) * (w + MAP_GAP), (0.5 - row) * (h + MAP_GAP), 0])
    return out


def map_screen():
    view_width = MAP_COLUMNS * MAP_CARD[0] + (MAP_COLUMNS - 1) * MAP_GAP
    anchors = [{"name": f"Anchor{i}", "position": p} for i, p in enumerate(map_anchor_positions())]
    return node("MapScreen", [stretch()], [
        node("BGTron", [stretch(), {"type": "Picture", "color": NIGHT}]),
        text("Title", "ChooseMap", 46, anchor=(0.5, 1), box=(700, 60), pos=(0, -104), color=GOLD,
             extra=[{"type": "TweenPosition", "enabled": False, "from": [0, 480, 0], "to": [0, 256, 0],
                     "duration": 0.3, "easing": "EaseOut", "ignoreTimeScale": True}]),
        button("BtnBack", (0, 1), (170, 66), (24, -20), CARD, [menu_call("LevelSelectShow")], key="Back",
               size_text=30),
        node("MapScroll", [rect((0.5, 0.5), (view_width, 470), (0, -60)),
                           {"type": "ScrollView", "content": "Canvas/MapScreen/MapScroll/Maps", "horizontal": True,
                            "vertical": False, "clip": False},
                           {"type": "CenterOnChild", "enabled": False}], [
            node("Maps", [rect((0.5, 0.5), (0, 0), (0, 0))]),
        ]),
        node("MapAnchors", [rect((0.5, 0.5), (0, 0), (0, -60))], anchors),
    ], active=False)


def map_button():
    card_w, card_h = MAP_CARD
    play = button("BtnPlay", (0.5, 0.5), (200, 52), (0, 0), GREEN, [call("", "BtnLevel", "Click")], key="Play",
                  size_text=28)
    unlock = button("BtnUnlock", (0.5, 0.5), (100, 52), (0, 0), GOLD, [call("", "BtnLevel", "BuyUnLock")], key="Buy",
                    caption_color=INK, size_text=26)
    trial = button("BtnTry", (0.5, 0.5), (100, 52), (0, 0), BLUE, [call("", "BtnLevel", "PlayTest")], key="TryIt",
                   size_text=24)
    start_panel = node("StartPanel", [rect((0.5, 0), (card_w, 100), (0, 0), pivot=(0.5, 0)),
                                      {"type": "Picture", "color": SLOT, "cornerRadius": 18},
                                      {"type": "TweenScale", "enabled": False, "from": [0, 0, 1],
                                       "to": [1, 1, 1], "duration": 0.15, "easing": "EaseOut",
                                       "ignoreTimeScale": True}], [
        text("Title", "", 22, anchor=(0.5, 1), box=(card_w - 10, 30), pos=(0, -4), color=GOLD),
        node("Buttons", [rect((0.5, 0), (card_w - 10, 56), (0, 36), pivot=(0.5, 0.5)),
                         {"type": "Grid", "cellWidth": 106, "cellHeight": 56, "pivot": [0.5, 0.5]}],
             [play, unlock, trial]),
    ])
    start_panel["scale"] = [0, 0, 1]  # closed
    lock = node("Lock", [rect((0.5, 1), (150, 44), (0, -62), pivot=(0.5, 0.5)),
                         {"type": "Picture", "color": [0.05, 0.06, 0.1, 0.85], "cornerRadius": 22,
                          "raycastTarget": False}], [
        padlock("Padlock", (-50, -2), 0.8),
        coin("Coin", 24, pos=(-16, 0)),
        plain("Cost", "0", 26, box=(70, 40), pos=(42, 0), color=GOLD, align="Left"),
    ])
    return node("MapButton", [
        rect((0.5, 0.5), MAP_CARD, (0, 0)),
        {"type": "Picture", "color": CARD, "cornerRadius": 18},
        {"type": "Button", "onClick": [call("", "BtnLevel", "ClickShowMap")]},
        {"type": "TweenScale", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.1,
         "ignoreTimeScale": True},
        {"type": "BtnLevel", "_TxtNameLevel": "StartPanel/Title", "_TxtNameLevel2": "Name", "_TxtCost": "Lock/Cost",
         "_ImgMap": "Picture", "Lock": "Lock", "_BtnPlay": "StartPanel/Buttons/BtnPlay",
         "_LockedControls": ["StartPanel/Buttons/BtnUnlock", "StartPanel/Buttons/BtnTry"], "_SpriteDot": "Dot",
         "_SpriteDotUnlocked": "UI/zc", "_BtnStartMap": "StartPanel", "_tweenScale": "",
         "_GridBtnBuy": "StartPanel/Buttons"},
    ], [
        block("Picture", (0.5, 1), (204, 115), (0, -8), WHITE, radius=0),
        block("Dot", (0, 1), (30, 30), (8, -8), GREY, radius=15, pivot=(0, 1)),
        lock,
        text("Name", "", 28, anchor=(0.5, 0), box=(210, 40), pos=(0, 44)),
        start_panel,
    ])


# --- Shops -------------------------------------------------------------------

ITEM_CELL = (152, 122)
SHOP_COLUMNS = 5


def item_button(template_name, kind, fields, select):
    """A shop item: picture, name, and (while locked) a padlock and the price."""
    w, h = ITEM_CELL[0] - 8, ITEM_CELL[1] - 8
    names = dict(zip(("name", "picture", "cost", "icon", "lock"), fields))
    return node(template_name, [
        rect((0.5, 0.5), (w, h), (0, 0)),
        {"type": "Picture", "color": CARD, "cornerRadius": 14},
        {"type": "Button", "onClick": [call("", kind, select)]},
        {"type": kind, names["name"]: "Name", names["picture"]: "Picture", names["cost"]: "Lock/Price/Text",
         names["icon"]: "Lock/Price/Coin", names["lock"]: "Lock"},
    ], [
        block("Picture", (0.5, 1), (96, 72), (0, -5), WHITE),  # the pictures are 4:3
        text("Name", "", 18, anchor=(0.5, 0), box=(w - 4, 24), pos=(0, 31)),
        node("Lock", [rect((0.5, 0.5), (w, h), (0, 0))], [
            padlock("Padlock", (44, 30), 0.7),
            node("Price", [rect((0.5, 0), (w, 22), (0, 9))], [
                coin("Coin", 18, pos=(-32, 0)),
                plain("Text", "0", 18, box=(80, 22), pos=(18, 0), color=GOLD, align="Left"),
            ]),
        ]),
    ])


SHOPS = [
    # (panel, title id, whether the buy panel lays the grid out again, as the stick man shop's does,
    #  whether its items have a trait line: how easily a stick man tears)
    ("PnlVehicle", "Vehicles", False, False),
    ("PnlStickShop", "StickMen", True, True),
    ("PnlProp", "Props", False, False),
]


def shop(panel_name, title_key, relayouts_grid, traits):
    base = f"{CANVAS}/RunPanels/{panel_name}/Window"
    cw, ch = ITEM_CELL
    grid = node("Grid", [rect((0, 1), (0, 0), (cw / 2 + 6, -ch / 2 - 6), pivot=(0.5, 0.5)),
                         {"type": "Grid", "cellWidth": cw, "cellHeight": ch, "maxPerLine": SHOP_COLUMNS,
                          "pivot": [0, 1]}])
    items = node("Items", [rect((0, 1), (SHOP_COLUMNS * cw + 12, 500), (24, -84), pivot=(0, 1)),
                           {"type": "ScrollView", "content": f"{base}/Items/Grid", "horizontal": False,
                            "vertical": True, "clip": True}], [grid])
    buy_button = [call(f"{base}/Buy", "BuyPanel", "BuyCoins")]
    video_button = [call(f"{base}/Buy", "BuyPanel", "BuyWatchAds")]
    at = f"{base}/Buy"  # paths are from the template's root
    buy_panel = {"type": "BuyPanel", "_BtnBuyCoin": f"{at}/BtnCoin", "_BtnBuyAds": f"{at}/BtnVideo",
                 "_TxtCoinBuy": f"{at}/BtnCoin/Price", "_TxtWatchVideoBuy": f"{at}/BtnVideo/Count",
                 "_TxtName": f"{at}/Name", "_SpriteShowInShop": f"{at}/Picture", "iconCoins": f"{at}/BtnCoin/Coin"}
    if relayouts_grid:
        buy_panel["_Grid"] = f"{base}/Items/Grid"
    # Tops of the picture's box and the name below it, from the panel's top.
    picture_height, name_top = 240, 266
    trait = []
    if traits:
        # The line needs room above the coin button: a shorter picture box.
        picture_height, name_top = 196, 222
        buy_panel["_TxtTrait"] = f"{at}/Trait"
        trait = [text("Trait", "", 26, anchor=(0.5, 1), box=(380, 40), pos=(0, -(name_top + 52)), color=GOLD)]
    buy = node("Buy", [rect((1, 0.5), (400, 520), (-24, -30), pivot=(1, 0.5)),
                       {"type": "Picture", "color": SLOT, "cornerRadius": 22}, buy_panel], [
        block("Picture", (0.5, 1), (320, picture_height), (0, -16), [1, 1, 1, 0]),
        text("Name", "", 36, anchor=(0.5, 1), box=(380, 50), pos=(0, -name_top)),
        *trait,
        button("BtnCoin", (0.5, 0), (360, 72), (0, 108), GOLD, buy_button, active=False, children=[
            coin("Coin", 40, pos=(-60, 0), edge=INK),
            plain("Price", "0", 36, box=(160, 60), pos=(50, 0), color=INK, align="Left"),
        ]),
        button("BtnVideo", (0.5, 0), (360, 72), (0, 24), BLUE, video_button, active=False, children=[
            play_mark("Play", (-60, 0)),
            plain("Count", "", 32, box=(160, 60), pos=(50, 0), align="Left"),
        ]),
    ])
    return node(panel_name, [stretch(), {"type": "Picture", "color": DIM},
                             fit_in_canvas(f"{CANVAS}/RunPanels/{panel_name}/Window")], [
        node("Window", [rect((0.5, 0.5), (1232, 604), (0, -40)),
                        {"type": "Picture", "color": WINDOW, "cornerRadius": 26}, pop(0.9)], [
            text("Title", title_key, 40, anchor=(0, 1), box=(600, 60), pos=(30, -14), color=GOLD, align="Left"),
            close_button([menu_call("Back")]),
            items,
            buy,
        ]),
    ], active=False)


# --- Panels ------------------------------------------------------------------

def switch(name, method, on_key="On", off_key="Off"):
    """A sliding switch: the knob's tween starts at the "on" place (right) and ends at the "off" place."""
    # Centred pivot: the knob's tween moves it in the switch's own space, around its middle.
    return button(name, (1, 0.5), (150, 52), (-89, 0), [0.22, 0.27, 0.38, 1], [menu_call(method)], pivot=(0.5, 0.5),
                  children=[
                      text("On", on_key, 24, box=(70, 40), pos=(-32, 0), color=GREEN),
                      text("Off", off_key, 24, box=(70, 40), pos=(32, 0), color=GREY, active=False),
                      block("Knob", (0.5, 0.5), (44, 44), (45, 0), WHITE, radius=22, extra=[
                          {"type": "TweenPosition", "enabled": False, "from": [45, 0, 0], "to": [-45, 0, 0],
                           "duration": 0.15, "easing": "EaseOut", "ignoreTimeScale": True}]),
                  ])


def setting_row(name, key, y, control, x=0, width=520):
    return node(name, [rect((0.5, 0.5), (width, 70), (x, y))], [
        text("Caption", key, 26, anchor=(0, 0.5), box=(250, 60), pos=(20, 0), align="Left"),
        control,
    ])


SETTINGS = f"{CANVAS}/Settings/Window"
CONTROLS = f"{SETTINGS}/Controls"
COLUMN_X, COLUMN_W = 290, 560                    # the two columns' centres (+-) and widths
ROWS = [200, 138, 76, 14, -48, -110, -172, -234]  # the rows' heights, top down
ACTIONS = ["ActionForce", "ActionEject", "ActionPause"]  # in the game's order of actions


def panel_call(method, arg=None):
    return call(SETTINGS, "PlayerSettingsPanel", method, arg)


def stepper(name, method):
    """A value between two arrows: the left one steps down, the right one up."""
    return node(name, [rect((1, 0.5), (260, 52), (-14, 0), pivot=(1, 0.5))], [
        button("Less", (0, 0.5), (52, 52), (0, 0), BLUE, [panel_call(method, -1)], caption="\u25c0", size_text=24,
               pivot=(0, 0.5)),
        plain("Value", "", 28, box=(150, 52)),
        button("More", (1, 0.5), (52, 52), (0, 0), BLUE, [panel_call(method, 1)], caption="\u25b6", size_text=24,
               pivot=(1, 0.5)),
    ])


def value_button(name, clicks, width=260):
    """A button that shows a value and changes it when pressed."""
    return button(name, (1, 0.5), (width, 52), (-14, 0), CARD, clicks, pivot=(1, 0.5), children=[
        plain("Value", "", 26, box=(width - 10, 52)),
    ])


def controls():
    """The actions with their key and pad button, each a button that rebinds it."""
    rows = [node("Heading", [rect((0.5, 0.5), (COLUMN_W, 56), (0, 0))], [
        text("Caption", "Controls", 26, anchor=(0, 0.5), box=(180, 56), pos=(20, 0), align="Left", color=GOLD),
        text("Keyboard", "Keyboard", 20, anchor=(1, 0.5), box=(140, 56), pos=(-204, 0), color=GREY),
        text("Gamepad", "Gamepad", 20, anchor=(1, 0.5), box=(180, 56), pos=(-14, 0), color=GREY),
    ])]
    for i, key in enumerate(ACTIONS):
        y = ROWS[4 + i] - ROWS[3]
        rows.append(node(f"Row{i}", [rect((0.5, 0.5), (COLUMN_W, 56), (0, y))], [
            text("Caption", key, 26, anchor=(0, 0.5), box=(200, 56), pos=(20, 0), align="Left"),
            button("Key", (1, 0.5), (140, 48), (-204, 0), CARD, [call(CONTROLS, "ControlsPanel", "RebindKey", i)],
                   pivot=(1, 0.5), children=[plain("Value", "", 22, box=(136, 48))]),
            button("Pad", (1, 0.5), (180, 48), (-14, 0), CARD, [call(CONTROLS, "ControlsPanel", "RebindPad", i)],
                   pivot=(1, 0.5), children=[plain("Value", "", 22, box=(176, 48))]),
        ]))
    y = ROWS[7] - ROWS[3]
    rows.append(button("BtnReset", (0.5, 0.5), (200, 48), (-COLUMN_W / 2 + 20 + 100, y), RED,
                       [call(CONTROLS, "ControlsPanel", "ResetControls")], key="ResetControls", size_text=22))
    rows.append(plain("Hint", "", 20, box=(320, 48), pos=(COLUMN_W / 2 - 14 - 160, y), color=GOLD))
    panel = {"type": "ControlsPanel", "_TxtKeys": [f"{CONTROLS}/Row{i}/Key/Value" for i in range(len(ACTIONS))],
             "_TxtPads": [f"{CONTROLS}/Row{i}/Pad/Value" for i in range(len(ACTIONS))],
             "_TxtHint": f"{CONTROLS}/Hint", "_Focus": ""}
    return node("Controls", [rect((0.5, 0.5), (COLUMN_W, 56), (COLUMN_X, ROWS[3])), panel], rows)


def settings_panel():
    at = f"{SETTINGS}/LanguageRow/BtnLanguage"
    language = node("BtnLanguage", [rect((1, 0.5), (260, 52), (-14, 0), pivot=(1, 0.5)),
                                    {"type": "Picture", "color": BLUE, "cornerRadius": 15},
                                    {"type": "Button", "onClick": [call(at, "LanguageCTL", "ChangeLanguage")]},
                                    {"type": "LanguageCTL", "_TxtLanguageChange": f"{at}/Text"}], [
        plain("Text", "English", 28, box=(260, 52)),
    ])
    left = [("SoundRow", "Sound", switch("Switch", "ChangeSoundOnOff")),
            ("SlowRow", "SlowMotion", switch("Switch", "ChangeSlowOnOff")),
            ("LanguageRow", "Language", language),
            ("MasterRow", "MasterVolume", stepper("Master", "StepMaster")),
            ("MusicRow", "MusicVolume", stepper("Music", "StepMusic")),
            ("EffectsRow", "EffectsVolume", stepper("Effects", "StepEffects")),
            ("BloodRow", "Blood", stepper("Blood", "StepBlood"))]
    right = [("FullScreenRow", "FullScreen", value_button("FullScreen", [panel_call("ToggleFullScreen")])),
             ("WindowSizeRow", "WindowSize", stepper("WindowSize", "StepWindowSize")),
             ("UiScaleRow", "UiScale", stepper("UiScale", "StepUiScale"))]
    rows = [setting_row(name, key, ROWS[i], control, x=-COLUMN_X, width=COLUMN_W)
            for i, (name, key, control) in enumerate(left)]
    rows += [setting_row(name, key, ROWS[i], control, x=COLUMN_X, width=COLUMN_W)
             for i, (name, key, control) in enumerate(right)]
    values = {"_TxtMaster": "MasterRow/Master", "_TxtMusic": "MusicRow/Music", "_TxtEffects": "EffectsRow/Effects",
              "_TxtBlood": "BloodRow/Blood", "_TxtFullScreen": "FullScreenRow/FullScreen",
              "_TxtWindowSize": "WindowSizeRow/WindowSize", "_TxtUiScale": "UiScaleRow/UiScale"}
    prefs = {"type": "PlayerSettingsPanel", **{field: f"{SETTINGS}/{path}/Value" for field, path in values.items()}}
    # Wide and low, under the coin bar like the shops: every setting shows at once, nothing scrolls.
    return modal("Settings", (1200, 604), [
        text("Title", "Settings", 40, anchor=(0, 1), box=(600, 60), pos=(30, -14), color=GOLD, align="Left"),
        close_button([menu_call("ActiveSetting")]),
        *rows,
        controls(),
        # The left column's last row.
        button("BtnRate", (0.5, 0.5), (250, 52), (-COLUMN_X - 133, ROWS[7]), GOLD, [menu_call("Rate")], key="Rate",
               caption_color=INK, size_text=26),
        button("BtnShare", (0.5, 0.5), (250, 52), (-COLUMN_X + 133, ROWS[7]), BLUE, [menu_call("Share")], key="Share",
               size_text=26),
        # In the title strip: the rows fill the panel below it.
        cross_picture("CrossBanner", (0, 262)),
    ], window_extra=[pop(), prefs], pos=(0, -40))


def pause_panel():
    return modal("Pause", (440, 430), [
        text("Title", "Pause", 50, anchor=(0.5, 1), box=(400, 64), pos=(0, -26), color=GOLD),
        button("BtnResume", (0.5, 0.5), (320, 80), (0, 50), GREEN, [menu_call("ActivePause")], key="Resume",
               size_text=34),
        button("BtnSettings", (0.5, 0.5), (320, 80), (0, -50), BLUE, [menu_call("ActiveSetting")], key="Settings",
               size_text=34),
        button("BtnHome", (0.5, 0.5), (320, 80), (0, -150), RED, [menu_call("BackToMenu")], key="Menu",
               size_text=34),
    ], window_extra=[pop()])


def rate_prompt():
    return modal("RatePrompt", (620, 380), [
        text("Title", "Rate", 50, anchor=(0.5, 1), box=(400, 64), pos=(0, -24), color=GOLD),
        text("TxtRate", "RateReward", 32, box=(560, 110), pos=(0, 30), active=False),
        text("TxtLikeus", "RateText", 32, box=(560, 110), pos=(0, 30)),
        button("BtnRate", (0.5, 0.5), (240, 80), (-135, -110), GOLD, [menu_call("RateEndGame")], key="Rate",
               caption_color=INK, size_text=34),
        button("BtnLater", (0.5, 0.5), (240, 80), (135, -110), CARD, [menu_call("Back")], key="Later",
               size_text=34),
    ], window_extra=[pop()])


def suggest_panel():
    catalogue_call = lambda method: call("", "LevelCTL", method)  # noqa: E731
    return modal("SuggestMap", (660, 500), [
        text("Title", "SuggestMap", 44, anchor=(0.5, 1), box=(600, 60), pos=(0, -20), color=GOLD),
        block("Picture", (0.5, 0.5), (384, 216), (0, 46), WHITE),
        text("Name", "", 34, box=(600, 50), pos=(0, -96)),
        button("BtnPlayNow", (0.5, 0.5), (280, 80), (-150, -180), GREEN, [catalogue_call("PlayNowSuggest")],
               children=[play_mark("Play", (-100, 0)),
                         text("Text", "TryIt", 32, box=(200, 60), pos=(20, 0))]),
        button("BtnLater", (0.5, 0.5), (240, 80), (150, -180), CARD, [catalogue_call("Later")], key="Later",
               size_text=32),
    ], window_extra=[pop()])


def coin_popup():
    pulse = {"type": "TweenScale", "enabled": False, "from": [1.6, 1.6, 1], "to": [1, 1, 1], "duration": 0.3,
             "easing": "EaseOut", "ignoreTimeScale": True}
    return node("CoinPopUp", [rect((0.5, 0.5), (500, 150), (0, 80)),
                              {"type": "Picture", "color": WINDOW, "cornerRadius": 30}], [
        coin("Coin", 72, pos=(-180, 0)),
        with_tween(plain("Amount", "+0", 68, box=(360, 100), pos=(40, 0), color=GOLD), pulse),
    ], active=False)


POOLED_COINS = 5
AD_BANNER_WIDTH = 320
COIN_BAR_WIDTH = 190


def coin_bar():
    coins = []
    for i in range(POOLED_COINS):
        coins.append({"template": "Scenes/Menus/FlyingCoin", "name": f"Coin{i + 1}", "active": False})
    burst = node("CoinBurst", [rect((0, 0.5), (10, 10), (36, 0), pivot=(0.5, 0.5)),
                               {"type": "ParticleSystem", "startLifetime": [0.25, 0.45], "startSpeed": [80, 200],
                                "startSize": [6, 12], "startColor": GOLD, "gravityModifier": 0,
                                "shape": {"type": "Circle", "radius": 8}, "sprite": "Circle", "burstCount": 10,
                                "rateOverTime": 0, "duration": 0.5, "loop": False, "playOnAwake": False,
                                "maxParticles": 120, "sortingOrder": 40}])
    # Beside the advert banner at the top centre (assets/Ads/AdOverlay.json, 320 wide), short of the run
    # screen's pause button.
    return node("CoinBar", [rect((0.5, 1), (COIN_BAR_WIDTH, 62), (AD_BANNER_WIDTH / 2 + 8 + COIN_BAR_WIDTH / 2, -18),
                                 pivot=(0.5, 1)),
                            {"type": "Picture", "color": DARK, "cornerRadius": 31, "raycastTarget": False}], [
        coin("CoinIcon", 42, anchor=(0, 0.5), pos=(33, 0), pivot=(0.5, 0.5)),
        plain("TxtCoin", "0", 32, anchor=(1, 0.5), box=(130, 56), pos=(-16, 0), align="Right", pivot=(1, 0.5)),
        burst,
        node("CoinFlights", [rect((0.5, 0.5), (0, 0), (0, 0))], coins),
    ])


NO_PROP = "Scenes/Menus/NoProp"


def no_prop():
    """What the picture of prop 0 (an empty prop place) shows: a no-entry sign."""
    sign = [0.9, 0.33, 0.24, 1]
    ring = [[round(math.cos(2 * math.pi * i / 40), 4), round(math.sin(2 * math.pi * i / 40), 4)] for i in range(41)]
    return {"name": "NoProp", "components": [
        {"type": "ShapeRenderer", "shape": "Line", "points": ring, "lineWidth": 0.2, "color": sign}], "children": [
        {"name": "Bar", "components": [{"type": "ShapeRenderer", "shape": "Line", "points": [[-0.66, 0.66], [0.66, -0.66]],
                                        "lineWidth": 0.2, "color": sign}]}]}


def flying_coin():
    return node("FlyingCoin", [
        rect((0.5, 0.5), (36, 36), (0, 0)),
        {"type": "EffectCoin", "_TweenPosition": "", "tweenScale": "", "_AudioCoin": "", "_SpriteCoin": "Sprite"},
        {"type": "TweenPosition", "enabled": False, "duration": 0.55, "easing": "EaseIn", "ignoreTimeScale": True,
         "onFinished": [call("", "EffectCoin", "EndTween")]},
        {"type": "TweenScale", "enabled": False, "from": [1.4, 1.4, 1], "to": [0.8, 0.8, 1], "duration": 0.55,
         "ignoreTimeScale": True},
        {"type": "AudioSource", "clip": "Sounds/UI/coin_1", "playOnAwake": False},
    ], [coin("Sprite", 36)])


def screenshot_notice():
    """The short line after F12, low in the middle, over everything but the focus ring."""
    return node("ScreenshotNotice", [rect((0.5, 0), (760, 54), (0, 40), pivot=(0.5, 0)),
                                     {"type": "Picture", "color": DARK, "cornerRadius": 27, "raycastTarget": False}], [
        plain("Text", "", 24, box=(740, 54)),
    ], active=False)


def focus_ring():
    def bar(name, anchor_min, anchor_max, size, pivot):
        return node(name, [{"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
                            "pivot": pivot, "sizeDelta": size, "anchoredPosition": [0, 0]},
                           {"type": "Picture", "color": FOCUS, "raycastTarget": False}])
    return node("FocusRing", [rect((0.5, 0.5), (100, 100), (0, 0))], [
        bar("Top", [0, 1], [1, 1], [0, 5], [0.5, 1]),
        bar("Bottom", [0, 0], [1, 0], [0, 5], [0.5, 0]),
        bar("Left", [0, 0], [0, 1], [5, 0], [0, 0.5]),
        bar("Right", [1, 0], [1, 1], [5, 0], [1, 0.5]),
    ], active=False)


# --- The template ------------------------------------------------------------

def pictures(folder, names, templates):
    return [{"template": t, "picture": f"Pictures/{folder}/{n}"} for n, t in zip(names, templates) if t]


def picture_paths(folder, names):
    return [f"Pictures/{folder}/{n}" for n in names]


def vehicle_template(name):
    # Riding on foot ("None") is pictured by the stick man standing alone.
    return "StickMan/Stickman" if name == "None" else f"Vehicle/{name.replace(' ', '')}"


def controllers():
    run_panels = f"{CANVAS}/RunPanels"

    def shop_tweens(panel):
        return [f"{run_panels}/{panel}/Window"]
    return [
        {"type": "CoinDisplay", "_LabelListCoin": [f"{CANVAS}/CoinBar/TxtCoin"],
         "_tranSpriteCoin": f"{CANVAS}/CoinBar/CoinIcon", "_PnlCoin": f"{CANVAS}/CoinPopUp",
         "_TxtNumCoin": f"{CANVAS}/CoinPopUp/Amount", "_EffectCoinTemplate": "Scenes/Menus/FlyingCoin",
         "_ParentSinhCoinEffect": f"{CANVAS}/CoinBar/CoinFlights",
         "_ListEffectCoin": [f"{CANVAS}/CoinBar/CoinFlights/Coin{i + 1}" for i in range(POOLED_COINS)],
         "_EffectTakeCoin": f"{CANVAS}/CoinBar/CoinBurst"},
        {"type": "MainMenuCTL", "_PnlMainMenu": f"{CANVAS}/MainMenu", "_PnlAnimShowMainMenu": f"{CANVAS}/MenuView",
         "_PnlSelectStage": f"{CANVAS}/MapScreen", "_BGTron": f"{CANVAS}/MapScreen/BGTron",
         "_PnlUiGamePlay": run_panels, "_PnlPause": f"{CANVAS}/Pause", "_PnlSetting": f"{CANVAS}/Settings",
         "_Pnlrate": f"{CANVAS}/RatePrompt",
         "_AnimMainMenu": [f"{CANVAS}/MainMenu/Title", f"{CANVAS}/MainMenu/TitleShadow"],
         "_AnimLevelSelect": [f"{CANVAS}/MapScreen/Title"],
         "_AnimGamePause": [f"{CANVAS}/Pause/Window"], "_AnimSetting": [f"{CANVAS}/Settings/Window"],
         "_AnimRate": [f"{CANVAS}/RatePrompt/Window"],
         "_AllTweenVehicleShop": shop_tweens("PnlVehicle"), "_AllTweenStickShop": shop_tweens("PnlStickShop"),
         "_AllTweenPropShop": shop_tweens("PnlProp"), "_AudioClick": "ClickSound",
         "_TxtSoundOn": f"{CANVAS}/Settings/Window/SoundRow/Switch/On",
         "_TxtSoundOff": f"{CANVAS}/Settings/Window/SoundRow/Switch/Off",
         "_CircleMoveSound": f"{CANVAS}/Settings/Window/SoundRow/Switch/Knob",
         "_TxtSlowOn": f"{CANVAS}/Settings/Window/SlowRow/Switch/On",
         "_TxtSlowOff": f"{CANVAS}/Settings/Window/SlowRow/Switch/Off",
         "_CircleMoveSlow": f"{CANVAS}/Settings/Window/SlowRow/Switch/Knob",
         "_TxtRate": f"{CANVAS}/RatePrompt/Window/TxtRate", "_TxtLikeus": f"{CANVAS}/RatePrompt/Window/TxtLikeus",
         "_Coins": ""},
        {"type": "LevelCTL", "_btnLevelTemplate": "Scenes/Menus/MapButton",
         "_GirdParent": f"{CANVAS}/MapScreen/MapScroll/Maps", "_ParentPosi": f"{CANVAS}/MapScreen/MapAnchors",
         "_ImgMap": picture_paths("Maps", MAPS),
         "_BtnPropTemplate": "Scenes/Menus/PropButton", "_ParentProps": f"{run_panels}/PnlProp/Window/Items/Grid",
         "_PropSlots": len(PROPS), "_ListSpritePropShop": picture_paths("Props", PROPS),
         "_BtnStickManTemplate": "Scenes/Menus/StickManButton",
         "_GirdParentStickShop": f"{run_panels}/PnlStickShop/Window/Items/Grid",
         "_ListSpriteStickShop": picture_paths("StickMen", STICK_MEN),
         "_BtnVehicleTemplate": "Scenes/Menus/VehicleButton",
         "_GridParentVehicle": f"{run_panels}/PnlVehicle/Window/Items/Grid",
         "_SpriteVehicle": picture_paths("Vehicles", VEHICLES),
         "_BuyPanelProp": f"{run_panels}/PnlProp/Window/Buy",
         "_BuyPanelStick": f"{run_panels}/PnlStickShop/Window/Buy",
         "_BuyPanelVehicle": f"{run_panels}/PnlVehicle/Window/Buy",
         "_PnlSuggestMap": f"{CANVAS}/SuggestMap", "_ImgMapSuggest": f"{CANVAS}/SuggestMap/Window/Picture",
         "_TxtNameMapSuggest": f"{CANVAS}/SuggestMap/Window/Name"},
        {"type": "RunMenuLink"},
        {"type": "KeyboardFocus", "ring": f"{CANVAS}/FocusRing"},
        {"type": "ScreenshotNotice", "_Notice": f"{CANVAS}/ScreenshotNotice",
         "_TxtNotice": f"{CANVAS}/ScreenshotNotice/Text"},
    ]


def menus():
    canvas = node(CANVAS, [{"type": "Canvas", "sortingOrder": 10}, {"type": "RectTransform"}], [
        # The window onto the run controller's showcase, which plays in the world behind the main menu.
        node("MenuView", [stretch()]),
        main_menu(),
        map_screen(),
        node("RunPanels", [stretch()], [shop(*s) for s in SHOPS], active=False),
        suggest_panel(),
        coin_popup(),
        pause_panel(),
        settings_panel(),
        rate_prompt(),
        cross_video(),
        coin_bar(),
        screenshot_notice(),
        focus_ring(),
    ])
    map_pictures = pictures("Maps", MAPS, [f"Level/{m}" for m in MAPS])
    item_pictures = (pictures("Vehicles", VEHICLES, [vehicle_template(v) for v in VEHICLES]) +
                     pictures("StickMen", STICK_MEN, [f"StickMan/{s.replace(' ', '')}" for s in STICK_MEN]) +
                     pictures("Props", PROPS, [NO_PROP if p == "None" else f"Props/{p}" for p in PROPS]))
    return {
        "name": MENUS,
        "components": controllers(),
        "children": [
            {"name": "MapPictures", "components": [{"type": "ItemPictures", "_Pictures": map_pictures,
                                                    "_Width": MAP_PICTURE[0], "_Height": MAP_PICTURE[1],
                                                    "_Background": SKY}]},
            {"name": "ItemPictures", "components": [{"type": "ItemPictures", "_Pictures": item_pictures,
                                                     "_Width": ITEM_PICTURE[0], "_Height": ITEM_PICTURE[1]}]},
            {"name": "CrossPromotion", "components": [{
                "type": "AdCheo", "_BtnIcon": f"{CANVAS}/MainMenu/CrossIcon", "VideoShow": f"{CANVAS}/CrossVideo",
                "_Video": f"{CANVAS}/CrossVideo/Player", "_BtnBanner": f"{CANVAS}/Settings/Window/CrossBanner"}]},
            {"name": "ClickSound", "components": [{"type": "AudioSource", "clip": "Sounds/UI/click",
                                                   "playOnAwake": False}]},
            canvas,
        ],
    }


# --- The unlocked map dot ----------------------------------------------------

def dot_png(size=48):
    """A green disc with a white tick, RGBA, antialiased by 4x4 supersampling."""
    def inside(x, y):
        cx = cy = size / 2
        r = size / 2 - 1
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return None
        # The tick: two strokes, (0.28, 0.52) -> (0.44, 0.68) -> (0.74, 0.36) of the size, y down.
        def near(ax, ay, bx, by):
            ax, ay, bx, by = ax * size, ay * size, bx * size, by * size
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (size * 0.07) ** 2
        if near(0.28, 0.52, 0.44, 0.68) or near(0.44, 0.68, 0.74, 0.36):
            return (255, 255, 255)
        return (0x3c, 0xb8, 0x4e)

    return png_art.supersampled_png(size, size, 4, inside)


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {path}")


def main():
    scenes = OUT / "Scenes"
    write(scenes / "Menus.json", menus())
    write(scenes / "Menus" / "MapButton.json", map_button())
    write(scenes / "Menus" / "VehicleButton.json",
          item_button("VehicleButton", "BtnVehicle", ("_TxtNameVehicle", "_ImgVehicle", "_TxtCost", "_IconCoin", "_Lock"),
                      "SetPoseString"))
    write(scenes / "Menus" / "StickManButton.json",
          item_button("StickManButton", "BtnStickMan", ("_NameStick", "_SpriteStick", "_TxtCost", "_IconCoin", "_Lock"), "SetClick"))
    write(scenes / "Menus" / "PropButton.json",
          item_button("PropButton", "BtnProp", ("_TxtName", "_ImgProp", "_TxtCost", "_IconCoin", "_Lock"), "Click"))
    write(scenes / "Menus" / "FlyingCoin.json", flying_coin())
    write(scenes / "Menus" / "NoProp.json", no_prop())
    dot = OUT / "UI" / "zc.png"
    dot.parent.mkdir(parents=True, exist_ok=True)
    dot.write_bytes(dot_png())
    print(f"wrote {dot}")


if __name__ == "__main__":
    main()
