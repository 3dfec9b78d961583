#!/usr/bin/env python3
"""Writes what the player figure gathers in the Harbour's wilds: a pine tree, a berry bush, a grey
rock, a flax patch that ripens by itself and a fishing pond, each at a spot of its own (wilds.py),
and the fallen log and flint nodule they throw out, which can be picked up in turn.

Each of them is a world object (WorldNpc, Structure and Model rows, found by the model's
template name and appended where missing) with its template, its work rule (Toil, by the
object's Id), the items it pays (Drop groups of our own Product rows, apart from the rows read
by position), the objects it throws (DropNpc) and its name. The places are rebuild slots of the
Harbour, as the villagers'. Mira's gather tasks count the tree and the log. The pond's catches
are Fish rows. Texts are found by their words and appended where missing. Re-running it changes
nothing. Run it after gen_village and gen_family, then gen_camp (one circle per spot) and
tools/gen_steps/gen_steps.py:

    python3 tools/gen_home/gen_gather.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_guests  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

KIND_RESOURCE, KIND_FISHING = 9, 12
BUILT = 1  # a slot's state once its model stands
EMPTY_HANDS = 1  # the Tool the figure shows: nothing in hand
FISHING_ROD = 20  # the Tool a fishing spot shows: the rod with its line
WOODCRAFT_1 = 1  # the Study row every rule needs (Woodcraft at level 1, which a new game has)
MIRA = 9002
MIRA_LAST_TASK = 102
VILLAGER_ICON = 1
MIRA_NAME = 1109

# Items by Prop Id
PEBBLE, PINE_LOG, OAK_LOG, FLINT, PLUM, CHERRY, FLAX = 1, 4, 8, 9, 11, 15, 26
TROUT, CARP, SALMON = 28, 32, 36

# Things to gather: key -> (template, kind, category, name, spot or None for a dropped thing,
# turn about y). The category decides what a used-up thing shows: 2 turns its box off, 4 dies
# on itself.
THINGS = {
    "tree": ("ResPine", KIND_RESOURCE, 5, "Pine tree", "PineGrove", 0),
    "bush": ("ResBerryBush", KIND_RESOURCE, 2, "Berry bush", "BerryThicket", 0),
    "rock": ("ResGreyRock", KIND_RESOURCE, 6, "Grey rock", "GreyRock", 30),
    "crop": ("ResFlax", KIND_RESOURCE, 4, "Flax patch", "FlaxPatch", 0),
    "pond": ("FishingPond", KIND_FISHING, 0, "Fishing pond", "FishingPond", 0),
    "log": ("ResFallenLog", KIND_RESOURCE, 7, "Fallen log", None, 0),
    "flint": ("ResFlint", KIND_RESOURCE, 7, "Flint nodule", None, 0),
}
SLOT0 = 670  # MapReB ids of the places, in THINGS order (after the family's)

# Work rules: key -> (Num, CostEp, CostTime, PropId, PropQTY, BuffId, Exp, Gold, drop group
# key, item group key, Del, Action, sound). Del: 0 removed, 1 dies and stays, 2 stays.
RULES = {
    "tree": (3, 2, 4, 0, 0, 0, 20, 15, "tree", "tree", 0, "Chop", "Gse_chop"),
    "bush": (1, 1, 0, 0, 0, 0, 5, 0, None, "bush", 1, "Pick", "Gse_pick"),
    "rock": (-1, 3, 0, 0, 0, 0, 2, 1, "rock", "rock", 2, "Mine", "Gse_mine"),
    "crop": (1, 1, 0, 0, 0, 1, 8, 0, None, "crop", 1, "Pick", "Gse_pick"),
    "pond": (-1, 1, 0, 0, 0, 0, 0, 0, None, None, 2, "Fishing", "Gse_splash"),
    "log": (1, 1, 0, 0, 0, 0, 2, 0, None, "log", 0, "Pick", "Gse_pick"),
    "flint": (1, 1, 0, 0, 0, 0, 2, 0, None, "flint", 0, "Pick", "Gse_pick"),
}
# Objects thrown out: group key -> [(Type, Ratio, thing)]; 1 hops, 2 falls from 3, 3 from 2.
THROWS = {"tree": [(1, 9999, "log"), (3, 2000, "log")], "rock": [(2, 2500, "flint")]}
THROW_GROUP = {"tree": 1, "rock": 2}
# Items paid: group key -> [(item, amount, chance of the product per 10000)].
ITEMS = {"tree": [(PINE_LOG, 3, 9999), (OAK_LOG, 1, 5000)],
         "bush": [(CHERRY, 2, 9999), (PLUM, 1, 5000)],
         "rock": [(PEBBLE, 2, 9999), (FLINT, 1, 3000)],
         "crop": [(FLAX, 3, 9999)],
         "log": [(PINE_LOG, 2, 9999)],
         "flint": [(FLINT, 1, 9999)]}
ITEM_GROUP0 = 101  # Drop groups and Product ids of our own, far from the rows read by position
# The pond's catches: columns A to E (0: nothing caught) and the count.
CATCH = [TROUT, CARP, SALMON, TROUT, 0]
CATCH_COUNT = (1, 2)
# Mira's gather tasks after her path: (Id, PassId, thing counted, count, Exp, Gold, offer,
# turn-in, hint).
TASKS = [(107, MIRA_LAST_TASK, "tree", 3, 40, 30,
          "The pines by the grove block my view. Could you fell three?",
          "What a view! Thank you.", "Fell 3 pine trees"),
         (108, 107, "log", 2, 20, 20, "Bring me two of the fallen logs for my stove.",
          "A warm stove at last!", "Pick up 2 fallen logs")]
# Sounds of use (tools/gen_media/clips.txt).
SOUNDS = {"Gse_chop", "Gse_pick", "Gse_mine", "Gse_splash"}

path = gen_home.asset_path
read = gen_home.read_table
text_id = gen_home.text_id
shape, body = gen_home.shape, gen_home.body


def write(name, rows):
    gen_home.write_json(path("Json", name + ".json"), rows, rows=True)


def folder(kind):
    return "Resource" if kind == KIND_RESOURCE else "StaticObj"


# --- world objects
def model_rows(models, structures, template):
    """The position of the Model row naming `template` and of its Structure row, found or
    appended (Id = position)."""
    model = next((m["Id"] for m in models if m["Model"] == template), len(models))
    gen_guests.set_rows(models, model, {"Id": model, "Scale": 1.0, "Model": template, "Bone": ""},
                        lambda k: {"Id": k, "Scale": 1.0, "Model": "Nothing", "Bone": ""})
    structure = {"Id": model, "Type": 0, "SubjectId": model, "LWeaponId": 0,
                 "RWeaponId": 0, "OrnamentId": 0, "Car": 0, "MaterialId": 0}
    gen_guests.set_rows(structures, model, structure,
                        lambda k: dict(structure, Id=k, SubjectId=0))
    return model


def world_rows():
    """The world-object row of each thing, found by its model's template name or appended; the
    Model and Structure rows at the same position, as the other generators lay them out."""
    world, structures, models = read("WorldNpc"), read("Structure"), read("Model")
    ids = {}
    for key, (template, kind, category, *_rest) in THINGS.items():
        model = model_rows(models, structures, template)
        npc = next((w["Id"] for w in world if w["StructureId"] == model and w["Type"] == kind),
                   len(world))
        gen_guests.set_rows(world, npc, {"Id": npc, "Type": kind, "Category": category,
                                         "StructureId": model},
                            lambda k: {"Id": k, "Type": 0, "Category": 0, "StructureId": 0})
        ids[key] = npc
    return {"WorldNpc": world, "Structure": structures, "Model": models}, ids


def slot_rows(ids):
    rows = read("MapReB")
    placed = [k for k, thing in THINGS.items() if thing[4]]
    for n, key in enumerate(placed):
        spot, turn = THINGS[key][4], THINGS[key][5]
        row = gen_home.reb_row(SLOT0 + n, ids[key], wilds.position(spot), (0, turn, 0))
        row.update(MapId=wilds.MAP_ID, State=BUILT)
        at = next((i for i, r in enumerate(rows) if r["Id"] == row["Id"]), None)
        if at is None:
            rows.append(row)
        else:
            rows[at] = row
    return rows


# --- rules, drops, catches and tasks
def own_rows(table, ours, key="Id"):
    """The table with our rows where they stood (appended the first time): rows with our keys
    are replaced as a block, so other generators' rows keep their places whichever runs last (a
    group's rows share its Id, so a group is replaced whole)."""
    mine = {r[key] for r in ours}
    old = read(table)
    rest = [r for r in old if r[key] not in mine]
    first = next((i for i, r in enumerate(old) if r[key] in mine), len(old))
    at = sum(1 for r in old[:first] if r[key] not in mine)
    return rest[:at] + ours + rest[at:]


def item_groups(groups=None, group0=ITEM_GROUP0):
    """Drop groups by key with our Product rows: (Drop rows, Product rows, group of each key).
    `groups` (ITEMS when none) maps a key to its (item, amount, chance); the groups and products
    are numbered from `group0`."""
    props = read("Prop")
    drops, products, group_of = [], [], {}
    product = group0
    for n, (key, items) in enumerate((groups or ITEMS).items()):
        group_of[key] = group0 + n
        for item, amount, chance in items:
            prop = props[item]
            products.append({"Id": product, "Type": 0, "PropId": item, "Amount": amount,
                             "Ratio": chance, "RoomId": 0, "BuId": 0, "Name": prop["NameTX"],
                             "Icon": prop["IconId"]})
            drops.append({"Id": group_of[key], "Ratio": 9999, "ProductId": product, "Bo": 0})
            product += 1
    return drops, products, group_of


def drop_tables(ids):
    drops, products, group_of = item_groups()
    throws = [{"Id": THROW_GROUP[key], "Type": kind, "Ratio": ratio, "NpcId": ids[thing]}
              for key, rows in THROWS.items() for kind, ratio, thing in rows]
    tables = {"Drop": own_rows("Drop", drops), "Product": own_rows("Product", products),
              "DropNpc": own_rows("DropNpc", throws)}
    return tables, group_of


def toil_rows(ids, group_of):
    rows = []
    for n, (key, rule) in enumerate(RULES.items()):
        (num, ep, time, prop, qty, buff, exp, gold, throw, items, delete, action,
         sound) = rule
        rows.append({"Id": n + 1, "Type": THINGS[key][1], "NpcId": ids[key], "State": 0,
                     "ToolId": FISHING_ROD if key == "pond" else EMPTY_HANDS, "Num": num, "CostEp": ep, "CostTime": time,
                     "Study": WOODCRAFT_1, "PropId": prop, "PropQTY": qty, "Hp": 0, "Ep": 0,
                     "BuffId": buff, "Exp": exp, "Gold": gold,
                     "DropNpc": THROW_GROUP[throw] if throw else 0,
                     "DropId": group_of[items] if items else 0, "Del": delete,
                     "Action": action, "Sound": "Audio/" + sound})
    return own_rows("Toil", rows)


def fish_rows(ids):
    a, b, c, d, e = CATCH
    return own_rows("Fish", [{"Id": 1, "NpcId": ids["pond"], "PropA": a, "PropB": b, "PropC": c,
                              "PropD": d, "PropE": e, "MinN": CATCH_COUNT[0],
                              "MaxN": CATCH_COUNT[1]}])


def farm_rows(ids):
    """The flax patch's farm row: what a sown patch yields, from what, over how long. The game
    loads it with the other tables and keeps it; no rule reads it."""
    return own_rows("Farm", [{"Id": 1, "Type": 1, "OutP": FLAX, "OutPN": 3, "MaxNum": 1,
                              "InAP": FLAX, "InAPN": 1, "Time": 20, "NpcId": ids["crop"],
                              "CostEp": 1, "CostNum": 1}])


def task_rows(language, ids):
    rows = []
    for (i, pass_id, thing, count, exp, gold, on, off, tips) in TASKS:
        rows.append({"Id": i, "MinLv": 1, "MaxLv": 99, "PassId": pass_id, "OpenNpc": MIRA,
                     "EndNpc": MIRA, "Type": 1, "Title": text_id(language, tips),
                     "OnTX": text_id(language, on), "OffTX": text_id(language, off),
                     "TipsTX": text_id(language, tips), "NpcId": ids[thing], "NpcNum": count,
                     "Exp": exp, "Gold": gold, "PropId": 0, "PropNum": 0,
                     "NpcIcon": VILLAGER_ICON, "NpcName": MIRA_NAME, "Loop": 0})
    return own_rows("Task", rows)


# --- templates
def tap_box(size):
    return gen_home.tap_area(size)


def sound(name):
    return {"type": "AudioSource", "clip": "Audio/" + name}


def gather(name_id, extra=None):
    script = {"type": "BotanyInteraction", "Name": name_id}
    script.update(extra or {})
    return script


def look(parts, controller="Resource", scripts=()):
    """The first child: the model with the animator whose "Die" plays a used-up thing's end."""
    return {"name": "Look", "scripts": [gen_home.animator(controller)] + list(scripts),
            "children": parts}


def templates(names):
    bark, leaf, stone = (0.45, 0.3, 0.18), (0.2, 0.45, 0.25), (0.55, 0.55, 0.58)
    t = {}
    t["tree"] = body("ResPine", [look([
        shape("cylinder", (0.45, 2.4, 0.45), bark, (0, 1.2, 0), "Trunk"),
        shape("cylinder", (2.2, 1.6, 2.2), leaf, (0, 2.8, 0), "Crown"),
        shape("cylinder", (1.4, 1.2, 1.4), leaf, (0, 3.9, 0), "Top")])],
        [sound("Gse_chop"), tap_box((1.2, 3, 1.2)), gather(names["tree"])])
    berries = [shape("sphere", (0.25, 0.25, 0.25), (0.75, 0.1, 0.2), pos, "Berry")
               for pos in ((0.5, 0.9, 0.3), (-0.4, 0.7, 0.5), (0.1, 1.1, -0.5))]
    t["bush"] = body("ResBerryBush", [look(
        [shape("sphere", (1.6, 1.3, 1.6), (0.25, 0.5, 0.2), (0, 0.65, 0), "Leaves")] + berries,
        scripts=[{"type": "ResOut"}])],
        [sound("Gse_pick"), tap_box((1.6, 1.4, 1.6)), gather(names["bush"])])
    t["rock"] = body("ResGreyRock", [look([
        shape("sphere", (1.6, 1.1, 1.4), stone, (0, 0.5, 0), "Boulder"),
        shape("sphere", (0.7, 0.5, 0.6), (0.45, 0.45, 0.5), (0.7, 0.25, 0.4), "Chip")])],
        [sound("Gse_mine"), tap_box((1.6, 1.2, 1.6)), gather(names["rock"])])
    # The flax patch: its own animator (category 4 dies on itself), a seedling (stage 1, which
    # work refuses) that ripens to stage 2 twenty seconds after it is made.
    plants = {"name": "crop", "children": [
        shape("cylinder", (0.15, 0.9, 0.15), (0.45, 0.6, 0.3), (x, 0.45, z), "Stalk")
        for x in (-0.4, 0, 0.4) for z in (-0.4, 0.4)]}
    t["crop"] = body("ResFlax", [
        shape("box", (1.6, 0.1, 1.6), (0.4, 0.28, 0.18), (0, 0.05, 0), "Soil"), plants],
        [sound("Gse_pick"), tap_box((1.6, 1, 1.6)), gen_home.animator("Crop"),
         gather(names["crop"], {"CountFrequency": 1}),
         {"type": "FarmGrow", "isCountDown": False, "CountDownNumber": 20,
          "CountFrequency": 1}])
    t["pond"] = body("FishingPond", [look([
        shape("cylinder", (1.6, 0.08, 1.6), (0.2, 0.45, 0.75), (0, 0.04, 0), "Water"),
        shape("cylinder", (1.8, 0.05, 1.8), (0.45, 0.38, 0.25), (0, 0.02, 0), "Bank")])],
        [sound("Gse_splash"), tap_box((1.6, 0.4, 1.6)), gather(names["pond"])])
    t["log"] = body("ResFallenLog", [look([
        shape("cylinder", (0.35, 1.2, 0.35), bark, (0, 0.2, 0), "Log", rot=(0, 0, 90))])],
        [sound("Gse_pick"), tap_box((1.2, 0.5, 0.5)), gather(names["log"])])
    t["flint"] = body("ResFlint", [look([
        shape("sphere", (0.4, 0.3, 0.35), (0.3, 0.3, 0.35), (0, 0.15, 0), "Nodule")])],
        [sound("Gse_pick"), tap_box((0.5, 0.4, 0.5)), gather(names["flint"])])
    return {"Obj/%s/%s" % (folder(THINGS[key][1]), THINGS[key][0]): tree
            for key, tree in t.items()}


def controllers():
    """"Resource": stands until "Die", then withers ("Out" on the model's ResOut clears
    "Bozh"). "Crop": a seedling until "CountFrequency" is 2, ripe until "Die", then harvested:
    the plants hide and the guide's diary step runs."""
    resource = {"parameters": [{"name": "Die", "type": "bool"},
                               {"name": "Bozh", "type": "int", "value": 1}],
                "defaultState": "Stand",
                "states": [{"name": "Stand", "length": 1, "loop": True},
                           {"name": "Wither", "length": 1,
                            "events": [{"time": 0.9, "function": "Out"}]},
                           {"name": "Gone", "length": 1, "loop": True}],
                "transitions": [
                    {"from": "Stand", "to": "Wither",
                     "conditions": [{"parameter": "Die", "mode": "if"}]},
                    {"from": "Wither", "to": "Gone", "exitTime": 1}]}
    crop = {"parameters": [{"name": "Die", "type": "bool"},
                           {"name": "CountFrequency", "type": "int", "value": 1}],
            "defaultState": "Seedling",
            "states": [{"name": "Seedling", "length": 1, "loop": True},
                       {"name": "Ripen", "length": 0.5,
                        "events": [{"time": 0.4, "function": "OutAtt"}]},
                       {"name": "Ripe", "length": 1, "loop": True},
                       {"name": "Harvest", "length": 1,
                        "events": [{"time": 0.3, "function": "OvreCrop"},
                                   {"time": 0.9, "function": "GuideR"}]},
                       {"name": "Bare", "length": 1, "loop": True}],
            "transitions": [
                {"from": "Seedling", "to": "Ripen", "conditions": [
                    {"parameter": "CountFrequency", "mode": "equals", "threshold": 2}]},
                {"from": "Ripen", "to": "Ripe", "exitTime": 1},
                {"from": "Ripe", "to": "Harvest",
                 "conditions": [{"parameter": "Die", "mode": "if"}]},
                {"from": "Harvest", "to": "Bare", "exitTime": 1}]}
    return {"Resource": resource, "Crop": crop}


def main():
    language = read("Language")
    names = {key: text_id(language, thing[3]) for key, thing in THINGS.items()}
    world, ids = world_rows()
    tables = dict(world)
    tables["MapReB"] = slot_rows(ids)
    drops, group_of = drop_tables(ids)
    tables.update(drops)
    tables["Toil"] = toil_rows(ids, group_of)
    tables["Fish"] = fish_rows(ids)
    tables["Farm"] = farm_rows(ids)
    tables["Task"] = task_rows(language, ids)
    tables["Language"] = language
    for name, rows in tables.items():
        write(name, rows)
    for name, tree in templates(names).items():
        gen_home.write_json(path("Templates", name + ".json"), tree)
    for name, controller in controllers().items():
        gen_home.write_json(path("Animator", name + ".json"), controller)


if __name__ == "__main__":
    main()
