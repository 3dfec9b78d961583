#!/usr/bin/env python3
"""Writes the moving scenery and the map founding.

The sun with its day cycle and the "GameMap" object live in the start-up scene and are kept across
loads, so the home has no sun of its own. The street gets its lamps, a windmill and the cloud layer
(started by its clip); the harbour a turtle, a floating crate, buoys, a mooring rope, a pulsing
lighthouse and two signal flags. The save-slot panel gets its founding button and the HUD its day
button. The founding content: the home's map enters "Main" directly (Type 1), and a meadow map
(Type 0, no scene of its own) scatters wildflowers north-east of the car park by its MapRandom
row. gen_home runs this last; it can also run alone, as every change it makes replaces its own.

    python3 tools/gen_home/gen_scenery.py
"""

import copy
import json
import os

import gen_home

ASSETS = gen_home.ASSETS
JSON_DIR = os.path.join(ASSETS, "Json")
shape, body = gen_home.shape, gen_home.body

MEADOW = 300  # the meadow's Map Id
# The wildflower: a free world-object position (Id = position), its structure and model rows.
FLOWER, FLOWER_MODEL = 77, 290
KIND_DECOR = 13  # a world object with no tag and no behaviour, from "Obj/StaticObj/"
# The founding counts the origin twice: spots run from the origin over the width and depth, and
# each stands at spot + origin. This origin puts the meadow at x 176-188, z 98-110.
MEADOW_PLAN = {"MapId": MEADOW, "RandomType": 0, "NpcId": FLOWER, "NpcNum": 0,
               "OriginX": 88, "OriginY": 2, "OriginZ": 49, "LandX": 12, "LandY": 2, "LandZ": 12}


def read(name):
    with open(os.path.join(JSON_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def read_asset(*parts):
    with open(os.path.join(ASSETS, *parts), encoding="utf-8") as f:
        return json.load(f)


def text_id(language, text):
    row = next((r for r in language if r["StrShow"] == text), None)
    if row is None:
        row = {"Id": len(language), "StrShow": text}
        language.append(row)
    return row["Id"]


def fill(rows, pos, row, empty):
    while len(rows) <= pos:
        rows.append(empty(len(rows)))
    rows[pos] = row


# --- tables
def world_tables(world, structures, models):
    fill(models, FLOWER_MODEL, {"Id": FLOWER_MODEL, "Scale": 1.0, "Model": "Wildflower",
                                "Bone": ""},
         lambda i: {"Id": i, "Scale": 1.0, "Model": "Nothing", "Bone": ""})
    fill(structures, FLOWER_MODEL, {"Id": FLOWER_MODEL, "Type": 0, "SubjectId": FLOWER_MODEL,
                                    "LWeaponId": 0, "RWeaponId": 0, "OrnamentId": 0, "Car": 0,
                                    "MaterialId": 0},
         lambda i: {"Id": i, "Type": 0, "SubjectId": 0, "LWeaponId": 0, "RWeaponId": 0,
                    "OrnamentId": 0, "Car": 0, "MaterialId": 0})
    fill(world, FLOWER, {"Id": FLOWER, "Type": KIND_DECOR, "Category": 0,
                         "StructureId": FLOWER_MODEL},
         lambda i: {"Id": i, "Type": 0, "Category": 0, "StructureId": 0})


def object_rows(old):
    """The footprints, by world-object position: the founding reads the wildflower's."""
    def empty(i):
        return {"id": i, "Model_Name": "", "Type": 0, "AreaX": 0, "AreaY": 0, "ColliderId": 0,
                "StructureId": 0, "AttributeId": 0, "ButtonId": 0, "Category": 0, "ActionId": 0,
                "Response": False, "MakeGroup": 0, "Grid": 0}
    rows = list(old)
    row = empty(FLOWER)
    row.update(Model_Name="Wildflower", AreaX=1, AreaY=1)
    fill(rows, FLOWER, row, empty)
    return rows


def map_rows(old, meadow_name):
    rows = [r for r in old if r["Id"] != MEADOW]
    rows.append({"Id": MEADOW, "Type": 0, "Ride": 0, "NameTX": meadow_name, "IconId": 0,
                 "ShowTX": 0, "MapRes": "", "MapX": 0, "MapZ": 0, "BGM": "Main", "FaId": 0,
                 "FaNpc": 0})
    return rows


def random_rows(old):
    return [r for r in old if r["MapId"] != MEADOW] + [MEADOW_PLAN]


# --- templates
def lamp():
    return {"name": "Lamp", "children": [
        shape("cylinder", (0.2, 3.2, 0.2), (0.2, 0.2, 0.22), (0, 1.6, 0), "Post"),
        shape("box", (0.5, 0.4, 0.5), (1.0, 0.9, 0.6), (0, 3.3, 0), "Head"),
        {"name": "Light", "position": [0, 3.3, 0],
         "scripts": [{"type": "Light", "kind": "point", "intensity": 0, "r": 1, "g": 0.85,
                      "b": 0.55}, {"type": "LiMove", "isOperation": True}]}]}


def cloud():
    white = (0.97, 0.97, 1.0)
    return {"name": "Yc", "children": [
        shape("sphere", (6, 1.6, 4), white, (0, 0, 0), "Puff1"),
        shape("sphere", (4, 1.4, 3), white, (2.5, 0.5, 0.5), "Puff2"),
        shape("sphere", (3.5, 1.2, 3), white, (-2.5, 0.3, -0.4), "Puff3")]}


def windmill():
    sails = {"name": "Sails", "position": [0, 6.5, -1.3],
             "scripts": [{"type": "AutoRotary", "vector": [0, 0, 40]}],
             "children": [shape("box", (0.5, 7, 0.1), (0.95, 0.92, 0.85), (0, 0, 0), "SailA"),
                          shape("box", (7, 0.5, 0.1), (0.95, 0.92, 0.85), (0, 0, 0), "SailB")]}
    return {"name": "Windmill", "children": [
        shape("cylinder", (2.4, 6, 2.4), (0.85, 0.8, 0.7), (0, 3, 0), "Tower"),
        shape("cylinder", (2.8, 1.2, 2.8), (0.55, 0.25, 0.2), (0, 6.6, 0), "Cap"), sails]}


def wildflower():
    return {"name": "Wildflower", "children": [
        shape("cylinder", (0.1, 0.6, 0.1), (0.25, 0.55, 0.2), (0, 0.3, 0), "Stem"),
        shape("sphere", (0.5, 0.3, 0.5), (0.95, 0.6, 0.85), (0, 0.7, 0), "Bloom")]}


def turtle():
    return body("Turtle", [shape("sphere", (1.6, 0.6, 2), (0.3, 0.45, 0.25), (0, 0.2, 0), "Shell"),
                           shape("sphere", (0.5, 0.4, 0.6), (0.45, 0.6, 0.35), (0, 0.2, 1.1),
                                 "Head")], [{"type": "WuGuiMove"}])


def crate():
    return body("Crate", [shape("box", (1.2, 0.8, 1.2), (0.6, 0.42, 0.25), (0, 0.2, 0), "Box")],
                [{"type": "FuYunMove"}])


def buoy(name, colour):
    return {"name": name, "scripts": [{"type": "Rulemovement", "x_length": 0, "x_speed": 0,
                                       "y_length": 0.3, "y_speed": 0.3}],
            "children": [shape("cylinder", (0.7, 1.0, 0.7), colour, (0, 0.3, 0), "Float")]}


def rope():
    links = [shape("cylinder", (0.15, 0.8, 0.15), (0.75, 0.65, 0.45), (0, -0.8 * (k + 1), 0),
                   "Link%d" % (k + 1)) for k in range(4)]
    return {"name": "Rope", "scripts": [{"type": "Rope"}], "children": links}


def lighthouse():
    return {"name": "Lighthouse", "children": [
        shape("cylinder", (2, 9, 2), (0.95, 0.95, 0.92), (0, 4.5, 0), "Tower"),
        shape("cylinder", (2.1, 1, 2.1), (0.8, 0.2, 0.2), (0, 6, 0), "Band"),
        shape("cylinder", (1.4, 1.2, 1.4), (1.0, 0.95, 0.6), (0, 9.6, 0), "Lantern"),
        {"name": "Beam", "position": [0, 9.6, 0],
         "scripts": [{"type": "Light", "kind": "point", "intensity": 1.6},
                     {"type": "LightMove", "iskai": True}]}]}


def flag(name, colour):
    """A signal flag on a pole; its clip lowers the flag (Szoff.Off), which "Zy" ignores."""
    return {"name": name + "Pole", "children": [
        shape("cylinder", (0.15, 5, 0.15), (0.4, 0.35, 0.3), (0, 2.5, 0), "Pole"),
        {"name": name, "position": [0.6, 4.5, 0],
         "scripts": [{"type": "Szoff"}, gen_home.animator("Flag")],
         "children": [shape("box", (1.2, 0.8, 0.05), colour, (0, 0, 0), "Cloth")]}]}


def flag_controller():
    return {"parameters": [], "defaultState": "Raised",
            "states": [{"name": "Raised", "length": 30, "events": [
                {"time": 30, "function": "Off"}]},
                {"name": "Down", "length": 1, "loop": True}],
            "transitions": [{"from": "Raised", "to": "Down", "exitTime": 1}]}


def cloud_controller():
    return {"parameters": [], "defaultState": "Gather",
            "states": [{"name": "Gather", "length": 1, "events": [
                {"time": 0.5, "function": "Init"}]},
                {"name": "Drift", "length": 1, "loop": True}],
            "transitions": [{"from": "Gather", "to": "Drift", "exitTime": 1}]}


def found_panels():
    """The founding panel and its row, in the save-slot panel's look."""
    panel = read_asset("Templates", "ArchivePanel.json")
    panel["name"] = "FoundPanel"
    bg = panel["children"][0]
    for node in bg["children"]:
        label = next((c for c in node.get("children", []) if c["name"] == "Text"), None)
        text = {"Back": "Found a map", "ReturnBtn": "Back", "StarGameBtn": "Start"}.get(node["name"])
        if label and text:
            label["scripts"][1]["text"] = text
        if node["name"] == "Tips":
            node["scripts"][1]["text"] = "Choose a map to found in the slot in play"
    bg["children"] = [c for c in bg["children"] if c["name"] != "FoundBtn"]
    row = read_asset("Templates", "ArchiveItem.json")
    row["name"] = "FoundItem"
    row["scripts"] = [s if s["type"] != "ArchiveItem" else {"type": "FoundItem"}
                      for s in row["scripts"]]
    return {"FoundPanel": panel, "FoundItem": row}


def found_button(archive):
    bg = archive["children"][0]
    bg["children"] = [c for c in bg["children"] if c["name"] != "FoundBtn"]
    node = copy.deepcopy(next(c for c in bg["children"] if c["name"] == "ReturnBtn"))
    node["name"] = "FoundBtn"
    rect = node["scripts"][0]
    rect["anchoredPosition"] = [480, -260]
    rect["sizeDelta"] = [240, 80]
    button = next(s for s in node["scripts"] if s["type"] == "Button")
    button.update(target="UiManager", method="InitFoundPanel")
    node["children"][0]["scripts"][1]["text"] = "Found a map"
    node["children"][0]["scripts"][0]["sizeDelta"] = [0, 0]
    bg["children"].append(node)
    return archive


def day_button(hud):
    """The HUD's day button, left of the world map's: it starts and stops the day cycle."""
    bg = hud["children"][0]
    bg["children"] = [c for c in bg["children"] if c["name"] != "DayBtn"]
    node = copy.deepcopy(next(c for c in bg["children"] if c["name"] == "WMap"))
    node["name"] = "DayBtn"
    node["scripts"][0]["anchoredPosition"] = [-230, 572]
    node["scripts"][2].update(target="Directional light", method="Open")
    node["children"][0]["scripts"][1]["text"] = "Day"
    node["scripts"][1]["color"] = [0.95, 0.85, 0.5, 1]
    at = next(i for i, c in enumerate(bg["children"]) if c["name"] == "WMap") + 1
    bg["children"].insert(at, node)
    return hud


def with_objects(scene, names, objects, before=None):
    """The scene with `names` taken out and `objects` put in (before the object `before`)."""
    kept = [o for o in scene["objects"] if o.get("name") not in names]
    at = next((i for i, o in enumerate(kept) if o.get("name") == before), len(kept))
    scene["objects"] = kept[:at] + objects + kept[at:]
    return scene


def placed(name, template, pos, rot=None):
    node = {"name": name, "template": template, "position": list(pos)}
    if rot:
        node["rotation"] = list(rot)
    return node


LAMPS = [(92, 2, 88), (104, 2, 88), (116, 2, 88), (126, 2, 88), (134, 2, 88), (142, 2, 88)]


def initiate(scene):
    sun = {"name": "Directional light", "keepAcrossLoads": True, "rotation": [50, -30, 0],
           "scripts": [{"type": "Light", "enabled": False}, {"type": "sunMove"}]}
    game_map = {"name": "GameMap", "keepAcrossLoads": True}
    return with_objects(scene, {"Directional light", "GameMap"}, [sun, game_map], "Canvas")


def main_scene(scene):
    lamps = [placed("Lamp%d" % (k + 1), "Obj/StaticObj/Lamp", p) for k, p in enumerate(LAMPS)]
    yun = {"name": "Yun", "position": [45, 10, 92],
           "scripts": [{"type": "YunCeng"}, gen_home.animator("Yun")]}
    mill = placed("Windmill", "Obj/StaticObj/Windmill", (100, 2, 58))
    names = {"Sun", "Yun", "Windmill"} | {n["name"] for n in lamps}
    return with_objects(scene, names, lamps + [yun, mill], "Brt")


def harbour(scene):
    movers = [placed("Turtle", "Obj/StaticObj/Turtle", (8, 2, 12)),
              placed("Crate", "Obj/StaticObj/Crate", (24, 2, 26)),
              placed("BuoyA", "Obj/StaticObj/BuoyRed", (6, 2, 30)),
              placed("BuoyB", "Obj/StaticObj/BuoyWhite", (32, 2, 4)),
              placed("Rope", "Obj/StaticObj/Rope", (31, 3.6, 19)),
              placed("Lighthouse", "Obj/StaticObj/Lighthouse", (50, 2, 8)),
              placed("FlagPole", "Obj/StaticObj/FlagPole", (40, 2, 30)),
              placed("ZyPole", "Obj/StaticObj/ZyPole", (44, 2, 30))]
    # The sun is the start-up scene's, kept across loads.
    return with_objects(scene, {"Sun"} | {n["name"] for n in movers}, movers, "Brt")


def compact(value, depth=0):
    """JSON two spaces an indent, with lists of plain values on one line (hand-kept files)."""
    pad = "  " * depth
    if isinstance(value, dict) and value:
        items = [pad + "  " + json.dumps(k, ensure_ascii=False) + ": " + compact(v, depth + 1)
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        return ("[\n" + ",\n".join(pad + "  " + compact(v, depth + 1) for v in value) + "\n" +
                pad + "]")
    if isinstance(value, list):
        return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
    return json.dumps(value, ensure_ascii=False)


def write(path, text):
    with open(os.path.join(ASSETS, path), "w", encoding="utf-8") as out:
        out.write(text + "\n")


def object_lines(scene):
    """A scene with one object a line, as the home's scene is kept."""
    return ('{\n  "objects": [\n' + ",\n".join("    " + json.dumps(o, ensure_ascii=False)
                                               for o in scene["objects"]) + "\n  ]\n}")


def main():
    language = read("Language")
    meadow = text_id(language, "The Meadow")
    world, structures, models = read("WorldNpc"), read("Structure"), read("Model")
    world_tables(world, structures, models)
    tables = {"Language": language, "WorldNpc": world, "Structure": structures,
              "Model": models, "Object": object_rows(read("Object")),
              "Map": map_rows(read("Map"), meadow), "MapRandom": random_rows(read("MapRandom"))}
    for name, rows in tables.items():
        gen_home.write_json(os.path.join(JSON_DIR, name + ".json"), rows, rows=True)
    objects = {"Lamp": lamp(), "Yc": cloud(), "Windmill": windmill(),
               "Wildflower": wildflower(), "Turtle": turtle(), "Crate": crate(),
               "BuoyRed": buoy("BuoyRed", (0.85, 0.2, 0.15)),
               "BuoyWhite": buoy("BuoyWhite", (0.95, 0.95, 0.95)), "Rope": rope(),
               "Lighthouse": lighthouse(), "FlagPole": flag("Flag", (0.9, 0.75, 0.1)),
               "ZyPole": flag("Zy", (0.2, 0.4, 0.85))}
    for name, node in objects.items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", "Obj", "StaticObj", name + ".json"),
                            node)
    for name, node in found_panels().items():
        write(os.path.join("Templates", name + ".json"), compact(node))
    write("Templates/ArchivePanel.json",
          compact(found_button(read_asset("Templates", "ArchivePanel.json"))))
    write("Templates/MainPanel.json",
          json.dumps(day_button(read_asset("Templates", "MainPanel.json")), indent=2,
                     ensure_ascii=False))
    for name, controller in (("Flag", flag_controller()), ("Yun", cloud_controller())):
        gen_home.write_json(os.path.join(ASSETS, "Animator", name + ".json"), controller)
    write("Scenes/Initiate.json", compact(initiate(read_asset("Scenes", "Initiate.json"))))
    write("Scenes/Main.json", object_lines(main_scene(read_asset("Scenes", "Main.json"))))
    gen_home.write_json(os.path.join(ASSETS, "Scenes", "Map201.json"),
                        harbour(read_asset("Scenes", "Map201.json")))


if __name__ == "__main__":
    main()
