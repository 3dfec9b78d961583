#!/usr/bin/env python3
"""Writes the livestock: a cow pen and a chicken pen in the building menu's Yard tab, the cow and
the chicken their pens put in them, what they eat (Feed), the egg, the milk and the dung as things
to pick up (world objects 3054, 3059 and 3060 with their work rules and the items they pay), a
dung trap at a spot of the Harbour's wilds, the yard in the wilds where pens can be placed, the
feeding panel and its texts.

A pen is a building (object type 4) whose template carries the spawner of its animal and the
children the animal finds by name: "DW" holds the animal, "Np" is the cow's home and "Nc" its
milk's place, "FZ" the chicken's home and egg place. Our rows of the shared tables are replaced
where they stand (gen_gather.own_rows), world rows are found by their template names, texts by
their words. Re-running it changes nothing. Run it after gen_build, gen_gather and the wilds'
other generators, then gen_camp (one circle per spot of the wilds) and
tools/gen_steps/gen_steps.py:

    python3 tools/gen_home/gen_pens.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_build  # noqa: E402
import gen_gather  # noqa: E402
import gen_guests  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

path = gen_home.asset_path
read = gen_home.read_table
text_id = gen_home.text_id
own_rows = gen_gather.own_rows
shape = gen_home.shape

# Items by Prop Id
HERB, PINE_LOG, REED, BARK, FLAX = 2, 4, 10, 12, 26
EGG_ITEM, MILK_ITEM, DUNG_ITEM = 35, 37, 38
CHICKEN, COW = 4441, 4442  # the feeding panel's animal kinds

# The building menu's pens: (Item Id, name, object id, AreaX, quota, materials, template,
# spawner, the animal's home anchors).
YARD_TAB, NO_GROUP, BUILDING, PLACED_SET = 4, 0, 4, 2
PENS = [
    (13, "Cow pen", 4420, 2, 2, [(PINE_LOG, 4), (BARK, 2)], "PenCow", "RaiseNu"),
    (14, "Chicken pen", 4421, 1, 2, [(REED, 3), (BARK, 1)], "PenChicken", "RaiseCh"),
]
PEN_ICON = 100

# The animals: template -> (name, kind, the line it says when picked, controller).
ANIMALS = {
    "Raise_nu": ("Cow", COW, "Moo! Some wild herbs would be nice.", "DWnu"),
    "Raise_ji": ("Chicken", CHICKEN, "Cluck! Any flax seed for me?", "DWji"),
}
# Feed rows: (Id, kind, product item, count, feed item, count, seconds, name, energy).
FEEDS = [(1, CHICKEN, EGG_ITEM, 1, FLAX, 2, 30, "Chicken", 5),
         (2, COW, MILK_ITEM, 1, HERB, 3, 30, "Cow", 5)]

# The products, world objects at the positions the animals and the trap name:
# key -> (row, template, name text of its item, item, Toil Id, group).
PRODUCTS = {"egg": (3054, "Egg", 817, EGG_ITEM, 31, 141),
            "milk": (3059, "Milk", 819, MILK_ITEM, 32, 142),
            "dung": (3060, "Dung", 820, DUNG_ITEM, 33, 143)}
KIND_RESOURCE, KIND_STATIC = 9, 13

TRAP_TEMPLATE, TRAP_NAME, TRAP_SPOT, TRAP_SLOT = "DungTrap", "Dung trap", "DungPit", 720
YARD_SPOT, YARD_SIZE, YARD_LAYER = "PenYard", (10, 8), 10
# A place on the yard clear of the circle beside the spot, for scripts to drag a pen to.
YARD_MARK = (-3, 0)

# Texts at the positions the feeding panel reads by id, and the busy toast it names.
FIXED_TEXTS = {77: "Feed the animal", 526: " s", 677: "Time: "}
BUSY_TEXT, BUSY_WORDS = 1378, "It is busy right now"


def write(name, rows):
    gen_home.write_json(path("Json", name + ".json"), rows, rows=True)


# --- the building menu's rows
def model_row(models, structures, template):
    """The Model and Structure position of `template`, appended where missing."""
    model = next((m["Id"] for m in models if m["Model"] == template), len(models))
    gen_guests.set_rows(models, model, {"Id": model, "Scale": 1.0, "Model": template, "Bone": ""},
                        lambda k: {"Id": k, "Scale": 1.0, "Model": "Nothing", "Bone": ""})
    structure = {"Id": model, "Type": 0, "SubjectId": model, "LWeaponId": 0, "RWeaponId": 0,
                 "OrnamentId": 0, "Car": 0, "MaterialId": 0}
    gen_guests.set_rows(structures, model, structure,
                        lambda k: dict(structure, Id=k, SubjectId=0))
    return model


def menu_tables(language, models, structures):
    items, objects, attributes = [], [], []
    for (item, name, obj, area, quota, needs, template, _spawner) in PENS:
        name_id = text_id(language, name)
        row = {"Id": item, "Type": NO_GROUP, "NameTX": name_id, "KindId": YARD_TAB,
               "IconId": PEN_ICON, "ObjectId": obj, "Aera": 0}
        for slot, letter in enumerate("ABCDEF"):
            prop, count = needs[slot] if slot < len(needs) else (0, 0)
            row["Prop%sId" % letter], row["Prop%sQTY" % letter] = prop, count
        row.update(Quota=quota, BookId=0)
        items.append(row)
        objects.append({"id": obj, "Model_Name": template, "Type": BUILDING, "AreaX": area,
                        "AreaY": area, "ColliderId": 0,
                        "StructureId": model_row(models, structures, template),
                        "AttributeId": obj, "ButtonId": PLACED_SET, "Category": 0,
                        "ActionId": 0, "Response": True, "MakeGroup": 0, "Grid": 0})
        attributes.append({"Id": obj, "Category": 0, "AbilityId": 0, "Nation": 0,
                           "Name": name_id, "HP": 100, "Attack": 0, "Defense": 0,
                           "AttackSpeed": 0, "WalkSpeed": 0, "RunSpeed": 0, "LookRange": 0,
                           "WorkRange": 0, "RebornTime": 0, "DropId": 99, "MaxAttRange": 0,
                           "MinAttRange": 0, "Suffer": 0, "RebornType": False})
    return {"Item": own_rows("Item", items), "Object": own_rows("Object", objects, key="id"),
            "Attribute": own_rows("Attribute", attributes)}


# --- products and the trap
def product_world_rows(world, models, structures):
    for key, (row, template, *_rest) in PRODUCTS.items():
        world[row] = {"Id": row, "Type": KIND_RESOURCE, "Category": 0,
                      "StructureId": model_row(models, structures, template)}
    trap = model_row(models, structures, TRAP_TEMPLATE)
    npc = next((w["Id"] for w in world if w["StructureId"] == trap and w["Type"] == KIND_STATIC),
               len(world))
    gen_guests.set_rows(world, npc, {"Id": npc, "Type": KIND_STATIC, "Category": 0,
                                     "StructureId": trap},
                        lambda k: {"Id": k, "Type": 0, "Category": 0, "StructureId": 0})
    return npc


def product_tables(props):
    drops, products, rules = [], [], []
    for key, (row, _template, _name, item, toil, group) in PRODUCTS.items():
        prop = props[item]
        products.append({"Id": group, "Type": 0, "PropId": item, "Amount": 1, "Ratio": 9999,
                         "RoomId": 0, "BuId": 0, "Name": prop["NameTX"], "Icon": prop["IconId"]})
        drops.append({"Id": group, "Ratio": 9999, "ProductId": group, "Bo": 0})
        rules.append({"Id": toil, "Type": KIND_RESOURCE, "NpcId": row, "State": 0,
                      "ToolId": gen_gather.EMPTY_HANDS, "Num": 1, "CostEp": 1, "CostTime": 0,
                      "Study": gen_gather.WOODCRAFT_1, "PropId": 0, "PropQTY": 0, "Hp": 0,
                      "Ep": 0, "BuffId": 0, "Exp": 2, "Gold": 0, "DropNpc": 0, "DropId": group,
                      "Del": 0, "Action": "Pick", "Sound": "Audio/Gse_pick"})
    return {"Drop": own_rows("Drop", drops), "Product": own_rows("Product", products),
            "Toil": own_rows("Toil", rules)}


def trap_slot(npc):
    rows = read("MapReB")
    row = gen_home.reb_row(TRAP_SLOT, npc, wilds.position(TRAP_SPOT), (0, 0, 0))
    row.update(MapId=wilds.MAP_ID, State=gen_gather.BUILT)
    at = next((i for i, r in enumerate(rows) if r["Id"] == TRAP_SLOT), None)
    if at is None:
        rows.append(row)
    else:
        rows[at] = row
    return rows


# --- templates
def product_templates():
    """Things to pick up, each with its look under "Look" (whose "Die" a used-up thing plays),
    its use sound, its tap box and its rule's name."""
    looks = {"Egg": shape("sphere", (0.3, 0.4, 0.3), (0.98, 0.95, 0.85), (0, 0.2, 0), "Egg"),
             "Milk": shape("cylinder", (0.3, 0.5, 0.3), (1, 1, 1), (0, 0.25, 0), "Pail"),
             "Dung": shape("sphere", (0.4, 0.2, 0.4), (0.4, 0.28, 0.15), (0, 0.1, 0), "Pat")}
    t = {}
    for _key, (_row, template, name, *_rest) in PRODUCTS.items():
        t["Obj/Resource/" + template] = gen_home.body(template, [gen_gather.look([looks[template]])], [
            gen_gather.sound("Gse_pick"), gen_gather.tap_box((0.6, 0.6, 0.6)),
            gen_gather.gather(name)])
    return t


def fence(w, wood, dark):
    half = w / 2 - 0.05
    rails = [shape("box", (w, 0.08, 0.08), wood, (0, y, z), "Rail")
             for y in (0.35, 0.7) for z in (-half, half)]
    rails += [shape("box", (0.08, 0.08, w), wood, (x, y, 0), "Rail")
              for y in (0.35, 0.7) for x in (-half, half)]
    posts = [shape("box", (0.12, 0.9, 0.12), dark, (x, 0.45, z), "Post")
             for x in (-half, half) for z in (-half, half)]
    return rails + posts


def pen_templates():
    wood, dark = (0.62, 0.42, 0.25), (0.4, 0.27, 0.16)
    t = {}
    for (_item, _name, _obj, area, _quota, _needs, template, spawner) in PENS:
        w = 2 * area - 0.4
        if spawner == "RaiseNu":
            # Home at the west side, the milk pail's place at the east side.
            anchors = [{"name": "Np", "position": [-w / 4, 0, 0]},
                       {"name": "Nc", "position": [w / 2 - 0.4, 0, w / 2 - 0.4]}]
        else:
            anchors = [{"name": "FZ", "position": [0, 0, -w / 4]}]
        parts = fence(w, wood, dark) + [
            shape("box", (w, 0.04, w), (0.55, 0.5, 0.3), (0, 0.02, 0), "Straw")]
        node = gen_build.building(template, area, parts + [{"name": "DW"}] + anchors, 0.9)
        # Low, so the animal inside shows; the spawner puts the animal in DW on the first frame.
        node["scripts"].append({"type": spawner})
        t["Obj/StaticObj/" + template] = node
    return t


def animal_templates(language):
    t = {}
    colours = {"Raise_nu": ((0.95, 0.93, 0.88), (0.2, 0.18, 0.16)),
               "Raise_ji": ((0.98, 0.96, 0.9), (0.85, 0.2, 0.15))}
    for template, (name, kind, line, script) in ANIMALS.items():
        coat, spot = colours[template]
        if script == "DWnu":
            parts = [shape("box", (0.7, 0.7, 1.4), coat, (0, 0.85, 0), "Trunk"),
                     shape("box", (0.45, 0.45, 0.5), coat, (0, 1.15, 0.85), "Head"),
                     shape("box", (0.4, 0.3, 0.4), spot, (0.15, 1.0, -0.2), "Patch")]
            parts += [shape("box", (0.15, 0.5, 0.15), coat, (x, 0.25, z), "Leg")
                      for x in (-0.25, 0.25) for z in (-0.5, 0.5)]
            capsule = {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.5,
                       "height": 1.4, "center": [0, 1.0, 0]}
        else:
            parts = [shape("sphere", (0.4, 0.4, 0.5), coat, (0, 0.35, 0), "Trunk"),
                     shape("sphere", (0.22, 0.22, 0.22), coat, (0, 0.6, 0.2), "Head"),
                     shape("box", (0.06, 0.1, 0.06), spot, (0, 0.75, 0.22), "Comb")]
            capsule = {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.25,
                       "height": 0.6, "center": [0, 0.45, 0]}
        t["Obj/Npc/" + template] = {
            "name": template, "tag": "Dw", "layer": 22,
            "scripts": [capsule, gen_home.animator("Livestock"), {"type": script},
                        {"type": "Raise", "speak": text_id(language, line), "NpcID": kind}],
            "children": [{"name": "Look", "children": parts}]}
    return t


def trap_template():
    return {"name": TRAP_TEMPLATE, "scripts": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2, 1, 2], "center": [0, 0.5, 0]},
        {"type": "NiuFen"}], "children": [
        shape("box", (2, 0.05, 2), (0.35, 0.25, 0.12), (0, 0.03, 0), "Pit")]}


def livestock_controller():
    """"speed" drives walking and running, "lay" the lying down at home."""
    return {"parameters": [{"name": "speed", "type": "float"}, {"name": "lay", "type": "bool"}],
            "defaultState": "Stand",
            "states": [{"name": "Stand", "length": 1, "loop": True},
                       {"name": "Walk", "length": 1, "loop": True},
                       {"name": "Lie", "length": 1, "loop": True}],
            "transitions": [
                {"from": "Stand", "to": "Walk",
                 "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
                {"from": "Walk", "to": "Stand",
                 "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
                {"from": "Stand", "to": "Lie",
                 "conditions": [{"parameter": "lay", "mode": "if"}]},
                {"from": "Walk", "to": "Lie", "conditions": [{"parameter": "lay", "mode": "if"}]},
                {"from": "Lie", "to": "Stand",
                 "conditions": [{"parameter": "lay", "mode": "ifNot"}]}]}


# --- the feeding panel
def raise_panel():
    rect, node, text, image, button = (gen_build.rect, gen_build.node, gen_build.text,
                                       gen_build.image, gen_build.button)
    mid = (0.5, 0.5)

    def slot(name, x, label):
        return image(name, rect(mid, mid, (x, 10), (120, 150)), (0.85, 0.8, 0.68, 1), "UI/Panel", [
            image("Image", rect((0.5, 1), (0.5, 1), (0, -50), (80, 80)), raycast=False),
            text("Text", rect((0.5, 0), (0.5, 0), (0, 22), (200, 32)), "", 22, (1, 1, 1, 1)),
            text("Label", rect((0.5, 1), (0.5, 1), (0, 16), (160, 28)), label, 20)])

    card = image("Bg", rect(mid, mid, (0, 0), (560, 460)), (0.95, 0.91, 0.8, 0.97), "UI/Panel", [
        text("Title", rect((0.5, 1), (0.5, 1), (0, -34), (500, 40)), "", 30),
        text("Name", rect((0.5, 1), (0.5, 1), (0, -80), (500, 36)), "", 26),
        slot("InP", -120, "Feed"),
        slot("OutP", 120, "Gives"),
        text("Time", rect(mid, mid, (-120, -110), (240, 32)), "", 22),
        text("Ep", rect(mid, mid, (120, -110), (240, 32)), "", 22),
        button("RaiesBtn", rect((0.5, 0), (0.5, 0), (-90, 50), (160, 64)), (0.3, 0.6, 0.35, 1),
               "", 26),
        button("BackBtn", rect((0.5, 0), (0.5, 0), (90, 50), (160, 64)), (0.8, 0.3, 0.25, 1),
               "Back", 26)])
    return node("RaisePanel", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [card])


# --- the wilds' yard
def place_yard():
    scene_path = path("Scenes", "Map201.json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    x, y, z = wilds.position(YARD_SPOT)
    yard = {"name": "PenYard", "layer": YARD_LAYER, "position": [x, y - 0.04, z], "scripts": [
        {"type": "Shape", "kind": "box", "sizeX": YARD_SIZE[0], "sizeY": 0.1,
         "sizeZ": YARD_SIZE[1], "r": 0.6, "g": 0.52, "b": 0.38},
        {"type": "BoxCollider", "size": [YARD_SIZE[0], 0.1, YARD_SIZE[1]]}]}
    mark = {"name": "PenYardSpot", "position": [x + YARD_MARK[0], y, z + YARD_MARK[1]]}
    objects = [o for o in scene["objects"] if o.get("name") not in ("PenYard", "PenYardSpot")]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Canvas")
    scene["objects"] = objects[:at] + [yard, mark] + objects[at:]
    gen_home.write_json(scene_path, scene)


def language_rows():
    language = read("Language")
    for position, words in FIXED_TEXTS.items():
        language[position]["StrShow"] = words
    found = text_id(language, BUSY_WORDS)
    assert found == BUSY_TEXT, "the busy toast is row %d; RaisePanelCtrl::kBusy says %d" % (
        found, BUSY_TEXT)
    return language


def main():
    language = language_rows()
    models, structures, world = read("Model"), read("Structure"), read("WorldNpc")
    tables = menu_tables(language, models, structures)
    trap = product_world_rows(world, models, structures)
    tables.update(product_tables(read("Prop")))
    tables["MapReB"] = trap_slot(trap)
    tables["Feed"] = [{"Id": i, "NpcId": kind, "OutP": out, "OutPN": out_n, "InP": feed,
                       "InPN": feed_n, "Time": time, "Name": text_id(language, name), "Ep": ep}
                      for (i, kind, out, out_n, feed, feed_n, time, name, ep) in FEEDS]
    templates = {**product_templates(), **pen_templates(), **animal_templates(language),
                 "Obj/StaticObj/" + TRAP_TEMPLATE: trap_template(), "RaisePanel": raise_panel()}
    tables.update({"Model": models, "Structure": structures, "WorldNpc": world,
                   "Language": language})
    for name, rows in tables.items():
        write(name, rows)
    for name, tree in templates.items():
        gen_home.write_json(path("Templates", name + ".json"), tree)
    for old in ("Egg", "Milk", "Dung"):  # made as scenery before they could be picked up
        stale = path("Templates", "Obj", "StaticObj", old + ".json")
        if os.path.exists(stale):
            os.remove(stale)
    gen_home.write_json(path("Animator", "Livestock.json"), livestock_controller())
    place_yard()


if __name__ == "__main__":
    main()
