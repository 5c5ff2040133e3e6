#!/usr/bin/env python3
"""Writes the screens of the live features: assets/Scenes/Live/Missions.json
(the mission banner of a run's start and the mission panel beside the end
panel, with the mission tracker), assets/Scenes/Live/DailyReward.json (the
seven-day reward panel with its tiles and controller), the deals of the day
(Deals.json, the panel and its controller; DealCard.json, one offer), the
seasonal event (Noel.json, its panel, cards and controller), the main menu's
buttons for both with the seasonal snowfall (MenuButtons.json, nested by
scripts/gen-menu-screens.py), and the pictures under assets/UI/Live: the
mystery box gift.png and the coin piles coin1.png to coin6.png. The game
scene nests the panels and sets the links between them and the buttons.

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
    advert banner at the top centre and the coin balance beside it (scripts/gen-menu-screens.py, 80 down).
    The goal gets two lines: in Russian and Spanish most goals need them."""
    height = 150
    below_banner = -88
    return node("BannerAnchor", [rect((0.5, 1), (0, 0), (0, 0))], [
        node("Banner", [rect((0.5, 1), (470, height), (0, height + 30), pivot=(0.5, 1)), picture(DARK, 18),
                        {"type": "TweenPosition", "enabled": False, "from": [0, height + 30, 0], "to": [0, below_banner, 0],
                         "duration": 0.35, "easing": "EaseOut"}], [
            caption("Caption", "Mission", 22, anchor=(0, 1), box=(200, 30), pos=(18, -10), align="Left"),
            node("Reward", [rect((1, 1), (160, 30), (-16, -10))], [
                coin("Coin", 26, anchor=(1, 0.5), pos=(-2, 0)),
                label("TxtReward", "10", 24, anchor=(1, 0.5), box=(120, 30), pos=(-36, 0), color=GOLD, align="Right"),
            ]),
            wrapped("TxtMission", 22, anchor=(0.5, 1), box=(440, 60), pos=(0, -40)),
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


# Deals of the day -------------------------------------------------------------------------------------------------

COIN_SPRITES = [f"UI/Live/coin{tier}" for tier in range(1, 7)]
NOEL_SPRITE = "UI/Live/noel"
DEAL_CARD = (280, 360)
# The card's picture frame is scaled so that the map pictures, fitted to 338 units wide by the card, stay on it.
PICTURE_FRAME_SCALE = 0.76
SOLID = [0.09, 0.12, 0.18, 1.0]    # a panel's window: nothing behind shows through
DEALS = 4
SHADE = [1, 1, 1, 0.06]            # the picture well of a card
GREEN_DIM = [0.26, 0.5, 0.3, 1.0]  # the claimed mark


def panel_fade(name, window, children, active=False):
    """A modal panel, a child of the template root, that fades and pops in when shown and fades out on Close
    (AutoTweenEnable)."""
    return node(name, [stretch(), {"type": "Panel"},
                       {"type": "TweenAlpha", "enabled": False, "from": 0, "to": 1, "duration": 0.18,
                        "ignoreTimeScale": True},
                       {"type": "AutoTweenEnable", "twas": [name], "twss": [window]}], [
        node("Dim", [stretch(), picture(DIM)]),
    ] + children, active=active)


def pop_window(name, size, children, color=SOLID):
    return node(name, [rect((0.5, 0.5), size, (0, 0)), picture(color, 24),
                       {"type": "TweenScale", "enabled": False, "from": [0.85, 0.85, 1], "to": [1, 1, 1],
                        "duration": 0.22, "easing": "EaseOut", "ignoreTimeScale": True}], children)


def video_button(name, width, clicks, active=True):
    """Gold, with a video's play mark before "Watch video"."""
    return button(name, (0.5, 0), (width, 66), (0, 16), GOLD, clicks, active=active, children=[
        label("Play", "\u25b6", 24, anchor=(0, 0.5), box=(36, 40), pos=(14, 0), color=INK),
        caption("Text", "WatchVideo", 24, anchor=(1, 0.5), box=(width - 60, 60), pos=(-12, 0), color=INK),
    ])


def deal_card():
    """One offer: a coin pile or an item picture, its name or amount, and the button that claims it."""
    w, h = DEAL_CARD
    well = node("Well", [rect((0.5, 1), (w - 20, 200), (0, -12)), picture(SHADE, 16)])
    coins = node("RewardCoin", [rect((0.5, 1), (w, 290), (0, 0))], [
        node("ImgCoin", [rect((0.5, 1), (COIN_PILE, COIN_PILE), (0, -96), pivot=(0.5, 0.5)),
                         picture("#ffffff", sprite=COIN_SPRITES[0], raycastTarget=False)]),
        label("Amount", "0", 44, anchor=(0.5, 1), box=(w - 20, 56), pos=(0, -176), color=GOLD),
        caption("Caption", "Coins", 24, anchor=(0.5, 1), box=(w - 20, 34), pos=(0, -226), color=WHITE),
    ], active=False)
    frame = node("Frame", [rect((0.5, 1), (0, 0), (0, -112))], [
        node("ImgItem", [rect((0.5, 0.5), (220, 165), (0, 0)), picture("#ffffff", raycastTarget=False)]),
    ])
    frame["scale"] = [PICTURE_FRAME_SCALE, PICTURE_FRAME_SCALE, 1]
    item = node("RewardSpecial", [rect((0.5, 1), (w, 290), (0, 0))], [
        frame,
        # The card writes the item's name in the current language.
        label("Name", "", 28, anchor=(0.5, 1), box=(w - 16, 64), pos=(0, -214), color=WHITE),
    ], active=False)
    claim = button("BtnClaim", (0.5, 0), (240, 66), (0, 16), GREEN, [call(".", "ChildDealsOfTheDay", "GetReward")],
                   key="Free", text_size=30, active=False)
    video = video_button("BtnADS", 240, [call(".", "ChildDealsOfTheDay", "GetReward")], active=False)
    received = node("Received", [rect((0.5, 0), (240, 66), (0, 16)), picture(GREEN_DIM, 18)], [
        caption("Text", "Received", 28, anchor=(0.5, 0.5), box=(230, 60), pos=(0, 0), color=WHITE),
    ], active=False)
    component = {
        "type": "ChildDealsOfTheDay", "tws": ".",
        "objButtonClaim": "BtnClaim", "objButtonADS": "BtnADS",
        "objRewardCoin": "RewardCoin", "objRewardSpecial": "RewardSpecial", "objReceived": "Received",
        "labelNameReward": "RewardSpecial/Name", "labelRewardCoin": "RewardCoin/Amount",
        "imgRewardCoin": "RewardCoin/ImgCoin", "imgRewardSpecial": "RewardSpecial/Frame/ImgItem",
        "spritesCoin": COIN_SPRITES,
    }
    card = node("DealCard", [rect((0.5, 0.5), DEAL_CARD, (0, 0)), picture(CARD, 20),
                             {"type": "TweenScale", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1],
                              "duration": 0.2, "easing": "EaseOut", "ignoreTimeScale": True},
                             component], [well, coins, item, claim, video, received])
    card["scale"] = [0, 0, 1]  # until it pops in
    return card


DEALS_PANEL = "PnlDealsDay"
DEALS_WINDOW = f"{DEALS_PANEL}/Window"


def deals():
    """The panel of four offers with the time left on them; the controller draws and fills the cards."""
    controller = "."
    gap = 16
    grid_w = DEALS * DEAL_CARD[0] + (DEALS - 1) * gap
    window = pop_window("Window", (grid_w + 40, 580), [
        caption("Title", "DealsOfTheDay", 46, anchor=(0.5, 1), box=(700, 60), pos=(0, -16)),
        node("Time", [rect((0.5, 1), (420, 44), (0, -78)), picture([0, 0, 0, 0.35], 22)], [
            caption("Caption", "EndsIn", 26, anchor=(0, 0.5), box=(200, 44), pos=(18, 0), color=WHITE, align="Left"),
            label("CountDown", "24:00:00", 30, anchor=(1, 0.5), box=(200, 44), pos=(-18, 0), color=GOLD,
                  align="Right"),
        ]),
        button("BtnClose", (1, 1), (70, 70), (-16, -16), RED, [call(controller, "DealsOfTheDay", "CloseDealsDay")],
               text="X", text_size=34),
        node("Grid", [rect((0.5, 0.5), (grid_w, DEAL_CARD[1]), (0, -44), pivot=(0.5, 0.5)),
                      {"type": "Grid", "cellWidth": DEAL_CARD[0] + gap, "cellHeight": DEAL_CARD[1],
                       "pivot": [0.5, 0.5]}]),
    ])
    component = {
        "type": "DealsOfTheDay",
        "labelCountDown": f"{DEALS_WINDOW}/Time/CountDown",
        "objDealsDay": DEALS_PANEL,
        "preChildDeal": "Scenes/Live/DealCard",
        "_grid": f"{DEALS_WINDOW}/Grid",
        "autoTweenEnable": [call(DEALS_PANEL, "AutoTweenEnable", "Close")],
        # objButtonShowDealsDay: the main menu's button, set by the game scene.
    }
    return node("Deals", [stretch(), component], [panel_fade(DEALS_PANEL, DEALS_WINDOW, [window])])


# The seasonal event -----------------------------------------------------------------------------------------------

# The seasonal items of the catalogue: kind, id, name.
NOEL_ITEMS = [("StickMan", 10, "Santa"), ("Vehicle", 19, "Sleigh"), ("Prop", 3, "Firework Rocket")]
NOEL_RED = [0.62, 0.12, 0.14, 1.0]
NOEL_CARD = (260, 350)
NOEL_PANEL = "PnlNoel"
NOEL_WINDOW = f"{NOEL_PANEL}/Window"


def noel_card(index, kind, item_id, name):
    here = f"{NOEL_WINDOW}/Cards/Card{index}"
    w, h = NOEL_CARD
    card = node(f"Card{index}", [rect((0.5, 0.5), NOEL_CARD, (0, 0)), picture(CARD, 20),
                                 {"type": "TweenScale", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1],
                                  "duration": 0.2, "easing": "EaseOut", "ignoreTimeScale": True},
                                 {"type": "ChildNoel", "tws": here, "kind": kind, "idReward": item_id,
                                  "nameReward": name, "labelName": f"{here}/Name", "imgItem": f"{here}/ImgItem",
                                  "objButtonGet": f"{here}/BtnGet", "objOwned": f"{here}/Received"}], [
        node("Well", [rect((0.5, 1), (w - 20, 190), (0, -12)), picture(SHADE, 16)]),
        node("ImgItem", [rect((0.5, 1), (220, 165), (0, -107), pivot=(0.5, 0.5)), picture("#ffffff", raycastTarget=False)]),
        label("Name", name, 28, anchor=(0.5, 1), box=(w - 16, 44), pos=(0, -212), extra=[localized(name)]),
        video_button("BtnGet", 236, [call(here, "ChildNoel", "GetItem")]),
        node("Received", [rect((0.5, 0), (236, 66), (0, 16)), picture(GREEN_DIM, 18)], [
            caption("Text", "Received", 28, anchor=(0.5, 0.5), box=(226, 60), pos=(0, 0), color=WHITE),
        ], active=False),
    ])
    card["scale"] = [0, 0, 1]
    return card


def noel():
    """The seasonal panel: the seasonal items, got with a video while the event runs, and its countdown."""
    controller = "."
    gap = 24
    cards_w = len(NOEL_ITEMS) * NOEL_CARD[0] + (len(NOEL_ITEMS) - 1) * gap
    window = pop_window("Window", (cards_w + 60, 560), [
        node("Tree", [rect((0, 1), (84, 96), (26, -14)), picture("#ffffff", sprite=NOEL_SPRITE, raycastTarget=False)]),
        caption("Title", "NoelEvent", 46, anchor=(0.5, 1), box=(600, 60), pos=(0, -16), color=WHITE),
        # The controller writes "Christmas in" or "Ends in" before the time left.
        node("Time", [rect((0.5, 1), (520, 44), (0, -78)), picture([0, 0, 0, 0.35], 22)], [
            label("CountDown", "0day,00:00:00", 30, anchor=(0.5, 0.5), box=(510, 44), pos=(0, 0), color=GOLD),
        ]),
        button("BtnClose", (1, 1), (70, 70), (-16, -16), RED, [call(controller, "NoelManager", "CloseNoelPanel")],
               text="X", text_size=34),
        node("Cards", [rect((0.5, 0.5), (cards_w, NOEL_CARD[1]), (0, -52), pivot=(0.5, 0.5)),
                       {"type": "Grid", "cellWidth": NOEL_CARD[0] + gap, "cellHeight": NOEL_CARD[1],
                        "pivot": [0.5, 0.5]}],
             [noel_card(i, *item) for i, item in enumerate(NOEL_ITEMS)]),
    ], color=NOEL_RED)
    component = {
        "type": "NoelManager",
        "noelDay": "25/12/2022 00:00:00",
        "labelCountDown": f"{NOEL_WINDOW}/Time/CountDown",
        "panelNoel": NOEL_PANEL,
        "autoTweenEnable": [call(NOEL_PANEL, "AutoTweenEnable", "Close")],
        # objButtonShowNoel and effectNoel: the main menu's button and snowfall, set by the game scene.
    }
    return node("Noel", [stretch(), component], [panel_fade(NOEL_PANEL, NOEL_WINDOW, [window])])


# The main menu's buttons ------------------------------------------------------------------------------------------

SNOWFLAKES = 28


def snowfall():
    """Flakes drifting down over the main menu in a loop, each with its own column, size, speed and start."""
    flakes = []
    for i in range(SNOWFLAKES):
        # A fixed scatter (no random numbers, so the output is stable).
        x = -620 + (i * 467) % 1240
        size = 6 + (i * 5) % 9
        duration = 6.0 + (i * 7) % 5
        delay = ((i * 13) % 60) / 10.0  # flakes wait above the top edge, so they do not all fall at once
        drift = ((i * 3) % 7 - 3) * 12
        flakes.append(node(f"Flake{i}", [rect((0.5, 0.5), (size, size), (x, 380)),
                                         picture([1, 1, 1, 0.85], size / 2, raycastTarget=False),
                                         {"type": "TweenPosition", "from": [x, 380, 0], "to": [x + drift, -380, 0],
                                          "duration": duration, "delay": delay,
                                          "style": "Loop", "ignoreTimeScale": True}]))
    return node("Snow", [stretch()], flakes, active=False)


def menu_button(name, color, icon, key, text_color=WHITE, children=()):
    return node(name, [rect((0.5, 0.5), (180, 150), (0, 0)), picture(color, 24), {"type": "Button", "onClick": []}], [
        node("Icon", [rect((0.5, 1), (84, 84), (0, -10)), picture("#ffffff", sprite=icon, raycastTarget=False)]),
        node("Text", [rect((0.5, 0), (170, 52), (0, 6)),
                      {"type": "Label", "text": key, "fontSize": 22, "color": text_color, "wrap": True},
                      localized(key)]),
    ] + list(children), active=False)


def menu_buttons():
    """Left of the main menu: the deals button over the seasonal one; a hidden button leaves no gap. The game
    scene binds their clicks to the controllers (Deals.json, Noel.json)."""
    return node("LiveButtons", [stretch()], [
        snowfall(),
        # Below the promoted game's icon (scripts/gen-menu-screens.py), left of the showcase.
        node("Buttons", [rect((0, 0.5), (190, 340), (120, -110), pivot=(0.5, 0.5)),
                         {"type": "Grid", "arrangement": "Vertical", "cellWidth": 190, "cellHeight": 170,
                          "pivot": [0.5, 0.5]}], [
            menu_button("BtnDealsDay", GOLD, GIFT_SPRITE, "DealsOfTheDay", text_color=INK),
            menu_button("BtnNoel", NOEL_RED, NOEL_SPRITE, "Noel"),
        ]),
    ])


# Coin piles and the tree ------------------------------------------------------------------------------------------

COIN_PILE = 128  # pixels


def coin_pile_png(tier):
    """Tier 1 is one coin; every tier up adds coins to a pile of up to three stacks."""
    stacks = {1: [1], 2: [2], 3: [3], 4: [3, 2], 5: [4, 3], 6: [5, 4, 3]}[tier]
    gold, rim, shine = (255, 213, 74, 255), (217, 154, 0, 255), (255, 240, 170, 255)
    clear = (0, 0, 0, 0)
    rx, ry, step = 34.0, 13.0, 12.0  # a coin seen from the side: an ellipse, stacked `step` apart
    centres = {1: [64], 2: [44, 84], 3: [30, 64, 98]}[len(stacks)]
    # Back stacks first so front coins cover them; the tallest stack stands in the middle.
    order = sorted(range(len(stacks)), key=lambda i: -abs(i - (len(stacks) - 1) / 2))
    coins = []
    for i in order:
        for level in range(stacks[i]):
            coins.append((centres[i], 108 - level * step))

    def colour(x, y):
        shown = clear
        for cx, cy in coins:
            # The coin's edge (a band below the face), then the face on top.
            dx = (x - cx) / rx
            if abs(dx) <= 1 and cy - ry * (1 - dx * dx) ** 0.5 <= y <= cy + 4 + ry * (1 - dx * dx) ** 0.5:
                shown = rim
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1:
                shown = shine if d <= 0.35 and x < cx else gold
        return shown

    return png(COIN_PILE, COIN_PILE, colour)


def tree_png(width=84, height=96):
    """A fir tree with a gold star and baubles, on a clear background."""
    green, dark, trunk, star = (52, 168, 83, 255), (30, 120, 60, 255), (120, 72, 40, 255), (255, 213, 74, 255)
    baubles = [((30, 52), (229, 83, 61, 255)), ((54, 64), (61, 143, 229, 255)), ((38, 78), (255, 213, 74, 255)),
               ((58, 44), (255, 255, 255, 255)), ((24, 74), (61, 143, 229, 255))]
    clear = (0, 0, 0, 0)

    def colour(x, y):
        for (bx, by), c in baubles:
            if (x - bx) ** 2 + (y - by) ** 2 <= 16:
                return c
        # The star on top: a small diamond.
        if abs(x - 42) + abs(y - 10) <= 8:
            return star
        # Three tiers, each a triangle wider than the one above.
        for top, bottom, half in ((12, 42, 18), (28, 62, 28), (46, 86, 38)):
            if top <= y < bottom and abs(x - 42) <= half * (y - top) / (bottom - top):
                return dark if (int(y) // 6) % 2 else green
        if 86 <= y < 96 and abs(x - 42) <= 7:
            return trunk
        return clear

    return png(width, height, colour)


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

    return png(size, size, colour)


def png(width, height, colour):
    """An RGBA PNG whose pixel (x, y) (y down, sampled at the pixel's centre) is colour(x, y)."""
    rows = b"".join(b"\x00" + b"".join(struct.pack("4B", *colour(x + 0.5, y + 0.5)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {path}")


def main():
    write(OUT / "Scenes" / "Live" / "Missions.json", missions())
    write(OUT / "Scenes" / "Live" / "DailyReward.json", daily_reward())
    write(OUT / "Scenes" / "Live" / "Deals.json", deals())
    write(OUT / "Scenes" / "Live" / "DealCard.json", deal_card())
    write(OUT / "Scenes" / "Live" / "Noel.json", noel())
    write(OUT / "Scenes" / "Live" / "MenuButtons.json", menu_buttons())
    pictures = {"gift": gift_png(), "noel": tree_png()}
    pictures.update({f"coin{tier}": coin_pile_png(tier) for tier in range(1, 7)})
    for name, data in pictures.items():
        path = OUT / "UI" / "Live" / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
