#!/usr/bin/env python3
"""Writes the home's world tables and the templates they name.

The home is a street of guest rooms running west from the inn door, building sites at the west
end and along the south, two rows of ruins in the north that the unlock steps repair, study
points scattered between them and a car park east of the door. Run it from anywhere; it writes
into the repository's assets/ folder. Change the layout here, never in the generated files.

    python3 tools/gen_home/gen_home.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
MAIN_MAP = 100

# --- models: (template folder kind, template name, scale). List position = Model/Structure row.
# Row 0 can never be attached (0 means none), so it is the empty model with no template.
MODELS = [
    ("StaticObj", "Nothing", 1.0),  # 0: no template: spawns nothing
    ("StaticObj", "HomeRoomBoarded", 1.0),  # 1: a room not yet opened
    ("StaticObj", "HomeLobby", 1.0),  # 2: the inn's front hall, opened
    ("StaticObj", "HomeRoom", 1.0),  # 3: a guest room, opened
    ("StaticObj", "HomePlot", 1.0),  # 4: an empty building site
    ("StaticObj", "HomeKitchen", 1.0),  # 5
    ("StaticObj", "HomeWorkshop", 1.0),  # 6
    ("StaticObj", "HomeForge", 1.0),  # 7
    ("StaticObj", "HomeGarden", 1.0),  # 8
    ("StaticObj", "HomeWell", 1.0),  # 9
    ("StaticObj", "HomeStudy", 1.0),  # 10
    ("StaticObj", "HomeStore", 1.0),  # 11
    ("StaticObj", "HomeStable", 1.0),  # 12
    ("StaticObj", "HomeRubble", 1.0),  # 13: a ruin
    ("StaticObj", "HomeCottage", 1.0),  # 14: a ruin repaired
    ("StaticObj", "PointHerbs", 1.0),  # 15..26: study points
    ("StaticObj", "PointWood", 1.0),
    ("StaticObj", "PointOre", 1.0),
    ("StaticObj", "PointBerries", 1.0),
    ("StaticObj", "PointPond", 1.0),
    ("StaticObj", "PointHive", 1.0),
    ("StaticObj", "PointMushrooms", 1.0),
    ("StaticObj", "PointFlowers", 1.0),
    ("StaticObj", "PointStones", 1.0),
    ("StaticObj", "PointAppleTree", 1.0),
    ("StaticObj", "PointClay", 1.0),
    ("StaticObj", "PointReeds", 1.0),
    ("StaticObj", "ParkingSpot", 1.0),  # 27: no template: a parking row makes nothing
    ("Npc", "Pedlar", 1.0),  # 28: the travelling traders
    ("Resource", "Egg", 1.0),  # 29
    ("Resource", "Milk", 1.0),  # 30
    ("Resource", "Dung", 1.0),  # 31
] + [("StaticObj", "HomeRoom%d" % k, 1.0) for k in range(1, 10)] + [  # 32..40: guest rooms 1..9
    ("StaticObj", "PickWoodpile", 1.0),  # 41..45: the pick-up sites' models, PICKUPS' order
    ("StaticObj", "PickPond", 1.0),
    ("StaticObj", "PickAppleBush", 1.0),
    ("StaticObj", "PickPebbles", 1.0),
    ("StaticObj", "PickHerbs", 1.0),
    ("StaticObj", "PickPatch", 1.0),  # 46: a pick-up site not yet rebuilt
]
NO_TEMPLATE = {"Nothing", "ParkingSpot"}
# Animator controllers (assets/Animator/<name>.json) of the models that move.
MOTIONS = {"Pedlar": "Pedlar", "PickWoodpile": "Woodpile"}

# World objects by name: (WorldNpc row = list position, Type, Category, model position).
KIND_BUILDING, KIND_STATIC, KIND_PERSON_PLAIN, KIND_RESOURCE = 11, 13, 5, 9
REBUILT = 12  # building category that keeps its rebuild slot
WORLD = {
    "nothing": (0, 0, 0, 0),
    "room_boarded": (1, KIND_BUILDING, REBUILT, 1),
    "lobby": (2, KIND_BUILDING, REBUILT, 2),
    "room": (3, KIND_BUILDING, REBUILT, 3),
    "plot": (4, KIND_BUILDING, REBUILT, 4),
    "kitchen": (5, KIND_BUILDING, REBUILT, 5),
    "workshop": (6, KIND_BUILDING, REBUILT, 6),
    "forge": (7, KIND_BUILDING, REBUILT, 7),
    "garden": (8, KIND_BUILDING, REBUILT, 8),
    "well": (9, KIND_BUILDING, REBUILT, 9),
    "study": (10, KIND_BUILDING, REBUILT, 10),
    "store": (11, KIND_BUILDING, REBUILT, 11),
    "stable": (12, KIND_BUILDING, REBUILT, 12),
    "rubble": (13, KIND_BUILDING, REBUILT, 13),
    "cottage": (14, KIND_BUILDING, REBUILT, 14),
    "parking": (27, KIND_STATIC, 0, 27),
    "woodpile": (40, KIND_BUILDING, REBUILT, 41),
    "pond": (41, KIND_BUILDING, REBUILT, 42),
    "apple_bush": (42, KIND_BUILDING, REBUILT, 43),
    "pebbles": (43, KIND_BUILDING, REBUILT, 44),
    "herbs": (44, KIND_BUILDING, REBUILT, 45),
    "patch": (45, KIND_BUILDING, REBUILT, 46),  # a pick-up site before its step
}
POINT_ROWS = list(range(15, 27))  # one world object per study point, model 15..26
# Guest room k (slot k, 1..9) is world object 29 + k with model 31 + k: each room has its own
# seats, named as the guests' activities read them.
GUEST_ROOM_ROW0, GUEST_ROOM_MODEL0 = 29, 31
# World-object positions the code names as constants.
PEDLARS = [1016, 1017, 1018, 1019, 9001]
EGG, MILK, DUNG = 3054, 3059, 3060
LAST_ROW = max(PEDLARS)


def world_npc_rows():
    rows = [{"Id": i, "Type": 0, "Category": 0, "StructureId": 0} for i in range(LAST_ROW + 1)]
    for pos, kind, category, model in WORLD.values():
        rows[pos] = {"Id": pos, "Type": kind, "Category": category, "StructureId": model}
    for k in range(1, ROOMS):
        rows[GUEST_ROOM_ROW0 + k] = {"Id": GUEST_ROOM_ROW0 + k, "Type": KIND_BUILDING,
                                     "Category": REBUILT, "StructureId": GUEST_ROOM_MODEL0 + k}
    for pos in POINT_ROWS:
        rows[pos] = {"Id": pos, "Type": KIND_STATIC, "Category": 0, "StructureId": pos}
    for pos in PEDLARS:
        rows[pos] = {"Id": pos, "Type": KIND_PERSON_PLAIN, "Category": 0, "StructureId": 28}
    # The pens' products are picked up (gen_pens.py writes their work rules).
    for pos, model in ((EGG, 29), (MILK, 30), (DUNG, 31)):
        rows[pos] = {"Id": pos, "Type": KIND_RESOURCE, "Category": 0, "StructureId": model}
    return rows


def structure_rows():
    return [{"Id": i, "Type": 0, "SubjectId": i, "LWeaponId": 0, "RWeaponId": 0, "OrnamentId": 0,
             "Car": 0, "MaterialId": 0} for i in range(len(MODELS))]


def model_rows():
    # "Motion" left out where a model has none: the template's own controller stays.
    rows = []
    for i, (_, name, scale) in enumerate(MODELS):
        row = {"Id": i, "Scale": scale, "Model": name, "Bone": ""}
        if name in MOTIONS:
            row["Motion"] = MOTIONS[name]
        rows.append(row)
    return rows


# --- the layout
DOOR_X = 155.0
STREET_Z = 91.5
FLOOR_Y = 2.6  # the inn's floor: the door run is at this height
ROOM_STEP = 12.0
ROOMS = 10  # slot 0 is the front hall, 1..9 the guest rooms
# Building sites and study points lie round the guest rooms, in view of the rooms that open
# first, so that what the player buys is seen where it is built.
SITES = [(128, 2, 112), (138, 2, 112), (118, 2, 112), (148, 2, 116),
         (128, 2, 71), (138, 2, 71), (118, 2, 71), (108, 2, 91.5)]
RUIN_ROWS_Z = (124.0, 130.5)
RUINS_PER_ROW = 12
RUIN_X0, RUIN_STEP = 80.0, 5.5
POINTS = [(158.5, 2, 104), (133, 2, 107), (123, 2, 107), (113, 2, 104), (133, 2, 76),
          (123, 2, 76), (113, 2, 79), (150, 2, 70), (112, 2, 112), (112, 2, 70),
          (104, 2, 100), (104, 2, 83)]
# The build step after which each study point appears (never 0: an entry at 0 is a free parking
# spot for the guests' cars; never a room's step, which makes no point in play).
POINT_STEPS = [2, 4, 8, 12, 18, 25, 33, 42, 55, 70, 90, 120]
# The tap target of each site in SITES order, (ConID, bookId), which a restart gives back: the
# forge's first tool and its material, the store's capsule machine type and its price.
SITE_TARGETS = [(0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0, 200), (0, 0)]
# Pick-up sites beside the rooms their items come from (Prop::Hp): (world object, tap kind,
# uses per cycle or difficulty, item, position). Each is rebuilt once, by its own build step;
# its MapReB row follows the ruins'.
PICKUPS = [("woodpile", 3, 3, 0, (143, 2, 108)), ("pond", 4, 30, 28, (128, 2, 77.5)),
           ("apple_bush", 9, 3, 3, (153, 2, 108)), ("pebbles", 10, 2, 1, (143, 2, 75)),
           ("herbs", 11, 2, 2, (153, 2, 75))]
PICKUP_ID0 = 100 + len(SITES)  # MapReB Id of the first pick-up site (a building site's)


def pickup_position(j):
    """The MapReB list position of pick-up site j: after the rooms, sites and ruins."""
    return ROOMS + len(SITES) + len(RUIN_ROWS_Z) * RUINS_PER_ROW + j
PARKING_SOUTH_Z, PARKING_NORTH_Z, PARKING_X0 = 87.5, 96.0, 166.0


# Guest rooms stand close round the front hall, the nearest first, so that a guest's walk from
# the door to its seat stays short: a guest holds one of the inn's places from the door until it
# has stepped out of its room again. (centre x, centre z, north side?)
GUEST_ROOMS = [(152.0, 102.0, True), (152.0, 81.0, False), (144.5, 102.0, True),
               (144.5, 81.0, False), (137.5, 96.5, True), (137.5, 86.5, False),
               (129.5, 96.5, True), (129.5, 86.5, False), (121.5, 96.5, True)]
ROOM_SIZE = 7.0


def room_place(k):
    """Slot k's position and turn: the hall at the door, then the guest rooms round it."""
    if k == 0:
        return (DOOR_X - 7.0, FLOOR_Y, STREET_Z), (0, 90, 0)
    x, z, north = GUEST_ROOMS[k - 1]
    return (x, FLOOR_Y, z), ((0, 180, 0) if north else (0, 0, 0))  # the doorway to the street


def room_door(k):
    """Where a guest steps through guest room k's doorway."""
    (x, y, z), _ = room_place(k)
    return (x, y, z - ROOM_SIZE / 2 if z > STREET_Z else z + ROOM_SIZE / 2)


def reb_row(slot_id, npc, pos, rot, shop_a="", target=(0, 0)):
    return {"Id": slot_id, "MapId": MAIN_MAP, "NpcId": npc, "PositionX": pos[0],
            "PositionY": pos[1], "PositionZ": pos[2], "RotationX": rot[0], "RotationY": rot[1],
            "RotationZ": rot[2], "State": 0, "ShopA": shop_a, "ConID": target[0],
            "bookId": target[1]}


def map_reb_rows():
    rows = []
    for k in range(ROOMS):
        pos, rot = room_place(k)
        row = reb_row(k, WORLD["room_boarded"][0], pos, rot, "Sit")
        if k == 0:  # the front hall stands from the start: it is the one room a new game has
            row.update(NpcId=WORLD["lobby"][0], State=1)
        rows.append(row)
    for i, pos in enumerate(SITES):
        rows.append(reb_row(100 + i, WORLD["plot"][0], pos, (0, 0, 0), target=SITE_TARGETS[i]))
    for r, z in enumerate(RUIN_ROWS_Z):
        for c in range(RUINS_PER_ROW):
            pos = (RUIN_X0 + RUIN_STEP * c, 2, z)
            rows.append(reb_row(300 + r * RUINS_PER_ROW + c, WORLD["rubble"][0], pos, (0, 0, 0)))
    for j, (_, _, ro, item, pos) in enumerate(PICKUPS):
        assert len(rows) == pickup_position(j)
        rows.append(reb_row(PICKUP_ID0 + j, WORLD["patch"][0], pos, (0, 0, 0),
                            target=(ro, item)))
    return rows


def map_pron_rows():
    rows = []
    for i, (pos, step) in enumerate(zip(POINTS, POINT_STEPS)):
        rows.append({"GetIntID": 0, "Id": 101 + i, "MapId": MAIN_MAP, "NpcId": POINT_ROWS[i],
                     "Num": step, "PositionX": pos[0], "PositionY": pos[1], "PositionZ": pos[2],
                     "RotationX": 0, "RotationY": 0, "RotationZ": 0, "RotationW": 0})
    # Parking: Id 1..5 south of the road, 6..10 north; the "rotation" is the approach point.
    for spot in range(1, 11):
        south = spot <= 5
        x = PARKING_X0 + 2.0 * ((spot - 1) % 5)
        z = PARKING_SOUTH_Z if south else PARKING_NORTH_Z
        approach_z = STREET_Z if south else STREET_Z + 1.0
        rows.append({"GetIntID": 0, "Id": spot, "MapId": MAIN_MAP, "NpcId": WORLD["parking"][0],
                     "Num": 0, "PositionX": x, "PositionY": 2, "PositionZ": z,
                     "RotationX": x, "RotationY": 2, "RotationZ": approach_z, "RotationW": 0})
    return rows


# --- templates
def shape(kind, size, colour, pos=(0, 0, 0), name="Part", rot=None):
    node = {"name": name, "position": list(pos),
            "scripts": [{"type": "Shape", "kind": kind, "sizeX": size[0], "sizeY": size[1],
                         "sizeZ": size[2], "r": colour[0], "g": colour[1], "b": colour[2]}]}
    if rot:
        node["rotation"] = list(rot)
    return node


def body(name, children, scripts=None, tag=None):
    node = {"name": name, "scripts": [{"type": "Rigidbody"}] + (scripts or []),
            "children": children}
    if tag:
        node["tag"] = tag
    return node


def bones(hands_at=(0.45, 1.0, 0), back_at=(0, 1.1, -0.4)):
    """The bone chain a figure's body hangs its held models and back item on: the paths the hub
    names (character/bone_crotch/bone_body/...), the hands at either side, the back behind."""
    def arm(side, x):
        node = {"name": "hang_arm_" + side, "position": [x, 0, 0]}
        for i in (4, 3, 2, 1):
            node = {"name": "bone_arm_%s_%02d" % (side, i), "children": [node]}
        return node
    trunk = {"name": "bone_body", "position": [0, hands_at[1], 0], "children": [
        arm("right", hands_at[0]), arm("left", -hands_at[0]),
        {"name": "hang_back", "position": [back_at[0], back_at[1] - hands_at[1], back_at[2]]}]}
    return {"name": "character", "children": [{"name": "bone_crotch", "children": [trunk]}]}


def tap_area(size, y=None):
    """The box a tap on a world object hits: `size` standing on the object's ground."""
    return {"type": "BoxCollider", "size": list(size),
            "center": [0, size[1] / 2 if y is None else y, 0]}


def animator(controller):
    return {"type": "Animator", "controller": "Animator/" + controller}


def walls(w, d, h, colour, door=True):
    """Four walls of a w x d box, the +z wall with a doorway when asked."""
    t = 0.3
    parts = [shape("box", (w, h, t), colour, (0, h / 2, -d / 2), "WallBack"),
             shape("box", (t, h, d), colour, (-w / 2, h / 2, 0), "WallLeft"),
             shape("box", (t, h, d), colour, (w / 2, h / 2, 0), "WallRight")]
    if door:
        side = (w - 2.0) / 2
        parts += [shape("box", (side, h, t), colour, (-(w / 2 - side / 2), h / 2, d / 2), "FrontL"),
                  shape("box", (side, h, t), colour, ((w / 2 - side / 2), h / 2, d / 2), "FrontR")]
    else:
        parts.append(shape("box", (w, h, t), colour, (0, h / 2, d / 2), "Front"))
    return parts


def house(w, d, h, wall, roof, floor=(0.55, 0.45, 0.35), door=True, extra=()):
    return ([shape("box", (w, 0.2, d), floor, (0, 0.1, 0), "Floor")] + walls(w, d, h, wall, door)
            + [shape("box", (w + 0.6, 0.4, d + 0.6), roof, (0, h + 0.2, 0), "Roof")] + list(extra))


def seats(names, size):
    # A room's first children are its seats, named by their tip-level position. A seat is free
    # while it has no children (a seated guest is its child), so the bed is drawn by the seat.
    step = size / len(names)
    return [shape("box", (1.4, 0.5, 2.0), (0.85, 0.85, 0.95),
                  (-size / 2 + step * (i + 0.5), 0.3, -size / 4), name)
            for i, name in enumerate(names)]


# The seats of guest room k. Rooms 7 and 9 have a seat with an activity of its own ("7": a quiet
# corner; "43": the archery stand); the others are numbered after their room.
ROOM_SEATS = {k: [str(10 * k)] for k in range(1, 10)}  # one seat: one activity a stay
ROOM_SEATS[7] = ["7", "70"]
ROOM_SEATS[9] = ["43"]


def templates():
    warm, cream, red = (0.75, 0.55, 0.35), (0.93, 0.88, 0.75), (0.7, 0.25, 0.2)
    grey, dark = (0.5, 0.5, 0.5), (0.35, 0.3, 0.28)
    t = {}
    t["StaticObj/HomeRoomBoarded"] = body("HomeRoomBoarded", house(
        10, 10, 3, (0.45, 0.38, 0.3), (0.3, 0.25, 0.2), door=False,
        extra=[shape("box", (3, 0.3, 0.2), (0.6, 0.5, 0.3), (0, 1.5, 5.2), "Boards",
                     rot=(0, 0, 20))]))
    # The front hall is where guests pay at the door; nobody stays in it.
    t["StaticObj/HomeLobby"] = body("HomeLobby", house(
        12, 12, 3.5, cream, red, extra=[shape("box", (4, 1.1, 1), warm, (0, 0.55, -3), "Desk")]))
    t["StaticObj/HomeRoom"] = body("HomeRoom", seats(["10", "11"], 10) + house(10, 10, 3, cream,
                                                                            red),
                                   [{"type": "Room", "MaxNpc": 2, "Type": 1}])
    for k, names in ROOM_SEATS.items():
        t["StaticObj/HomeRoom%d" % k] = body("HomeRoom%d" % k, seats(names, ROOM_SIZE) + house(
            ROOM_SIZE, ROOM_SIZE, 3, cream, red), [{"type": "Room", "MaxNpc": len(names), "Type": 1}])
    t["StaticObj/HomePlot"] = body("HomePlot", [
        shape("box", (7, 0.1, 7), (0.5, 0.4, 0.25), (0, 0.05, 0), "Ground")] + [
        shape("cylinder", (0.2, 1.2, 0.2), warm, (x, 0.6, z), "Stake")
        for x in (-3.5, 3.5) for z in (-3.5, 3.5)])
    small = {"HomeKitchen": ((0.9, 0.8, 0.6), (0.55, 0.3, 0.2)),
             "HomeWorkshop": ((0.7, 0.6, 0.45), (0.35, 0.35, 0.4)),
             "HomeForge": ((0.45, 0.45, 0.45), (0.25, 0.2, 0.2)),
             "HomeStudy": ((0.85, 0.85, 0.8), (0.2, 0.35, 0.55)),
             "HomeStore": ((0.7, 0.55, 0.4), (0.4, 0.3, 0.2)),
             "HomeStable": ((0.6, 0.45, 0.3), (0.5, 0.2, 0.15))}
    for name, (wall, roof) in small.items():
        t["StaticObj/" + name] = body(name, house(6, 6, 2.6, wall, roof), [tap_area((6, 3, 6))])
    t["StaticObj/HomeGarden"] = body("HomeGarden", [
        shape("box", (7, 0.3, 7), (0.35, 0.25, 0.15), (0, 0.15, 0), "Soil")] + [
        shape("sphere", (0.9, 0.9, 0.9), (0.3, 0.65, 0.25), (x, 0.6, z), "Crop")
        for x in (-2, 0, 2) for z in (-2, 0, 2)])
    t["StaticObj/HomeWell"] = body("HomeWell", [
        shape("cylinder", (2.2, 1, 2.2), grey, (0, 0.5, 0), "Ring"),
        shape("box", (2.6, 0.3, 2.6), red, (0, 2.4, 0), "Roof"),
        shape("box", (0.2, 2.2, 0.2), warm, (-1, 1.1, 0), "PostL"),
        shape("box", (0.2, 2.2, 0.2), warm, (1, 1.1, 0), "PostR")])
    t["StaticObj/HomeRubble"] = body("HomeRubble", [
        shape("box", (4, 0.2, 4), dark, (0, 0.1, 0), "Floor"),
        shape("box", (4, 1.4, 0.3), grey, (0, 0.7, -2), "WallStub"),
        shape("box", (0.3, 0.8, 2.5), grey, (-2, 0.4, -0.6), "WallStub2"),
        shape("box", (1, 0.5, 0.8), dark, (0.8, 0.25, 0.6), "Stone", rot=(0, 30, 15)),
        shape("box", (0.7, 0.4, 0.6), grey, (-0.5, 0.2, 1.2), "Stone2", rot=(10, 60, 0))])
    t["StaticObj/HomeCottage"] = body("HomeCottage", house(4, 4, 2.4, cream, (0.3, 0.45, 0.3)))
    points = {"PointHerbs": ("sphere", (1, 0.6, 1), (0.4, 0.7, 0.3)),
              "PointWood": ("box", (1.6, 0.8, 0.8), (0.55, 0.35, 0.2)),
              "PointOre": ("sphere", (1.4, 1.1, 1.4), (0.45, 0.45, 0.5)),
              "PointBerries": ("sphere", (1.2, 1, 1.2), (0.6, 0.2, 0.35)),
              "PointPond": ("cylinder", (3, 0.1, 3), (0.25, 0.45, 0.8)),
              "PointHive": ("cylinder", (0.8, 1, 0.8), (0.9, 0.75, 0.2)),
              "PointMushrooms": ("sphere", (0.8, 0.5, 0.8), (0.8, 0.3, 0.25)),
              "PointFlowers": ("sphere", (1, 0.5, 1), (0.95, 0.6, 0.8)),
              "PointStones": ("box", (1.2, 0.6, 1.2), (0.6, 0.6, 0.6)),
              "PointAppleTree": ("cylinder", (0.4, 2.5, 0.4), (0.45, 0.3, 0.2)),
              "PointClay": ("cylinder", (1.8, 0.2, 1.8), (0.7, 0.45, 0.3)),
              "PointReeds": ("cylinder", (1.2, 1.4, 1.2), (0.5, 0.6, 0.3))}
    for name, (kind, size, colour) in points.items():
        parts = [shape(kind, size, colour, (0, size[1] / 2, 0), "Look")]
        if name == "PointAppleTree":
            parts.append(shape("sphere", (2.2, 2, 2.2), (0.3, 0.6, 0.25), (0, 3, 0), "Crown"))
        t["StaticObj/" + name] = body(name, parts, [tap_area((max(size[0], 1.2), max(size[1], 1),
                                                               max(size[2], 1.2)))])
    t.update(pickup_templates(warm))
    t["Npc/Pedlar"] = body("Pedlar", [
        shape("cylinder", (0.7, 1.2, 0.7), (0.3, 0.4, 0.7), (0, 0.6, 0), "Coat"),
        shape("sphere", (0.5, 0.5, 0.5), (0.95, 0.8, 0.65), (0, 1.45, 0), "Head")])
    import gen_pens  # the products of the pens are things to pick up, made with the pens
    t.update({k[len("Obj/"):]: v for k, v in gen_pens.product_templates().items()})
    # The figure of the opening cutscene and its body. The body is left inactive when the figure
    # is made, so the figure shows a look of its own; its sphere and kinematic body let it set
    # off the cutscene's zone and the villagers' triggers.
    t["Player/Player"] = {"name": "Player", "scripts": [
        {"type": "PlayerMoveAi"}, {"type": "Rigidbody"},
        {"type": "SphereCollider", "radius": 0.5, "center": [0, 0.8, 0]}], "children": [
        {"name": "Look", "children": [
            shape("cylinder", (0.7, 1.3, 0.7), (0.8, 0.35, 0.25), (0, 0.65, 0), "Coat"),
            shape("sphere", (0.55, 0.55, 0.55), (0.95, 0.8, 0.65), (0, 1.55, 0), "Head")]}]}
    t["Player/Player001"] = body("Player001", [
        shape("cylinder", (0.7, 1.3, 0.7), (0.8, 0.35, 0.25), (0, 0.65, 0), "Coat"),
        shape("sphere", (0.55, 0.55, 0.55), (0.95, 0.8, 0.65), (0, 1.55, 0), "Head"), bones()])
    # The warning ring under creatures; its colour is set per creature.
    t["Npc/JingJie"] = {"name": "JingJie", "scripts": [
        {"type": "Shape", "kind": "cylinder", "sizeX": 1, "sizeY": 0.02, "sizeZ": 1,
         "r": 1, "g": 0, "b": 0, "a": 0.2}]}
    # The footprint frame of placed objects: a quad as wide as its trigger box (1.98 a side,
    # scaled by the object's size), green while the place is free.
    t["StaticObj/Architecture"] = {"name": "Architecture", "children": [
        {"name": "BuildingSize", "scripts": [
            {"type": "Shape", "kind": "quad", "sizeX": 1.98, "sizeY": 1, "sizeZ": 1.98,
             "r": 0, "g": 0.7, "b": 0, "a": 0.9}, {"type": "BuildingSize"}]}]}
    return t


def pickup_templates(warm):
    """The pick-up sites: a woodpile whose clips bring it back, a pond whose catch ("Ga") swims
    off and back, an apple bush whose children are its fruits, a pebble heap that shrinks while
    used up and a herb patch whose herbs ("Ga") grow back; an empty patch before the step."""
    t = {}
    t["StaticObj/PickWoodpile"] = body("PickWoodpile", [
        shape("cylinder", (0.5, 1.8, 0.5), warm, (x, 0.3 + 0.45 * row, 0), "Log", rot=(90, 0, 0))
        for row in range(2) for x in ((-0.5, 0.0, 0.5) if row == 0 else (-0.25, 0.25))],
        [tap_area((2, 1.2, 2))])
    fish = {"name": "Ga", "scripts": [animator("Catch")],
            "children": [shape("sphere", (0.7, 0.35, 0.35), (0.95, 0.55, 0.25), (0.5, 0.2, 0.5),
                               "Fish")]}
    t["StaticObj/PickPond"] = body("PickPond", [
        shape("cylinder", (3, 0.1, 3), (0.25, 0.45, 0.8), (0, 0.05, 0), "Water"), fish],
        [tap_area((3.2, 1, 3.2))])
    bush = {"type": "Shape", "kind": "sphere", "sizeX": 1.8, "sizeY": 1.5, "sizeZ": 1.8,
            "r": 0.25, "g": 0.55, "b": 0.22}
    t["StaticObj/PickAppleBush"] = body("PickAppleBush", [
        shape("sphere", (0.35, 0.35, 0.35), (0.85, 0.15, 0.15), pos, "Apple%d" % i)
        for i, pos in enumerate(((0.6, 1.2, 0.5), (-0.5, 1.0, 0.6), (0.1, 1.5, -0.6)))],
        [bush, tap_area((2, 1.8, 2))])
    t["StaticObj/PickPebbles"] = body("PickPebbles", [
        shape("sphere", (0.5, 0.35, 0.5), (0.6, 0.6, 0.62), pos, "Pebble")
        for pos in ((0, 0.15, 0), (0.45, 0.12, 0.2), (-0.4, 0.12, -0.25), (0.1, 0.4, 0.05))],
        [tap_area((1.6, 0.8, 1.6))])
    herbs = {"name": "Ga", "children": [
        shape("sphere", (0.5, 0.6, 0.5), (0.35, 0.7, 0.3), pos, "Herb")
        for pos in ((-0.4, 0.3, 0), (0.3, 0.3, 0.3), (0.2, 0.3, -0.4))]}
    t["StaticObj/PickHerbs"] = body("PickHerbs", [
        shape("box", (1.6, 0.1, 1.6), (0.45, 0.32, 0.2), (0, 0.05, 0), "Soil"), herbs],
        [tap_area((1.6, 0.8, 1.6))])
    t["StaticObj/PickPatch"] = body("PickPatch", [
        shape("box", (1.8, 0.08, 1.8), (0.5, 0.4, 0.25), (0, 0.04, 0), "Ground")])
    return t


def asset_path(*parts):
    return os.path.join(ASSETS, *parts)


def read_table(name):
    with open(asset_path("Json", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def text_id(language, words):
    """The Id of the Language row that says `words`; a new row at the end when none does."""
    for row in language:
        if row["StrShow"] == words:
            return row["Id"]
    language.append({"Id": len(language), "StrShow": words})
    return len(language) - 1


def write_json(path, value, rows=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        if rows:  # one row a line keeps diffs readable
            out.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in value)
                      + "\n]\n")
        else:
            json.dump(value, out, indent=1, ensure_ascii=False)
            out.write("\n")


def main():
    tables = {"MapReB": map_reb_rows(), "MapPron": map_pron_rows(),
              "WorldNpc": world_npc_rows(), "Structure": structure_rows(),
              "Model": model_rows()}
    for name, rows in tables.items():
        write_json(os.path.join(ASSETS, "Json", name + ".json"), rows, rows=True)
    for path, node in templates().items():
        write_json(os.path.join(ASSETS, "Templates", "Obj", path + ".json"), node)
    named = {name for _, name, _ in MODELS} - NO_TEMPLATE
    made = {p.split("/")[1] for p in templates()}
    missing = named - made
    if missing:
        raise SystemExit("models without a template: " + ", ".join(sorted(missing)))
    import gen_guests  # the inn's guests add their rows to the world tables written above
    gen_guests.main()
    import gen_story  # then the opening cutscene's villagers, its plot and its lines
    gen_story.main()
    import gen_travel  # then the harbour and the ways between the maps add theirs
    gen_travel.main()
    import gen_build  # the building menu appends its rows after the guests'
    gen_build.main()
    import gen_scenery  # last the moving scenery, the sun and the map founding
    gen_scenery.main()


if __name__ == "__main__":
    main()
