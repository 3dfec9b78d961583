#!/usr/bin/env python3
"""Writes the building menu's content: its tabs, buildings, groups and button sets, the object,
structure, model and attribute rows of the buildings, their templates, the menu's panel and row
templates, and its texts. gen_home.py runs it after the world tables; it can also run alone.

Every building stands on a 2A x 2A footprint (A = the object row's AreaX) and is paid for with
materials a player gathers in the first hour. Change the content here, never in the outputs.

    python3 tools/gen_home/gen_build.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402  (write_json, shape)

ASSETS = gen_home.ASSETS
MODEL0 = 266  # Model and Structure rows 266.., after the travel places (Id = position)

# Prop ids of the materials. Id 0 (firewood) is never one: an id of 0 means no material.
PEBBLE, HERB, PINE, CLAY, OAK, FLINT, REED, BARK = 1, 2, 4, 5, 8, 9, 10, 12

# Tabs: (ItemKind Id, name, icon row)
KINDS = [(1, "Garden", 102), (2, "Fences", 100), (3, "Storage", 104), (4, "Yard", 0)]
# Groups: (ItemType Id, quota for the whole group)
GROUPS = [(1, 8), (2, 12), (3, 2)]
BUTTON_SET_PENDING, BUTTON_SET_PLACED = 1, 2
CONFIRM, REMOVE, TURN = 1, 2, 3
BUTTONS = [(BUTTON_SET_PENDING, CONFIRM, 8, "Build"), (BUTTON_SET_PENDING, REMOVE, 9, "Remove"),
           (BUTTON_SET_PENDING, TURN, 0, "Turn"), (BUTTON_SET_PLACED, CONFIRM, 8, "Place"),
           (BUTTON_SET_PLACED, TURN, 0, "Turn"), (BUTTON_SET_PLACED, REMOVE, 9, "Remove")]
BUILDING, BOX = 4, 5
MAILBOX = 4417
# Buildings: (Item Id, name, kind, group, object id, object type, AreaX, Grid, icon row, quota,
#             materials [(prop, count)], template, look)
BUILDINGS = [
    (1, "Flower bed", 1, 1, 4401, BUILDING, 1, 0, 102, 5, [(HERB, 3), (BARK, 1)],
     "BuildFlowerBed", "bed"),
    (2, "Stone lantern", 1, 1, 4402, BUILDING, 1, 0, 101, 4, [(PEBBLE, 4)], "BuildLantern",
     "lantern"),
    (3, "Garden bench", 1, 1, 4403, BUILDING, 1, 0, 104, 3, [(PINE, 3), (BARK, 2)],
     "BuildBench", "bench"),
    (4, "Hedge", 1, 0, 4404, BUILDING, 1, 0, 110, 6, [(REED, 2), (HERB, 2)], "BuildHedge",
     "hedge"),
    (5, "Wooden fence", 2, 2, 4405, BUILDING, 1, 0, 100, 10, [(BARK, 2)], "BuildFence",
     "fence"),
    (6, "Stone wall", 2, 2, 4406, BUILDING, 1, 0, 109, 6, [(PEBBLE, 3), (CLAY, 1)], "BuildWall",
     "wall"),
    (7, "Garden gate", 2, 0, 4407, BUILDING, 1, 0, 108, 2, [(OAK, 2), (FLINT, 1)], "BuildGate",
     "gate"),
    (8, "Storage box", 3, 0, 4408, BOX, 1, 12, 104, 3, [(PINE, 2), (BARK, 2)], "BuildBox",
     "box"),
    (9, "Big chest", 3, 0, 4409, BOX, 1, 24, 108, 2, [(OAK, 3), (FLINT, 2)], "BuildChest",
     "chest"),
    (10, "Woodshed", 3, 3, 4410, BUILDING, 2, 0, 100, 1, [(PINE, 4), (BARK, 4), (CLAY, 2)],
     "BuildShed", "shed"),
    (11, "Mailbox", 4, 0, MAILBOX, BUILDING, 1, 0, 0, 1, [(PINE, 1), (PEBBLE, 1)], "BuildMailbox",
     "mailbox"),
    (12, "Signpost", 4, 0, 4412, BUILDING, 1, 0, 104, 2, [(BARK, 2)], "BuildSignpost",
     "sign"),
]

# Texts at the positions the menu reads by id, and the names it appends (found by text).
FIXED_TEXTS = {87: "Build", 88: "Materials", 521: "No more of this can be built",
               524: "Not enough materials", 533: "Can still build: ",
               671: "Drag a building to move it", 672: "Tap a building to choose it",
               735: "Something is in the way"}


# --- tables
def language_rows():
    rows = gen_home_read("Language")
    for position, text in FIXED_TEXTS.items():
        while len(rows) <= position:
            rows.append({"Id": len(rows), "StrShow": ""})
        rows[position] = {"Id": position, "StrShow": text}
    ids = {}
    for text in [k[1] for k in KINDS] + [b[1] for b in BUILDINGS] + [b[3] for b in BUTTONS]:
        found = next((r["Id"] for r in rows if r["StrShow"] == text), None)
        if found is None:
            found = len(rows)
            rows.append({"Id": found, "StrShow": text})
        ids[text] = found
    return rows, ids


def gen_home_read(name):
    path = os.path.join(ASSETS, "Json", name + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def set_rows(rows, position, row, filler):
    while len(rows) <= position:
        rows.append(filler(len(rows)))
    rows[position] = row


def world_rows(structures, models):
    def empty_model(i):
        return {"Id": i, "Scale": 1.0, "Model": "Nothing", "Bone": ""}

    def empty_structure(i):
        return {"Id": i, "Type": 0, "SubjectId": 0, "LWeaponId": 0, "RWeaponId": 0,
                "OrnamentId": 0, "Car": 0, "MaterialId": 0}

    for i, b in enumerate(BUILDINGS):
        pos = MODEL0 + i
        set_rows(models, pos, {"Id": pos, "Scale": 1.0, "Model": b[11], "Bone": ""}, empty_model)
        s = empty_structure(pos)
        s["SubjectId"] = pos
        set_rows(structures, pos, s, empty_structure)


def item_rows(names):
    rows = []
    for (item, name, kind, group, obj, _, _, _, icon, quota, needs, _, _) in BUILDINGS:
        row = {"Id": item, "Type": group, "NameTX": names[name], "KindId": kind, "IconId": icon,
               "ObjectId": obj, "Aera": 0}
        for slot, letter in enumerate("ABCDEF"):
            prop, count = needs[slot] if slot < len(needs) else (0, 0)
            row["Prop%sId" % letter], row["Prop%sQTY" % letter] = prop, count
        row.update(Quota=quota, BookId=0)
        rows.append(row)
    return rows


def object_rows():
    return [{"id": b[4], "Model_Name": b[11], "Type": b[5], "AreaX": b[6], "AreaY": b[6],
             "ColliderId": 0, "StructureId": MODEL0 + i, "AttributeId": b[4],
             "ButtonId": BUTTON_SET_PLACED, "Category": 0, "ActionId": 0, "Response": True,
             "MakeGroup": 0, "Grid": b[7]} for i, b in enumerate(BUILDINGS)]


# No building drops anything: group 99 holds no Drop rows (group 0 is the positional rows).
def attribute_rows(names):
    return [{"Id": b[4], "Category": 0, "AbilityId": 0, "Nation": 0, "Name": names[b[1]],
             "HP": 100, "Attack": 0, "Defense": 0, "AttackSpeed": 0, "WalkSpeed": 0,
             "RunSpeed": 0, "LookRange": 0, "WorkRange": 0, "RebornTime": 0, "DropId": 99,
             "MaxAttRange": 0, "MinAttRange": 0, "Suffer": 0, "RebornType": False}
            for b in BUILDINGS]


# --- the buildings' templates: a collider inside the footprint, on the building layer
def building(name, area, parts, height):
    inner = 2 * area - 0.4
    return {"name": name, "layer": 16, "scripts": [
        {"type": "Rigidbody"},
        # Down to the frame's floor, so that another building's footprint over it sees it.
        {"type": "BoxCollider", "center": [0, height / 2 - 0.05, 0],
         "size": [inner, height + 0.1, inner]}],
        "children": parts}


def looks(kind, area):
    s = gen_home.shape
    wood, dark, stone = (0.62, 0.42, 0.25), (0.4, 0.27, 0.16), (0.62, 0.62, 0.6)
    w = 2 * area - 0.4
    table = {
        "bed": ([s("box", (w, 0.3, w), (0.4, 0.28, 0.16), (0, 0.15, 0), "Soil")] +
                [s("sphere", (0.5, 0.5, 0.5), c, (x, 0.45, 0), "Bloom")
                 for x, c in ((-0.5, (0.95, 0.4, 0.5)), (0, (1, 0.85, 0.3)),
                              (0.5, (0.7, 0.5, 0.95)))], 0.7),
        "lantern": ([s("box", (0.6, 0.2, 0.6), stone, (0, 0.1, 0), "Foot"),
                     s("box", (0.25, 0.9, 0.25), stone, (0, 0.65, 0), "Post"),
                     s("box", (0.6, 0.4, 0.6), (1, 0.9, 0.6), (0, 1.3, 0), "Light")], 1.5),
        "bench": ([s("box", (w, 0.12, 0.6), wood, (0, 0.5, 0), "Seat"),
                   s("box", (w, 0.5, 0.1), wood, (0, 0.8, -0.3), "Back"),
                   s("box", (0.1, 0.5, 0.5), dark, (-0.6, 0.25, 0), "LegL"),
                   s("box", (0.1, 0.5, 0.5), dark, (0.6, 0.25, 0), "LegR")], 1.1),
        "hedge": ([s("box", (w, 1.0, 0.9), (0.25, 0.5, 0.22), (0, 0.5, 0), "Leaves")], 1.0),
        "fence": ([s("box", (w, 0.1, 0.1), wood, (0, y, 0), "Rail%d" % i)
                   for i, y in enumerate((0.4, 0.8))] +
                  [s("box", (0.12, 1.0, 0.12), dark, (x, 0.5, 0), "Post")
                   for x in (-w / 2 + 0.06, w / 2 - 0.06)], 1.0),
        "wall": ([s("box", (w, 0.9, 0.5), stone, (0, 0.45, 0), "Stones")], 0.9),
        "gate": ([s("box", (0.15, 1.4, 0.15), dark, (x, 0.7, 0), "Post")
                  for x in (-w / 2 + 0.08, w / 2 - 0.08)] +
                 [s("box", (w - 0.3, 1.0, 0.08), wood, (0, 0.6, 0), "Door")], 1.4),
        "box": ([s("box", (1.1, 0.7, 0.8), wood, (0, 0.35, 0), "Crate"),
                 s("box", (1.15, 0.1, 0.85), dark, (0, 0.72, 0), "Lid")], 0.8),
        "chest": ([s("box", (1.3, 0.8, 0.9), (0.55, 0.3, 0.15), (0, 0.4, 0), "Chest"),
                   s("box", (1.35, 0.15, 0.95), (0.85, 0.7, 0.2), (0, 0.85, 0), "Lid")], 0.95),
        "shed": ([s("box", (w, 0.15, w), dark, (0, 0.07, 0), "Floor"),
                  s("box", (w, 1.8, 0.15), wood, (0, 0.9, -w / 2 + 0.08), "Back"),
                  s("box", (0.15, 1.8, w), wood, (-w / 2 + 0.08, 0.9, 0), "SideL"),
                  s("box", (0.15, 1.8, w), wood, (w / 2 - 0.08, 0.9, 0), "SideR"),
                  s("box", (w + 0.3, 0.2, w + 0.3), (0.45, 0.25, 0.2), (0, 1.9, 0), "Roof"),
                  s("box", (w - 0.6, 0.6, 0.5), (0.7, 0.5, 0.3), (0, 0.4, -0.6), "Logs")], 2.0),
        "mailbox": ([s("box", (0.12, 1.0, 0.12), dark, (0, 0.5, 0), "Post"),
                     s("box", (0.5, 0.4, 0.7), (0.3, 0.45, 0.75), (0, 1.15, 0), "Box"),
                     s("box", (0.05, 0.25, 0.05), (0.9, 0.2, 0.2), (0.28, 1.3, 0.2), "Flag")],
                    1.4),
        "sign": ([s("box", (0.12, 1.4, 0.12), dark, (0, 0.7, 0), "Post"),
                  s("box", (1.0, 0.35, 0.08), wood, (0.3, 1.2, 0), "Board")], 1.5),
    }
    return table[kind]


# Decorations scattered over a building (nothing scatters them yet): (object id, template,
# fewest, most + 1). The attack stand angles of units that fight (no building does).
SCENERY = [(4401, "Obj/StaticObj/BuildPebble", 1, 4)]
ACTIONS = [{"Id": 1, "SpotA": 0, "SpotB": 90, "SpotC": 180, "SpotD": 270}]


def building_templates():
    t = {"Obj/StaticObj/BuildPebble": {"name": "BuildPebble", "children": [
        gen_home.shape("sphere", (0.25, 0.15, 0.25), (0.6, 0.6, 0.58), (0, 0.07, 0), "Stone")]}}
    for b in BUILDINGS:
        parts, height = looks(b[12], b[6])
        t["Obj/StaticObj/" + b[11]] = building(b[11], b[6], parts, height)
    return t


# --- the menu's panel and rows
def rect(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def node(name, scripts, children=(), active=True):
    n = {"name": name, "layer": 5, "scripts": scripts, "children": list(children)}
    if not active:
        n["active"] = False
    return n


def text(name, r, value, size=26, colour=(0.2, 0.15, 0.1, 1), align="MiddleCenter"):
    return node(name, [r, {"type": "Text", "text": value, "fontSize": size,
                           "color": list(colour), "alignment": align, "raycastTarget": False}])


def image(name, r, colour=(1, 1, 1, 1), sprite=None, children=(), raycast=True, extra=()):
    img = {"type": "Image", "color": list(colour)}
    if sprite:
        img["sprite"] = sprite
    if not raycast:
        img["raycastTarget"] = False
    return node(name, [r, img] + list(extra), children)


def button(name, r, colour, label, size=26):
    return image(name, r, colour, "UI/Button", [
        text("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), label, size, (1, 1, 1, 1))],
        extra=[{"type": "Button"}, {"type": "ButtonEventWithAudio"}])


def scroll(name, r, content, vertical):
    return image(name, r, (0.85, 0.8, 0.68, 0.95), None, [
        node("Viewport", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [
            node(content, [rect((0, 1), (1, 1) if vertical else (0, 1), (0, 0), (0, 0), (0, 1)),
                           {"type": "LayoutGroup", "vertical": vertical, "spacing": 6,
                            "paddingLeft": 8, "paddingRight": 8, "paddingTop": 8,
                            "paddingBottom": 8, "expandChildren": vertical,
                            "fitContent": True}])])],
        extra=[{"type": "ScrollRect", "viewport": "Viewport", "content": "Viewport/" + content,
                "horizontal": not vertical, "vertical": vertical}])


def build_panel():
    # The menu sits along the left edge and the card along the right, so the new building at
    # the screen's centre stays in view; the strip rises from the bottom centre.
    left = (0, 0.5)
    card = image("Build", rect((1, 0.5), (1, 0.5), (-170, 40), (300, 330)), (0.95, 0.91, 0.8, 0.95),
                 "UI/Panel", [
                     text("Title", rect((0.5, 1), (0.5, 1), (0, -24), (280, 36)), "", 26),
                     text("BuildName", rect((0.5, 1), (0.5, 1), (0, -64), (280, 36)), "", 28),
                     text("BuildNum", rect((0.5, 1), (0.5, 1), (0, -100), (280, 32)), "", 22),
                     node("materials", [rect((0.5, 1), (0.5, 1), (0, -120), (280, 0), (0.5, 1)),
                                        {"type": "LayoutGroup", "vertical": True, "spacing": 4,
                                         "fitContent": True}])])
    bg = node("Bg", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [
        image("Image", rect(left, left, (210, 300), (380, 60)), (0.3, 0.22, 0.14, 0.9),
              "UI/Panel", [text("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), "", 30,
                                (1, 0.95, 0.85, 1))]),
        scroll("Scroll View", rect(left, left, (210, 230), (380, 70)), "BtnContent", False),
        scroll("GoodsView", rect(left, left, (210, -60), (380, 500)), "Content", True),
        card,
        text("TipsY", rect((0.5, 1), (0.5, 1), (0, -30), (700, 34)), "", 24, (1, 1, 1, 1)),
        text("TipsD", rect((0.5, 1), (0.5, 1), (0, -64), (700, 34)), "", 24, (1, 1, 1, 1)),
        text("Gt", rect((0.5, 1), (0.5, 1), (0, -98), (700, 34)),
             "Pick a building on the left, then drag it where you like", 22, (1, 0.95, 0.6, 1)),
        button("BackBtn", rect((1, 1), (1, 1), (-20, -20), (130, 64), (1, 1)),
               (0.8, 0.3, 0.25, 1), "Back", 28),
        node("ObjBtnBox", [rect((0.5, 0), (0.5, 0), (0, 0), (0, 0))], active=False),
    ])
    return node("BuildPanel", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [bg])


def tab():
    return image("BtnItem", rect((0, 1), (0, 1), (0, 0), (110, 54)), (0.45, 0.33, 0.2, 1),
                 "UI/Button", [
                     image("Image", rect((0.5, 0), (0.5, 0), (0, 4), (90, 6)), (1, 0.9, 0.2, 1),
                           raycast=False),
                     text("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), "", 22, (1, 1, 1, 1))],
                 extra=[{"type": "Button"}, {"type": "ButtonEventWithAudio"}, {"type": "BtnItem"}])


def goods_item():
    return image("GoodsItem", rect((0, 1), (1, 1), (0, 0), (0, 76)), (0.97, 0.94, 0.86, 1),
                 "UI/Panel", [
                     image("Icon", rect((0, 0.5), (0, 0.5), (40, 0), (56, 56)), raycast=False),
                     text("Name", rect((0, 0.5), (0, 0.5), (160, 0), (170, 40)), "", 24,
                          align="MiddleLeft"),
                     button("MeBtn", rect((1, 0.5), (1, 0.5), (-60, 0), (96, 52)),
                            (0.3, 0.6, 0.35, 1), "Place", 22)],
                 extra=[{"type": "GoodsItemMove"}])


def build_prop():
    return node("BuildProp", [rect((0, 1), (1, 1), (0, 0), (0, 40))], [
        image("Image", rect((0, 0.5), (0, 0.5), (24, 0), (34, 34)), raycast=False),
        text("Text", rect((0, 0.5), (0, 0.5), (150, 0), (220, 34)), "", 22, align="MiddleLeft")])


def body_btn_item():
    return image("BodyBtnItem", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (120, 120)),
                 (0.97, 0.92, 0.75, 1), "UI/Button", [
                     text("Name", rect((0.5, 0), (0.5, 0), (0, 18), (116, 30)), "", 22),
                     image("CountDownBtn", rect((0.5, 1), (0.5, 1), (0, -22), (90, 16)),
                           (0.3, 0.6, 0.9, 1), extra=[{"type": "Button"}])],
                 extra=[{"type": "Button"}, {"type": "ButtonEventWithAudio"},
                        {"type": "BodyBtnItem"}])


def panel_templates():
    return {"BuildPanel": build_panel(), "BtnItem": tab(), "GoodsItem": goods_item(),
            "BuildProp": build_prop(), "BodyBtnItem": body_btn_item()}


def main():
    language, names = language_rows()
    structures, models = gen_home_read("Structure"), gen_home_read("Model")
    world_rows(structures, models)
    tables = {"Language": language, "Structure": structures, "Model": models,
              "ItemKind": [{"Id": k, "Name": names[n], "IconId": i} for k, n, i in KINDS],
              "ItemType": [{"Id": g, "Quota": q} for g, q in GROUPS],
              "Item": item_rows(names), "Object": object_rows(),
              "Attribute": attribute_rows(names), "Action": ACTIONS,
              "Scenery": [{"ObjectId": o, "SceneryId": p, "Max": hi, "Min": lo}
                          for o, p, lo, hi in SCENERY],
              "Button": [{"Id": s, "Type": t, "IconId": i, "Name": names[n]}
                         for s, t, i, n in BUTTONS]}
    for name, rows in tables.items():
        gen_home.write_json(os.path.join(ASSETS, "Json", name + ".json"), rows, rows=True)
    for path, n in {**building_templates(), **panel_templates()}.items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", path + ".json"), n)


if __name__ == "__main__":
    main()
