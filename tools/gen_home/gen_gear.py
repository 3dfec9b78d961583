#!/usr/bin/env python3
"""Writes the player's gear: the mounts of the Car table, the enhancement rows of every weapon,
outfit and back item, the guide step that counts enhancements, the lock and star icons, the
texts of the wardrobe, the enhancement and the repair, their panels, and the profile's gear
buttons (the node "Bg/Gear" of "AccoutDesPanel", replaced on every run).

Rows are found by their Id and appended where they are missing, texts at the positions the code
reads are written in place and the titles found by their words, so it touches no other rows and
may run on its own after any other generator:

    python3 tools/gen_home/gen_gear.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402
from gen_village import GREEN, GREY, INK, RED, button, icon, label, node, rect  # noqa: E402

ASSETS = gen_home.ASSETS

FIXED_TEXTS = {
    98: "Enhanced! One level up.", 99: "The enhancement failed.", 600: "Locked",
    775: "Success rate ", 776: "Enhance", 777: "Top level reached",
}
# The wardrobe's titles of the mounts and the pets (the code names their ids).
TITLES = ["Mounts", "Pets"]

# Icon rows by Id: the locked piece, then the seven star tiers of the gear's levels.
ICONS = {10: ("Icon/Lock", 1), 11: ("Icon/Star", 3), 12: ("Icon/Star", 4), 13: ("Icon/Star", 5),
         14: ("Icon/Star", 6), 15: ("Icon/Star", 7), 16: ("Icon/Star", 1), 17: ("Icon/Star", 2)}

# Mounts: the companion's vehicles by the same Tool position (Id), name and icon, ridden on
# their "Seat". (Id, NameTX, IconId, model, Speen, State)
MOUNTS = [(12, 1071, 232, "Obj/Companion/Handcart", 5.0, 0),
          (13, 1072, 233, "Obj/Companion/Pony", 7.0, 2),
          (14, 1073, 234, "Obj/Companion/Bicycle", 6.0, 0),
          (15, 1074, 235, "Obj/Companion/Wagon", 5.5, 0)]


path = gen_home.asset_path
read = gen_home.read_table


def write(name, rows):
    gen_home.write_json(path("Json", name + ".json"), rows, rows=True)


text_id = gen_home.text_id


def append_missing(rows, new_rows):
    have = {row["Id"] for row in rows}
    rows.extend(row for row in new_rows if row["Id"] not in have)
    return rows


def texts():
    language = read("Language")
    for position, words in FIXED_TEXTS.items():
        language[position]["StrShow"] = words
    titles = [text_id(language, words) for words in TITLES]
    guide_texts = [text_id(language, words) for words in GUIDE_TEXTS]
    write("Language", language)
    return titles, guide_texts


def icons():
    rows = read("Icon")
    for position, (picture, name) in ICONS.items():
        rows[position] = {"Id": position, "Picture": picture, "Name": name}
    write("Icon", rows)


def mounts():
    rows = read("Car")
    write("Car", append_missing(rows, [
        {"Id": i, "Type": 1, "NameTX": name, "IconId": pic, "Model": model, "Speen": speed,
         "TipsTX": 0, "ShowTX": 0, "State": state, "Ani": "mount", "Hang": "Seat"}
        for i, name, pic, model, speed, state in MOUNTS]))


# Enhancement: every weapon (kind 1), outfit (2) and back item (3) steps from level 1 to the top
# level 10, whose row has no chance left. Level 1 adds nothing, so a new game's stats stay.
TOP_LEVEL = 10
GEAR = [(1, range(0, 4), 1, 5), (2, range(4, 8), 2, 3), (3, range(8, 12), 3, 10)]
# Chance, columns used and the energy cost by level (1 .. 10).
RATES = [100, 90, 80, 70, 60, 50, 40, 30, 20, 0]
COLUMNS = [0, 1, 1, 2, 2, 3, 3, 4, 4, 0]
# The material columns A to D: pebbles, flint, copper ore and oak logs (items below 120).
MATERIALS = [1, 9, 13, 8]
FIRST_IMPROVE_ID = 1000


def improve_rows():
    rows = []
    for kind, pieces, ability, step in GEAR:
        for piece in pieces:
            for lv in range(1, TOP_LEVEL + 1):
                used = COLUMNS[lv - 1]
                row = {"Id": FIRST_IMPROVE_ID + 100 * kind + 10 * piece + lv - 1, "EqId": piece,
                       "Type": kind, "Lv": lv, "Rate": RATES[lv - 1], "InNum": used}
                for k, column in enumerate("ABCD"):
                    row["In%sP" % column] = MATERIALS[k] if k < used else 0
                    row["In%sPN" % column] = (1 + lv // 3) if k < used else 0
                row.update({"Ep": lv, "Gold": 20 * lv * lv, "AtId": ability,
                            "AtNum": step * (lv - 1), "Tips": 0})
                rows.append(row)
    return rows


def improve():
    write("Improve", append_missing(read("Improve"), improve_rows()))


# The guide step after the first (two served suggestions): two enhancements.
GUIDE_TEXTS = ["Enhance your gear", "Enhance a weapon or an outfit twice",
               "Open your profile, then Enhance"]


def guide(language_ids):
    title, task, tip = language_ids
    write("Guide", append_missing(read("Guide"), [
        {"Id": 2, "Type": 21, "TiTX": title, "TaTX": task, "TipsTX": tip, "ObjId": 0, "Par": 2,
         "PropID": 0}]))


def owned_from_start():
    # A new game owns the knapsack and the puppy, as it owns the pony.
    for name, ids in (("Back", {8}), ("Pet", {16})):
        rows = read(name)
        for row in rows:
            if row["Id"] in ids:
                row["State"] = 2
        write(name, rows)


def main():
    _, guide_texts = texts()
    icons()
    improve()
    guide(guide_texts)
    mounts()
    owned_from_start()
    for name, tree in templates().items():
        gen_home.write_json(path("Templates", name + ".json"), tree)
    profile_gear()


# --- panel templates
CARD = [0.95, 0.9, 0.78, 1]


def scroll(name, pos, size, vertical=True):
    content = node("Content", [rect(lo=(0, 1), hi=(1, 1)),
                               {"type": "LayoutGroup", "vertical": vertical, "spacing": 8,
                                "paddingLeft": 10, "paddingRight": 10, "paddingTop": 10,
                                "paddingBottom": 10, "fitContent": True}])
    content["scripts"][0]["pivot"] = [0.5, 1]
    viewport = node("Viewport", [rect(lo=(0, 0), hi=(1, 1))], [content])
    return node(name, [rect(pos, size), {"type": "Image", "color": [0.85, 0.8, 0.68, 1]},
                       {"type": "ScrollRect", "viewport": "Viewport",
                        "content": "Viewport/Content"}], [viewport])


def card(name, size, title, children):
    bg = node("Bg", [rect(lo=(0, 0), hi=(1, 1)), {"type": "Image", "color": [0, 0, 0, 0.6]}],
              [node("Image", [rect((0, 0), size), {"type": "Image", "color": CARD,
                                                    "raycastTarget": False}],
                    [label("Text", (0, size[1] / 2 - 40), (size[0], 60), title, font=36)])]
              + children)
    return node(name, [rect(lo=(0, 0), hi=(1, 1))], [bg])


def hidden(tree):
    tree["active"] = False
    return tree


def gather_templates():
    panel = card("GatherPanel", (700, 600), "Wardrobe", [
        button("BackBtn", (310, 260), (70, 70), GREY, "X"),
        scroll("Scroll View", (0, -30), (640, 480))])
    row = node("GatherItem", [rect((0, 0), (600, 72)),
                              {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                              {"type": "Button"}, {"type": "GatherPanelItem"}],
               [icon("Icon", (-260, 0), (56, 56)), label("Text", (0, 0), (380, 60)),
                hidden(node("Image", [rect((260, 0), (44, 44)),
                                      {"type": "Image", "color": GREEN,
                                       "raycastTarget": False}]))])
    return {"GatherPanel": panel, "GatherItem": row}


def strip(name, pos, size):
    return scroll(name, pos, size, vertical=False)


def picture(name, pos, size, colour=(1, 1, 1, 1)):
    return node(name, [rect(pos, size), {"type": "Image", "color": list(colour),
                                         "raycastTarget": False}])


def intensify_templates():
    materials = scroll("Scroll View", (0, -40), (560, 100), vertical=False)
    strong = hidden(node("Strong", [rect((110, -40), (600, 460))], [
        label("Text", (0, 200), (560, 50), font=32),
        node("Present", [rect((-150, 110), (280, 110))], [
            strip("OStar", (0, 25), (200, 56)), label("NumberVealue", (0, -30), (280, 44))]),
        node("NextLevel", [rect((150, 110), (280, 110))], [
            strip("PStar", (0, 25), (200, 56)), label("Value", (0, -30), (280, 44))]),
        materials,
        label("Ep", (-150, -120), (280, 44)), label("Tips", (150, -120), (280, 44)),
        button("IntensifyBtn", (0, -190), (240, 70), GREEN)]))
    top = hidden(node("lvMax", [rect((110, -40), (600, 460))], [
        strip("StarScroll", (0, 80), (200, 56)),
        node("AddDataText", [rect((0, 0), (560, 60)),
                             {"type": "Text", "text": "", "fontSize": 30, "color": INK,
                              "alignment": "MiddleCenter", "raycastTarget": False}],
             [label("Text", (0, 70), (560, 44))])]))
    choice = node("OptionalEquip", [rect((110, -40), (600, 460))],
                  [scroll("Scroll View", (0, 0), (560, 440))])
    panel = card("IntensifyPanel", (900, 620), "Enhance gear", [
        button("BackBatn", (410, 270), (70, 70), GREY, "X"),
        picture("Equip", (-330, 120), (140, 140)),
        button("SelectBtn", (-330, -40), (180, 70), [0.98, 0.95, 0.85, 1], "Choose"),
        choice, strong, top])
    row = node("IntensifyItem", [rect((0, 0), (520, 72)),
                                 {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                 {"type": "Button"}, {"type": "IntensifyItem"}],
               [icon("Icon", (-220, 0), (56, 56)), label("Text", (30, 0), (400, 60))])
    return {"IntensifyPanel": panel, "IntensifyItem": row}


# The two pieces the bench's template offers: a worn wooden sword and a whole iron one.
REPAIR_ROWS = [(0, 1, 40, 100, 220), (1, 1, 160, 160, 221)]


def repair_row(name, piece=None):
    fields = {"type": "RepairItem"}
    if piece:
        fields.update(dict(zip(["Id", "Type", "Dp", "MaxDp", "IconId"], piece)))
    return node(name, [rect((0, 0), (420, 72)), {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                       {"type": "Button"}, fields],
                [label("Text", (0, 0), (380, 60), "Repair a piece")])


def repair_templates():
    rows = scroll("Scroll View", (0, -20), (460, 300))
    rows["children"][0]["children"][0]["children"] = [
        repair_row("RepairItem" + str(k + 1), piece) for k, piece in enumerate(REPAIR_ROWS)]
    select = node("SelectBtn", [rect((-200, 80), (140, 140)),
                                {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                {"type": "Button"}],
                  [picture("Icon", (0, 0), (110, 110)), label("Text", (0, -90), (180, 36), "Choose")])
    choice = node("DesObj", [rect((0, 0), (520, 440)), {"type": "Image", "color": CARD}],
                  [label("Text", (0, 190), (480, 50), "Choose a tool or weapon", font=30),
                   button("ReturnBtn", (0, -190), (200, 60), GREY, "Back"), rows])
    panel = node("RepairPanel", [rect((0, 0), (1280, 720))], [
        node("Bg", [rect((0, 0), (760, 560)), {"type": "Image", "color": CARD}], [
            label("Title", (0, 240), (700, 60), "Repair bench", font=36),
            button("BackBtn", (340, 240), (70, 70), GREY, "X"),
            select, picture("Artifact", (120, 80), (140, 140), (1, 1, 1, 0)),
            label("NameText", (120, -10), (320, 44)), label("NowDp", (0, -70), (400, 50), font=32),
            label("Tips", (0, -130), (700, 50)),
            picture("CountDown", (-300, -200), (40, 40), (1, 1, 1, 0)),
            picture("JD", (300, -200), (40, 40), (1, 1, 1, 0)),
            button("RepairBtn", (0, -210), (240, 70), GREEN, "Repair"), choice])])
    return {"RepairPanel": panel, "RepairItem": repair_row("RepairItem")}


def templates():
    out = {}
    out.update(gather_templates())
    out.update(intensify_templates())
    out.update(repair_templates())
    return out


# --- the profile's gear buttons
PROFILE = "AccoutDesPanel"
GEAR_KINDS = [("Suit", 1, "Outfit"), ("Car", 2, "Mount"), ("Pet", 3, "Pet"),
              ("Back", 4, "Back"), ("Weapon", 5, "Weapon"), ("Tool", 6, "Tools")]


def profile_gear():
    file = path("Templates", PROFILE + ".json")
    with open(file, encoding="utf-8") as f:
        tree = json.load(f)
    bg = next(c for c in tree["children"] if c["name"] == "Bg")
    # One row of eight across the free band of the card, between the titles and the lists.
    def at(k):
        return (-434 + 124 * k, 0)

    buttons = [button(name, at(k), (112, 60), [0.98, 0.95, 0.85, 1], words,
                      {"target": "Canvas/" + PROFILE, "method": "Particulars",
                       "argument": str(kind)})
               for k, (name, kind, words) in enumerate(GEAR_KINDS)]
    for press in buttons:
        press["children"][0]["scripts"][1]["fontSize"] = 24
    for k, (name, sprite, opener) in enumerate([("Intensify", "Hud/Upgrade", "InitIntensifyPanel"),
                                                ("Repair", "Hud/Repair", "InitRepairPanel")]):
        press = button(name, at(6 + k), (112, 60), [1, 1, 1, 1], "",
                       {"target": "UiManager", "method": opener})
        press["scripts"][1]["sprite"] = sprite
        buttons.append(press)
    gear = node("Gear", [rect((0, 15), (980, 60))], buttons)
    bg["children"] = [c for c in bg["children"] if c["name"] != "Gear"] + [gear]
    with open(file, "w", encoding="utf-8") as out:
        out.write(json.dumps(tree, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
