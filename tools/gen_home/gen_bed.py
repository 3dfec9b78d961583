#!/usr/bin/env python3
"""Writes the camp's bed in the Harbour's wilds and the sleep panel.

The bed is a hammock between two posts at a spot of its own (wilds.py): a world object (WorldNpc
kind 11, category 13, with its Structure and Model rows, found by the model's template name and
appended where missing) placed as a rebuild slot of the Harbour. Its template carries the bed's
behaviour (SleepTree), its animator with the bool "isSleep" and the sleeper lying in it, hidden
until the figure sleeps. The panel's template "SleepPanel" holds the sleep button, the body with
the energy, the face and the back button, the energy bar and the four dreams shown while
asleep. The texts the panel names by id are filled in place; the others are found by their
words or appended. Re-running it changes nothing. Run it after gen_gather, then gen_camp (one
circle per spot) and tools/gen_steps/gen_steps.py:

    python3 tools/gen_home/gen_bed.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_build  # noqa: E402
import gen_gather  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

KIND_BUILDING, BED = 11, 13
SLOT = 740  # the bed's MapReB id
TEMPLATE = "CampBed"
NAME = "Camp hammock"
SPOT = "Hammock"
# The sleeper's place below the bed's root, as the bed's behaviour looks for it.
SLEEPER_PATH = ["Bone_diaoqiao01", "Bone_diaoqiao02", "Bone_diaoqiao03", "Bulk_025_03"]
# The panel's texts by the ids it shows them with.
FIXED_TEXTS = {
    563: "You are fully rested",
    564: "Wake up",
    565: "Sleep",
    665: "Dream on: a short video each",
    664: "Dream of strength", 715: "Maximum energy +10",
    670: "Dream of builders", 714: "A free unlock step",
    674: "Dream of friends", 717: "Ten times the gift",
    675: "Dream of riches", 716: "Ten times the earnings",
}
# A dream whose reward has nothing to pay says so; its position is named in the panel's code.
NOTHING_TO_DREAM = "Nothing waits for that dream now"

path = gen_home.asset_path
read = gen_home.read_table
shape, body = gen_home.shape, gen_home.body
rect, node, text, image, button = (gen_build.rect, gen_build.node, gen_build.text,
                                   gen_build.image, gen_build.button)


# --- the bed
def world_tables():
    saved = gen_gather.THINGS
    gen_gather.THINGS = {"bed": (TEMPLATE, KIND_BUILDING, BED, NAME, SPOT, 0)}
    try:
        tables, ids = gen_gather.world_rows()
    finally:
        gen_gather.THINGS = saved
    slots = [r for r in read("MapReB") if r["Id"] != SLOT]
    row = gen_home.reb_row(SLOT, ids["bed"], wilds.position(SPOT), (0, 0, 0))
    row.update(MapId=wilds.MAP_ID, State=gen_gather.BUILT)
    slots.append(row)
    tables["MapReB"] = slots
    return tables


def sleeper():
    """The figure lying in the hammock: hidden until it sleeps there."""
    coat, skin = (0.3, 0.45, 0.7), (0.95, 0.8, 0.65)
    lying = {"name": SLEEPER_PATH[-1], "active": False, "position": [0, 0.25, 0], "children": [
        shape("box", (1.2, 0.3, 0.45), coat, (0, 0, 0), "Torso"),
        shape("sphere", (0.35, 0.35, 0.35), skin, (0.8, 0.05, 0), "Head")]}
    chain = lying
    for name in reversed(SLEEPER_PATH[:-1]):
        chain = {"name": name, "children": [chain]}
    chain["position"] = [0, 0.9, 0]
    return chain


def bed_template(name_id):
    wood, cloth = (0.45, 0.32, 0.2), (0.85, 0.75, 0.5)
    look = {"name": "Look", "children": [
        shape("cylinder", (0.15, 1.6, 0.15), wood, (-1.3, 0.8, 0), "PostWest"),
        shape("cylinder", (0.15, 1.6, 0.15), wood, (1.3, 0.8, 0), "PostEast"),
        shape("box", (2.4, 0.08, 0.8), cloth, (0, 0.9, 0), "Cloth")]}
    return body(TEMPLATE, [look, sleeper()], [
        gen_home.tap_area((2.8, 1.6, 1.0)), gen_home.animator("Bed"), {"type": "SleepTree"},
        {"type": "BuildAi", "Name": name_id}])


def bed_controller():
    """Hangs still while empty and sways gently while "isSleep" is on."""
    return {"parameters": [{"name": "isSleep", "type": "bool"}], "defaultState": "Empty",
            "states": [{"name": "Empty", "length": 1, "loop": True},
                       {"name": "Sway", "length": 2, "loop": True}],
            "transitions": [
                {"from": "Empty", "to": "Sway",
                 "conditions": [{"parameter": "isSleep", "mode": "if"}]},
                {"from": "Sway", "to": "Empty",
                 "conditions": [{"parameter": "isSleep", "mode": "ifNot"}]}]}


# --- the panel
def label(name, words, size=24, colour=(0.2, 0.15, 0.1, 1)):
    return text(name, rect((0, 0), (1, 1), (0, 0), (0, 0)), words, size, colour)


def dream(name, y):
    """A dream's button: its title ("Text") and what it pays below it ("Tips")."""
    return image(name, rect((0.5, 1), (0.5, 1), (0, y), (240, 80)), (0.35, 0.3, 0.6, 0.95),
                 "UI/Button", [
                     text("Text", rect((0, 0.45), (1, 1), (0, 0), (0, 0)), "", 22,
                          (1, 1, 1, 1)),
                     text("Tips", rect((0, 0), (1, 0.5), (0, 0), (0, 0)), "", 17,
                          (0.9, 0.9, 1, 1))],
                 extra=[{"type": "Button"}, {"type": "ButtonEventWithAudio"}])


def sleep_panel():
    """On a 1280 x 720 screen: the body below the camp's buttons, the energy bar under it, above
    where toasts show, and the button at the bottom; the dreams down the right edge below the
    camp's buttons, clear of the stick and of the toasts."""
    card = image("Bg", rect((0.5, 0.5), (0.5, 0.5), (0, -35), (520, 180)), (0.95, 0.9, 0.78, 1),
                 None, [
                     image("Face", rect((0, 0.5), (0, 0.5), (90, 0), (110, 110))),
                     text("NowEp", rect((0.5, 0.5), (0.5, 0.5), (70, -10), (260, 60)), "", 40),
                     text("Caption", rect((0.5, 0.5), (0.5, 0.5), (70, 40), (260, 40)),
                          "Energy", 24),
                     button("BackBtn", rect((1, 1), (1, 1), (-40, -40), (60, 60)),
                            (0.8, 0.3, 0.25, 1), "X")])
    bar = node("Ep", [rect((0.5, 0.5), (0.5, 0.5), (0, -145), (420, 28)),
                      {"type": "Slider", "interactable": True, "minValue": 0, "maxValue": 1,
                       "value": 0}])
    dreams = node("Tips", [rect((1, 0.5), (1, 0.5), (-130, -140), (240, 440)),
                           {"type": "Text", "text": "", "fontSize": 1,
                            "color": [1, 1, 1, 0], "raycastTarget": False}], [
        text("Text", rect((0, 1), (1, 1), (0, -30), (0, 60)), "", 18, (1, 1, 1, 1)),
        dream("CmBtn", -110), dream("QmBtn", -200), dream("FtBtn", -290),
        dream("LcBtn", -380)], active=False)
    sleep = button("SleepBtn", rect((0.5, 0), (0.5, 0), (0, 90), (240, 80)),
                   (0.3, 0.5, 0.7, 1), "Sleep", 30)
    return node("SleepPanel", [rect((0, 0), (1, 1), (0, 0), (0, 0))],
                [card, bar, dreams, sleep])


def main():
    language = read("Language")
    for position, words in FIXED_TEXTS.items():
        language[position]["StrShow"] = words
    gen_home.text_id(language, NOTHING_TO_DREAM)
    name_id = gen_home.text_id(language, NAME)
    tables = world_tables()
    tables["Language"] = language
    for table, rows in tables.items():
        gen_gather.write(table, rows)
    gen_home.write_json(path("Templates", "Obj/StaticObj/" + TEMPLATE + ".json"),
                        bed_template(name_id))
    gen_home.write_json(path("Animator", "Bed.json"), bed_controller())
    gen_home.write_json(path("Templates", "SleepPanel.json"), sleep_panel())


if __name__ == "__main__":
    main()
