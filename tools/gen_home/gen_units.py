#!/usr/bin/env python3
"""Writes the world units of the building game: two figures of hostile nations that the building
menu's Yard tab places on the wilds' yard (gen_pens.py), who wander, fight each other on sight
and come back after a while.

Each unit is an object row (its attribute row has its own id, as the building menu reads it),
its stats, the ability and relation rows that make the two nations fight, its payout (a Drop
group naming the payout's resource kinds: Product ids 3 to 5 only, since 1 and 2 are the trip's
food and ore), its template with the animator its verbs play, a menu item and its name.
Re-running it changes nothing; rows of ours are replaced where they stand. Run it after
gen_build:

    python3 tools/gen_home/gen_units.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_gather  # noqa: E402  (own_rows, model_rows, write)
import gen_home  # noqa: E402

read = gen_home.read_table
own_rows = gen_gather.own_rows

FIGURE = 2  # a unit of type 2: tag "Role", template under "Obj/Npc/"
CATEGORY = 1  # the category the relation rows engage
YARD_TAB = 4  # the menu's Yard tab
PLACED_BUTTONS = 2  # place, turn, remove
PEBBLE, BARK = 1, 12
ABILITY = 1  # list position + 1 of the units' ability row
FOE = "Foe"  # the relation a unit fights: another figure of category 1 of another nation
WOOD, GOLD = 3, 4  # payout kinds (Product ids)
CONTROLLER = "Unit"

# key -> Item id, object id, template, name, nation, colours (body, trim), stats
# (HP, Attack, Defense, WalkSpeed, WorkRange, RebornTime, MaxAttRange, MinAttRange, Suffer),
# materials, payout Drop group, payout (kind, amount), icon.
UNITS = {
    "guard": (31, 4451, "UnitGuard", "Harbour guard", 1, ((0.25, 0.35, 0.7), (0.85, 0.75, 0.3)),
              (30, 8, 2, 1.2, 1.5, 12, 1.0, 0.2, 0.4), [(PEBBLE, 1)], 451, (GOLD, 5), 104),
    "raider": (32, 4452, "UnitRaider", "Marsh raider", 2, ((0.6, 0.2, 0.2), (0.3, 0.25, 0.2)),
               (20, 5, 1, 1.2, 1.5, 10, 1.0, 0.2, 0.4), [(BARK, 1)], 452, (WOOD, 3), 108),
}
QUOTA = 2
PAYOUT_NAMES = {WOOD: "Oak", GOLD: "Shells"}
PAYOUT_ICONS = {WOOD: 108, GOLD: 104}  # Icon rows of the items most like them


# --- tables
def model_rows(models, structures):
    """The Model and Structure rows of each template, found by name or appended."""
    return {key: gen_gather.model_rows(models, structures, u[2]) for key, u in UNITS.items()}


def object_rows(structure_of):
    return [{"id": u[1], "Model_Name": u[2], "Type": FIGURE, "AreaX": 1, "AreaY": 1,
             "ColliderId": 0, "StructureId": structure_of[key], "AttributeId": u[1],
             "ButtonId": PLACED_BUTTONS, "Category": CATEGORY, "ActionId": 0, "Response": True,
             "MakeGroup": 0, "Grid": 0} for key, u in UNITS.items()]


def attribute_rows(names):
    rows = []
    for key, u in UNITS.items():
        hp, attack, defence, walk, work, reborn, far, near, body = u[6]
        rows.append({"Id": u[1], "Category": CATEGORY, "AbilityId": ABILITY, "Nation": u[4],
                     "Name": names[key], "HP": hp, "Attack": attack, "Defense": defence,
                     "AttackSpeed": 1, "WalkSpeed": walk, "RunSpeed": 2 * walk, "LookRange": 0,
                     "WorkRange": work, "RebornTime": reborn, "DropId": u[8],
                     "MaxAttRange": far, "MinAttRange": near, "Suffer": body,
                     "RebornType": True})
    return rows


def ability_rows():
    row = {"Id": ABILITY}
    for column in ("Talk", "Pray", "Watchk", "Pick", "Dig", "Chop", "Hunt", "FightA", "FightB",
                   "FightC", "FightD"):
        row[column] = FOE if column == "FightA" else ""
    return [row]


def relation_rows():
    return [{"Name": FOE, "Id": 1, "Nation": False, "Type": FIGURE, "CMin": CATEGORY,
             "CMax": CATEGORY}]


def payout_rows(language):
    drops = [{"Id": u[8], "Ratio": 9999, "ProductId": u[9][0], "Bo": 0} for u in UNITS.values()]
    products = [{"Id": kind, "Type": 0, "PropId": 0, "Amount": amount, "Ratio": 9999,
                 "RoomId": 0, "BuId": 0, "Name": gen_home.text_id(language, PAYOUT_NAMES[kind]),
                 "Icon": PAYOUT_ICONS[kind]} for kind, amount in (u[9] for u in UNITS.values())]
    return own_rows("Drop", drops), own_rows("Product", products)


def item_rows(names):
    rows = []
    for key, u in UNITS.items():
        row = {"Id": u[0], "Type": 0, "NameTX": names[key], "KindId": YARD_TAB, "IconId": u[10],
               "ObjectId": u[1], "Aera": 0}
        for slot, letter in enumerate("ABCDEF"):
            prop, count = u[7][slot] if slot < len(u[7]) else (0, 0)
            row["Prop%sId" % letter], row["Prop%sQTY" % letter] = prop, count
        row.update(Quota=QUOTA, BookId=0)
        rows.append(row)
    return own_rows("Item", rows)


# --- templates
def figure(key):
    u = UNITS[key]
    cloth, trim = u[5]
    s = gen_home.shape
    look = {"name": "Look", "children": [
        s("box", (0.5, 0.7, 0.3), cloth, (0, 0.75, 0), "Trunk"),
        s("box", (0.45, 0.5, 0.25), trim, (0, 0.25, 0), "Legs"),
        s("sphere", (0.32, 0.32, 0.32), (0.95, 0.8, 0.65), (0, 1.3, 0), "Head"),
        s("box", (0.08, 0.08, 0.8), trim, (0.3, 0.8, 0.3), "Spear")]}
    return gen_home.body(u[2], [look], [
        {"type": "CapsuleCollider", "radius": 0.35, "height": 1.6, "center": [0, 0.8, 0]},
        gen_home.animator(CONTROLLER)])


def controller():
    """Stands or walks by "Speed"; a strike on "Attack" hits at its middle (SubtractHp); the talk
    and work verbs play a short act; "Die" drops the unit and "Resurgence" stands it up; while
    "Dormant" it lies still, wakes (DormantWake) and stands up again (SleepWake)."""
    acts = ["message", "pray", "watchk", "Pick", "Dig", "week"]
    states = [{"name": "Idle", "length": 1, "loop": True},
              {"name": "Walk", "length": 1, "loop": True},
              {"name": "Strike", "length": 1, "events": [{"time": 0.5, "function": "SubtractHp"}]},
              {"name": "Act", "length": 1},
              {"name": "Dead", "length": 1, "loop": True},
              {"name": "Reborn", "length": 1.5},
              {"name": "Coma", "length": 4, "events": [{"time": 4, "function": "DormantWake"}]},
              {"name": "Wake", "length": 1, "events": [{"time": 1, "function": "SleepWake"}]}]
    speed = [("Idle", "Walk", "greater"), ("Walk", "Idle", "less")]
    transitions = [{"from": a, "to": b,
                    "conditions": [{"parameter": "Speed", "mode": m, "threshold": 0.1}]}
                   for a, b, m in speed]
    for start in ("Idle", "Walk"):
        transitions.append({"from": start, "to": "Strike",
                            "conditions": [{"parameter": "Attack", "mode": "if"}]})
        for act in acts:
            transitions.append({"from": start, "to": "Act",
                                "conditions": [{"parameter": act, "mode": "if"}]})
    transitions += [
        {"from": "Strike", "to": "Idle", "exitTime": 1},
        {"from": "Act", "to": "Idle", "exitTime": 1},
        {"from": "any", "to": "Dead", "conditions": [{"parameter": "Die", "mode": "if"}]},
        {"from": "Dead", "to": "Reborn",
         "conditions": [{"parameter": "Resurgence", "mode": "if"}]},
        {"from": "Reborn", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Coma", "conditions": [{"parameter": "Dormant", "mode": "if"}]},
        {"from": "Walk", "to": "Coma", "conditions": [{"parameter": "Dormant", "mode": "if"}]},
        {"from": "Coma", "to": "Wake", "conditions": [{"parameter": "Dormant", "mode": "ifNot"}]},
        {"from": "Wake", "to": "Idle", "exitTime": 1}]
    params = ([("Speed", "float"), ("Dormant", "bool"), ("Work", "bool"), ("Combat", "bool"),
               ("Die", "trigger"), ("Resurgence", "trigger"), ("Attack", "trigger")] +
              [(a, "trigger") for a in acts])
    return {"parameters": [{"name": n, "type": t} for n, t in params], "defaultState": "Idle",
            "states": states, "transitions": transitions}


def main():
    language = read("Language")
    names = {key: gen_home.text_id(language, u[3]) for key, u in UNITS.items()}
    models, structures = read("Model"), read("Structure")
    structure_of = model_rows(models, structures)
    drops, products = payout_rows(language)
    tables = {"Model": models, "Structure": structures,
              "Object": own_rows("Object", object_rows(structure_of), key="id"),
              "Attribute": own_rows("Attribute", attribute_rows(names)),
              "Ability": own_rows("Ability", ability_rows()),
              "Relation": own_rows("Relation", relation_rows()),
              "Drop": drops, "Product": products, "Item": item_rows(names),
              "Language": language}
    for table, rows in tables.items():
        gen_gather.write(table, rows)
    for key, u in UNITS.items():
        gen_home.write_json(gen_home.asset_path("Templates", "Obj/Npc/" + u[2] + ".json"),
                            figure(key))
    gen_home.write_json(gen_home.asset_path("Animator", CONTROLLER + ".json"), controller())


if __name__ == "__main__":
    main()
