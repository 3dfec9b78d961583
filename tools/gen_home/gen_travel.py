#!/usr/bin/env python3
"""Writes the second map, the Harbour ("Map201"), and the ways between it and the home.

A station, a teleport circle and a landing pad stand in each map; the harbour keeps a boat, the
armed ship and the ambient train line. Every map's rebuild slots are made in every scene, so the
home's pieces stand east of the inn and the harbour's in its bay at x 0-60, z 0-60, each in view
of its map's camera rig. gen_home runs this after the guests; it reads the tables the two
before it wrote and appends its own rows.

    python3 tools/gen_home/gen_home.py
"""

import json
import os

import gen_home

ASSETS = gen_home.ASSETS
JSON_DIR = os.path.join(ASSETS, "Json")
MAIN, HARBOUR = 100, 201
HARBOUR_SCENE = "Map201"

# World objects (WorldNpc row = list position), their models (Model and Structure rows) and
# rebuild slots: (name, world row, model row, category, slot id, map, position, turn).
KIND_BUILDING = 11
STATION, CIRCLE, PAD = 19, 20, 21  # categories: 19 is what the spawner gives a train
PLACES = [
    ("StationHome", 7004, 260, STATION, 600, MAIN, (160, 2, 83), (0, -90, 0)),
    ("StationHarbour", 7005, 261, STATION, 601, HARBOUR, (36, 2, 20), (0, -90, 0)),
    ("CircleHome", 7006, 262, CIRCLE, 602, MAIN, (163, 2, 100), (0, 0, 0)),
    ("CircleHarbour", 7007, 263, CIRCLE, 603, HARBOUR, (40, 2, 40), (0, 0, 0)),
    ("PadHome", 7008, 264, PAD, 604, MAIN, (168, 2, 82), (0, 0, 0)),
    ("PadHarbour", 7009, 265, PAD, 605, HARBOUR, (10, 2, 48), (0, 0, 0)),
]
TICKET = 251
PICKUP = 3  # the tap kind of a rebuilt object that gives its item

# The metro: destination id -> (offered at station, to map, to station, arrival route in the
# destination, departure route at the start, fare). Routes run along the stations' own z, so
# every leg is straight.
ROUTE0 = 6000
METRO = {
    901: ("StationHarbour", MAIN, "StationHome", 6001, 6012, 5),
    902: ("StationHome", HARBOUR, "StationHarbour", 6011, 6002, 5),
}


def place(name):
    return next(p for p in PLACES if p[0] == name)


def routes():
    """Arrival (x01/x11) from the east into the station, departure (x02/x12) on to the east."""
    out = []
    for rid, station in ((6001, "StationHome"), (6011, "StationHarbour")):
        x, y, z = place(station)[6]
        out += [(rid, (x + 40, y, z)), (rid, (x + 15, y, z)), (rid, (x, y, z))]
        out += [(rid + 1, (x + 12, y, z)), (rid + 1, (x + 40, y, z))]
    return [{"Id": rid, "WayX": p[0], "WayY": p[1], "WayZ": p[2], "Type": 0} for rid, p in out]


def convey_rows():
    rows = []
    for cid, (at, to_map, to_station, in_id, out_id, fare) in sorted(METRO.items()):
        x, y, z = place(to_station)[6]
        rows.append({"Id": cid, "NpcId": place(at)[1], "AreaO": "Zd", "MapId": to_map,
                     "PosX": x, "PosY": y, "PosZ": z + 2, "Gold": fare,
                     "ZdNpc": place(to_station)[1], "InId": in_id, "OutId": out_id})
    return rows


def matrix_rows(old):
    """The unlock steps stay; the circles follow them from position 24."""
    steps = old[:24]
    rows = []
    for k, name in enumerate(("CircleHome", "CircleHarbour")):
        _, npc, _, _, slot, map_id, (x, y, z), _ = place(name)
        rows.append({"Id": 25 + k, "Type": 2, "NpcId": npc, "ReBID": slot, "MapId": map_id,
                     "PosX": x, "PosY": y, "PosZ": z - 3, "Ep": 10, "Name": 0, "Icon": 0,
                     "Show": 0, "Bo": 0, "Thing": 0})
    return steps + rows


def texts(language):
    """Our texts by content: found where they are, appended where missing."""
    want = {
        "home": "The Home", "harbour": "The Harbour",
        "home_about": "The inn and its street, where the guests come in.",
        "harbour_about": "A quiet bay with a boat, an old cannon ship and a train line.",
        "ticket": "Flight ticket", "ticket_tips": "Flies you to another map.",
        "ticket_show": "One ticket for one flight on the world map.",
        "curio": "Curio",
    }
    found = {}
    for key, text in want.items():
        row = next((r for r in language if r["StrShow"] == text), None)
        if row is None:
            row = {"Id": len(language), "StrShow": text}
            language.append(row)
        found[key] = row["Id"]
    return found


def map_rows(t):
    return [
        {"Id": MAIN, "Type": 1, "Ride": 0, "NameTX": t["home"], "IconId": 0, "ShowTX": 0,
         "MapRes": "Main", "MapX": 0, "MapZ": 0, "BGM": "Main", "FaId": place("PadHome")[4],
         "FaNpc": place("PadHome")[1]},
        {"Id": HARBOUR, "Type": 0, "Ride": 0, "NameTX": t["harbour"], "IconId": 0, "ShowTX": 0,
         "MapRes": HARBOUR_SCENE, "MapX": 0, "MapZ": 0, "BGM": "Main",
         "FaId": place("PadHarbour")[4], "FaNpc": place("PadHarbour")[1]},
    ]


def wmap_rows(t):
    return [{"Id": 1, "MapName": "Main", "NameTX": t["home"], "RexTX": t["home_about"],
             "RoomId": 0, "MinId": 0, "MaxId": 0},
            {"Id": 2, "MapName": HARBOUR_SCENE, "NameTX": t["harbour"],
             "RexTX": t["harbour_about"], "RoomId": 0, "MinId": 0, "MaxId": 0}]


def prop_rows(props, t):
    """Items up to the ticket: the unused ones are curios nobody hands out."""
    rows = props[:120]
    for i in range(120, TICKET):
        rows.append({"Id": i, "Type": 0, "NameTX": t["curio"], "IconId": 100,
                     "TipsTX": t["curio"], "ShowTX": t["curio"], "MaxQTY": 1, "Hp": 0, "Ep": 0,
                     "Exp": 0, "BuffId": 0, "Gold": 0, "Money": 0, "DropId": 0, "Vacancy": 0,
                     "CallNpcId": 0})
    rows.append({"Id": TICKET, "Type": 0, "NameTX": t["ticket"], "IconId": 200,
                 "TipsTX": t["ticket_tips"], "ShowTX": t["ticket_show"], "MaxQTY": 99, "Hp": 0,
                 "Ep": 0, "Exp": 0, "BuffId": 0, "Gold": 0, "Money": 0, "DropId": 0,
                 "Vacancy": 0, "CallNpcId": 0})
    return rows


def slot_rows(old):
    ours = {p[4] for p in PLACES}
    rows = [r for r in old if r["Id"] not in ours]
    con = {st: cid for cid, (_, _, st, _, _, _) in METRO.items()}
    for name, npc, _, cat, slot, map_id, pos, rot in PLACES:
        row = gen_home.reb_row(slot, npc, pos, rot)
        row.update(MapId=map_id, State=1, ConID=con.get(name, 0))
        if name == "PadHome":
            row.update(State=PICKUP, bookId=TICKET)
        rows.append(row)
    return rows


def world_tables(world, structures, models):
    def fill(rows, pos, row, empty):
        while len(rows) <= pos:
            rows.append(empty(len(rows)))
        rows[pos] = row

    for name, npc, model, cat, *_ in PLACES:
        fill(models, model, {"Id": model, "Scale": 1.0, "Model": name, "Bone": ""},
             lambda i: {"Id": i, "Scale": 1.0, "Model": "Nothing", "Bone": ""})
        fill(structures, model, {"Id": model, "Type": 0, "SubjectId": model, "LWeaponId": 0,
                                 "RWeaponId": 0, "OrnamentId": 0, "Car": 0, "MaterialId": 0},
             lambda i: {"Id": i, "Type": 0, "SubjectId": 0, "LWeaponId": 0, "RWeaponId": 0,
                        "OrnamentId": 0, "Car": 0, "MaterialId": 0})
        fill(world, npc, {"Id": npc, "Type": KIND_BUILDING, "Category": cat,
                          "StructureId": model},
             lambda i: {"Id": i, "Type": 0, "Category": 0, "StructureId": 0})


# --- templates
shape, body = gen_home.shape, gen_home.body


def tap(method):
    return [{"type": "Button", "method": method}, {"type": "TransportTap"}]


def station(name, colour):
    train = [shape("box", (2.2, 2.2, 7), colour, (0, 1.1, 0), "Car"),
             shape("box", (2.3, 0.3, 7.2), (0.25, 0.25, 0.3), (0, 2.35, 0), "Roof"),
             shape("box", (0.1, 1.4, 1.4), (0.9, 0.85, 0.6), (1.15, 1.0, 0), "Doors"),
             {"name": "hang_huoche01", "position": [0, 0.4, 0],
              "scripts": [{"type": "CapsuleCollider", "radius": 0.4, "height": 1.6,
                           "isTrigger": True}]}]
    node = body(name, train, [{"type": "MetroUD"},
                              {"type": "Animator", "controller": "Animator/" + name},
                              {"type": "BoxCollider", "center": [0, 1.1, 0],
                               "size": [2.2, 2.2, 7]}] + tap("Station"))
    return node


def circle(name):
    return body(name, [shape("cylinder", (3, 0.1, 3), (0.55, 0.35, 0.85), (0, 0.05, 0), "Ring"),
                       shape("cylinder", (2, 0.12, 2), (0.8, 0.65, 1.0), (0, 0.08, 0), "Glow")],
                [{"type": "BoxCollider", "center": [0, 0.3, 0], "size": [3, 0.6, 3]}]
                + tap("Circle"))


def pad(name):
    return body(name, [shape("cylinder", (4, 0.1, 4), (0.55, 0.55, 0.6), (0, 0.05, 0), "Deck"),
                       shape("box", (0.4, 0.12, 2), (0.95, 0.95, 0.9), (-0.7, 0.1, 0), "H1"),
                       shape("box", (0.4, 0.12, 2), (0.95, 0.95, 0.9), (0.7, 0.1, 0), "H2"),
                       shape("box", (1.2, 0.12, 0.4), (0.95, 0.95, 0.9), (0, 0.1, 0), "H3")],
                [{"type": "BoxCollider", "center": [0, 0.3, 0], "size": [4, 0.6, 4]}])


def boat():
    hull = (0.55, 0.35, 0.2)
    deck = {"name": "Deck", "position": [0, 1.2, 0],
            "scripts": [{"type": "BoxCollider", "size": [2.6, 1.6, 6]}] + tap("Boat")}
    return body("Boat", [shape("box", (2.6, 1.0, 6), hull, (0, 0.5, 0), "Hull"),
                         shape("box", (0.15, 4, 0.15), (0.9, 0.9, 0.85), (0, 3, 0), "Mast"),
                         shape("box", (0.05, 2.6, 2.2), (0.97, 0.95, 0.9), (0, 3.2, 1.1), "Sail"),
                         dict(shape("box", (1.2, 0.8, 0.1), (0.3, 0.2, 0.1), (0, 1.4, -3),
                                    "Door"), active=False),
                         deck],
                [{"type": "SailAi"}, {"type": "BoxCollider", "center": [0, 0.5, 0],
                                      "size": [2.6, 1, 6]}])


def ship():
    mounts = [("PaoA", -1.6, 2), ("PaoB", 1.6, 2), ("PaoC", -1.6, 0), ("PaoD", 1.6, 0),
              ("PaoE", -1.6, -2), ("PaoF", 1.6, -2)]
    parts = [shape("box", (3.6, 1.6, 9), (0.35, 0.25, 0.2), (0, 0.8, 0), "Hull"),
             shape("box", (2.4, 1.2, 3), (0.5, 0.4, 0.3), (0, 2.2, -2), "Cabin")]
    for name, x, z in mounts:
        parts.append({"name": name, "position": [x, 1.8, z], "children": [
            shape("cylinder", (0.3, 0.3, 0.9), (0.15, 0.15, 0.15), (0, 0, 0.3), "Barrel",
                  rot=(90, 0, 0))]})
    return body("Ship", parts, [{"type": "ShipAi"},
                                {"type": "BoxCollider", "center": [0, 1, 0],
                                 "size": [3.6, 2, 9]}] + tap("Ship"))


def ambient_train():
    return body("Met001", [shape("box", (2, 2, 8), (0.65, 0.2, 0.2), (0, 1, 0), "Car"),
                           {"name": "hang", "position": [0, 0.4, 0]}],
                [{"type": "MetNpcGo"}, {"type": "Animator", "controller": "Animator/TrainDoor"}])


WALKERS = {"Ani0001": (0.8, 0.6, 0.4), "Ani0002": (0.5, 0.45, 0.4),
           "Mon0001": (0.45, 0.6, 0.35), "Mon0002": (0.6, 0.4, 0.6),
           "Npc0001": (0.3, 0.5, 0.75), "Npc0002": (0.75, 0.7, 0.3)}


def walker(name, colour):
    return body(name, [shape("cylinder", (0.6, 1.0, 0.6), colour, (0, 0.5, 0), "Coat"),
                       shape("sphere", (0.45, 0.45, 0.45), (0.95, 0.8, 0.65), (0, 1.25, 0),
                             "Head")],
                [{"type": "Animator", "controller": "Animator/Guest"}])


def ball():
    """A cannon ball, with the puff of its shot that clears itself away."""
    puff = dict(shape("sphere", (0.9, 0.7, 0.9), (0.85, 0.85, 0.85), (0, 0.2, -0.3), "Puff"))
    puff["scripts"].append({"type": "EffOver"})
    return {"name": "PaoD001", "scripts": [{"type": "Shape", "kind": "sphere", "sizeX": 0.35,
                                            "sizeY": 0.35, "sizeZ": 0.35, "r": 0.1, "g": 0.1,
                                            "b": 0.1}], "children": [puff]}


def world_templates():
    t = {"StaticObj/StationHome": station("StationHome", (0.25, 0.45, 0.7)),
         "StaticObj/StationHarbour": station("StationHarbour", (0.2, 0.55, 0.5)),
         "StaticObj/Met001": ambient_train(), "Npc/PaoD001": ball(),
         "StaticObj/Boat": boat(), "StaticObj/Ship": ship()}
    for name in ("CircleHome", "CircleHarbour"):
        t["StaticObj/" + name] = circle(name)
    for name in ("PadHome", "PadHarbour"):
        t["StaticObj/" + name] = pad(name)
    for name, colour in WALKERS.items():
        t["World/" + name] = walker(name, colour)
    return t


def station_controller(map_id):
    """The train's doors, after a first clip that tells the train which map it stands in."""
    door = json.load(open(os.path.join(ASSETS, "Animator", "TrainDoor.json"), encoding="utf-8"))
    door["states"].insert(0, {"name": "Arrive", "length": 0.5, "events": [
        {"time": 0.5, "function": "StopMet", "arg": "int", "intArg": map_id}]})
    door["transitions"].insert(0, {"from": "Arrive", "to": "Shut", "exitTime": 1})
    door["defaultState"] = "Arrive"
    return door


# --- panels
def rect(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def ui(name, scripts, children=()):
    node = {"name": name, "layer": 5, "scripts": scripts}
    if children:
        node["children"] = list(children)
    return node


def label(name, text, size, amin=(0, 0), amax=(1, 1), pos=(0, 0), dims=(0, 0)):
    return ui(name, [rect(amin, amax, pos, dims),
                     {"type": "Text", "text": text, "fontSize": size,
                      "color": [0.15, 0.12, 0.1, 1], "alignment": "MiddleCenter",
                      "raycastTarget": False}])


def button(name, text, amin, pos, size, colour=(0.8, 0.8, 0.8, 1)):
    return ui(name, [rect(amin, amin, pos, size), {"type": "Image", "color": list(colour),
                                                   "sprite": "UI/Button"}, {"type": "Button"}],
              [label("Text", text, 26)])


def scroll(content, pos, size):
    return ui("Scroll View", [rect((0.5, 0.5), (0.5, 0.5), pos, size),
                              {"type": "Image", "color": [0.85, 0.8, 0.68, 1]},
                              {"type": "ScrollRect", "viewport": "Viewport",
                               "content": "Viewport/" + content}],
              [ui("Viewport", [rect((0, 0), (1, 1), (0, 0), (0, 0))], [list_parent(content)])])


def list_parent(name):
    return ui(name, [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                     {"type": "LayoutGroup", "vertical": True, "spacing": 6, "paddingLeft": 10,
                      "paddingRight": 10, "paddingTop": 10, "paddingBottom": 10,
                      "fitContent": True}])


def panel(name, size, children):
    bg = ui("Bg", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), size),
                   {"type": "Image", "color": [0.95, 0.9, 0.78, 1]}], children)
    shade = {"type": "Image", "color": [0, 0, 0, 0.35]}
    return ui(name, [rect((0, 0), (1, 1), (0, 0), (0, 0)), shade], [bg])


def map_entry(scene, title):
    return ui(scene, [rect((0, 1), (1, 1), (0, 0), (0, 70)),
                      {"type": "Image", "color": [1, 1, 1, 0.7]}, {"type": "Button"},
                      {"type": "WMapBtn"}],
              [ui("Image", [rect((0, 0), (0, 1), (8, 0), (12, -12), (0, 0.5)),
                            {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False}]),
               label("Text", title, 28)])


def panel_templates():
    wmap = panel("WMapPanel", (1000, 640), [
        label("Title", "World map", 36, (0, 1), (1, 1), (0, -40), (0, 60)),
        button("BackBtn", "X", (1, 1), (-50, -45), (70, 70), (0.85, 0.45, 0.4, 1)),
        scroll("Content", (-250, -10), (420, 440)),
        ui("ShowMap", [rect((0.5, 0.5), (0.5, 0.5), (230, 30), (460, 320)),
                       {"type": "Image", "color": [0.8, 0.88, 0.95, 1]}],
           [label("Name", "", 32, (0, 1), (1, 1), (0, -40), (0, 60)),
            label("Res", "", 24, (0, 0), (1, 1), (0, -20), (-30, -100))]),
        label("Tips", "", 24, (0, 0), (1, 0), (0, 40), (0, 40)),
        button("FeiBtn", "Fly", (0.5, 0), (230, 110), (240, 80), (0.55, 0.8, 0.55, 1)),
    ])
    content = wmap["children"][0]["children"][2]["children"][0]["children"][0]
    content["children"] = [map_entry("Main", "The Home"),
                           map_entry(HARBOUR_SCENE, "The Harbour")]
    metro = panel("MetroPanel", (800, 560), [
        label("Title", "Metro", 36, (0, 1), (1, 1), (0, -40), (0, 60)),
        button("BackBtn", "X", (1, 1), (-50, -45), (70, 70), (0.85, 0.45, 0.4, 1)),
        scroll("BtnContent", (0, -30), (700, 400)),
    ])
    row = ui("MetroD", [rect((0, 1), (1, 1), (0, 0), (0, 70)),
                        {"type": "Image", "color": [1, 1, 1, 0.8]}, {"type": "Button"},
                        {"type": "MetroItem"}],
             [label("Name", "", 28, (0, 0), (0.6, 1)), label("Gold", "", 26, (0.6, 0), (1, 1))])
    matrix = panel("MatrixPanel", (800, 560), [
        label("Title", "Teleport circle", 36, (0, 1), (1, 1), (0, -40), (0, 60)),
        button("Close", "X", (1, 1), (-50, -45), (70, 70), (0.85, 0.45, 0.4, 1)),
        label("Tips", "Pick a circle to step out at.", 24, (0, 0), (1, 0), (0, 40), (0, 40)),
        ui("Content", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (700, 360), (0.5, 0.5)),
                       {"type": "LayoutGroup", "vertical": True, "spacing": 6, "paddingTop": 10,
                        "paddingLeft": 10, "paddingRight": 10, "paddingBottom": 10}]),
    ])
    item = ui("MatrixItem", [rect((0, 1), (1, 1), (0, 0), (0, 70)),
                             {"type": "Image", "color": [1, 1, 1, 0.8]}, {"type": "Button"},
                             {"type": "MatrixItem"}],
              [label("Name", "", 28, (0, 0), (0.6, 1)), label("Text", "", 26, (0.6, 0), (1, 1))])
    return {"WMapPanel": wmap, "MetroPanel": metro, "MetroD": row, "MatrixPanel": matrix,
            "MatrixItem": item}


def hud_map_button():
    """The HUD's world-map button, bound to MainPanelCtrl.WMap, above the right-hand column."""
    path = os.path.join(ASSETS, "Templates", "MainPanel.json")
    hud = json.load(open(path, encoding="utf-8"))
    bg = hud["children"][0]
    bg["children"] = [c for c in bg["children"] if c["name"] != "WMap"]
    node = button("WMap", "Map", (1, 0), (-85, 572), (130, 64), (0.75, 0.9, 0.8, 1))
    node["scripts"][2].update(target="Canvas/MainPanel", method="WMap")
    bg["children"].insert(next(i for i, c in enumerate(bg["children"]) if c["name"] == "Pro") + 1,
                          node)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(hud, out, indent=2, ensure_ascii=False)
        out.write("\n")


# --- the scene
def harbour_scene():
    main = json.load(open(os.path.join(ASSETS, "Scenes", "Main.json"), encoding="utf-8"))
    shared = {o["name"]: o for o in main["objects"]}
    rig = json.loads(json.dumps(shared["GcMove"]))
    rig["position"] = [22, 2.6, 20]
    objects = [rig, shared["Ground"], shared["Street"],
               {"name": "Quay", "position": [30, 1.95, 30],
                "scripts": [{"type": "Shape", "kind": "box", "sizeX": 60, "sizeY": 0.1,
                             "sizeZ": 60, "r": 0.6, "g": 0.58, "b": 0.5}]},
               {"name": "Bay", "position": [18, 1.97, 17],
                "scripts": [{"type": "Shape", "kind": "box", "sizeX": 36, "sizeY": 0.1,
                             "sizeZ": 34, "r": 0.2, "g": 0.45, "b": 0.75}]},
               {"name": "Rails", "position": [36, 2.02, 46],
                "scripts": [{"type": "Shape", "kind": "box", "sizeX": 50, "sizeY": 0.05,
                             "sizeZ": 2.4, "r": 0.35, "g": 0.3, "b": 0.28}]},
               {"name": "Track", "position": [75, 2.02, 20],
                "scripts": [{"type": "Shape", "kind": "box", "sizeX": 70, "sizeY": 0.05,
                             "sizeZ": 2.4, "r": 0.35, "g": 0.3, "b": 0.28}]},
               shared["Brt"], shared["Srt"], shared["Trt"],
               {"name": "Boat", "position": [28, 2, 16], "template": "Obj/StaticObj/Boat"},
               {"name": "Ship", "position": [4, 2, 18], "rotation": [0, 90, 0],
                "template": "Obj/StaticObj/Ship"},
               {"name": "MetNpc", "position": [14, 2, 46], "rotation": [0, 90, 0],
                "scripts": [{"type": "MetNpc"}]},
               shared["Canvas"], shared["UiManager"]]
    return {"objects": objects}


def register_scene():
    path = os.path.join(ASSETS, "Scenes", "scenes.json")
    names = json.load(open(path, encoding="utf-8"))
    if HARBOUR_SCENE not in names:
        names.append(HARBOUR_SCENE)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(names, out)
        out.write("\n")


def read(name):
    with open(os.path.join(JSON_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def main():
    language = read("Language")
    t = texts(language)
    world, structures, models = read("WorldNpc"), read("Structure"), read("Model")
    world_tables(world, structures, models)
    ways = [w for w in read("InnWay") if not ROUTE0 < w["Id"] < ROUTE0 + 100] + routes()
    tables = {"Language": language, "Map": map_rows(t), "WMap": wmap_rows(t),
              "Convey": convey_rows(), "Matrix": matrix_rows(read("Matrix")),
              "Prop": prop_rows(read("Prop"), t), "MapReB": slot_rows(read("MapReB")),
              "WorldNpc": world, "Structure": structures, "Model": models, "InnWay": ways}
    for name, rows in tables.items():
        gen_home.write_json(os.path.join(JSON_DIR, name + ".json"), rows, rows=True)
    for path, node in world_templates().items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", "Obj", path + ".json"), node)
    for name, node in panel_templates().items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", name + ".json"), node)
    for name, map_id in (("StationHome", MAIN), ("StationHarbour", HARBOUR)):
        gen_home.write_json(os.path.join(ASSETS, "Animator", name + ".json"),
                            station_controller(map_id))
    hud_map_button()
    gen_home.write_json(os.path.join(ASSETS, "Scenes", HARBOUR_SCENE + ".json"), harbour_scene())
    register_scene()


if __name__ == "__main__":
    main()
