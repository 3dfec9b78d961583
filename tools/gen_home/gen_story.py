#!/usr/bin/env python3
"""Writes the opening cutscene: its villagers (world objects, models and templates), its plot, the
rows it plays and the lines said in it.

A new game opens with the player's figure on the road east of the inn. It walks up to the door,
where Mira greets it; the camera comes down to them and glides back over the front hall, two
villagers come out to walk the road, Mira points at the build button and walks off, and the
figure leaves. The HUD is back after 17 s.

The home's generator (gen_home.py) runs this after the guests, since the villagers are rows of
the world tables past the guests' rows. Texts are found in "Json/Language" by their words and
appended where they are missing; the walkers' lines sit at the positions the code reads.

    python3 tools/gen_home/gen_story.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_guests  # noqa: E402  (row helpers and the shared texts)
import gen_home  # noqa: E402

ASSETS = gen_home.ASSETS
PLOT_ID = 1
ZONE = "Opening"  # the zone object in "Main" round the figure's first place (69, 2, 60)

# The walkers' lines, read by Language position.
WALKER_LINES = {752: "Thank you! I'll start at once.",
                766: "What a fine day for a walk!",
                767: "Home again. The inn looks better every day."}

# Villagers: (template, name, coat, head, patrol speed, category). WorldNpc rows 9002.., models
# and structures 211.. (list positions, past the guests' rows).
VILLAGERS = [("Villager1", "Mira", (0.55, 0.25, 0.45), (0.95, 0.8, 0.65), 0.0, 1),
             ("Villager2", "Tom", (0.3, 0.5, 0.3), (0.85, 0.7, 0.55), 1.5, 2),
             ("Villager3", "Lia", (0.85, 0.55, 0.25), (0.9, 0.75, 0.6), 1.2, 2)]
NPC0 = 9002
MODEL0 = 211
FOLLOW_RADIUS = 2.0  # how near a figure comes before a villager stops and faces it


def villager_rows(world, structures, models):
    for i, (template, _, _, _, _, category) in enumerate(VILLAGERS):
        model = MODEL0 + i
        gen_guests.set_rows(models, model, {"Id": model, "Scale": 1.0, "Model": template,
                                            "Bone": "", "Motion": "Villager"},
                            lambda k: {"Id": k, "Scale": 1.0, "Model": "Nothing", "Bone": ""})
        structure = {"Id": model, "Type": 0, "SubjectId": model, "LWeaponId": 0,
                     "RWeaponId": 0, "OrnamentId": 0, "Car": 0, "MaterialId": 0}
        gen_guests.set_rows(structures, model, structure, lambda k: dict(structure, Id=k,
                                                                          SubjectId=0))
        gen_guests.set_rows(world, NPC0 + i, {"Id": NPC0 + i, "Type": 6, "Category": category,
                                              "StructureId": model},
                            lambda k: {"Id": k, "Type": 0, "Category": 0, "StructureId": 0})


def villager(template, name_text, coat, head, speed):
    node = gen_guests.figure(template, coat, head, "Villager")
    node["scripts"] += [
        {"type": "NpcMoveAi", "Speed": speed, "Name": name_text},
        {"type": "CapsuleCollider", "radius": 0.35, "height": 1.6, "center": [0, 0.8, 0]},
        {"type": "SphereCollider", "isTrigger": True, "radius": FOLLOW_RADIUS,
         "center": [0, 0.8, 0]}]
    return node


def controller():
    """Stands or walks by the float "Speed"; no clip events (nothing of a villager answers)."""
    return {"parameters": [{"name": "Speed", "type": "float"}], "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 2, "loop": True},
                       {"name": "Walk", "length": 1, "loop": True}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [
                    {"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
                {"from": "Walk", "to": "Idle", "conditions": [
                    {"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]}


class Texts:
    """Language rows by their words: found where they are, appended where they are not."""

    def __init__(self, rows):
        self.rows = rows

    def position(self, text):
        for i, row in enumerate(self.rows):
            if row["StrShow"] == text:
                return i
        self.rows.append({"Id": len(self.rows), "StrShow": text})
        return len(self.rows) - 1

    def put(self, position, text):
        while len(self.rows) <= position:
            self.rows.append({"Id": len(self.rows), "StrShow": ""})
        self.rows[position] = {"Id": position, "StrShow": text}


def step(n, at, kind, name="", npc=0, speak=0, move="", speed=0, turn="", tspeed=0, look="",
         thing=0, plot=PLOT_ID):
    return {"Id": plot, "Step": n, "BoTime": at, "ObjType": kind, "Name": name, "NpcId": npc,
            "Speak": speak, "SpeakTime": 0, "Move": move, "MSpeed": speed, "Turn": turn,
            "TSpeed": tspeed, "Look": look, "Bgm": "", "Ges": "", "Thing": thing}


FIGURE, ACTOR, CAMERA, NEW_ACTOR, REMOVE_ACTOR = 1, 2, 3, 4, 5
OPEN_GUIDE, CLOSE_GUIDE, SHOW_POINTER = 1, 2, 5


def drama(say):
    """The cutscene's rows, steps counting down to 1, then the row whose time ends it."""
    mira, tom, lia = (v[1] for v in VILLAGERS)
    rows = [
        step(17, 0, FIGURE, move="170,2,92", turn="0,270,0"),
        step(16, 0, CAMERA, move="161,14,80", speed=12),
        step(15, 0.5, NEW_ACTOR, mira, NPC0, move="157,2,95", turn="0,90,0"),
        step(14, 1, FIGURE, speak=say("So this is the old inn..."), move="159,2,92", speed=2.5),
        step(13, 5.5, ACTOR, mira, speak=say("Welcome! Nobody has stayed here for years."),
             look="Player"),
        step(12, 6, FIGURE, look=mira),
        step(11, 8, FIGURE, speak=say("Then I will fix it up, room by room.")),
        step(10, 10, CAMERA, move="148,25,70", speed=8),  # back over the front hall
        step(9, 10.5, NEW_ACTOR, tom, NPC0 + 1, move="162,2,88", turn="0,180,0"),
        step(8, 10.5, NEW_ACTOR, lia, NPC0 + 2, move="162,2,100", turn="0,0,0"),
        step(7, 11, ACTOR, mira, speak=say("Start with the Build button. Guests will follow!"),
             thing=OPEN_GUIDE),
        step(6, 11.5, FIGURE, thing=SHOW_POINTER),
        step(5, 12.5, FIGURE, turn="0,90,0", tspeed=1, speed=6),
        step(4, 13, FIGURE, speak=say("Off to work, then!"), move="170,2,92", speed=3),
        step(3, 13.5, ACTOR, mira, move="157,2,104", speed=2.5),
        step(2, 15.5, REMOVE_ACTOR, mira),
        step(1, 16, FIGURE, thing=CLOSE_GUIDE),
    ]
    return rows + [step(0, 17, 0, plot=0)]


def plot_rows():
    return [{"Id": PLOT_ID, "Step": 17, "MinLv": 0, "MaxLv": 0, "PassId": 0, "PassStep": 0,
             "OpenType": 0, "Area": ZONE, "NpcId": NPC0, "NpcNum": 1,
             "PlotName": "Arrival at the inn"}]


def main():
    world, structures, models = (gen_guests.read(n) for n in ("WorldNpc", "Structure", "Model"))
    villager_rows(world, structures, models)
    texts = Texts(gen_guests.read("Language"))
    for position, text in sorted(WALKER_LINES.items()):
        texts.put(position, text)
    templates = {"Obj/Npc/" + t: villager(t, texts.position(n), c, h, speed)
                 for t, n, c, h, speed, _ in VILLAGERS}
    tables = {"WorldNpc": world, "Structure": structures, "Model": models,
              "Plot": plot_rows(), "Drama": drama(texts.position), "Language": texts.rows}
    for name, rows in tables.items():
        gen_home.write_json(os.path.join(ASSETS, "Json", name + ".json"), rows, rows=True)
    for path, node in templates.items():
        gen_home.write_json(os.path.join(ASSETS, "Templates", path + ".json"), node)
    gen_home.write_json(os.path.join(ASSETS, "Animator", "Villager.json"), controller())


if __name__ == "__main__":
    main()
