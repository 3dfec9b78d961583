#!/usr/bin/env python3
"""Writes the inn's guest content: rooms, routes, guest kinds, guest and car models and texts.

The home's generator (gen_home.py) runs this after writing the world tables, because the guests'
world objects, structures and models are rows of those tables: they sit at fixed positions past
the home's own rows. Texts go into the shared Language table by a fresh read-modify-write of the
positions the guests read, padding with empty rows where the table is shorter.

    python3 tools/gen_home/gen_guests.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402  (the layout of the rooms)

ASSETS = gen_home.ASSETS
DOOR = (155.0, 2.6, 91.5)
OUT_RUN = [(155.0, 2.6, 91.5), (158.0, 2.6, 91.5), (159.0, 2.0, 91.5)]  # the door run, reversed
HALL_X = 151.0  # inside the front hall, past its desk
FIRST_GUEST_WAY = 60  # the companion's trip loop holds the first 60 rows
TRIP_POINTS = 60
ROUTE_ID0 = 1000  # route ids of the guests' ways: 1000 + 10 * room + variant

# --- world objects, structures and models of the guests (fixed positions past the home's rows)
GUEST_LOOKS = [  # (template, coat colour, head colour, scale)
    ("Guest1", (0.25, 0.45, 0.75), (0.95, 0.8, 0.65), 1.0),
    ("Guest2", (0.75, 0.3, 0.3), (0.9, 0.75, 0.6), 1.0),
    ("Guest3", (0.3, 0.65, 0.35), (0.85, 0.7, 0.55), 0.95),
    ("Guest4", (0.8, 0.65, 0.2), (0.95, 0.82, 0.7), 1.05),
    ("Guest5", (0.55, 0.35, 0.7), (0.8, 0.62, 0.5), 1.0),
    ("Guest6", (0.2, 0.6, 0.65), (0.95, 0.8, 0.65), 0.9),
    ("Guest7", (0.9, 0.5, 0.65), (0.9, 0.75, 0.6), 1.0),
    ("Guest8", (0.45, 0.45, 0.45), (0.85, 0.7, 0.55), 1.1),
]
CAR_LOOKS = [("CarVan", (0.85, 0.85, 0.9)), ("CarBuggy", (0.9, 0.45, 0.2))]
DRIVER = "Driver"
GUEST_NPC0 = 201  # WorldNpc rows 201.. walking guests, 211.. cars
CAR_NPC0 = 211
MODEL0 = 200  # Model and Structure rows 200.. (Id = position)
CAR_SEAT_ROW = 101  # the Car row whose Hang names the driver's seat
WALK_INS = 48  # InnGuest rows 0 .. 47: walk-in guests (the altar and the carrier draw 0 .. 40)
CAR_GUESTS = 6  # InnGuest rows after the walk-ins: guests who come by car and park

# --- the texts the guests say, by Language position (8 and 17 are shared with other texts)
TEXTS = {
    9: "What a cosy room!", 10: "I could stay here all day.",
    11: "Time for a nap.", 12: "This bed is so soft.", 13: "Just five more minutes...",
    14: "A long rest, at last.", 15: "Wake me at dinner.", 16: "Sweet dreams to me.",
    18: "Watch this shot!", 19: "Right on target.",
    20: "Nice place you have here.", 21: "I like the view.", 22: "So peaceful.",
    23: "Let's dance!", 24: "What a tune!", 25: "One more song!",
    26: "A good book and a quiet corner.", 27: "Mm, tea.", 28: "Lovely cushions.",
    29: "No room for me? Maybe next time.", 30: "The inn is closed... I'll come back.",
    31: "Too bad, I'll go elsewhere.",
    32: "Every seat is taken!", 33: "Full already? Oh well.", 34: "I'll come back later.",
    35: "There is nowhere to sit here!", 36: "No seats at all?", 37: "An empty room... strange.",
    38: "Thank you, here is a little extra!",
    56: "Splendid!", 57: "I love this spot.", 58: "Worth the trip.",
    59: "Time to relax.", 60: "Ahh, that's better.", 61: "Now this is comfort.",
}


def room_way(k):
    """Entry and exit variants of guest room k: lists of points. A guest walks from the door to
    the room's doorway and in; it leaves by stepping back out into the street, and walks on from
    there to its leaving point (it no longer holds a place in the inn then)."""
    (x, y, z), _ = gen_home.room_place(k)
    door = gen_home.room_door(k)
    beside_hall = abs(x - HALL_X) < 8.0  # the rooms north and south of the hall
    entries, exits = [], []
    for lane in (91.5, 91.0 if z > 91.5 else 92.0):
        outside = (x, y, door[2] + (-1.0 if z > 91.5 else 1.0))
        way = [outside] if beside_hall else [(HALL_X, y, lane), (x, y, lane)]
        entries.append(way + [door, (x, y, z)])
        exits.append([door, outside if beside_hall else (x, y, lane)])
    return entries, exits
def trip_loop():
    """The companion's trip loop: a ring round the home (Id = text position 0, Type 0)."""
    rows = []
    for i in range(TRIP_POINTS):
        side, t = divmod(i, TRIP_POINTS // 4)
        f = t / (TRIP_POINTS // 4)
        x0, x1, z0, z1 = 60.0, 185.0, 55.0, 128.0
        x, z = [(x0 + (x1 - x0) * f, z0), (x1, z0 + (z1 - z0) * f),
                (x1 - (x1 - x0) * f, z1), (x0, z1 - (z1 - z0) * f)][side]
        rows.append({"Id": 0, "WayX": round(x, 2), "WayY": 2.0, "WayZ": round(z, 2), "Type": 0})
    return rows


def ways_and_inns(old_ways):
    ways = old_ways[:FIRST_GUEST_WAY] if len(old_ways) >= FIRST_GUEST_WAY else trip_loop()
    inns = []
    for k in range(1, gen_home.ROOMS):  # the guest rooms, numbered by their slots
        entries, exits = room_way(k)
        row = {"Id": k, "RebMapId": k, "InWay": len(entries), "OutWay": len(exits), "Type": 1}
        for name, variants, base in (("In", entries, 0), ("Out", exits, 2)):
            for v, letter in enumerate("ABC"):
                if v < len(variants):
                    start = len(ways)
                    for p in variants[v]:
                        ways.append({"Id": ROUTE_ID0 + 10 * k + base + v, "WayX": p[0],
                                     "WayY": p[1], "WayZ": p[2], "Type": 0})
                    row[name + letter + "O"], row[name + letter + "P"] = start, len(ways)
                else:
                    row[name + letter + "O"] = row[name + letter + "P"] = 0
        inns.append(row)
    return ways, inns


def set_rows(rows, position, row, filler):
    while len(rows) <= position:
        rows.append(filler(len(rows)))
    rows[position] = row


def world_rows(world, structures, models):
    def empty_model(i):
        return {"Id": i, "Scale": 1.0, "Model": "Nothing", "Bone": ""}

    def empty_structure(i):
        return {"Id": i, "Type": 0, "SubjectId": 0, "LWeaponId": 0, "RWeaponId": 0,
                "OrnamentId": 0, "Car": 0, "MaterialId": 0}

    def empty_world(i):
        return {"Id": i, "Type": 0, "Category": 0, "StructureId": 0}

    looks = [(g[0], "Guest", g[3]) for g in GUEST_LOOKS] + [(DRIVER, DRIVER, 1.0)] + \
        [(c[0], "Car", 1.0) for c in CAR_LOOKS]
    for i, (name, motion, scale) in enumerate(looks):
        set_rows(models, MODEL0 + i, {"Id": MODEL0 + i, "Scale": scale, "Model": name,
                                      "Bone": "", "Motion": motion}, empty_model)
    driver_model = MODEL0 + len(GUEST_LOOKS)
    for i in range(len(GUEST_LOOKS)):
        s = empty_structure(MODEL0 + i)
        s["SubjectId"] = MODEL0 + i
        set_rows(structures, MODEL0 + i, s, empty_structure)
        set_rows(world, GUEST_NPC0 + i, {"Id": GUEST_NPC0 + i, "Type": 6, "Category": 7,
                                         "StructureId": MODEL0 + i}, empty_world)
    for c in range(len(CAR_LOOKS)):
        pos = driver_model + 1 + c
        s = empty_structure(pos)
        # The car's driver walks in as guest c once parked; a figure sits at the wheel meanwhile.
        s.update({"SubjectId": pos, "LWeaponId": GUEST_NPC0 + c, "RWeaponId": driver_model,
                  "Car": CAR_SEAT_ROW})
        set_rows(structures, pos, s, empty_structure)
        set_rows(world, CAR_NPC0 + c, {"Id": CAR_NPC0 + c, "Type": 6, "Category": 8,
                                       "StructureId": pos}, empty_world)
    set_rows(structures, driver_model, empty_structure(driver_model), empty_structure)


def inn_guests():
    walkers = [{"Id": i + 1, "NpcId": GUEST_NPC0 + i % len(GUEST_LOOKS), "InnId": 0}
               for i in range(WALK_INS)]
    cars = [{"Id": WALK_INS + c + 1, "NpcId": CAR_NPC0 + c % len(CAR_LOOKS), "InnId": 1}
            for c in range(CAR_GUESTS)]
    return walkers + cars


def car_rows(old):
    rows = [r for r in old if r.get("Id") != CAR_SEAT_ROW]
    rows.append({"Id": CAR_SEAT_ROW, "Type": 0, "NameTX": 0, "IconId": 0, "Model": CAR_LOOKS[0][0],
                 "Speen": 4.0, "TipsTX": 0, "ShowTX": 0, "State": 0, "Ani": "", "Hang": "Seat"})
    return rows


# --- templates
def figure(name, coat, head, motion="Guest"):
    return gen_home.body(name, [
        gen_home.shape("cylinder", (0.55, 1.0, 0.55), coat, (0, 0.5, 0), "Coat"),
        gen_home.shape("sphere", (0.45, 0.45, 0.45), head, (0, 1.25, 0), "Head")],
        [{"type": "Animator", "controller": "Animator/" + motion}])


def car(name, colour):
    dark = (0.15, 0.15, 0.15)
    wheels = [gen_home.shape("cylinder", (0.6, 0.25, 0.6), dark, (x, 0.3, z), "Wheel",
                             rot=(0, 0, 90)) for x in (-0.9, 0.9) for z in (-1.2, 1.2)]
    return gen_home.body(name, [
        gen_home.shape("box", (1.8, 0.9, 3.4), colour, (0, 0.75, 0), "Shell"),
        gen_home.shape("box", (1.6, 0.6, 1.6), (0.6, 0.75, 0.85), (0, 1.45, -0.3), "Cabin"),
        {"name": "Seat", "position": [0, 0.7, -0.3]}] + wheels,
        [{"type": "Animator", "controller": "Animator/Car"}])


def effect(name, kind, colour):
    return {"name": name, "scripts": [{"type": "Shape", "kind": kind, "sizeX": 0.25,
                                       "sizeY": 0.25, "sizeZ": 0.25, "r": colour[0],
                                       "g": colour[1], "b": colour[2]}]}


def gold_panel():
    with open(os.path.join(ASSETS, "Templates", "NewsExpPanel.json"), encoding="utf-8") as f:
        panel = json.load(f)
    panel["name"] = "GoldExpPanel"
    return panel


def templates():
    t = {"Obj/Npc/" + n: figure(n, c, h) for n, c, h, _ in GUEST_LOOKS}
    t["Obj/Npc/" + DRIVER] = figure(DRIVER, (0.2, 0.2, 0.3), (0.95, 0.8, 0.65), DRIVER)
    for n, c in CAR_LOOKS:
        t["Obj/Car/" + n] = car(n, c)
    t["Obj/Effects/Effects_zzz"] = effect("Effects_zzz", "sphere", (0.8, 0.85, 1.0))
    t["Obj/Effects/Effects_yinfu"] = effect("Effects_yinfu", "box", (1.0, 0.85, 0.3))
    t["Obj/Npc/jian"] = {"name": "jian", "scripts": [{"type": "Shape", "kind": "cylinder",
                                                      "sizeX": 0.05, "sizeY": 0.6, "sizeZ": 0.05,
                                                      "r": 0.5, "g": 0.35, "b": 0.2}]}
    t["DisplayStatus"] = {"name": "DisplayStatus", "children": [
        {"name": "NBack", "scripts": [{"type": "Shape", "kind": "quad", "sizeX": 0.6,
                                       "sizeY": 0.6, "sizeZ": 0.6, "r": 1, "g": 1, "b": 1}]}]}
    t["GoldExpPanel"] = gold_panel()
    return t


def controllers():
    pose = [("Lie", 2, [{"time": 0.2, "function": "ShuiJiao"}]),
            ("Sleep", 3, [{"time": 0.2, "function": "ShuiJiao"}]),
            ("Sit", 1, []), ("Aim", 4, [{"time": 1.5, "function": "IsArchery"}]),
            ("Read", 5, []), ("Dance", 6, [])]
    states = [{"name": "Idle", "length": 2, "loop": True,
               "events": [{"time": 0, "function": "QiChuang"}]},
              {"name": "Walk", "length": 1, "loop": True},
              {"name": "Ride", "length": 1, "loop": True}]
    transitions = [
        {"from": "Idle", "to": "Walk",
         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle",
         "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
        {"from": "any", "to": "Ride", "conditions": [{"parameter": "Ride", "mode": "if"}]}]
    for name, value, events in pose:
        states.append({"name": name, "length": 2, "loop": True, "events": events})
        transitions.append({"from": "Idle", "to": name, "conditions": [
            {"parameter": "Jiao", "mode": "equals", "threshold": value}]})
        transitions.append({"from": name, "to": "Idle", "conditions": [
            {"parameter": "Jiao", "mode": "notEquals", "threshold": value}]})
    guest = {"parameters": [{"name": "Speed", "type": "float"}, {"name": "Jiao", "type": "int"},
                            {"name": "Ride", "type": "bool"}],
             "defaultState": "Idle", "states": states, "transitions": transitions}
    car_ctrl = {"parameters": [{"name": "Speed", "type": "float"}], "defaultState": "Still",
                "states": [{"name": "Still", "length": 1, "loop": True},
                           {"name": "Drive", "length": 1, "loop": True}],
                "transitions": [
                    {"from": "Still", "to": "Drive", "conditions": [
                        {"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
                    {"from": "Drive", "to": "Still", "conditions": [
                        {"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]}
    # The figure at the wheel only sits and rides: none of the guests' poses, and none of the
    # events that only a walking guest answers.
    driver = {"parameters": [{"name": "Speed", "type": "float"}, {"name": "Ride", "type": "bool"}],
              "defaultState": "Idle",
              "states": [{"name": "Idle", "length": 2, "loop": True},
                         {"name": "Ride", "length": 1, "loop": True}],
              "transitions": [{"from": "any", "to": "Ride",
                               "conditions": [{"parameter": "Ride", "mode": "if"}]}]}
    return {"Guest": guest, "Car": car_ctrl, DRIVER: driver}


def read(name):
    path = os.path.join(ASSETS, "Json", name + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write_texts():
    """Fresh read-modify-write of the shared texts: only the guests' positions change."""
    rows = read("Language")
    for position, text in sorted(TEXTS.items()):
        while len(rows) <= position:
            rows.append({"Id": len(rows), "StrShow": ""})
        rows[position] = {"Id": position, "StrShow": text}
    gen_home.write_json(os.path.join(ASSETS, "Json", "Language.json"), rows, rows=True)


def main():
    ways, inns = ways_and_inns(read("InnWay"))
    world, structures, models = read("WorldNpc"), read("Structure"), read("Model")
    world_rows(world, structures, models)
    tables = {"InnWay": ways, "Inn": inns, "InnGuest": inn_guests(), "WorldNpc": world,
              "Structure": structures, "Model": models, "Car": car_rows(read("Car"))}
    for name, rows in tables.items():
        gen_home.write_json(os.path.join(ASSETS, "Json", name + ".json"), rows, rows=True)
    for path, node in templates().items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", path + ".json"), node)
    for name, ctrl in controllers().items():
        gen_home.write_json(os.path.join(ASSETS, "Animator", name + ".json"), ctrl)
    write_texts()


if __name__ == "__main__":
    main()
