#!/usr/bin/env python3
"""Writes the home's build chain: the 168 rows of "Json/MapProp", the names they show and the
templates of the building effects (cloud and magic circles).

The chain opens the ten rooms of the inn one by one and, in between, rebuilds the eight building
sites again and again. A site with a use (kitchen and workshop: recipes; forge: tools; study:
talents; stable: the companion's trip; store: the capsule machine) is always rebuilt by a step of
its use, so its tap target survives every rebuild; the garden and the well carry the star steps.
The study points appear with the steps of type 13 at the step the point table names.

Stations need their tables: a kitchen or workshop step lists four recipes of "Json/MakeGroup", a
forge step four tools of "Json/Tool". While those tables lack the rows, the station is rebuilt by
a plain star step instead; run this again once the rows are there. The same holds for the order
bubbles' drop rows (`Go`), which never exceed "Json/Drop".

Run it from anywhere; it reads the home's layout from tools/gen_home and writes into assets/.

    python3 tools/gen_steps/gen_steps.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gen_home"))
import gen_home  # noqa: E402  (the layout: rooms, sites, study points, world objects)
import gen_family  # noqa: E402  (the family's beds and gazebos on sites of the wilds)

ASSETS = gen_home.ASSETS
JSON_DIR = os.path.join(ASSETS, "Json")
STEPS = 168

# --- prices
# A step costs 50 coins and each one 6.5 % more than the one before; a room costs half as much
# again, since it raises the income of every later step. Prices keep two significant digits.
FIRST_PRICE, GROWTH, ROOM_FACTOR = 50, 1.065, 1.5

# --- the chain
# The steps that open room k (slot k, in slot order): the gaps widen as rooms get dearer.
# The front hall (slot 0) stands from a new game; the steps open the guest rooms 1, 2, ...
ROOM_STEPS = [1, 6, 15, 28, 45, 64, 85, 108, 132]
# Site i of the layout (slot 10 + i) and what stands there once rebuilt: (world object, use).
SITE_PLAN = [("kitchen", "recipes"), ("workshop", "recipes"), ("forge", "tools"),
             ("garden", "stars"), ("stable", "trip"), ("study", "talents"),
             ("store", "capsules"), ("well", "stars")]

TYPE_ROOM, TYPE_STAR, TYPE_RECIPES, TYPE_TOOLS = 1, 2, 5, 6
TYPE_TALENTS, TYPE_TRIP, TYPE_CAPSULES, TYPE_POINT = 7, 8, 12, 13
USE_TYPE = {"recipes": TYPE_RECIPES, "tools": TYPE_TOOLS, "talents": TYPE_TALENTS,
            "trip": TYPE_TRIP, "capsules": TYPE_CAPSULES, "stars": TYPE_STAR}
TOOL_MATERIAL = 0  # the item the forge asks for with each enhancement
# The picture the confirmation panel shows for rooms and stations (an Icon position; 0 would
# close the panel at once, so such a step could never be bought).
PANEL_ICON = 1
NOT_ENOUGH_COINS = 7  # the Language position of the build button's toast
# Order bubbles draw among the first `Go` drop rows, four a room in room order (the raw goods
# found there); a step's row counts the rooms built before it, so every bubble asks for an item
# the player can find by then.
DROPS_PER_ROOM, POSITIONAL_DROPS = 4, 40

# The family's beds and gazebos are built by star steps of the garden and the well from this
# step on, in gen_family's order (a bed before its gazebo), so the chain's star levels and the
# stations' recipe and tool blocks stay as they were.
FAMILY_FIRST_STEP = 9

# The step that rebuilds each pick-up site of the layout, once: early, so that each is found
# while the first rooms open.
PICKUP_STEPS = [3, 5, 7, 10, 13]
PICKUP_NAMES = {"woodpile": "Woodpile", "pond": "Fish pond", "apple_bush": "Apple bush",
                "pebbles": "Pebble heap", "herbs": "Herb patch"}

ROOM_NAMES = ["Guest room %d" % k for k in range(1, gen_home.ROOMS)]
SITE_NAMES = {"kitchen": "Kitchen", "workshop": "Workshop", "forge": "Forge", "garden": "Garden",
              "stable": "Stable", "study": "Study", "store": "Store", "well": "Well"}


def read_rows(name):
    with open(os.path.join(JSON_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def price(step, is_room):
    raw = FIRST_PRICE * GROWTH ** (step - 1) * (ROOM_FACTOR if is_room and step > 1 else 1)
    digits = len(str(int(raw)))
    unit = 10 ** max(0, digits - 2)
    return max(unit, int(round(raw / unit)) * unit)


TOP_STAR = 24


def star_level(step, last=STEPS):
    """Star level 1 at the first step rising evenly to 24 at the last star step."""
    return 1 + ((TOP_STAR - 1) * (step - 1)) // (last - 1)


class Names:
    """The chain's names: one block of consecutive Language rows.

    Other tables and generators point at these rows by position, and rows are only ever
    appended, so a block that stands whole stays where it is, whatever was appended after it.
    Only a block that is broken (a name missing or out of order) is written again: its old rows
    are emptied for whoever writes those positions, and the block is appended at the end."""

    BLOCK = ROOM_NAMES + list(SITE_NAMES.values()) + list(PICKUP_NAMES.values())
    RETIRED = {764: "Front hall"}  # names the chain no longer shows, emptied where they stand

    def __init__(self):
        self.rows = read_rows("Language")
        self.changed = False
        for position, text in self.RETIRED.items():
            self.fill(position, "", replace=text)
        self.first = self.find_block()
        if self.first is None:
            self.move_block()
            self.first = len(self.rows) - len(self.BLOCK)

    def find_block(self):
        """The position of the last whole copy of the block, or None."""
        texts = [row["StrShow"] for row in self.rows]
        size = len(self.BLOCK)
        for first in range(len(texts) - size, -1, -1):
            if texts[first:first + size] == self.BLOCK:
                return first
        return None

    def move_block(self):
        for text in self.BLOCK:
            last = [i for i, row in enumerate(self.rows) if row["StrShow"] == text]
            if last:
                self.rows[last[-1]]["StrShow"] = ""
        for text in self.BLOCK:
            self.rows.append({"Id": len(self.rows), "StrShow": text})
        self.changed = True

    def position(self, text):
        return self.first + self.BLOCK.index(text)

    def fill(self, position, text, replace=""):
        """A text the code reads at a fixed position: written there while the row holds
        `replace` (empty by default)."""
        if position < len(self.rows) and self.rows[position]["StrShow"] == replace:
            if replace != text:
                self.rows[position]["StrShow"] = text
                self.changed = True


class Blocks:
    """Four consecutive rows of a table, handed out in turn; None when the table is too short."""

    def __init__(self, count):
        self.blocks = count // 4
        self.next = 0

    def take(self):
        if self.blocks == 0:
            return None
        first = 4 * (self.next % self.blocks)
        self.next += 1
        return first


def site_steps():
    """The steps that rebuild a site, in order: every step that is not a room or a point."""
    points = {step: i for i, step in enumerate(gen_home.POINT_STEPS) if step not in ROOM_STEPS}
    return points, [s for s in range(1, STEPS + 1)
                    if s not in ROOM_STEPS and s not in points and s not in PICKUP_STEPS]


def row(step, reb, kind, model, name, book=0, ro=0, rb=0, icon=0, drops=0):
    return {"GetIntID": 0, "Id": step, "RebId": reb, "Type": kind, "bookId": book, "Go": drops,
            "Bo": price(step, kind == TYPE_ROOM), "MapId": model, "NpcId": icon, "Name": name,
            "RoomPn": rb, "RoomID": ro}


def chain():
    names = Names()
    names.fill(NOT_ENOUGH_COINS, "Not enough coins")
    world = {key: value[0] for key, value in gen_home.WORLD.items()}
    recipes, tools = Blocks(len(read_rows("MakeGroup"))), Blocks(len(read_rows("Tool")))
    drop_rows = min(POSITIONAL_DROPS, len(read_rows("Drop")))
    points, others = site_steps()
    forge_blocks = {}
    star_sites = [i for i, (_, use) in enumerate(SITE_PLAN) if use == "stars"]
    plan = {}
    for k, step in enumerate(ROOM_STEPS):
        plan[step] = dict(reb=k + 1, kind=TYPE_ROOM, model=gen_home.GUEST_ROOM_ROW0 + k + 1,
                          icon=PANEL_ICON, name=names.position(ROOM_NAMES[k]))
    for n, (step, point) in enumerate(sorted(points.items())):
        site = star_sites[n % len(star_sites)]
        plan[step] = dict(reb=gen_home.ROOMS + site, kind=TYPE_POINT,
                          model=world[SITE_PLAN[site][0]], ro=point, rb=star_level(step),
                          name=names.position(SITE_NAMES[SITE_PLAN[site][0]]))
    for j, step in enumerate(PICKUP_STEPS):
        what, kind, ro, item, _ = gen_home.PICKUPS[j]
        plan[step] = dict(reb=gen_home.pickup_position(j), kind=kind, model=world[what], ro=ro,
                          rb=item, name=names.position(PICKUP_NAMES[what]))
    for n, step in enumerate(others):
        # Counted as if the pick-up steps were site steps too, so the later steps rebuild the
        # sites they always did and the chain still ends on a star step.
        site = (n + len(PICKUP_STEPS)) % len(SITE_PLAN)
        what, use = SITE_PLAN[site]
        entry = dict(reb=gen_home.ROOMS + site, model=world[what],
                     name=names.position(SITE_NAMES[what]))
        block = {"recipes": recipes, "tools": tools}.get(use)
        if use == "tools":
            # A forge keeps one block for all its steps: its tap target after a restart is
            # made from its slot's row, which names one block (gen_home's SITE_TARGETS).
            if site not in forge_blocks:
                forge_blocks[site] = tools.take()
            first = forge_blocks[site]
        else:
            first = block.take() if block else None
        kind = USE_TYPE[use] if block is None or first is not None else TYPE_STAR
        entry["kind"] = kind
        if kind == TYPE_STAR:
            entry["rb"] = star_level(step)
        elif kind == TYPE_RECIPES:
            entry.update(book=first, icon=PANEL_ICON)
        elif kind == TYPE_TOOLS:
            entry.update(book=first, ro=first, rb=TOOL_MATERIAL, icon=PANEL_ICON)
        elif kind == TYPE_CAPSULES:
            # The machine and its price are the slot's, which a restart gives back.
            entry.update(zip(("ro", "rb"), gen_home.SITE_TARGETS[site]))
        plan[step] = entry
    family_sites(plan, star_sites)
    # The star levels rise to the top at the chain's last star step.
    stars = [step for step, e in plan.items() if e["kind"] in (TYPE_STAR, TYPE_POINT)]
    for step in stars:
        plan[step]["rb"] = star_level(step, max(stars))
    rows = []
    for step in range(1, STEPS + 1):
        rooms_built = 1 + sum(1 for opens in ROOM_STEPS if opens < step)  # with the front hall
        drops = min(drop_rows, DROPS_PER_ROOM * rooms_built)
        rows.append(row(step, drops=drops, **plan[step]))
    return rows, names


def family_sites(plan, star_sites):
    """Hands the first star steps of the garden and the well from FAMILY_FIRST_STEP on to the
    family's beds and gazebos: (MapReB list position, world object, name) each."""
    slots = {row["Id"]: i for i, row in enumerate(read_rows("MapReB"))}
    language = {row["StrShow"]: row["Id"] for row in read_rows("Language")}
    sites = []
    for member in gen_family.FAMILY:
        for key in ("bed", "relax"):
            slot, world, _, _ = member[key]
            words = gen_family.building_title(member, key)
            if slot not in slots or words not in language:
                raise SystemExit("run tools/gen_home/gen_family.py first: %s" % words)
            sites.append((slots[slot], world, language[words]))
    star_reb = {gen_home.ROOMS + site for site in star_sites}
    steps = [step for step in sorted(plan) if step >= FAMILY_FIRST_STEP
             and plan[step]["kind"] == TYPE_STAR and plan[step]["reb"] in star_reb]
    for step, (reb, world, name) in zip(steps, sites):
        plan[step].update(reb=reb, model=world, name=name)


# --- effect templates
def effect(name, shape_node, plays_at_once, seconds):
    return {"name": name, "scripts": [{"type": "ParticleSystem", "duration": seconds,
                                       "playOnAwake": plays_at_once}],
            "children": [shape_node]}


def effect_templates():
    cloud = gen_home.shape("sphere", (5, 3.5, 5), (0.96, 0.96, 1.0), (0, 1.5, 0), "Puff")
    cloud["scripts"][0]["a"] = 0.8
    ring = gen_home.shape("cylinder", (9, 0.05, 9), (0.55, 0.35, 0.95), (0, 0.05, 0), "Ring")
    ring["scripts"][0]["a"] = 0.6
    small_ring = gen_home.shape("cylinder", (5, 0.05, 5), (0.35, 0.75, 0.95), (0, 0.05, 0), "Ring")
    small_ring["scripts"][0]["a"] = 0.6
    # The cloud waits for its script to start it; the circles play as soon as they are made.
    return {"Effects/yunwu001": effect("yunwu001", cloud, False, 1.5),
            "Effects/fazhen002": effect("fazhen002", ring, True, 2.0),
            "Effects/fazhen003": effect("fazhen003", small_ring, True, 2.0)}


def main():
    rows, names = chain()
    top = max(r["RoomPn"] for r in rows if r["Type"] in (TYPE_STAR, TYPE_POINT))
    if top != TOP_STAR:
        raise SystemExit("the star steps reach level %d, not %d" % (top, TOP_STAR))
    gen_home.write_json(os.path.join(JSON_DIR, "MapProp.json"), rows, rows=True)
    if names.changed:
        gen_home.write_json(os.path.join(JSON_DIR, "Language.json"), names.rows, rows=True)
    for path, node in effect_templates().items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", "Obj", path + ".json"), node)
    total = sum(r["Bo"] for r in rows)
    kinds = {}
    for r in rows:
        kinds[r["Type"]] = kinds.get(r["Type"], 0) + 1
    print("steps by type:", dict(sorted(kinds.items())))
    print("prices: step 1 %d, step 84 %d, step 168 %d, the whole chain %d"
          % (rows[0]["Bo"], rows[83]["Bo"], rows[-1]["Bo"], total))


if __name__ == "__main__":
    main()
