#!/usr/bin/env python3
"""Writes what the village says and asks: the villagers' tasks, the inn's dishes and the orders
of the dining room's guests, the guide step that counts served suggestions, the panels of tasks,
letters and orders, the three talking NPCs of the home and the visitors one of them brings.

Tasks are offered by the three villagers of the opening cutscene (WorldNpc 9002 Mira, 9003 Tom,
9004 Lia): Mira's two bring-item tasks are a chain, Tom counts finished pebble heaps and then
repeats a bring-item task, Lia's level-30 tasks come only by letter and are handed in to her.
The three stand at their spots of the wilds (wilds.py) as rebuild slots of the Harbour, which the
restore makes in every scene, so the player figure finds them there. Dishes take items below 120.

Texts at the positions the code reads are written in place; the tasks' own texts and the menu
tip are found by their words and appended where they are missing. It touches no other rows, so
it may run on its own after any other generator:

    python3 tools/gen_home/gen_village.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_home  # noqa: E402
import wilds  # noqa: E402

ASSETS = gen_home.ASSETS
MIRA, TOM, LIA = 9002, 9003, 9004
MIRA_NAME, TOM_NAME, LIA_NAME = 1109, 1110, 1111  # their names (gen_story.py)
VILLAGER_ICON = 1  # Icon rows of the letters' heads
PEBBLES = 43  # WorldNpc row of the pebble heap (gen_home.py)
DINING_ROOM_MODEL = 30  # the model of rebuilt guest room 1, whose guests order
# The villagers' rebuild slots, after the travel slots: (slot id, world row, spot, turn about y).
# Mira faces the camp; Tom and Lia face east, the way they walk.
VILLAGER_SLOTS = [(606, MIRA, "MiraGarden", 180), (607, TOM, "TomRoad", 90),
                  (608, LIA, "LiaKitchen", 90)]
BUILT = 1  # a slot's state once its model stands
VISITORS = {2025: 212, 2026: 211, 2027: 213}  # WorldNpc position: the villager's structure

# Language ids the panels read, with their texts.
FIXED_TEXTS = {
    64: "A guest's order", 65: "Mailbox", 66: "Letter", 95: "Suggested dishes",
    107: "Experience ", 507: "Nothing to ask of you today.", 511: "Not enough items",
    540: "Serve", 577: "Decline", 614: "Hand in", 615: "On it", 616: "Accept",
    617: "You don't have the items yet", 618: "Task accepted", 619: "Guide step complete!",
    621: "A letter", 622: "New", 623: "Read", 624: "Done", 625: "Accept", 626: "Delete",
    627: "You accepted this.", 628: "You declined this.", 629: "Goodbye",
    630: "Finish the task first", 690: "No letters yet.", 691: "Pays ",
    692: "Could you send me these?", 764: "Suggest", 765: "Pick a dish first",
    # the angler's monologue, the old man's line and the greeter's
    768: "Shh, the fish are biting.", 769: "I've sat by this water since dawn.",
    770: "Yesterday a carp nearly pulled me in!", 771: "The trick is patience.",
    772: "And a good worm.", 773: "Off you go now, you'll scare them.",
    779: "In my day this inn was a ruin.", 780: "Welcome! We have a visitor today.",
}
MENU_TIP = "Pick a dish, then suggest it"

# (Id, MinLv, MaxLv, PassId, OpenNpc, EndNpc, Type, NpcId, NpcNum, Exp, Gold, PropId, PropNum,
#  Loop, name, offer text, turn-in text, hint)
TASKS = [
    (101, 1, 99, 0, MIRA, MIRA, 2, 0, 0, 30, 20, 1, 3, 0, MIRA_NAME,
     "Could you bring me three pebbles for the path?", "Lovely pebbles, thank you!",
     "Bring Mira 3 pebbles"),
    (102, 1, 99, 101, MIRA, MIRA, 2, 0, 0, 50, 40, 5, 2, 0, MIRA_NAME,
     "Now the path needs clay to set the stones.", "The path is done at last!",
     "Bring Mira 2 clay"),
    (103, 1, 99, 0, TOM, TOM, 1, PEBBLES, 3, 40, 30, 0, 0, 0, TOM_NAME,
     "Clear three pebble heaps off the road for me.", "The road is clear. Well done!",
     "Clear 3 pebble heaps"),
    (104, 1, 99, 103, TOM, TOM, 2, 0, 0, 10, 10, 2, 5, 1, TOM_NAME,
     "I always need wild herbs for my tea.", "Just what I needed. Come back any time!",
     "Bring Tom 5 wild herbs"),
    (105, 30, 30, 0, LIA, LIA, 2, 0, 0, 60, 50, 3, 4, 0, LIA_NAME,
     "Dear neighbour, could you spare four apples?", "The apple pie is in the oven!",
     "Bring Lia 4 apples"),
    (106, 30, 30, 0, LIA, LIA, 2, 0, 0, 60, 50, 6, 3, 0, LIA_NAME,
     "Dear neighbour, I need three mushrooms for soup.", "The soup smells wonderful!",
     "Bring Lia 3 mushrooms"),
]
# Dishes: (Id, PropId, PropNum, Gold, Time, Menu); ids apart from the tasks'.
DISHES = [(1, 3, 2, 12, 20, 1), (2, 7, 2, 12, 20, 1), (3, 11, 2, 14, 25, 1),
          (4, 6, 3, 18, 25, 2), (5, 15, 2, 16, 20, 2), (6, 19, 2, 16, 20, 2),
          (7, 23, 2, 18, 30, 3), (8, 27, 3, 22, 30, 3), (9, 31, 1, 20, 25, 3),
          (10, 35, 2, 24, 30, 1), (11, 37, 2, 24, 30, 2), (12, 28, 1, 30, 35, 3)]
# Suggested dishes by menu group: (group, PropId, PropNum, Gold).
SUGGESTIONS = [(1, 3, 1, 8), (1, 7, 1, 8), (1, 35, 1, 10),
               (2, 6, 2, 12), (2, 15, 1, 9), (2, 37, 1, 10),
               (3, 27, 2, 14), (3, 31, 1, 12), (3, 28, 1, 16)]
# Who orders what in the dining room: (Id, MinLv, MaxLv, MinFood, MaxFood).
ORDERS = [(1, 1, 4, 1, 6), (2, 5, 99, 1, 12)]
# The first guide step asks for two served suggestions.
GUIDE = [{"Id": 1, "Type": 11, "TiTX": 64, "TaTX": 95, "TipsTX": 765, "ObjId": 0, "Par": 2,
          "PropID": 0}]


path = gen_home.asset_path
read = gen_home.read_table
text_id = gen_home.text_id


def write_texts():
    language = read("Language")
    for position, words in FIXED_TEXTS.items():
        language[position]["StrShow"] = words
    text_id(language, MENU_TIP)
    tasks = []
    for (i, lo, hi, pass_id, open_npc, end_npc, kind, npc, npc_num, exp, gold, prop, num, loop,
         name, on, off, tips) in TASKS:
        tasks.append({"Id": i, "MinLv": lo, "MaxLv": hi, "PassId": pass_id, "OpenNpc": open_npc,
                      "EndNpc": end_npc, "Type": kind, "Title": text_id(language, tips),
                      "OnTX": text_id(language, on), "OffTX": text_id(language, off),
                      "TipsTX": text_id(language, tips), "NpcId": npc, "NpcNum": npc_num,
                      "Exp": exp, "Gold": gold, "PropId": prop, "PropNum": num,
                      "NpcIcon": VILLAGER_ICON, "NpcName": name, "Loop": loop})
    gen_home.write_json(path("Json", "Language.json"), language, rows=True)
    return tasks


def tables(tasks):
    out = {"Task": own_rows_first(tasks, read("Task")),
           "InnMenu": [{"Id": i, "PropId": p, "PropNum": n, "Gold": g, "Time": t, "Menu": m}
                       for i, p, n, g, t, m in DISHES],
           "InnSug": [{"Id": m, "PropId": p, "PropNum": n, "Gold": g}
                      for m, p, n, g in SUGGESTIONS],
           "InnOrder": [{"Id": i, "NpcId": DINING_ROOM_MODEL, "MinLv": lo, "MaxLv": hi,
                         "MinFood": a, "MaxFood": b} for i, lo, hi, a, b in ORDERS],
           "Guide": own_rows_first(GUIDE, read("Guide"))}
    for name, rows in out.items():
        gen_home.write_json(path("Json", name + ".json"), rows, rows=True)


def own_rows_first(own, rows):
    """Our rows in place of those with their Ids, then the other generators' rows as they were:
    other steps (the gear's, the family's) live in the same table."""
    ids = {row["Id"] for row in own}
    return own + [row for row in rows if row["Id"] not in ids]


def visitors():
    world = read("WorldNpc")
    for position, structure in VISITORS.items():
        world[position] = {"Id": position, "Type": 6, "Category": 1, "StructureId": structure}
    gen_home.write_json(path("Json", "WorldNpc.json"), world, rows=True)


def villager_slots():
    """Each slot in place where the table has it, else appended, so no other slot moves."""
    rows = read("MapReB")
    for slot, npc, spot, turn in VILLAGER_SLOTS:
        row = gen_home.reb_row(slot, npc, wilds.position(spot), (0, turn, 0))
        row.update(MapId=wilds.MAP_ID, State=BUILT)
        at = next((i for i, r in enumerate(rows) if r["Id"] == slot), None)
        if at is None:
            rows.append(row)
        else:
            rows[at] = row
    gen_home.write_json(path("Json", "MapReB.json"), rows, rows=True)


# --- panel templates
INK = [0.15, 0.12, 0.1, 1]


def rect(pos=(0, 0), size=(0, 0), lo=(0.5, 0.5), hi=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(lo), "anchorMax": list(hi),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": [0.5, 0.5]}


def node(name, scripts, children=()):
    return {"name": name, "layer": 5, "scripts": scripts, "children": list(children)}


def label(name, pos, size, words="", font=26):
    return node(name, [rect(pos, size), {"type": "Text", "text": words, "fontSize": font,
                                         "color": INK, "alignment": "MiddleCenter",
                                         "raycastTarget": False}])


def button(name, pos, size, colour, words="", binding=None):
    press = {"type": "Button"}
    if binding:
        press.update(binding)
    return node(name, [rect(pos, size), {"type": "Image", "color": colour}, press],
                [node("Text", [rect(lo=(0, 0), hi=(1, 1)),
                               {"type": "Text", "text": words, "fontSize": 28, "color": INK,
                                "alignment": "MiddleCenter", "raycastTarget": False}])])


def icon(name, pos, size):
    return node(name, [rect(pos, size), {"type": "Image", "color": [1, 1, 1, 1],
                                         "raycastTarget": False}])


def panel(name, card, children):
    bg = node("Bg", [rect(lo=(0, 0), hi=(1, 1)), {"type": "Image", "color": [0, 0, 0, 0.6]}],
              [node("Image", [rect((0, 0), card), {"type": "Image",
                                                    "color": [0.95, 0.9, 0.78, 1],
                                                    "raycastTarget": False}],
                    [label("Title", (0, card[1] / 2 - 40), (card[0], 60), font=36),
                     label("Text", (0, card[1] / 2 - 40), (card[0], 60), font=36)])]
              + children)
    return node(name, [rect(lo=(0, 0), hi=(1, 1))], [bg])


def vertical_list(name, pos, size):
    return node(name, [rect(pos, size), {"type": "Image", "color": [0.85, 0.8, 0.68, 1]},
                       {"type": "LayoutGroup", "vertical": True, "spacing": 8,
                        "paddingLeft": 10, "paddingRight": 10, "paddingTop": 10,
                        "paddingBottom": 10}])


GREEN, RED, GREY = [0.55, 0.8, 0.45, 1], [0.9, 0.5, 0.4, 1], [0.8, 0.75, 0.65, 1]


def close(pos):
    return button("BackBtn", pos, (70, 70), GREY, "X")


def templates():
    task = panel("TaskPanel", (640, 420), [
        close((280, 170)), label("ShowTips", (0, 60), (560, 120)),
        label("PropTips", (0, -40), (560, 60), font=22),
        button("OBtn", (0, -150), (260, 80), GREEN)])
    mailbox = panel("MailBoxPanel", (640, 620), [
        close((280, 270)), vertical_list("Mail", (0, -20), (560, 480)),
        label("Tips", (0, 0), (560, 60))])
    letter_bind = {"target": "Canvas/MailPanel"}
    letter = panel("MailPanel", (640, 560), [
        close((280, 240)), icon("HeadIcon", (-220, 140), (100, 100)),
        label("Name", (40, 140), (400, 60)), label("MailText", (0, 40), (560, 100)),
        label("Gold", (0, -40), (560, 50)), label("Text", (0, -120), (560, 50)),
        button("ON", (-140, -210), (220, 80), GREEN, binding=dict(letter_bind, method="OnMailB")),
        button("OFF", (140, -210), (220, 80), RED, binding=dict(letter_bind, method="OffMailB")),
        button("Del", (0, -210), (220, 80), GREY, binding=dict(letter_bind, method="DelMail"))])
    mail_item = node("MailItem", [rect((0, 0), (540, 70)),
                                  {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                  {"type": "Button"}, {"type": "MailItem"}],
                     [label("Title", (-100, 0), (300, 60)), label("State", (180, 0), (160, 60))])
    orders = panel("NpcRequirePanel", (760, 640), [
        button("Back", (340, 280), (70, 70), GREY, "X"),
        node("Prop", [rect((-200, 150), (300, 120))],
             [icon("Icon", (-100, 0), (100, 100)), label("Number", (60, 0), (200, 60))]),
        label("PriceText", (200, 150), (300, 60)),
        node("Imag", [rect((0, 60), (700, 80))],
             [label("Text", (0, 20), (700, 40), font=28), label("Tips", (0, -20), (700, 36),
                                                                font=20)]),
        vertical_list("Menu", (0, -90), (680, 220)),
        button("EnterBtn", (-230, -260), (200, 80), GREEN),
        button("LeadBtn", (0, -260), (200, 80), GREY),
        button("BackBtn", (230, -260), (200, 80), RED)])
    menu_item = node("MenuItem", [rect((0, 0), (640, 60)),
                                  {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                  {"type": "Button"}],
                     [icon("icon", (-270, 0), (50, 50)), label("Text", (0, 0), (400, 50)),
                      node("mc", [rect((280, 0), (40, 40)), {"type": "Image", "color": GREEN,
                                                              "raycastTarget": False}])])
    return {"TaskPanel": task, "MailBoxPanel": mailbox, "MailPanel": letter,
            "MailItem": mail_item, "NpcRequirePanel": orders, "MenuItem": menu_item}


def main():
    tables(write_texts())
    visitors()
    villager_slots()
    for name, tree in templates().items():
        gen_home.write_json(path("Templates", name + ".json"), tree)


if __name__ == "__main__":
    main()
