#!/usr/bin/env python3
"""Writes the templates of the Harbour's hazards: the eagle an eagle spawner sends, the rock a
rock spawner drops (it falls and is gone a few seconds later), and a raider ship that hunts the
player figure with broadsides until the figure's strikes sink it; and places them in the
harbour's scene: the eagles' spawner, the rockfall under a cliff at the wilds' eastern edge, and
the ship on the bay off its own shoal (a spot of the wilds, so a circle takes the figure there),
beyond the notice of every other spot. Re-running it changes nothing. Run it after gen_camp,
which writes the camp into the scene and the spots' circles:

    python3 tools/gen_home/gen_hazards.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_camp  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

path = gen_home.asset_path
shape, body = gen_home.shape, gen_home.body

EAGLE, ROCK, SHIP = "DaYing", "DaShi", "RaiderShip"
# The rock falls off a cliff at the wilds' eastern edge, well clear of the camp and the spots.
ROCK_AT = (63, wilds.HEIGHT + 12, 4)
ROCK_DROP = 12
ROCK_LIFE = 4
SHIP_NOTICE = 8  # the trigger's radius
BROADSIDE = 6  # nearer than this the ship turns its side to the figure
# On the bay, off the shoal that is its spot, and out of the notice of every other spot.
SHIP_AT = (3, wilds.HEIGHT, 26)
SHIP_SPOT = "RaiderShoal"
CLEAR = 2  # how far beyond its reach a hazard stays from where the figure stands elsewhere
# The harbour's scene objects these write; replaced by name on every run.
EAGLES, ROCKFALL = "Eagles", "Rockfall"
SHIP_STATS = {"Hp": 30, "Attack": 4, "Def": 1, "DieExp": 25}
ENEMY_LAYER = 21


def eagle_template():
    brown, pale = (0.4, 0.28, 0.16), (0.9, 0.85, 0.7)
    return body(EAGLE, [
        shape("sphere", (0.7, 0.5, 1.2), brown, (0, 0, 0), "Body"),
        shape("sphere", (0.4, 0.4, 0.4), pale, (0, 0.2, 0.6), "Head"),
        shape("box", (3.0, 0.08, 0.7), brown, (0, 0.1, 0), "Wings")])


def rock_template():
    node = {"name": ROCK, "position": list(ROCK_AT),
            "scripts": [{"type": "Shape", "kind": "sphere", "sizeX": 1.2, "sizeY": 1.0,
                         "sizeZ": 1.1, "r": 0.5, "g": 0.48, "b": 0.45},
                        {"type": "RockFall", "Drop": ROCK_DROP, "Life": ROCK_LIFE}]}
    return node


def ship_template():
    hull, sail = (0.35, 0.22, 0.12), (0.85, 0.82, 0.75)
    # "PaoA" marks the port side (-x), "PaoB" the starboard side; two cannons on each side face
    # out from it.
    points = [{"name": "PaoA", "position": [-1.3, 0.6, 0]},
              {"name": "PaoB", "position": [1.3, 0.6, 0]}]
    for name, x, z, turn in (("PaoC", -1.3, 0.8, -90), ("PaoD", -1.3, -0.8, -90),
                             ("PaoE", 1.3, 0.8, 90), ("PaoF", 1.3, -0.8, 90)):
        points.append({"name": name, "position": [x, 0.8, z], "rotation": [0, turn, 0]})
    parts = [shape("box", (2.4, 1.0, 6.0), hull, (0, 0.5, 0), "Hull"),
             shape("cylinder", (0.15, 4.0, 0.15), hull, (0, 2.5, 0), "Mast"),
             shape("box", (2.2, 2.2, 0.08), sail, (0, 2.8, 0.2), "Sail")]
    scripts = [{"type": "SphereCollider", "radius": 2.5, "center": [0, 1, 0]},
               {"type": "SphereCollider", "isTrigger": True, "radius": SHIP_NOTICE},
               dict({"type": "EnemyMoveAi", "enabled": False}, **SHIP_STATS),
               {"type": "HdShip"}]
    node = body(SHIP, parts + points, scripts, tag="Enemy")
    node["layer"] = ENEMY_LAYER
    return node


def scene_objects():
    eagles = {"name": EAGLES, "scripts": [{"type": "FeiYing"}]}
    # The cliff stands east of where the rock falls; it only shows where rocks come from.
    cliff = shape("box", (2, 8, 6), (0.45, 0.4, 0.36), (2, 4, 0), "Cliff")
    rockfall = {"name": ROCKFALL, "position": [ROCK_AT[0], wilds.HEIGHT, ROCK_AT[2]],
                "scripts": [{"type": "LuoShi"}], "children": [cliff]}
    ship = {"name": SHIP, "template": "Obj/Npc/" + SHIP, "position": list(SHIP_AT)}
    return [eagles, rockfall, ship]


def place():
    """Puts the hazards into the harbour's scene before its canvas, in place of any earlier."""
    scene_path = path("Scenes", "Map201.json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    mine = scene_objects()
    names = {o["name"] for o in mine}
    objects = [o for o in scene["objects"] if o.get("name") not in names]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Canvas")
    scene["objects"] = objects[:at] + mine + objects[at:]
    gen_home.write_json(scene_path, scene)


def landing(s):
    return (s.x + gen_camp.BESIDE, s.z)


def check_places():
    """The rock falls in the wilds away from the camp and every spot; only the ship's own shoal
    lands the figure in its notice, and there it has to sail in before its first broadside."""
    rock = (ROCK_AT[0], ROCK_AT[2])
    assert wilds.inside(*rock) and not wilds.inside(*rock, wilds.CAMP)
    assert not wilds.inside(SHIP_AT[0], SHIP_AT[2], wilds.CAMP)
    ship = (SHIP_AT[0], SHIP_AT[2])
    for s in wilds.SPOTS:
        assert math.dist(rock, landing(s)) > SHIP_NOTICE, s.name + " lies under the rockfall"
        apart = math.dist(ship, landing(s))
        if s.name == SHIP_SPOT:
            assert BROADSIDE < apart < SHIP_NOTICE, "the shoal is out of the ship's notice"
        else:
            assert apart > SHIP_NOTICE + CLEAR, s.name + " lies in the ship's notice"
    marker = (gen_camp.MARKER[0], gen_camp.MARKER[2])
    assert math.dist(ship, marker) > SHIP_NOTICE + CLEAR, "the camp lies in the ship's notice"


def main():
    check_places()
    for name, node in ((EAGLE, eagle_template()), (ROCK, rock_template()),
                       (SHIP, ship_template())):
        gen_home.write_json(path("Templates", "Obj/Npc/" + name + ".json"), node)
    place()


if __name__ == "__main__":
    main()
