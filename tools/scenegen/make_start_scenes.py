#!/usr/bin/env python3
"""Writes assets/Scenes/Loading.json and assets/Scenes/Splash.json: the two start-up scenes, each with the
table background, the game's name, a progress bar ("Canvas/LoadingBar/Fill"), its controller and the advertising
controller that stays for the whole run; and assets/Prefabs/AdsController.json, that controller alone, which the
program adds when it starts straight on the game scene.

Run from anywhere: python3 tools/scenegen/make_start_scenes.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_game_scene import ROOT, UI, WHITE, node, rect  # noqa: E402


def ads_controller():
    """The advertising controller with its ad units; the first one made stays for the whole run."""
    return node("AdsController", {"maxMediationController": {
        "InterstitialAdUnitId": "test-interstitial",
        "RewardedAdUnitId": "test-rewarded",
        "RewardedInterstitialAdUnitId": "test-rewarded-interstitial",
        "BannerAdUnitId": "test-banner",
        "MRecAdUnitId": "test-mrec",
        "AppOpenAdUnitId": "test-app-open",
        "TypeAdsUse": 31,
    }})


def progress_bar():
    back = {"rect": rect(anchor=(0.5, 0.5), pos=(0, -140), size=(520, 28)),
            "image": {"texture": UI + "progressBarBack", "type": "sliced", "border": 12, "raycast": False}}
    fill = {"rect": rect(stretch=True),
            "image": {"texture": UI + "progressBarFill", "type": "filled", "fill": 0, "raycast": False}}
    return node("LoadingBar", back, [node("Fill", fill)])


def canvas(caption):
    background = node("Background", {"rect": rect(stretch=True),
                                     "image": {"texture": "Textures/Backgrounds/background6", "raycast": False}})
    name = node("Title", {"rect": rect(anchor=(0.5, 0.5), pos=(0, 40), size=(900, 110)),
                          "text": {"text": "Solitaire", "size": 84, "color": WHITE, "bold": True}})
    suits = node("Suits", {"rect": rect(anchor=(0.5, 0.5), pos=(0, -50), size=(600, 70)),
                           "text": {"text": "\u2660 \u2665 \u2663 \u2666", "size": 56, "color": [1, 1, 1, 0.85]}})
    words = node("Caption", {"rect": rect(anchor=(0.5, 0.5), pos=(0, -190), size=(600, 40)),
                             "text": {"text": caption, "size": 24, "color": [1, 1, 1, 0.8]}})
    return node("Canvas", {"canvas": {}}, [background, name, suits, progress_bar(), words])


def scene(controller, caption):
    return {"objects": [ads_controller(), node(controller[0], {controller[1]: {}}), canvas(caption)]}


def write(out, data):
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"wrote {out.relative_to(ROOT)}")


def main():
    write(ROOT / "assets/Prefabs/AdsController.json", ads_controller())
    for file, controller, caption in (("Loading.json", ("LoadingManager", "loadingManager"), "Loading\u2026"),
                                      ("Splash.json", ("SplashScreen", "splashScreen"), "Shuffling the cards\u2026")):
        write(ROOT / "assets/Scenes" / file, scene(controller, caption))


if __name__ == "__main__":
    main()
