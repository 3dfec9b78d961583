#!/usr/bin/env python3
"""Writes what the player figure practises its attacks on in the Harbour's wilds: a straw dummy
at a spot of its own (wilds.py). It is an enemy (world-object kind 7) of a category that never
attacks and keeps the default stats, so it stands and takes strikes and shots.

The dummy is a world object (WorldNpc, Structure and Model rows, found by the model's template
name and appended where missing) with its template and name, placed as a rebuild slot of the
Harbour like the villagers. Re-running it changes nothing. Run it after gen_gather, then
gen_camp (one circle per spot):

    python3 tools/gen_home/gen_combat.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_camp  # noqa: E402
import gen_gather  # noqa: E402
import gen_home  # noqa: E402
import wilds  # noqa: E402

KIND_ENEMY = 7
NEVER_ATTACKS = 5  # an enemy category without an attack
TEMPLATE, NAME, SPOT = "PracticeDummy", "Practice dummy", "TrainingPost"
SLOT = 690  # its MapReB id (after the gathering's)

path = gen_home.asset_path
read = gen_home.read_table
shape, body = gen_home.shape, gen_home.body


def dummy_template(name_id):
    straw, wood = (0.85, 0.72, 0.35), (0.45, 0.3, 0.18)
    return body(TEMPLATE, [
        shape("cylinder", (0.15, 1.8, 0.15), wood, (0, 0.9, 0), "Post"),
        shape("cylinder", (0.6, 0.9, 0.45), straw, (0, 1.3, 0), "Straw"),
        shape("sphere", (0.45, 0.45, 0.45), straw, (0, 2.0, 0), "Head"),
        shape("box", (1.4, 0.15, 0.15), wood, (0, 1.5, 0), "Arms")],
        [gen_home.tap_area((1.2, 2.2, 1.2)), {"type": "EnemyMoveAi", "Name": name_id}])


def main():
    language = read("Language")
    name_id = gen_home.text_id(language, NAME)
    # The world-object rows in gen_gather's layout: Model, Structure and WorldNpc by position.
    saved = gen_gather.THINGS
    gen_gather.THINGS = {"dummy": (TEMPLATE, KIND_ENEMY, NEVER_ATTACKS, NAME, SPOT, 0)}
    try:
        tables, ids = gen_gather.world_rows()
    finally:
        gen_gather.THINGS = saved
    slots = read("MapReB")
    # Half a unit from where the spot's circle lands the figure: in reach of every weapon.
    x, y, z = wilds.position(SPOT)
    row = gen_home.reb_row(SLOT, ids["dummy"], (x + gen_camp.BESIDE - 0.5, y, z), (0, 180, 0))
    row.update(MapId=wilds.MAP_ID, State=gen_gather.BUILT)
    slots = [r for r in slots if r["Id"] != SLOT] + [row]
    tables.update(MapReB=slots, Language=language)
    for table, rows in tables.items():
        gen_gather.write(table, rows)
    gen_home.write_json(path("Templates", "Obj/Npc/" + TEMPLATE + ".json"),
                        dummy_template(name_id))


if __name__ == "__main__":
    main()
