#!/usr/bin/env python3
"""Writes the templates of the Harbour's hazards: the eagle an eagle spawner sends, the rock a
rock spawner drops (it falls and is gone a few seconds later), and a raider ship that hunts the
player figure with broadsides until the figure's strikes sink it. Re-running it changes nothing.

    python3 tools/gen_home/gen_hazards.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402
import wilds  # noqa: E402

path = gen_home.asset_path
shape, body = gen_home.shape, gen_home.body

EAGLE, ROCK, SHIP = "DaYing", "DaShi", "RaiderShip"
# The rock falls by the grey rock of the wilds, well clear of the camp and the paths.
ROCK_AT = (12, wilds.HEIGHT + 12, 40)
ROCK_DROP = 12
ROCK_LIFE = 4
SHIP_NOTICE = 8  # the trigger's radius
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


def main():
    assert wilds.inside(ROCK_AT[0], ROCK_AT[2]) and not wilds.inside(ROCK_AT[0], ROCK_AT[2],
                                                                      wilds.CAMP)
    for name, node in ((EAGLE, eagle_template()), (ROCK, rock_template()),
                       (SHIP, ship_template())):
        gen_home.write_json(path("Templates", "Obj/Npc/" + name + ".json"), node)


if __name__ == "__main__":
    main()
