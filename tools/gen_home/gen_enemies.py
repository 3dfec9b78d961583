#!/usr/bin/env python3
"""Writes the enemies of the Harbour's wilds: one of each attack style at a spot of its own
(wilds.py), standing a few steps from where the spot's circle lands the figure, so that the
figure arrives inside its notice and it comes.

Each is a world object (WorldNpc, Structure and Model rows, found by the model's template name
and appended where missing) with its template (the notice trigger, its body's capsule, its
animator and its stats), its loot (Drop groups of our own Product rows, apart from the rows read
by position) and its name, placed as a rebuild slot of the Harbour. Mira asks for each to be
hunted down in turn, once her gathering tasks are done (kill Task rows). Re-running it changes
nothing. Run it after gen_combat, then gen_camp (one circle per spot):

    python3 tools/gen_home/gen_enemies.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_camp  # noqa: E402
import gen_gather  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

KIND_ENEMY = 7
NOTICE = 6  # the notice trigger's radius
AHEAD = 4  # how far from the circle's landing point an enemy stands
SLOT0 = 691  # MapReB ids (after the practice dummy's)
ITEM_GROUP0 = 121  # Drop groups and Product ids of our own, after the gathering's
WOOL, HONEY, FEATHER, DUNG, IRON_ORE = 30, 31, 39, 38, 17

# key -> (template, category, name, spot, colour, stats: Hp, Attack, Def, RunSpeed, DieExp),
# and the items each leaves (item, amount, chance per 10000).
ENEMIES = {
    "boar": ("EnemyBoar", 1, "Wild boar", "BoarWallow", (0.4, 0.3, 0.25), (30, 4, 1, 2.0, 15)),
    "bandit": ("EnemyBandit", 2, "Bandit archer", "BanditCamp", (0.35, 0.35, 0.5),
               (20, 3, 0, 1.5, 20)),
    "wolf": ("EnemyWolf", 3, "Grey wolf", "WolfDen", (0.5, 0.5, 0.55), (25, 5, 2, 3.0, 18)),
    "crab": ("EnemyCrab", 4, "Giant crab", "CrabShore", (0.8, 0.35, 0.25), (40, 6, 3, 1.0, 25)),
}
# Mira's hunts, after her gathering tasks (gen_gather.py), one enemy each and one after the
# other: (Id, task before it, enemy, kills, Exp, Gold, offer text, turn-in text, hint).
HUNTS = [(109, gen_gather.TASKS[-1][0], "boar", 1, 30, 25,
          "A wild boar is digging up the fields by the shore. Could you stop it?",
          "No more torn-up fields. Thank you!", "Defeat the wild boar"),
         (110, 109, "wolf", 1, 40, 30, "A grey wolf prowls by the old den. Please deal with it.",
          "I can walk out at night again!", "Defeat the grey wolf"),
         (111, 110, "bandit", 1, 50, 40,
          "A bandit archer shoots at travellers from his camp. Stop him.",
          "The road is safe. You were very brave.", "Defeat the bandit archer"),
         (112, 111, "crab", 1, 60, 50, "A giant crab has taken the south shore. Drive it away.",
          "The shore is ours again!", "Defeat the giant crab")]
LOOT = {"boar": [(DUNG, 2, 9999), (HONEY, 1, 3000)], "bandit": [(FEATHER, 3, 9999)],
        "wolf": [(WOOL, 2, 9999)], "crab": [(IRON_ORE, 1, 9999)]}

path = gen_home.asset_path
read = gen_home.read_table
shape, body = gen_home.shape, gen_home.body


def loot_tables():
    props = read("Prop")
    drops, products, group_of = [], [], {}
    product = ITEM_GROUP0
    for n, (key, items) in enumerate(LOOT.items()):
        group_of[key] = ITEM_GROUP0 + n
        for item, amount, chance in items:
            prop = props[item]
            products.append({"Id": product, "Type": 0, "PropId": item, "Amount": amount,
                             "Ratio": chance, "RoomId": 0, "BuId": 0, "Name": prop["NameTX"],
                             "Icon": prop["IconId"]})
            drops.append({"Id": group_of[key], "Ratio": 9999, "ProductId": product, "Bo": 0})
            product += 1
    return ({"Drop": gen_gather.own_rows("Drop", drops),
             "Product": gen_gather.own_rows("Product", products)}, group_of)


def hunt_rows(language, ids, hunts, villager=gen_gather.MIRA, name=gen_gather.MIRA_NAME,
              min_lv=1):
    """Hunts as kill tasks of `villager` from level `min_lv`: a kill of the creature's WorldNpc
    row counts toward its task. `hunts` as HUNTS; the prey's hunts come this way too
    (gen_prey.py)."""
    text_id = gen_home.text_id
    rows = [{"Id": i, "MinLv": min_lv, "MaxLv": 99, "PassId": before, "OpenNpc": villager,
             "EndNpc": villager, "Type": 1, "Title": text_id(language, tips),
             "OnTX": text_id(language, on), "OffTX": text_id(language, off),
             "TipsTX": text_id(language, tips), "NpcId": ids[key], "NpcNum": kills, "Exp": exp,
             "Gold": gold, "PropId": 0, "PropNum": 0, "NpcIcon": gen_gather.VILLAGER_ICON,
             "NpcName": name, "Loop": 0}
            for i, before, key, kills, exp, gold, on, off, tips in hunts]
    return gen_gather.own_rows("Task", rows)


def template(key, name_id, loot):
    name, category, _, _, colour, (hp, attack, defence, speed, exp) = ENEMIES[key]
    dark = tuple(c * 0.6 for c in colour)
    look = {"name": "Look", "children": [
        shape("box", (0.9, 0.8, 1.4), colour, (0, 0.6, 0), "Trunk"),
        shape("box", (0.6, 0.5, 0.5), dark, (0, 0.85, 0.85), "Head")]}
    return body(name, [look], [
        {"type": "SphereCollider", "isTrigger": True, "radius": NOTICE},
        {"type": "CapsuleCollider", "radius": 0.5, "height": 1.4, "center": [0, 0.7, 0]},
        gen_home.animator("Enemy"),
        {"type": "EnemyMoveAi", "Name": name_id, "Hp": hp, "Attack": attack, "Def": defence,
         "RunSpeed": speed, "DieExp": exp, "DieDropId": loot}])


def controller():
    """Stands, runs while "Speed" is up, strikes by "AttType" on "Attack" (every strike ends
    with OutBusy, or the enemy never strikes again), and falls on "Die"."""
    def strike(name, events, length=0.9):
        return {"name": name, "length": length,
                "events": [{"time": 0, "function": "InBusy"}] + events +
                          [{"time": length - 0.1, "function": "OutBusy"}]}
    hit = [{"time": 0.1, "function": "AttNumUp"}, {"time": 0.4, "function": "SubtractHp"}]
    states = [{"name": "Idle", "length": 1, "loop": True}, {"name": "Run", "length": 1, "loop": True},
              strike("Bite", hit), strike("Claw", hit), strike("Shoot", [
                  {"time": 0.4, "function": "IsArchery"}]), strike("Pinch", hit, 1.1),
              {"name": "Dead", "length": 1, "loop": True}]
    styles = {"Bite": 1, "Claw": 2, "Shoot": 4, "Pinch": 0}
    transitions = [
        {"from": "Idle", "to": "Run",
         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Run", "to": "Idle",
         "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]
    for clip, style in styles.items():
        for start in ("Idle", "Run"):
            transitions.append({"from": start, "to": clip, "conditions": [
                {"parameter": "Attack", "mode": "if"},
                {"parameter": "AttType", "mode": "equals", "threshold": style}]})
        transitions.append({"from": clip, "to": "Idle", "exitTime": 1})
    transitions.append({"from": "any", "to": "Dead",
                        "conditions": [{"parameter": "Die", "mode": "if"}]})
    params = [("Speed", "float"), ("isAtt", "bool"), ("Combat", "bool"), ("Attack", "trigger"),
              ("AttType", "int"), ("AttNum", "int"), ("Die", "trigger"), ("isDel", "bool"),
              ("isSuf", "bool")]
    return {"parameters": [{"name": n, "type": t} for n, t in params], "defaultState": "Idle",
            "states": states, "transitions": transitions}


def main():
    language = read("Language")
    names = {key: gen_home.text_id(language, e[2]) for key, e in ENEMIES.items()}
    saved = gen_gather.THINGS
    gen_gather.THINGS = {key: (e[0], KIND_ENEMY, e[1], e[2], e[3], 0)
                         for key, e in ENEMIES.items()}
    try:
        tables, ids = gen_gather.world_rows()
    finally:
        gen_gather.THINGS = saved
    slots = []
    for n, (key, enemy) in enumerate(ENEMIES.items()):
        x, y, z = wilds.position(enemy[3])
        # Facing the circle's landing point, a few steps east of it.
        row = gen_home.reb_row(SLOT0 + n, ids[key], (x + gen_camp.BESIDE + AHEAD, y, z),
                               (0, 270, 0))
        row.update(MapId=wilds.MAP_ID, State=gen_gather.BUILT)
        slots.append(row)
    loot, group_of = loot_tables()
    tables.update(loot, MapReB=gen_gather.own_rows("MapReB", slots),
                  Task=hunt_rows(language, ids, HUNTS), Language=language)
    for table, rows in tables.items():
        gen_gather.write(table, rows)
    for key in ENEMIES:
        gen_home.write_json(path("Templates", "Obj/Npc/" + ENEMIES[key][0] + ".json"),
                            template(key, names[key], group_of[key]))
    gen_home.write_json(path("Animator", "Enemy.json"), controller())


if __name__ == "__main__":
    main()
