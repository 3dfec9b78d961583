#!/usr/bin/env python3
"""Writes the player figure's camp in the Harbour's wilds and its ways about them.

The camp (a hut and the marker the figure comes out at) stands in the wilds' camp area, in
view of the harbour's camera rig; the camp panel on the harbour's canvas brings the figure out,
picks and uses its target, crouches and carries the stick. Every spot of the wilds gets a
teleport circle of map 201 beside it. Run after gen_travel and gen_family, which write the
harbour's scene and the other spots' content.

    python3 tools/gen_home/gen_camp.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402
import gen_travel  # noqa: E402
import wilds  # noqa: E402

ASSETS = gen_home.ASSETS
FIRST_CIRCLE = 27  # after the travel issue's two circles
HUT = (8, wilds.HEIGHT, 10)
MARKER = (10, wilds.HEIGHT, 12)
HUT_CATEGORY = 1
HUT_NAME = "The camp hut"
BESIDE = 1  # a circle puts the figure this far east of its spot
FIGURE = "Player"  # the figure's root, made by Out
# The hints of a refused work or cast that no other generator writes.
FIXED_TEXTS = {514: "Too far away", 515: " is not high enough"}


path = gen_home.asset_path
read = gen_home.read_table
text_id = gen_home.text_id


def circle_rows(old):
    rows = [r for r in old if r["Id"] < FIRST_CIRCLE]
    for k, s in enumerate(wilds.SPOTS):
        rows.append({"Id": FIRST_CIRCLE + k, "Type": 1, "NpcId": 0, "ReBID": 0,
                     "MapId": wilds.MAP_ID, "PosX": s.x + BESIDE, "PosY": wilds.HEIGHT,
                     "PosZ": s.z, "Ep": 1, "Name": 0, "Icon": 0, "Show": 0, "Bo": 0, "Thing": 0})
    return rows


def camp_objects(name_id):
    hut = {"name": "CampHut", "tag": "Build", "layer": 22, "position": list(HUT),
           "scripts": [{"type": "Shape", "kind": "box", "sizeX": 3, "sizeY": 2.5, "sizeZ": 3,
                        "r": 0.55, "g": 0.4, "b": 0.25},
                       {"type": "BoxCollider", "size": [3, 2.5, 3], "center": [0, 1.25, 0]},
                       {"type": "BuildAi", "Category": HUT_CATEGORY, "Name": name_id}]}
    marker = {"name": "CampMarker", "position": list(MARKER)}
    return [hut, marker]


def bound(node, method, target="Canvas/Camp"):
    node["scripts"][2].update(target=target, method=method)
    return node


def camp_panel():
    ui, rect = gen_travel.ui, gen_travel.rect
    stick = ui("Stick", [rect((0, 0), (0, 0), (160, 160), (260, 260)),
                         {"type": "Image", "color": [1, 1, 1, 0.05]}, {"type": "Joystick",
                                                                        "maxRadius": 90}],
               [ui("BackGround", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (180, 180)),
                                  {"type": "Image", "color": [1, 1, 1, 0.3],
                                   "raycastTarget": False}],
                   [ui("Handle", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (70, 70)),
                                  {"type": "Image", "color": [1, 1, 1, 0.7],
                                   "raycastTarget": False}])])])
    # A row along the top middle, clear of the HUD's columns.
    buttons = [bound(gen_travel.button(name, words, (0.5, 1), (x, -190), (150, 60)), name)
               for name, words, x in (("Out", "Out", -240), ("Find", "Look", -80),
                                      ("Use", "Use", 80), ("Crouch", "Crouch", 240))]
    # Building the figure is the hub's: it must work whatever panel the camp shows.
    bound(buttons[0], "CampOut", "UiManager")
    # Attacks, work and fishing are the figure's own, below Find and Use; "Player" is looked up at the
    # tap, so before Out they do nothing.
    buttons += [bound(gen_travel.button(name, words, (0.5, 1), (x, -260), (150, 60)), method,
                      FIGURE)
                for name, words, x, method in (("Attack", "Attack", -240, "PlayerAttack"),
                                               ("Work", "Work", -80, "PlayerWork"),
                                               ("Fish", "Fish", 80, "PlayerFish"))]
    # The bow is drawn by holding its button and shot by letting go: no click binding, the
    # press button tells the figure itself.
    bow = gen_travel.button("Bow", "Bow", (0.5, 1), (240, -260), (150, 60))
    bow["scripts"][2] = {"type": "ButtonExtension"}
    buttons.append(bow)
    bg = ui("Bg", [rect((0, 0), (1, 1), (0, 0), (0, 0))], buttons + [stick])
    return ui("Camp", [rect((0, 0), (1, 1), (0, 0), (0, 0)), {"type": "CampPanel"}], [bg])


def place_camp(name_id):
    scene_path = path("Scenes", gen_travel.HARBOUR_SCENE + ".json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") not in ("CampHut", "CampMarker")]
    canvas = next(o for o in objects if o.get("name") == "Canvas")
    canvas["children"] = [c for c in canvas.get("children", []) if c["name"] != "Camp"]
    canvas["children"].append(camp_panel())
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Canvas")
    scene["objects"] = objects[:at] + camp_objects(name_id) + objects[at:]
    gen_home.write_json(scene_path, scene)


def main():
    assert wilds.inside(HUT[0], HUT[2], wilds.CAMP) and wilds.inside(MARKER[0], MARKER[2], wilds.CAMP)
    language = read("Language")
    name_id = text_id(language, HUT_NAME)
    for position, words in FIXED_TEXTS.items():
        language[position]["StrShow"] = words
    gen_home.write_json(path("Json", "Language.json"), language, rows=True)
    gen_home.write_json(path("Json", "Matrix.json"), circle_rows(read("Matrix")), rows=True)
    place_camp(name_id)


if __name__ == "__main__":
    main()
