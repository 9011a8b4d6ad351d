#!/usr/bin/env python3
"""Writes assets/Scenes/Game.json: the game scene's world objects and its whole interface tree.

The interface is laid out on a canvas 1280 units wide in landscape and 720 in portrait. Dialogs shared by
both orientations fit 680 x 540 units, so they fit a 720-wide portrait screen and a 19.5:9 landscape phone
(1280 x 590 units). English texts come from assets/lang/en.json; every keyed text also carries its key.

Run from anywhere: python3 tools/scenegen/make_game_scene.py [OUTPUT]
(OUTPUT defaults to assets/Scenes/Game.json; the tests write elsewhere and compare with the committed file).
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
EN = json.loads((ROOT / "assets/lang/en.json").read_text(encoding="utf-8"))

UI = "Textures/UI/"
TEXT_DARK = "#27303a"
TEXT_MUTED = "#66717c"
ACCENT = "#1f7a3a"
WHITE = "#ffffff"
BAR_GREY = [236 / 255, 236 / 255, 236 / 255, 1]  # the resting colour of bar buttons and info texts
LINE = "#d5dade"

TITLE, BODY, BUTTON, UNDER, SMALL = 32, 24, 24, 18, 16


# ---- building blocks ------------------------------------------------------------------------------

def node(name, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def rect(anchor=None, anchor_min=None, anchor_max=None, pivot=None, pos=None, size=None, stretch=False,
         offset_min=None, offset_max=None, rotation=None):
    r = {}
    if stretch:
        r["stretch"] = True
    if anchor is not None:
        r["anchor"] = list(anchor)
    if anchor_min is not None:
        r["anchorMin"] = list(anchor_min)
    if anchor_max is not None:
        r["anchorMax"] = list(anchor_max)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if pos is not None:
        r["pos"] = [round(pos[0], 2), round(pos[1], 2)]
    if size is not None:
        r["size"] = [round(size[0], 2), round(size[1], 2)]
    if offset_min is not None:
        r["offsetMin"] = list(offset_min)
    if offset_max is not None:
        r["offsetMax"] = list(offset_max)
    if rotation is not None:
        r["rotation"] = rotation
    return r


def top(x, y, w, h):
    """Centred `x` from the parent's middle and `y` below its top edge."""
    return rect(anchor=(0.5, 1), pos=(x, -y), size=(w, h))


def top_left(x, y, w, h):
    """Left edge `x` from the parent's left and centre `y` below its top edge."""
    return rect(anchor=(0, 1), pivot=(0, 0.5), pos=(x, -y), size=(w, h))


def row(y, h, inset=0):
    """A full-width band whose top lies `y` below the parent's top."""
    return rect(anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1), pos=(0, -y), size=(-2 * inset, h))


def text(key=None, value=None, size=BODY, color=TEXT_DARK, align="center", bold=False, wrap=False, fit=None,
         raycast=False):
    t = {"text": EN[key] if key else (value or ""), "size": size, "color": color}
    if key:
        t["key"] = key
    if align != "center":
        t["align"] = align
    if bold:
        t["bold"] = True
    if wrap:
        t["wrap"] = True
    if fit:
        t["bestFit"] = fit
    if raycast:
        t["raycast"] = True
    return t


def size_group(members):
    """Texts that share one size: each fits its own box, then all take the smallest of those sizes."""
    return {"members": list(members)}


def paths_named(nodes, name, prefix=""):
    """The paths, below the given nodes, of every descendant with this name."""
    found = []
    for n in nodes:
        path = prefix + n["name"]
        if n["name"] == name:
            found.append(path)
        found.extend(paths_named(n.get("children", []), name, path + "/"))
    return found


def label(name, r, key=None, value=None, active=True, **kw):
    return node(name, {"rect": r, "text": text(key, value, **kw)}, active=active)


def image(texture=None, color=None, sliced=None, raycast=True, aspect=False):
    i = {}
    if texture:
        i["texture"] = texture
    if color is not None:
        i["color"] = color
    if sliced:
        i["type"] = "sliced"
        i["border"] = sliced
    if not raycast:
        i["raycast"] = False
    if aspect:
        i["preserveAspect"] = True
    return i


def picture(name, r, texture, color=None, active=True, raycast=False, aspect=False):
    return node(name, {"rect": r, "image": image(texture, color, raycast=raycast, aspect=aspect)}, active=active)


BUTTON_STYLES = {
    "primary": (UI + "button", WHITE),
    "secondary": (UI + "buttonSecondary", TEXT_DARK),
}


def button(name, r, key=None, value=None, style="primary", icon=None, size=BUTTON, active=True):
    """A rounded button with its label in "Text" (and an icon in "Icon" before the label)."""
    texture, ink = BUTTON_STYLES[style]
    label_rect = rect(stretch=True, offset_min=(56 if icon else 12, 4), offset_max=(-12, -4))
    children = [label("Text", label_rect, key, value, size=size, color=ink, bold=True, fit=14)]
    if icon:
        children.insert(0, picture("Icon", rect(anchor=(0, 0.5), pos=(36, 0), size=(36, 36)), UI + icon,
                                   color=ink))
    comps = {"rect": r, "image": image(texture, sliced=30),
             "button": {"tints": {"pressed": "#b4bcc4", "disabled": [0.8, 0.8, 0.8, 0.5]}}}
    return node(name, comps, children, active=active)


def close_button(r, name="X"):
    comps = {"rect": r, "image": image(UI + "iconClose", color=TEXT_MUTED), "button": {}}
    return node(name, comps)


def title(key, width, y=48):
    # Kept clear of the close button in the corner (its left edge lies 76 units in from the side).
    return node("Title", {"rect": top(0, y, width - 200, 56)},
                [label("Text", rect(stretch=True), key, size=TITLE, bold=True, fit=18)])


def panel_image():
    return image(UI + "panel", sliced=40)


def dialog(name, w, h, children, title_key=None, closable=True, pos=(0, 0), sizes=None):
    kids = []
    if title_key:
        kids.append(title(title_key, w))
    kids.extend(children)
    if closable:
        kids.append(close_button(rect(anchor=(1, 1), pos=(-48, -48), size=(56, 56))))
    comps = {"rect": rect(pos=pos, size=(w, h)), "image": panel_image()}
    if sizes:
        comps["textSizeGroup"] = sizes
    return node(name, comps, kids, active=False)


def message(key, y, w, h, size=BODY):
    return label("Message", top(0, y, w, h), key, size=size, wrap=True, fit=14)


def toggle_row(name, y, key_text, key_under, group=True, on=False, radio=True):
    """An option row: the row takes the tap, its radio or check box shows the choice."""
    bg, mark = ("radioBackground", "radioCheckmark") if radio else ("toggleBackground", "toggleCheckmark")
    box = node("Toggle", {"rect": rect(anchor=(0, 0.5), pos=(40, 0), size=(44, 44))}, [
        node("Background", {"rect": rect(stretch=True), "image": image(UI + bg, raycast=False)}, [
            picture("Checkmark", rect(stretch=True), UI + mark, active=on)])])
    comps = {"rect": row(y, 84), "image": image(color=[1, 1, 1, 0]),
             "toggle": {"isOn": on, "checkmark": "Toggle/Background/Checkmark", "group": group,
                        "target": "Toggle/Background"}}
    return node(name, comps, [
        box,
        label("Text", rect(anchor_min=(0, 0.5), anchor_max=(1, 1), offset_min=(80, 0), offset_max=(-16, -8)),
              key_text, size=BODY, align="lowerLeft", fit=14),
        label("UnderText", rect(anchor_min=(0, 0), anchor_max=(1, 0.5), offset_min=(80, 6), offset_max=(-16, -2)),
              key_under, size=UNDER, color=TEXT_MUTED, align="upperLeft", wrap=True, fit=11),
    ])


def link_row(name, y, key, extra=None, h=64):
    """A tappable list entry: label on the left, a chevron (or previews) on the right."""
    children = [label("Text", rect(anchor_min=(0, 0), anchor_max=(1, 1), offset_min=(24, 0), offset_max=(-60, 0)),
                      key, size=BODY, align="middleLeft", fit=14),
                label("Chevron", rect(anchor=(1, 0.5), pos=(-28, 0), size=(32, 40)), value="\u203a", size=36,
                      color=TEXT_MUTED)]
    if extra:
        children.extend(extra)
    comps = {"rect": row(y, h, inset=8), "image": image(UI + "buttonSecondary", sliced=30),
             "button": {"tints": {"pressed": "#c8ced4"}}}
    return node(name, comps, children)


def section_title(y, key):
    return label("Title", rect(anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1), pos=(0, -y), size=(-32, 40)),
                 key, size=20, color=ACCENT, bold=True, align="lowerLeft", fit=12)


def section(name, y, parts, height, group=False):
    comps = {"rect": row(y, height)}
    if group:
        comps["toggleGroup"] = {}
    return node(name, comps, parts)


# ---- world ----------------------------------------------------------------------------------------

def world():
    background = node("BackgroundTable", {
        "sprite": {"texture": "Textures/Backgrounds/background6", "size": [1, 1, 0], "cullBackFace": False},
        "collider": {"size": [1, 1, 0.01]}})
    # Scaled like the background by the screen metrics; between the cards and the hint copies.
    hint_plane = node("GrayBackgroundForHint", {
        "sprite": {"color": [0, 0, 0, 0], "size": [1, 1, 0], "cullBackFace": False}},
        active=False)
    hint_plane["position"] = [0, 0, -1.5]
    # Covers a 16:9 landscape view until the screen metrics size it (camera half-height 3.46).
    background["scale"] = [12.4, 7.02, 1]
    hint_plane["scale"] = [12.4, 7.02, 1]
    return [node("Table"), background, hint_plane]


# ---- bars and info blocks -------------------------------------------------------------------------

BAR_BUTTONS = [  # name, icon, key
    ("SettingsButton", "iconSettings", "SETTINGS"),
    ("ScoresButton", "iconScores", "SCORES"),
    ("HintButton", "iconHint", "HINT"),
    ("UndoButton", "iconUndo", "UNDO"),
    ("AutoCompleteButton", "iconAutoComplete", "COMPLETE"),
    ("NewGameButton", "iconNewGame", "NEW_GAME"),
]


def bar_button(name, icon, key, r, label_rect):
    comps = {"rect": r, "image": image(UI + icon, color=BAR_GREY),
             "button": {"tints": {"pressed": "#8c8c8c"}}}
    caption = label("Text", label_rect, key, size=SMALL, color=BAR_GREY, bold=True, fit=10, raycast=True)
    return node(name, comps, [caption], active=name != "AutoCompleteButton")


def bar_labels():
    # One size for the bar's captions, so a long word in one language does not leave one caption smaller.
    return size_group(f"{name}/Text" for name, _, _ in BAR_BUTTONS)


def panel_landscape():
    # Down the left edge for right-handed play; five slots: settings, scores, hint, undo/complete, new game.
    slots = {"SettingsButton": (1, -70), "ScoresButton": (0.75, -35), "HintButton": (0.5, 0),
             "UndoButton": (0.25, 35), "AutoCompleteButton": (0.25, 35), "NewGameButton": (0, 70)}
    buttons = []
    for name, icon, key in BAR_BUTTONS:
        ay, y = slots[name]
        r = rect(anchor=(0, ay), pos=(65, y), size=(60, 60))
        # As long as the slots allow (145 apart), so the longest caption needs little shrinking.
        caption = rect(pos=(-45, 0), size=(128, 24), rotation=90)
        buttons.append(bar_button(name, icon, key, r, caption))
    comps = {"rect": rect(anchor_min=(0, 0), anchor_max=(0, 1), pos=(48.8, 0), size=(97.6, 0)),
             "image": image(color=[0, 0, 0, 0.32]), "textSizeGroup": bar_labels()}
    return node("panelLandscape", comps, buttons)


def panel_portrait():
    # Along the bottom; the table handler slides it between y 56 (shown) and -60 (hidden).
    slots = {"SettingsButton": (0, 72), "ScoresButton": (0.25, 36), "HintButton": (0.5, 0),
             "UndoButton": (0.75, -36), "AutoCompleteButton": (0.75, -36), "NewGameButton": (1, -72)}
    buttons = []
    for name, icon, key in BAR_BUTTONS:
        ax, x = slots[name]
        r = rect(anchor=(ax, 0.5), pos=(x, 14), size=(56, 56))
        caption = rect(pos=(0, -46), size=(136, 24))
        buttons.append(bar_button(name, icon, key, r, caption))
    # Rides on the bar's top edge, so it peeks in at the bottom of the screen while the bar is slid away; shown
    # only then. A tap on it brings the bar back.
    grip = node("Grip", {"rect": rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 10), size=(96, 12)),
                         "image": {**image(UI + "scrollbarHandle", color=BAR_GREY, sliced=6), "raycast": False}})
    handle = node("Handle", {"rect": rect(anchor=(0.5, 1), pivot=(0.5, 0), pos=(0, -4), size=(240, 60)),
                             "image": image(color=[0, 0, 0, 0.32], sliced=None), "button": {}}, [grip], active=False)
    comps = {"rect": rect(anchor_min=(0, 0), anchor_max=(1, 0), pos=(0, 56), size=(0, 112)),
             "image": image(color=[0, 0, 0, 0.32]), "textSizeGroup": bar_labels()}
    return node("panelPortrait", comps, buttons + [handle], active=False)


def info_landscape():
    # Pivot at the lower left; the texts sit 180..600 inside, so anchored x -640 (right-handed, bottom-right
    # corner) ends them 40 units from the right edge and -160 (left-handed, bottom-left) starts them 20 in.
    lines = [("ScoreText", "SCORE", 88), ("TimeText", "TIME", 48), ("MoveText", "MOVE", 8)]
    texts = [label(name, rect(anchor=(0, 0), pivot=(0, 0), pos=(180, y), size=(420, 38)), key, size=26,
                   color=BAR_GREY, bold=True, align="upperRight")
             for name, key, y in lines]
    # The solver's mark (check or cross), at the free left end of the moves line.
    texts.append(label("Winnable", rect(anchor=(0, 0), pivot=(0, 0), pos=(180, 8), size=(44, 38)), value="", size=30,
                       color=BAR_GREY, bold=True, align="middleLeft"))
    return node("infoLandscape", {"rect": rect(anchor=(1, 0), pivot=(0, 0), pos=(-640, 16), size=(620, 130))}, texts)


def info_portrait():
    thirds = [("TimeText", "TIME", 0, "middleLeft"), ("ScoreText", "SCORE", 1, "center"),
              ("MoveText", "MOVE", 2, "middleRight")]
    texts = [label(name, rect(anchor_min=(i / 3, 0), anchor_max=((i + 1) / 3, 1), size=(0, 0)), key, size=24,
                   color=BAR_GREY, bold=True, align=align, fit=14)
             for name, key, i, align in thirds]
    texts.append(label("Winnable", rect(anchor_min=(1 / 3, 0), anchor_max=(1 / 3, 1), pivot=(0, 0.5), size=(32, 0)),
                       value="", size=26, color=BAR_GREY, bold=True, align="middleLeft"))
    # A touch target of its own: a tap on the time, score or moves is not a tap on the felt.
    comps = {"rect": rect(anchor_min=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0), pos=(0, 122), size=(-48, 40)),
             "image": image(color=[0, 0, 0, 0])}
    return node("infoPortrait", comps, texts, active=False)



# ---- settings -------------------------------------------------------------------------------------

def settings_content():
    y = 0
    parts = []

    def add(build, height):
        nonlocal y
        parts.append(build(y))
        y += height

    draw = lambda y0: section("DrawOption", y0, [
        section_title(8, "DRAW_OPTION"),
        toggle_row("OneCard", 52, "ONE_CARD_OPTION", "ONE_CARD_UNDER_TEXT", on=True),
        toggle_row("ThreeCards", 136, "THREE_CARDS_OPTION", "THREE_CARDS_UNDER_TEXT")], 228, group=True)
    add(draw, 236)

    def previews(prefix, textures, size=(38, 54)):
        return [picture(f"{prefix}{i + 1}", rect(anchor=(1, 0.5), pos=(-170 + i * 44, 0), size=size), tex)
                for i, tex in enumerate(textures)]

    tables = ["Textures/Previews/background6", "Textures/Previews/background1", "Textures/Previews/background9"]
    fronts = ["Textures/Cards/HD/Set1/1_11", "Textures/Cards/HD/Set2/3_12", "Textures/Cards/HD/Set4/0_13"]
    backs = ["Textures/Backs/HD/back1", "Textures/Backs/HD/back12", "Textures/Backs/HD/back4"]
    custom = lambda y0: section("Customization", y0, [
        section_title(8, "CUSTOMIZATION"),
        link_row("Front", 56, "CARD_FACE", previews("Front", fronts), h=72),
        link_row("Back", 136, "CARD_BACK", previews("Back", backs), h=72),
        link_row("Background", 216, "BACKGROUND", previews("Background", tables, size=(40, 30)), h=72)], 296)
    add(custom, 304)

    layout = lambda y0: section("LayoutStyle", y0, [
        section_title(8, "LAYOUT_STYLE"),
        toggle_row("RightHanded", 52, "RIGHT_HANDED", "RIGHT_HANDED_UNDER_TEXT", on=True),
        toggle_row("LeftHanded", 136, "LEFT_HANDED", "LEFT_HANDED_UNDER_TEXT")], 228, group=True)
    add(layout, 236)

    def sounds(y0):
        switch = node("Switch", {
            "rect": rect(anchor=(1, 0.5), pos=(-64, 0), size=(96, 55)),
            "image": image(UI + "switchTrackOff"),
            "switch": {"isOn": True, "handleOff": -20.5, "handleOn": 20.5}}, [
            picture("TrackOn", rect(stretch=True), UI + "switchTrackOn"),
            picture("Handle", rect(pos=(20.5, 0), size=(55, 55)), UI + "switchKnob")])
        return node("Sounds", {"rect": row(y0, 92)}, [
            label("Text", rect(anchor_min=(0, 0.5), anchor_max=(1, 1), offset_min=(24, 0), offset_max=(-140, -8)),
                  "SOUNDS", size=BODY, align="lowerLeft", fit=14),
            label("UnderText", rect(anchor_min=(0, 0), anchor_max=(1, 0.5), offset_min=(24, 6), offset_max=(-140, -2)),
                  "SOUNDS_UNDER_TEXT", size=UNDER, color=TEXT_MUTED, align="upperLeft", wrap=True, fit=11),
            switch])
    add(sounds, 100)

    def scoring_mode(y0):
        reset = button("ResetVegasCumulative", rect(anchor=(1, 1), pivot=(1, 1), pos=(-16, -312), size=(200, 56)),
                       "RESET", style="secondary", size=20)
        return section("ScoringMode", y0, [
            section_title(8, "SCORING_MODE"),
            toggle_row("Standard", 52, "SCORING_STANDARD", "SCORING_STANDARD_UNDER_TEXT", on=True),
            toggle_row("Vegas", 136, "SCORING_VEGAS", "SCORING_VEGAS_UNDER_TEXT"),
            toggle_row("VegasCumulative", 220, "SCORING_VEGAS_CUMULATIVE", "SCORING_VEGAS_CUMULATIVE_UNDER_TEXT"),
            reset], 376, group=True)
    add(scoring_mode, 392)

    for name, key in [("Scoring", "SCORING"), ("Rules", "RULES"), ("ContactUs", "CONTACT_US"),
                      ("PrivacyPolicy", "PRIVACY_POLICY"), ("About", "ABOUT")]:
        add(lambda y0, n=name, k=key: link_row(n, y0, k), 72)

    solver = lambda y0: section("Solver", y0, [
        section_title(8, "SOLVER_OPTIONS"),
        toggle_row("Indicator", 52, "SOLVER_INDICATOR", "SOLVER_INDICATOR_UNDER_TEXT", group=False, radio=False),
        toggle_row("WinnableDeals", 136, "WINNABLE_DEALS", "WINNABLE_DEALS_UNDER_TEXT", group=False, radio=False)],
        228)
    add(solver, 236)
    return parts, y + 16


def scroll_view(w, h, x, y):
    rows, height = settings_content()
    # Every option's explanation at one size, whatever its length in the player's language.
    content = node("Content", {"rect": rect(anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1), size=(0, height)),
                               "textSizeGroup": size_group(paths_named(rows, "UnderText"))}, rows)
    viewport = node("Viewport", {"rect": rect(stretch=True, offset_max=(-20, 0)), "image": image(color=[1, 1, 1, 1]),
                                 "mask": {"showGraphic": False}}, [content])
    bar = node("Scrollbar Vertical", {
        "rect": rect(anchor_min=(1, 0), anchor_max=(1, 1), pivot=(1, 0.5), size=(12, 0)),
        "image": image(UI + "scrollbarTrack", sliced=8),
        "scrollbar": {"value": 1, "size": round(h / height, 4)}}, [
        node("Sliding Area", {"rect": rect(stretch=True)}, [
            node("Handle", {"rect": rect(stretch=True), "image": image(UI + "scrollbarHandle", sliced=8)})])])
    # Shown while the list is at its top, to say there is more below.
    arrow = text(value="\u25be", size=28, color=TEXT_MUTED)
    arrow["plate"] = {"texture": UI + "buttonSecondary", "border": 30, "borderScale": 0.6, "padding": [18, 2]}
    hint = node("ScrollHint", {"rect": rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(-10, 10), size=(60, 32)),
                               "canvasGroup": {"blocksRaycasts": False}}, [
        node("Arrow", {"rect": rect(stretch=True), "text": arrow})])
    return node("ScrollView", {"rect": top_left(x, y + h / 2, w, h), "scrollView": {}}, [viewport, bar, hint])


def settings_popup(name, landscape):
    if landscape:
        w, h = 1000, 540
        view = scroll_view(620, 416, 28, 96)
        side_x = 326
        extras = [
            label("Message", top(side_x, 170, 270, 130), "RATE_AND_SHARE_MESSAGE", size=22, color=TEXT_MUTED,
                  wrap=True, fit=14),
            button("Rate us", top(side_x, 290, 270, 68), "RATE_US", icon="iconRate"),
            button("Share", top(side_x, 374, 270, 68), "SHARE", style="secondary", icon="iconShare"),
            button("Quit", top(side_x, 470, 270, 60), "QUIT_BUTTON", style="secondary"),
        ]
    else:
        w, h = 660, 880
        view = scroll_view(612, 540, 24, 96)
        extras = [
            label("Message", top(0, 670, 600, 48), "RATE_AND_SHARE_MESSAGE", size=20, color=TEXT_MUTED, wrap=True,
                  fit=13),
            button("Rate us", top(-154, 740, 296, 64), "RATE_US", icon="iconRate"),
            button("Share", top(154, 740, 296, 64), "SHARE", style="secondary", icon="iconShare"),
            button("Quit", top(0, 820, 300, 56), "QUIT_BUTTON", style="secondary"),
        ]
    mask = node("Mask", {"rect": rect(stretch=True), "image": panel_image(), "mask": {}},
                [title("SETTINGS", w), view] + extras)
    close = close_button(rect(anchor=(1, 1), pos=(-48, -48), size=(56, 56)))
    return node(name, {"rect": rect(size=(w, h))}, [mask, close], active=False)


# ---- the other dialogs ----------------------------------------------------------------------------

def two_buttons(left, right, y, w=250, h=72):
    """A cancelling (secondary) button on the left and a confirming (primary) one on the right."""
    (ln, lk), (rn, rk) = left, right
    return [button(ln, top(-w / 2 - 10, y, w, h), lk, style="secondary"),
            button(rn, top(w / 2 + 10, y, w, h), rk)]


def new_game_popup():
    return dialog("newGamePopup", 560, 500, [
        button("NewGame", top(0, 160, 440, 76), "START_NEW_GAME", icon="iconNewGame"),
        button("ReplayGame", top(0, 262, 440, 76), "REPLAY_GAME", style="secondary", icon="iconUndo"),
        # Today's deal, the same for everyone on the same date, with its own record below it.
        button("DailyDeal", top(0, 364, 440, 76), "DAILY_DEAL", style="secondary", icon="iconNewGame"),
        label("DailyStats", top(0, 436, 480, 40), value="", size=18, color=TEXT_MUTED, fit=11),
    ], "NEW_GAME")


def no_more_move_popup():
    # The move that lost the game, and the way back to before it, shown once the solver has proven the loss.
    lost_at = label("LostAt", top(0, 236, 500, 36), value="", size=22, color=ACCENT, bold=True, fit=13, active=False)
    undo_it = button("UndoLosingMove", top(0, 300, 400, 60), "UNDO_LOSING_MOVE", style="secondary", icon="iconUndo",
                     size=20, active=False)
    return dialog("noMoreMovePopup", 600, 470, [
        message("NO_MORE_MOVES", 150, 500, 110),
        lost_at,
        undo_it,
        *two_buttons(("GoBack", "GO_BACK"), ("NewGame", "NEW_GAME"), 390),
    ], "PLAY_ANOTHER")


def auto_complete_popup():
    # Wide enough for the longest title ("Completar automaticamente") beside the close button.
    return dialog("autoCompletePopup", 660, 400, [
        message("AUTO_COMPLETE_QUESTION", 160, 480, 110),
        *two_buttons(("NO", "NO"), ("OK", "YES"), 310),
    ], "AUTO_COMPLETE")


def undo_popup():
    return dialog("undoPopup", 560, 380, [
        picture("Icon", top(0, 118, 64, 64), UI + "iconUndo", color=ACCENT),
        message("UNDO_QUESTION", 200, 460, 70),
        button("OK", top(0, 298, 320, 72), "UNDO_OK", icon="iconUndo"),
    ], "UNDO_TITLE")


def information_popup():
    return dialog("informationPopup", 600, 400, [
        picture("Icon", top(0, 118, 64, 64), UI + "iconInfo", color=ACCENT),
        message("VEGAS_WARNING", 205, 500, 90),
        button("OK", top(0, 320, 240, 68), value="OK"),
    ], "INFORMATION")


def quit_popup():
    return dialog("quitPopup", 560, 380, [
        message("QUIT_QUESTION", 150, 460, 100),
        *two_buttons(("NO", "NO"), ("OK", "YES"), 290, w=220),
    ], "QUIT_TITLE")


def win_popup():
    def result(name, key, y, value):
        return node(name, {"rect": top(0, y, 460, 46), "text": text(key, size=26, align="middleLeft")}, [
            label("Value", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(160, 46)), value=value, size=28,
                  bold=True, align="middleRight"),
            # Between the longest label ("Déplacements") and the widest value, so the marker keeps its size.
            label("NewBest", rect(anchor=(0.5, 0.5), pos=(35, 0), size=(200, 34)), "NEW_BEST", size=UNDER,
                  color=ACCENT, bold=True, fit=11, active=False)])

    markers = size_group(f"{row}/NewBest" for row in ("Score", "Time", "Moves"))
    return dialog("winPopup", 620, 540, [
        label("Congratulations", top(0, 52, 480, 60), "CONGRATULATIONS", size=38, color=ACCENT, bold=True, fit=20),
        result("Score", "SCORE", 118, "0"),
        result("Time", "TIME", 166, "00:00"),
        result("Moves", "MOVE", 214, "0"),
        # The solver's line for the deal, under the player's move count, when an option of the solver is on.
        label("Par", top(0, 246, 460, 24), value="", size=18, color=TEXT_MUTED, align="middleRight", active=False),
        picture("Line", top(0, 264, 460, 2), None, color=LINE),
        button("NewGame", top(0, 304, 460, 72), "START_NEW_GAME", icon="iconNewGame"),
        button("ReplayGame", top(0, 388, 460, 64), "REPLAY_GAME", style="secondary", icon="iconUndo"),
        button("Share", top(-117, 472, 226, 60), "SHARE", style="secondary", icon="iconShare", size=20),
        button("Rate", top(117, 472, 226, 60), "RATE_US", style="secondary", icon="iconRate", size=20),
    ], closable=False, sizes=markers)


def rate_popup():
    stars = [node(f"Star{i}", {"rect": top(-180 + (i - 1) * 90, 44, 80, 80),
                               "image": image(UI + "starFull"), "button": {"tints": {"pressed": "#c0c0c0"}}})
             for i in range(1, 6)]
    stars[4]["children"] = [label("Text", rect(anchor=(0.5, 0), pos=(0, -18), size=(150, 30)), "RATE_5_STARS_TEXT",
                                  size=UNDER, color=ACCENT, bold=True, fit=11, raycast=True)]
    star_panel = node("ratePopupStars", {"rect": top(0, 276, 560, 140)}, stars)
    # The thank-you panel that replaces the stars once the player has chosen.
    done = node("Done", {"rect": top(0, 276, 560, 140)}, [
        label("Text", rect(stretch=True), "RATE_DONE", size=34, color=ACCENT, bold=True, fit=18)], active=False)
    return dialog("ratePopup", 600, 420, [message("RATE_MESSAGE", 130, 500, 90), star_panel, done], "RATE_TITLE")


def update_popup():
    body = node("Body", {"rect": top(0, 250, 540, 290)}, [
        # Replaced by the announcement's own picture when it has one.
        picture("Image", rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(400, 170)),
                "Textures/Previews/background6", aspect=True),
        label("Text", rect(anchor_min=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0), pos=(0, 0), size=(0, 110)),
              value="", size=22, wrap=True, fit=13)])
    return dialog("updatePopup", 620, 540, [
        node("Title", {"rect": top(0, 48, 470, 56)}, [label("Text", rect(stretch=True), value="", size=TITLE,
                                                             bold=True, fit=18)]),
        body,
        button("OK", top(0, 460, 320, 72), value=""),
    ])


STAT_ROWS = [("GamesWon", "GAMES_WON", "0"), ("GamesPlayed", "GAMES_PLAYED", "0"), ("BestScore", "BEST_SCORE", "0"),
             ("BestVegasScore", "BEST_VEGAS_SCORE", "0"), ("BestMoves", "BEST_MOVES", "0"),
             ("BestTime", "BEST_TIME", "00:00"), ("WinStreak", "WIN_STREAK", "0"),
             ("BestWinStreak", "BEST_WIN_STREAK", "0")]


def stats_popup():
    w, h = 660, 580
    first, step = 146, 42
    titles = node("StatsTitles", {"rect": rect(stretch=True)}, [
        label(name, top_left(40, first + i * step, 320, 40), key, size=22, align="middleLeft", fit=13)
        for i, (name, key, _) in enumerate(STAT_ROWS)])

    def column(name, x):
        return node(name, {"rect": rect(stretch=True)}, [
            label(row_name, top(x, first + i * step, 140, 40), value=value, size=24, bold=True)
            for i, (row_name, _, value) in enumerate(STAT_ROWS)])

    stripes = [picture(f"Stripe{i}", top(0, first + i * step, w - 56, step - 4), None, color=[0, 0, 0, 0.04])
               for i in range(0, len(STAT_ROWS), 2)]
    return dialog("statsPopup", w, h, stripes + [
        label("1Card", top(100, 104, 140, 36), "ONE_CARD", size=20, color=ACCENT, bold=True, fit=12),
        label("3Card", top(240, 104, 140, 36), "THREE_CARD", size=20, color=ACCENT, bold=True, fit=12),
        titles,
        column("Stats1Card", 100),
        column("Stats3Card", 240),
        button("Reset", top(0, 520, 220, 60), "RESET", style="secondary", size=20),
    ], "SCORES")


def scoring_popup():
    w, h = 660, 530
    moves = [("WasteToTableau", "WASTE_TO_TABLEAU", "+5"), ("WasteToFoundation", "WASTE_TO_FOUNDATION", "+10"),
             ("TableauToFoundation", "TABLEAU_TO_FOUNDATION", "+10"), ("TurnOver", "TURN_OVER", "+5"),
             ("FoundationToTableau", "FOUNDATION_TO_TABLEAU", "\u221215"), ("TimeMinus", "TIME_MINUS", "\u22125")]
    first, step = 154, 46
    rows = [node(name, {"rect": top_left(40, first + i * step, 580, 40),
                        "text": text(key, size=22, align="middleLeft", fit=13)}, [
        label("Points", rect(anchor=(1, 0.5), pivot=(1, 0.5), size=(120, 40)), value=points, size=24, bold=True,
              color=ACCENT if points.startswith("+") else "#b23a3a", align="middleRight")])
        for i, (name, key, points) in enumerate(moves)]
    bonus_y = first + len(moves) * step + 14
    return dialog("scoringPopup", w, h, [
        label("Moves", top_left(40, 108, 300, 36), "MOVE", size=20, color=ACCENT, bold=True, align="middleLeft"),
        label("PointsText", rect(anchor=(1, 1), pivot=(1, 0.5), pos=(-40, -108), size=(200, 36)), "POINTS", size=20,
              color=ACCENT, bold=True, align="middleRight"),
        node("MovesDesc", {"rect": rect(stretch=True)}, rows),
        picture("Line", top(0, bonus_y - 24, w - 80, 2), None, color=LINE),
        node("TimeBonus", {"rect": top_left(40, bonus_y + 10, 580, 40),
                           "text": text("TIME_BONUS", size=22, bold=True, align="middleLeft", fit=13)}, [
            label("Points", rect(anchor=(1, 0.5), pivot=(1, 0.5), size=(350, 52)), "TIME_BONUS_RULE", size=19,
                  bold=True, color=ACCENT, align="middleRight", wrap=True, fit=12)]),
    ], "SCORING")


# ---- customization --------------------------------------------------------------------------------

def customization_popup():
    w = 540
    mask_h = 524  # landscape; the portrait layout makes it 856
    view_h, view_y = 359.6, -344.2

    def tab(name, x, key, selected):
        return node(name, {"rect": top(x, 125, 164, 50),
                           "image": image(UI + "buttonSecondary", color="#e2e2e2" if selected else WHITE, sliced=30),
                           "button": {}}, [label("Text", rect(stretch=True, offset_min=(18, 4), offset_max=(-18, -4)),
                                                 key, size=20, bold=True, fit=12)])

    def scroll(name, items, scroll_range, shown):
        content = node("Content", {"rect": rect(stretch=True, offset_min=(0, -scroll_range), offset_max=(0, 0))}, items)
        # Stops short of the panel's rounded bottom edge.
        viewport = node("Viewport", {"rect": rect(stretch=True, offset_min=(0, 14)), "image": image(color=[1, 1, 1, 1]),
                                     "mask": {"showGraphic": False}}, [content])
        comps = {"rect": rect(anchor=(0.5, 1), pos=(0, view_y), size=(w - 40, view_h)),
                 "scrollView": {"scrollbar": ""}}
        return node(name, comps, [viewport], active=shown)

    # Hidden until the game shows the markers of the player's selections.
    def marker():
        return picture("Selected", rect(anchor=(1, 1), pos=(-10, -10), size=(40, 40)), UI + "selectionMarker",
                       active=False)

    face_row = (view_h + 790) / 6
    faces = []
    for n in range(1, 7):
        number_set = n if n in (3, 6) else 0
        textures = [f"Textures/Cards/HD/Set{number_set}/3_10", f"Textures/Cards/HD/Set{n}/0_11",
                    f"Textures/Cards/HD/Set{n}/2_12", f"Textures/Cards/HD/Set{n}/1_13"]
        cards = [picture(f"Card{i + 1}", rect(pos=(-165 + i * 110, 0), size=(100, 143)), tex)
                 for i, tex in enumerate(textures)]
        faces.append(node(f"Set{n}", {"rect": rect(anchor=(0.5, 1), pos=(0, -(n - 0.5) * face_row),
                                                   size=(470, face_row - 14)),
                                      "image": image(UI + "buttonSecondary", sliced=30), "button": {}},
                          cards + [marker()]))

    back_row = (view_h + 790) / 6
    backs = []
    for n in range(1, 19):
        col, r = (n - 1) % 3, (n - 1) // 3
        backs.append(node(f"Back{n}", {"rect": rect(anchor=(0.5, 1), pos=((col - 1) * 160, -(r + 0.5) * back_row),
                                                    size=(122, 174)),
                                       "image": image(f"Textures/Backs/HD/back{n}"), "button": {}},
                          [marker()]))

    bg_row = (view_h + 422) / 4
    backgrounds = []
    for n in range(1, 13):
        col, r = (n - 1) % 3, (n - 1) // 3
        backgrounds.append(node(f"Background{n}", {
            "rect": rect(anchor=(0.5, 1), pos=((col - 1) * 160, -(r + 0.5) * bg_row), size=(152, 100)),
            "image": image(UI + "buttonSecondary", sliced=30), "button": {}}, [
            picture("Preview", rect(size=(136, 76.5)), f"Textures/Previews/background{n}"),
            marker()]))

    tab_labels = size_group(f"{name}/Text" for name in ("FrontButton", "BackButton", "BackgroundButton"))
    mask = node("Mask", {"rect": rect(size=(w, mask_h)), "image": panel_image(), "mask": {},
                         "textSizeGroup": tab_labels}, [
        node("Title", {"rect": top(0, 61, 360, 56)}, [label("Text", rect(stretch=True), "CUSTOMIZATION", size=TITLE,
                                                           bold=True, fit=18)]),
        tab("FrontButton", -170, "CARD_FACE_TAB", True),
        tab("BackButton", 0, "CARD_BACK_TAB", False),
        tab("BackgroundButton", 170, "BACKGROUND_TAB", False),
        picture("Line1", top(-85, 125, 2, 34), None, color=LINE, active=False),
        picture("Line2", top(85, 125, 2, 34), None, color=LINE),
        scroll("FrontScrollView", faces, 790, True),
        scroll("BackScrollView", backs, 790, False),
        scroll("BackgroundScrollView", backgrounds, 422, False),
    ])
    close = close_button(rect(pos=(-236, 201), size=(56, 56)))
    return node("customizationPopup", {"rect": rect(pos=(0, -52.29), size=(w, mask_h))}, [mask, close], active=False)


# ---- the scene ------------------------------------------------------------------------------------

def interface():
    backdrop = node("grayBackground", {"rect": rect(stretch=True), "image": image(color=[0.04, 0.05, 0.06, 0.44])},
                    active=False)
    toast = node("Toast", {"rect": rect(anchor=(0.5, 0), pos=(0, 210), size=(620, 40)),
                           "text": {**text(value="", size=22, color=[0, 0, 0, 0], bold=True, wrap=True),
                                    "plate": {"texture": UI + "buttonSecondary", "border": 30, "padding": [28, 14]}}},
                 active=False)
    children = [panel_landscape(), panel_portrait(), info_landscape(), info_portrait(), backdrop,
                settings_popup("settingsPopupLandscape", True), settings_popup("settingsPopupPortrait", False),
                scoring_popup(), customization_popup(), stats_popup(), new_game_popup(), no_more_move_popup(),
                auto_complete_popup(), undo_popup(), win_popup(), rate_popup(), information_popup(), quit_popup(),
                update_popup(), toast]
    return node("Canvas", {"canvas": {}}, children)


def main():
    scene = {"objects": world() + [interface()]}
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets/Scenes/Game.json"
    out.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
