#!/usr/bin/env python3
"""Writes the screens of the live features: assets/Scenes/Live/Missions.json
(the mission banner of a run's start and the mission panel beside the end
panel, with the mission tracker), assets/Scenes/Live/DailyReward.json (the
seven-day reward panel with its tiles and controller) and the mystery box
picture assets/UI/Live/gift.png. The game scene nests both templates in its
canvas.

Run from the repository root: python3 scripts/gen-live-screens.py
1280x720 design size; the output is stable so diffs stay readable.
ASSETS_OUT=DIR writes under DIR instead of assets/.
"""
import json
import os
import pathlib
import struct
import zlib

import sibling

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = pathlib.Path(os.environ.get("ASSETS_OUT") or ROOT / "assets")


game = sibling.load("gen-game-scene.py")
rect, stretch, node, label = game.rect, game.stretch, game.node, game.label
WHITE, GOLD, GREEN, RED, DARK = game.WHITE, game.GOLD, game.GREEN, game.RED, game.DARK

WINDOW = [0.09, 0.12, 0.18, 0.97]
TRACK = [0.03, 0.04, 0.07, 0.9]   # behind a progress bar
CARD = [0.17, 0.21, 0.31, 1.0]    # a day tile
PAST = [0.12, 0.15, 0.22, 1.0]
DIM = [0.0, 0.0, 0.0, 0.6]
COIN_RIM = "#d99a00"
INK = "#2a1c00"                   # text on gold

GIFT_SPRITE = "UI/Live/gift"
GIFT_SIZE = 72  # pixels of the mystery box (shown at 1.5 times on days 1 to 6)
# Coins of days 1 to 7; day 7 pays them only when nothing is left to unlock.
DAILY_COINS = [500, 1000, 2500, 3500, 5000, 10000, 25000]


def call(target, kind, method):
    return {"target": target, "type": kind, "method": method}


def picture(color, radius=0, **extra):
    return {"type": "Picture", "color": color, "cornerRadius": radius, **extra}


def localized(key):
    return {"type": "UITextLanguageUpdate", "textID": key}


def caption(name, key, size, anchor, box, pos, color=GOLD, align="Center"):
    return label(name, key, size, anchor=anchor, box=box, pos=pos, color=color, align=align, extra=[localized(key)])


def wrapped(name, size, anchor, box, pos, color=WHITE):
    """A label whose text breaks into lines to fit its box."""
    return node(name, [rect(anchor, box, pos),
                       {"type": "Label", "text": "", "fontSize": size, "color": color, "wrap": True}])


def coin(name, size, anchor=(0.5, 0.5), pos=(0, 0), active=True):
    """A gold coin with a darker rim, drawn as two round blocks."""
    inner = size * 0.72
    return node(name, [rect(anchor, (size, size), pos), picture(COIN_RIM, size / 2)], [
        node("Face", [rect((0.5, 0.5), (inner, inner), (0, 0)), picture(GOLD, inner / 2)]),
    ], active=active)


def button(name, anchor, size, pos, color, clicks, key=None, text=None, text_color=WHITE, text_size=28, active=True,
           children=()):
    kids = []
    if key or text:
        comps = [stretch(), {"type": "Label", "text": text or key, "fontSize": text_size, "color": text_color}]
        if key:
            comps.append(localized(key))
        kids.append(node("Text", comps))
    kids += list(children)
    return node(name, [rect(anchor, size, pos), picture(color, 18), {"type": "Button", "onClick": clicks}], kids,
                active=active)


def progress_bar(name, width, height, anchor, pos, count_size):
    return node(name, [rect(anchor, (width, height), pos), picture(TRACK, height / 2)], [
        node("Fill", [stretch(), picture(GREEN, height / 2, fillMethod="Horizontal", fillAmount=0)]),
        label("Count", "0/0", count_size, box=(width, height), color=WHITE),
    ])


# Missions ---------------------------------------------------------------------------------------------------------

BANNER = "BannerAnchor/Banner"
MISSION_END = "MissionEnd"


def banner():
    """Slides down from above the screen's top edge at the start of a run, and back up; it stops under the
    coin balance, which the menus keep at the top centre (scripts/gen-menu-screens.py)."""
    height = 124
    below_coins = -92
    return node("BannerAnchor", [rect((0.5, 1), (0, 0), (0, 0))], [
        node("Banner", [rect((0.5, 1), (470, height), (0, height + 30), pivot=(0.5, 1)), picture(DARK, 18),
                        {"type": "TweenPosition", "enabled": False, "from": [0, height + 30, 0], "to": [0, below_coins, 0],
                         "duration": 0.35, "easing": "EaseOut"}], [
            caption("Caption", "Mission", 22, anchor=(0, 1), box=(200, 30), pos=(18, -10), align="Left"),
            node("Reward", [rect((1, 1), (160, 30), (-16, -10))], [
                coin("Coin", 26, anchor=(1, 0.5), pos=(-2, 0)),
                label("TxtReward", "10", 24, anchor=(1, 0.5), box=(120, 30), pos=(-36, 0), color=GOLD, align="Right"),
            ]),
            label("TxtMission", "", 26, anchor=(0.5, 1), box=(440, 36), pos=(0, -42)),
            progress_bar("Bar", 430, 28, (0.5, 0), (0, 14), 20),
        ]),
    ])


def mission_end():
    """Beside the end panel while it is up: the mission, its bar, the reward and the buttons to collect it."""
    missions = "."
    # Beside the end panel, which stands left of centre (scripts/gen-game-scene.py).
    return node(MISSION_END, [rect((0.5, 0.5), (370, 400), (420, 0)), picture(WINDOW, 20)], [
        caption("Title", "Mission", 34, anchor=(0.5, 1), box=(340, 50), pos=(0, -14)),
        wrapped("TxtMission", 28, anchor=(0.5, 1), box=(340, 96), pos=(0, -70)),
        progress_bar("Bar", 330, 34, (0.5, 0.5), (0, 10), 24),
        node("Reward", [rect((0.5, 0.5), (340, 44), (0, -50))], [
            caption("Caption", "Reward", 28, anchor=(0, 0.5), box=(200, 44), pos=(10, 0), align="Left"),
            label("TxtReward", "10", 30, anchor=(1, 0.5), box=(120, 44), pos=(-56, 0), color=GOLD, align="Right"),
            coin("Coin", 36, anchor=(1, 0.5), pos=(-12, 0)),
        ]),
        # The receive button's press shows the x2 button in its place.
        button("BtnReceive", (0.5, 0), (240, 76), (0, 26), GREEN,
               [call(missions, "MissionSet", "Receive"), call(missions, "MissionSet", "ShowX2CoinButton")],
               key="Receive", active=False),
        button("BtnX2Coin", (0.5, 0), (240, 76), (0, 26), GOLD, [call(missions, "MissionSet", "ClickX2Coin")],
               active=False, children=[
                   label("Caption", "x2", 30, anchor=(0, 0.5), box=(70, 60), pos=(16, 0), color=INK, align="Left"),
                   label("TxtX2Coin", "10", 30, anchor=(1, 0.5), box=(110, 60), pos=(-58, 0), color=INK,
                         align="Right"),
                   coin("Coin", 34, anchor=(1, 0.5), pos=(-16, 0)),
               ]),
    ], active=False)


def missions():
    controller = {
        "type": "MissionSet",
        "_TxtMission": f"{MISSION_END}/TxtMission",
        "_TxtMissionStartGame": f"{BANNER}/TxtMission",
        "_TxtCount": f"{MISSION_END}/Bar/Count",
        "_TxtCountStartGame": f"{BANNER}/Bar/Count",
        "_TxtRewardCoin": f"{MISSION_END}/Reward/TxtReward",
        "_TxtRewardCoinStartGame": f"{BANNER}/Reward/TxtReward",
        "_ImgFill": f"{MISSION_END}/Bar/Fill",
        "_ImgFillStart": f"{BANNER}/Bar/Fill",
        "BtnReceive": f"{MISSION_END}/BtnReceive",
        "BtnX2CoinCompleteMission": f"{MISSION_END}/BtnX2Coin",
        "_TxtX2Coin": f"{MISSION_END}/BtnX2Coin/TxtX2Coin",
        "_PnlMissionStart": BANNER,
        "_PnlMissionEnd": MISSION_END,
        "_SpriteCoin": f"{MISSION_END}/Reward/Coin",
    }
    return node("Missions", [stretch(), controller], [banner(), mission_end()])


# Daily reward -----------------------------------------------------------------------------------------------------

PANEL = "PnlDaiLyBonus"
WINDOW_PATH = f"{PANEL}/Window"
TILES = f"{WINDOW_PATH}/Tiles"
TILE_Y = 30


def tile_layout():
    """(x, width) of the seven tiles: six alike, the seventh wider for its gift."""
    narrow, wide, gap = 124, 176, 12
    total = 6 * narrow + wide + 6 * gap
    x = -total / 2
    out = []
    for day in range(1, 8):
        width = wide if day == 7 else narrow
        out.append((x + width / 2, width))
        x += width + gap
    return out


def daily_tile(day, x, width):
    height = 230
    gift_day = day == 7
    # Unseen until today's tile pulses.
    pulse = node("Highlight", [rect((0.5, 0.5), (width + 12, height + 12), (0, 0)), picture([1.0, 0.84, 0.29, 0.0], 22),
                               {"type": "TweenAlpha", "enabled": False, "from": 0.25, "to": 1.0, "duration": 0.6,
                                "style": "PingPong", "ignoreTimeScale": True}])
    gift = node("Gift", [rect((0.5, 0.5), (GIFT_SIZE, GIFT_SIZE), (0, 6))], [
        # The first child: the glow behind the mystery box, gone once the gift is revealed.
        node("Glow", [rect((0.5, 0.5), (GIFT_SIZE + 8, GIFT_SIZE + 8), (0, 0)),
                      picture([1.0, 0.84, 0.29, 0.25], (GIFT_SIZE + 8) / 2)], active=False),
        node("ImgGift", [rect((0.5, 0.5), (GIFT_SIZE, GIFT_SIZE), (0, 0)),
                         picture("#ffffff", sprite=GIFT_SPRITE),
                         {"type": "TweenScale", "enabled": False, "from": [0.92, 0.92, 1], "to": [1.08, 1.08, 1],
                          "duration": 0.5, "style": "PingPong", "ignoreTimeScale": True},
                         {"type": "TweenRotation", "enabled": False, "from": [0, 0, -12], "to": [0, 0, 12],
                          "duration": 0.08, "style": "PingPong", "ignoreTimeScale": True}]),
    ], active=gift_day)
    children = [
        pulse,
        node("Card", [stretch(), picture(CARD if gift_day else PAST, 18)]),
    ]
    if not gift_day:
        # The code writes the day under the coin; the day's coins stay in sight above it.
        children.append(label("Amount", str(DAILY_COINS[day - 1]), 28, anchor=(0.5, 1), box=(width, 36),
                              pos=(0, -14), color=GOLD))
    if gift_day:
        children.append(node("Shadow", [rect((0.5, 0.5), (96, 18), (0, -52)), picture([0, 0, 0, 0.45], 9)],
                             active=False))
    children += [
        coin("ImgCoin", 64, pos=(0, -2), active=not gift_day),
        gift,
        label("TxtNameGift", "", 22, anchor=(0.5, 0), box=(width - 8, 56), pos=(0, 8)),
    ]
    here = f"{TILES}/Day{day}"  # references start from the template's root
    component = {"type": "DailyBonus", "ID": day,
                 "_TxtNameGift": f"{here}/TxtNameGift", "_ImgCoin": f"{here}/ImgCoin",
                 "_ImgGiftKhac": f"{here}/Gift/ImgGift", "_TweenAlPhaIfDaily": f"{here}/Highlight"}
    return node(f"Day{day}", [rect((0.5, 0.5), (width, height), (x, TILE_Y)), component,
                              {"type": "Button", "onClick": [call(here, "DailyBonus", "GetDaily")]}], children)


def daily_reward():
    tiles = [daily_tile(day, x, width) for day, (x, width) in enumerate(tile_layout(), start=1)]
    controller = "."
    window = node("Window", [rect((0.5, 0.5), (1120, 520), (0, 0)), picture(WINDOW, 24),
                             {"type": "TweenScale", "enabled": False, "from": [0.8, 0.8, 1], "to": [1, 1, 1],
                              "duration": 0.25, "easing": "EaseOut", "ignoreTimeScale": True}], [
        caption("Title", "DailyReward", 46, anchor=(0.5, 1), box=(700, 64), pos=(0, -18)),
        button("BtnClose", (1, 1), (70, 70), (-16, -16), RED, [call(controller, "DailyBonusCTL", "BackDaily")],
               text="X", text_size=34),
        node("Tiles", [rect((0.5, 0.5), (1080, 240), (0, 0))], tiles),
        node("ParentBtnRecieve", [rect((0.5, 0), (600, 90), (0, 80), pivot=(0.5, 0.5)),
                                  {"type": "Grid", "cellWidth": 280, "cellHeight": 90, "pivot": [0.5, 0.5]}], [
            button("BtnRecieve", (0.5, 0.5), (260, 84), (0, 0), GREEN,
                   [call(controller, "DailyBonusCTL", "Recieve")], key="Claim", text_size=32),
            button("BtnX2Recieve", (0.5, 0.5), (260, 84), (0, 0), GOLD,
                   [call(controller, "DailyBonusCTL", "x2Recieve")], key="ClaimX2", text_color=INK, text_size=32),
        ]),
    ])
    panel = node(PANEL, [stretch()], [
        # Takes every tap, so nothing behind the panel reacts while it is up.
        node("Dim", [stretch(), picture(DIM)]),
        window,
    ], active=False)
    component = {
        "type": "DailyBonusCTL",
        "_AllDailyBonus": [f"{TILES}/Day{day}" for day in range(1, 8)],
        "CoinDaiLy": DAILY_COINS,
        "_PnlDaiLyBonus": PANEL,
        "_SpriteGift": GIFT_SPRITE,
        "_SpriteShadowGift": f"{TILES}/Day7/Shadow",
        "BtnRecieve": f"{WINDOW_PATH}/ParentBtnRecieve/BtnRecieve",
        "BtnX2Recieve": f"{WINDOW_PATH}/ParentBtnRecieve/BtnX2Recieve",
        "_ParentBtnRecieve": f"{WINDOW_PATH}/ParentBtnRecieve",
        "_ListAnimDaily": [WINDOW_PATH],
    }
    return node("DailyReward", [stretch(), component], [panel])


# The mystery box --------------------------------------------------------------------------------------------------

def gift_png(size=GIFT_SIZE):
    """A red box with a gold ribbon and bow, on a clear background."""
    red, dark_red, gold = (214, 58, 52, 255), (168, 38, 36, 255), (255, 206, 64, 255)
    clear = (0, 0, 0, 0)
    s = size / 72.0

    def colour(x, y):
        # The lid (wider) and the box below it; y grows downwards.
        lid = 24 * s <= y < 36 * s and 6 * s <= x < 66 * s
        body = 36 * s <= y < 68 * s and 10 * s <= x < 62 * s
        ribbon = 32 * s <= x < 40 * s
        if lid or body:
            if ribbon:
                return gold
            return dark_red if lid else red
        # The bow: two loops above the lid, meeting at the ribbon.
        for cx in (26 * s, 46 * s):
            if (x - cx) ** 2 / (11 * s) ** 2 + (y - 17 * s) ** 2 / (7 * s) ** 2 <= 1.0:
                return gold
        return clear

    rows = b"".join(b"\x00" + b"".join(struct.pack("4B", *colour(x + 0.5, y + 0.5)) for x in range(size))
                    for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {path}")


def main():
    write(OUT / "Scenes" / "Live" / "Missions.json", missions())
    write(OUT / "Scenes" / "Live" / "DailyReward.json", daily_reward())
    png = OUT / "UI" / "Live" / "gift.png"
    png.parent.mkdir(parents=True, exist_ok=True)
    png.write_bytes(gift_png())
    print(f"wrote {png}")


if __name__ == "__main__":
    main()
