#!/usr/bin/env python3
"""Writes the prey animals of the Harbour's wilds: one of each temper at a spot of its own
(wilds.py), standing a few steps from where the spot's circle lands the figure: a goose that
flees five steps from a figure it notices, a sheep that grazes on until struck and then butts
back, and a ram that charges whoever comes near.

Each is a world object (WorldNpc, Structure and Model rows, found by the model's template name
and appended where missing) with its template (the notice trigger, its body's capsule, its
animator, the carcass's sound and its stats), the work rule of its carcass (Toil, by the
object's Id), the items the carcass pays (Drop groups of our own Product rows, apart from the
rows read by position) and its name, placed as a rebuild slot of the Harbour. Lia asks for the
sheep and then the goose to be brought down (kill Task rows). Logs and boulders
tagged "CJZD" lie beside each animal on the Harbour's scene: a fleeing animal that runs into one
turns aside. Re-running it changes nothing. Run it after gen_travel (which writes the
Harbour's scene) and gen_enemies, then gen_camp (one circle per spot):

    python3 tools/gen_home/gen_prey.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_camp  # noqa: E402
import gen_enemies  # noqa: E402
import gen_gather  # noqa: E402
import gen_home  # noqa: E402
import gen_travel  # noqa: E402
import gen_village  # noqa: E402
import wilds  # noqa: E402

KIND_PREY = 8
SLOT0 = 700  # MapReB ids (after the enemies')
ITEM_GROUP0 = 131  # Drop groups and Product ids of our own, after the enemies'
OBSTACLE = "CJZD"  # the tag a fleeing animal turns aside from
FEATHER, EGG, WOOL, DUNG = 39, 35, 30, 38

# key -> (template, category, name, spot, colour, notice radius, stats: Hp, Attack, Def,
# RunSpeed, DieExp, controller, how far east of the circle's landing point it stands).
# Category 1 flees, 2 ignores the figure until struck, 3 fights. The sheep grazes within the
# figure's reach of work, so that it can be worked where it falls.
PREY = {
    "goose": ("PreyGoose", 1, "Wild goose", "GooseMarsh", (0.85, 0.85, 0.8), 5,
              (6, 1, 0, 3.0, 5), "Prey", 3),
    "sheep": ("PreySheep", 2, "Stray sheep", "SheepCommon", (0.92, 0.9, 0.82), 3.5,
              (12, 1, 1, 1.5, 6), "Prey", 1.5),
    "ram": ("PreyRam", 3, "Wild ram", "RamCrag", (0.55, 0.45, 0.35), 4,
            (20, 3, 2, 2.5, 12), "PreyCharge", 3),
}
# The carcass's work rule: key -> (Num, CostEp, CostTime, Exp, Gold, Del, Action); Num -1 is
# unlimited (it yields once), Del 0 leaves at once when used up, 1 stays until its time is over.
CARCASS = {
    "goose": (1, 1, 0, 5, 0, 0, "Pick"),
    "sheep": (2, 1, 0, 6, 3, 1, "Pick"),
    "ram": (-1, 2, 4, 10, 5, 1, "Chop"),  # one use, as long as the figure's chop
}
CARCASS_SOUND = "Gse_chop"  # tools/gen_media/clips.txt
# The items a used carcass pays: (item, amount, chance per 10000).
LOOT = {"goose": [(FEATHER, 3, 9999), (EGG, 1, 4000)], "sheep": [(WOOL, 2, 9999)],
        "ram": [(WOOL, 3, 9999), (DUNG, 1, 5000)]}
# Lia's hunts for her kitchen, offered in person from level 2 (before that she only writes),
# two geese after the sheep (one goose a visit: it stands again when the figure comes back); as
# gen_enemies.HUNTS.
HUNTS_FROM = 2
HUNTS = [(113, 0, "sheep", 1, 15, 10, "A stray sheep has gone wild on the common. Bring it down "
          "for my stew?", "That will feed the whole street!", "Bring down the stray sheep"),
         (114, 113, "goose", 2, 20, 15, "Now two wild geese from the marsh, for the roast.",
          "A roast fit for a feast. Thank you!", "Bring down 2 wild geese")]
# Logs and boulders by each animal: (key, offset x, offset z, log or boulder). They lie beyond
# the animal's notice, so only a flight toward them meets one.
OBSTACLES = [("goose", 0, 7, "log"), ("goose", 0, -7, "boulder"),
             ("sheep", 0, 5, "boulder"), ("sheep", 0, -5, "log"),
             ("ram", 0, 6, "boulder"), ("ram", 0, -6, "log")]

path = gen_home.asset_path
read = gen_home.read_table
shape, body = gen_home.shape, gen_home.body


def standing_place(key):
    x, y, z = wilds.position(PREY[key][3])
    return (x + gen_camp.BESIDE + PREY[key][8], y, z)


def loot_tables():
    drops, products, group_of = gen_gather.item_groups(LOOT, ITEM_GROUP0)
    return ({"Drop": gen_gather.own_rows("Drop", drops),
             "Product": gen_gather.own_rows("Product", products)}, group_of)


def toil_rows(ids, group_of):
    """The carcasses' rules, after every other rule (their Ids follow the highest one there is
    the first time, and stay)."""
    old = read("Toil")
    mine = {ids[key] for key in PREY}
    taken = [r["Id"] for r in old if r["NpcId"] not in mine]
    kept = {r["NpcId"]: r["Id"] for r in old if r["NpcId"] in mine}
    next_id = max(taken + list(kept.values()) + [0]) + 1
    rows = []
    for key, (num, ep, time, exp, gold, delete, action) in CARCASS.items():
        rule_id = kept.get(ids[key])
        if rule_id is None:
            rule_id, next_id = next_id, next_id + 1
        rows.append({"Id": rule_id, "Type": KIND_PREY, "NpcId": ids[key], "State": 0,
                     "ToolId": gen_gather.EMPTY_HANDS, "Num": num, "CostEp": ep,
                     "CostTime": time, "Study": gen_gather.WOODCRAFT_1, "PropId": 0,
                     "PropQTY": 0, "Hp": 0, "Ep": 0, "BuffId": 0, "Exp": exp, "Gold": gold,
                     "DropNpc": 0, "DropId": group_of[key], "Del": delete, "Action": action,
                     "Sound": "Audio/" + CARCASS_SOUND})
    return gen_gather.own_rows("Toil", rows, key="NpcId")


def template(key, name_id):
    name, _, _, _, colour, notice, (hp, attack, defence, speed, exp), controller, _ = PREY[key]
    dark = tuple(c * 0.6 for c in colour)
    look = {"name": "Look", "children": [
        shape("box", (0.7, 0.7, 1.1), colour, (0, 0.6, 0), "Trunk"),
        shape("box", (0.4, 0.4, 0.4), dark, (0, 0.95, 0.65), "Head")]}
    return body(name, [look], [
        {"type": "SphereCollider", "isTrigger": True, "radius": notice},
        {"type": "CapsuleCollider", "radius": 0.45, "height": 1.2, "center": [0, 0.6, 0]},
        gen_home.animator(controller),
        {"type": "AudioSource", "clip": "Audio/" + CARCASS_SOUND},
        {"type": "PreyMoveAi", "Name": name_id, "Hp": hp, "Attack": attack, "Def": defence,
         "RunSpeed": speed, "DieExp": exp}])


def controller(recoil):
    """Stands, runs while "Speed" is up (fleeing or charging), strikes on "Attack" (the strike
    ends with OutBusy, or the animal never strikes again) and falls on "Die". A charger springs
    back from its blow (AttRepel); the others stay where they strike."""
    hit = [{"time": 0, "function": "InBusy"}, {"time": 0.4, "function": "SubtractHp"}]
    if recoil:
        hit.append({"time": 0.5, "function": "AttRepel"})
    hit += [{"time": 0.6, "function": "OutAtt"}, {"time": 0.8, "function": "OutBusy"}]
    states = [{"name": "Idle", "length": 1, "loop": True},
              {"name": "Run", "length": 1, "loop": True},
              {"name": "Strike", "length": 0.9, "events": hit},
              {"name": "Dead", "length": 1, "loop": True}]
    transitions = [
        {"from": "Idle", "to": "Run",
         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Run", "to": "Idle",
         "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]
    for start in ("Idle", "Run"):
        transitions.append({"from": start, "to": "Strike",
                            "conditions": [{"parameter": "Attack", "mode": "if"}]})
    transitions += [{"from": "Strike", "to": "Idle", "exitTime": 1},
                    {"from": "any", "to": "Dead",
                     "conditions": [{"parameter": "Die", "mode": "if"}]}]
    params = [("Speed", "float"), ("isAtt", "bool"), ("Combat", "bool"), ("Attack", "trigger"),
              ("Die", "trigger"), ("isDel", "bool")]
    return {"parameters": [{"name": n, "type": t} for n, t in params], "defaultState": "Idle",
            "states": states, "transitions": transitions}


def obstacle(n, key, dx, dz, kind):
    x, y, z = standing_place(key)
    wood, stone = (0.42, 0.3, 0.18), (0.5, 0.5, 0.52)
    if kind == "log":
        look = {"type": "Shape", "kind": "box", "sizeX": 2.4, "sizeY": 0.5, "sizeZ": 0.5,
                "r": wood[0], "g": wood[1], "b": wood[2]}
        box = gen_home.tap_area((2.4, 0.5, 0.5))
    else:
        look = {"type": "Shape", "kind": "sphere", "sizeX": 1.4, "sizeY": 1.1, "sizeZ": 1.3,
                "r": stone[0], "g": stone[1], "b": stone[2]}
        box = gen_home.tap_area((1.4, 1.1, 1.3))
    return {"name": "%s%d" % (OBSTACLE, n + 1), "tag": OBSTACLE,
            "position": [x + dx, y, z + dz], "scripts": [look, box]}


def place_obstacles():
    scene_path = path("Scenes", gen_travel.HARBOUR_SCENE + ".json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("tag") != OBSTACLE]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Canvas")
    ours = [obstacle(n, *o) for n, o in enumerate(OBSTACLES)]
    scene["objects"] = objects[:at] + ours + objects[at:]
    gen_home.write_json(scene_path, scene)


def main():
    for key in PREY:
        x, _, z = standing_place(key)
        assert wilds.inside(x, z) and not wilds.inside(x, z, wilds.CAMP), key
        for enemy in gen_enemies.ENEMIES.values():
            ex, _, ez = wilds.position(enemy[3])
            ex += gen_camp.BESIDE + gen_enemies.AHEAD
            assert (x - ex) ** 2 + (z - ez) ** 2 > (2 * gen_enemies.NOTICE) ** 2, key
    language = read("Language")
    names = {key: gen_home.text_id(language, p[2]) for key, p in PREY.items()}
    saved = gen_gather.THINGS
    gen_gather.THINGS = {key: (p[0], KIND_PREY, p[1], p[2], p[3], 0) for key, p in PREY.items()}
    try:
        tables, ids = gen_gather.world_rows()
    finally:
        gen_gather.THINGS = saved
    slots = []
    for n, key in enumerate(PREY):
        # Facing the circle's landing point.
        row = gen_home.reb_row(SLOT0 + n, ids[key], standing_place(key), (0, 270, 0))
        row.update(MapId=wilds.MAP_ID, State=gen_gather.BUILT)
        slots.append(row)
    loot, group_of = loot_tables()
    tables.update(loot, MapReB=gen_gather.own_rows("MapReB", slots), Language=language, Toil=toil_rows(ids, group_of),
                  Task=gen_enemies.hunt_rows(language, ids, HUNTS, gen_village.LIA,
                                             gen_village.LIA_NAME, HUNTS_FROM))
    for table, rows in tables.items():
        gen_gather.write(table, rows)
    for key in PREY:
        gen_home.write_json(path("Templates", "Obj/Npc/" + PREY[key][0] + ".json"),
                            template(key, names[key]))
    gen_home.write_json(path("Animator", "Prey.json"), controller(False))
    gen_home.write_json(path("Animator", "PreyCharge.json"), controller(True))
    place_obstacles()


if __name__ == "__main__":
    main()
