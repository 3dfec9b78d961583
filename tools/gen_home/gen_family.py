#!/usr/bin/env python3
"""Writes the Harbour's friends and families: three friends who stand in the wilds with their
questions, replies and favour levels, the last of which gives a cart; two people who join the
player's family once their bed is built, their jobs, homes, walking routes, beds and gazebos
(which build steps put on building sites in the wilds), the guide steps that recruiting,
entrusting, collecting and the cart complete, and the panels of favour, recruiting and
entrusting.

Person 1 waits at the wilds' orchard as a villager; person 5 is placed by the harbour's FamNpc
at (51, 2, 13) as world object 1049. Texts the code reads at fixed positions are written in
place; the others are found by their words and appended where they are missing. It touches no
rows but its own, so it may run on its own after any other generator (then run
tools/gen_steps/gen_steps.py, which puts the beds and gazebos on the chain):

    python3 tools/gen_home/gen_family.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_guests  # noqa: E402
import gen_home  # noqa: E402
import gen_story  # noqa: E402
import gen_village as ui  # noqa: E402
import wilds  # noqa: E402

ASSETS = gen_home.ASSETS
HARBOUR = 201
KIND_PERSON, KIND_BUILDING, REBUILT = 6, 11, 12
PLAIN, RECRUITABLE = 1, 8
VILLAGER_ICON = 1

# Language texts the code reads at fixed positions (ids equal positions in this table).
FIXED_TEXTS = {
    93: "Recruit", 94: "Entrust", 516: "Not possible yet", 546: "Collect",
    700: "We are the best of friends already!", 701: "A new cart is yours!",
    719: "Your pack has no room for it", 748: "Build my bed first, then I'll join you",
    749: "Price: ", 750: "Each job costs ", 751: "Joins your family and works for you",
    753: "Pick a job first", 760: "Time for a nap.", 778: "Off to work!",
}
TITLE = "A word with a friend"
LAST_LEVEL = "Best friend"

# --- friends: (Friend Id, WorldNpc row, model row, template, coat, head, spot of the wilds)
FRIENDS = [
    (1, 9100, 400, "FriendMira", (0.9, 0.7, 0.3), (0.95, 0.8, 0.65), "MiraBakery"),
    (2, 9101, 401, "FriendTobin", (0.4, 0.4, 0.6), (0.85, 0.7, 0.55), "TobinNetShed"),
    (3, 9102, 402, "FriendWren", (0.2, 0.3, 0.5), (0.9, 0.75, 0.6), "WrenLookout"),
]
FRIEND_SLOT0 = 650  # MapReB ids of the friends' spots (Harbour, past the travel issue's)
MAX_LV = 4  # levels 2 and 3 are played; 4 is the last
LEVELS = {2: (60, 1), 3: (100, 1)}  # level: (MaxExp, Mv gained on leaving it)
CART = 1  # the Car row the last level of friend 1 gives
PINE_LOG = 4  # the item friend 1's oven asks for (item 0 would read as no item)
# Questions of each level of each friend: (question, [(reply, Type, Ep, Exp, item, count, answer)])
ASKS = {
    1: {2: [("Do you like my new rye bread?",
             [("It's the best in town!", 1, 2, 30, 0, 0, "You always know what to say."),
              ("Here, have some apples for a pie.", 2, 0, 45, 3, 2, "Apple pie tomorrow!"),
              ("Too salty for me.", 1, 0, -10, 0, 0, "Hmph. Everyone's a critic.")]),
            ("Could you spare a moment to knead the dough?",
             [("Of course, hand me an apron.", 1, 5, 35, 0, 0, "Strong hands! Thank you."),
              ("Sorry, I'm busy.", 1, 0, 0, 0, 0, "Another time, then.")])],
        3: [("The oven needs firewood. Any to spare?",
             [("Take these pine logs.", 2, 0, 60, PINE_LOG, 3, "The oven roars again!"),
              ("I'll chop some for you.", 1, 8, 40, 0, 0, "You're a true friend.")]),
            ("Shall we open a bakery at your inn one day?",
             [("I'd love that!", 1, 2, 50, 0, 0, "Then it's a promise."),
              ("Let's wait and see.", 1, 0, 10, 0, 0, "Fair enough.")])]},
    2: {2: [("The nets are torn again. Got any reeds?",
             [("Here are some reeds.", 2, 0, 45, 10, 2, "Just what I needed, lad."),
              ("I'll help you mend them.", 1, 4, 30, 0, 0, "Good work with the needle.")]),
            ("Do you know the old sea songs?",
             [("Sing one for me!", 1, 1, 25, 0, 0, "Yo ho, and away she goes..."),
              ("Not my kind of music.", 1, 0, -10, 0, 0, "Landlubbers.")])],
        3: [("Could you bring me a trout for supper?",
             [("A fresh trout for you.", 2, 0, 60, 28, 1, "A fine fish!"),
              ("I'll buy you supper at the inn.", 1, 6, 40, 0, 0, "Now that's an offer.")]),
            ("Will you keep an eye on my boat tonight?",
             [("Sleep well, I'll watch it.", 1, 8, 50, 0, 0, "I owe you one."),
              ("I need my sleep too.", 1, 0, 5, 0, 0, "Aye, that's fair.")])]},
    3: {2: [("Seen any ships on the horizon?",
             [("A white sail to the east.", 1, 2, 30, 0, 0, "Sharp eyes. Well spotted."),
              ("Here, a feather for your log.", 2, 0, 45, 39, 2, "A fine quill it'll make."),
              ("I wasn't looking.", 1, 0, -10, 0, 0, "Then what good are you?")]),
            ("My telescope is dusty. Help me clean it?",
             [("Gladly.", 1, 4, 35, 0, 0, "Clear as day now.")])],
        3: [("The lookout's ladder is loose. Any flint for the nails?",
             [("Some flint for you.", 2, 0, 60, 9, 2, "Solid as a rock again."),
              ("I'll hold it while you fix it.", 1, 6, 40, 0, 0, "Steady hands, thank you.")]),
            ("Would you sail with me one day?",
             [("Anywhere you like, captain!", 1, 2, 50, 0, 0, "Then we'll sail at dawn."),
              ("I get seasick.", 1, 0, 0, 0, 0, "Ha! So did I, once.")])]},
}

# --- the family: one dict a person. Routes are InnWay ids; spots are (x, z) at height 2.
FAMILY = [
    dict(Id=1, name="Ada the forager", recruit_line="Build me a bed and I'll work for you.",
         leisure_line="Is my gazebo ready?", cnpc=9103, body=9104, recruit_model=403,
         body_model=405, recruit_template="RecruitAda", body_template="MemberAda",
         coat=(0.5, 0.65, 0.3), head=(0.9, 0.75, 0.6), recruit_at="AdaOffer", recruit_turn=90,
         recruit_slot=660, home="AdaHome", turn=180, gold=100, work=1,
         bed=(120, 9110, 407, (40, 58)), relax=(121, 9111, 408, (38, 46)), ways=7101),
    dict(Id=5, name="Bo the fisher", recruit_line="A bed of my own, and I'm yours.",
         leisure_line="Time to sit in the gazebo?", cnpc=1049, body=9105, recruit_model=404,
         body_model=406, recruit_template="RecruitBo", body_template="MemberBo",
         coat=(0.3, 0.45, 0.7), head=(0.85, 0.7, 0.55), recruit_at="BoOffer", recruit_turn=315,
         recruit_slot=None, home="BoHome", turn=270, gold=150, work=2,
         bed=(122, 9112, 409, (60, 26)), relax=(123, 9113, 410, (54, 40)), ways=7111),
]
RECRUIT_NPC_5 = 1049  # the world object FamNpc places (pinned by its code)
ENTRUST_PAY = 50  # what entrusting charges, shown as every row's PayGold
WORK_POINT = (31, 2, 21)  # where a member comes back from work (the code's)
WORK_EXIT = (33, 2, 24)  # where the way to work leaves the wilds
# Jobs by work group: (PropId, MinN, MaxN); items below 120.
JOBS = {1: [(4, 2, 4), (9, 3, 3), (12, 2, 5)], 2: [(32, 1, 3), (28, 1, 3), (3, 2, 5)]}
# Guide steps after the village's: (Type, ObjId, PropID, title, task, tip).
GUIDE = [(18, 1, 0, "Family", "Recruit Ada", "Build Ada's bed, then recruit her"),
         (17, 0, 0, "Family", "Give a job", "Entrust a family member with a job"),
         (19, 0, 0, "Family", "Collect", "Collect what your family member brought home"),
         (8, 4, CART, "Friends", "A friend's gift", "Befriend Mira to get her cart")]
MARKERS = {"Buff001": (0.95, 0.75, 0.2), "Buff002": (0.4, 0.8, 0.95)}  # work, leisure
SEAT_FLAGS = {"bed": "Sleep", "relax": "Yule"}  # MapReB ShopA of the beds' and gazebos' sites


path = gen_home.asset_path
read = gen_home.read_table


def write(name, rows):
    gen_home.write_json(path("Json", name + ".json"), rows, rows=True)


class Texts:
    def __init__(self):
        self.rows = read("Language")
        for position, words in FIXED_TEXTS.items():
            self.rows[position]["StrShow"] = words

    def id(self, words):
        for row in self.rows:
            if row["StrShow"] == words:
                return row["Id"]
        self.rows.append({"Id": len(self.rows), "StrShow": words})
        return len(self.rows) - 1


def at(spot):
    """A spot of the wilds as (x, z)."""
    s = wilds.spot(spot)
    return (s.x, s.z)


# --- friends
def friend_tables(t):
    friends = read("Friend")
    levels = [r for r in read("FriendShip") if r["Lv"] < MAX_LV]
    asks, replies = [], []
    for fid, npc, *_ in FRIENDS:
        row = next(r for r in friends if r["Id"] == fid)
        row.update(NpcId=npc, NpcIcon=VILLAGER_ICON, MaxLv=MAX_LV)
        for lv, questions in sorted(ASKS[fid].items()):
            first = fid * 100 + lv * 10
            for k, (question, answers) in enumerate(questions):
                asks.append({"Id": first + k, "Type": 0, "AskTX": t.id(question)})
                for reply, kind, ep, exp, item, count, answer in answers:
                    replies.append({"Id": len(replies) + 1, "AskId": first + k, "Type": kind,
                                    "ReplyTX": t.id(reply), "Ep": ep, "Exp": exp, "Prop": item,
                                    "PropN": count, "AnswerTX": t.id(answer)})
            level = next(r for r in levels if r["FriendId"] == fid and r["Lv"] == lv)
            max_exp, mv = LEVELS[lv]
            level.update(MaxExp=max_exp, OAsk=first, PAsk=first + len(questions) - 1, Mv=mv,
                         Thing=1 if fid == 1 and lv == MAX_LV - 1 else 0)
        levels.append({"Id": len(levels) + 1, "FriendId": fid, "Lv": MAX_LV, "MaxExp": 0,
                       "OAsk": 0, "PAsk": 0, "LvName": t.id(LAST_LEVEL), "Mv": 0, "Thing": 0})
    t.id(TITLE)
    return {"Friend": friends, "FriendShip": levels, "FriendAsk": asks, "FriendReply": replies}


def cart_rows(t):
    cars = [r for r in read("Car") if r["Id"] != CART]
    cars.append({"Id": CART, "Type": 0, "NameTX": t.id("Mira's cart"), "IconId": VILLAGER_ICON,
                 "Model": "CarBuggy", "Speen": 5.0, "TipsTX": t.id("A gift from a friend."),
                 "ShowTX": 0, "State": 0, "Ani": "", "Hang": "Seat"})
    return cars


# --- the family
def ways(member):
    """The six routes: to work and back, to the gazebo and back, to bed and back."""
    y = 2
    hx, hz = at(member["home"])
    home = (hx, y, hz)
    bed = member["bed"][3]
    relax = member["relax"][3]

    def seat(at):  # the trigger's middle, where the seat point is
        return (at[0], y, at[1])

    def tl(at):  # where a member stands up: 1.5 in front of the seat
        return (at[0], y, at[1] - 1.5)

    out = {0: [home, (hx, y, 24), WORK_EXIT],
           1: [WORK_POINT, WORK_EXIT, (hx, y, 24), home],
           2: [home, seat(relax)], 3: [tl(relax), home],
           4: [home, seat(bed)], 5: [tl(bed), home]}
    rows = []
    for k in range(6):
        for x, py, z in out[k]:
            rows.append({"Id": member["ways"] + k, "WayX": x, "WayY": py, "WayZ": z, "Type": 0})
    return rows


def family_rows(t):
    rows = []
    for m in FAMILY:
        w = m["ways"]
        rows.append({"Id": m["Id"], "NameTX": t.id(m["name"]), "ShowTX": t.id(m["leisure_line"]),
                     "CNpcID": m["cnpc"], "NpcID": m["body"], "BedReB": m["bed"][0],
                     "Bed": m["bed"][1], "RelaxReB": m["relax"][0], "Relax": m["relax"][1],
                     "Buff": 0, "RecGold": m["gold"], "PayGold": ENTRUST_PAY, "State": 0,
                     "WgWay": w, "WbWay": w + 1, "RgWay": w + 2, "RbWay": w + 3, "SgWay": w + 4,
                     "SbWay": w + 5, "Type": m["work"], "Px": at(m["home"])[0], "Py": 2,
                     "Pz": at(m["home"])[1], "Tr": m["turn"]})
    return rows


def famwork_rows():
    return [{"Id": group, "PropId": item, "MinN": lo, "MaxN": hi}
            for group, jobs in sorted(JOBS.items()) for item, lo, hi in jobs]


def guide_rows(t):
    """The other generators' steps stay where they are; ours follow them."""
    ours = {(kind, obj, prop) for kind, obj, prop, *_ in GUIDE}
    rows = [r for r in read("Guide") if (r["Type"], r["ObjId"], r["PropID"]) not in ours]
    first = max((r["Id"] for r in rows), default=0) + 1
    for k, (kind, obj, prop, title, task, tip) in enumerate(GUIDE):
        rows.append({"Id": first + k, "Type": kind, "TiTX": t.id(title), "TaTX": t.id(task),
                     "TipsTX": t.id(tip), "ObjId": obj, "Par": 0, "PropID": prop})
    return rows


# --- world objects, models and slots
def empty_model(i):
    return {"Id": i, "Scale": 1.0, "Model": "Nothing", "Bone": ""}


def put_object(world, structures, models, npc, kind, category, model, template, motion=None):
    row = {"Id": model, "Scale": 1.0, "Model": template, "Bone": ""}
    if motion:
        row["Motion"] = motion
    gen_guests.set_rows(models, model, row, empty_model)
    structure = {"Id": model, "Type": 0, "SubjectId": model, "LWeaponId": 0, "RWeaponId": 0,
                 "OrnamentId": 0, "Car": 0, "MaterialId": 0}
    gen_guests.set_rows(structures, model, structure, lambda k: dict(structure, Id=k,
                                                                      SubjectId=0))
    gen_guests.set_rows(world, npc, {"Id": npc, "Type": kind, "Category": category,
                                     "StructureId": model},
                        lambda k: {"Id": k, "Type": 0, "Category": 0, "StructureId": 0})


def world_rows():
    world, structures, models = read("WorldNpc"), read("Structure"), read("Model")
    for _, npc, model, template, *_ in FRIENDS:
        put_object(world, structures, models, npc, KIND_PERSON, PLAIN, model, template,
                   "Villager")
    for m in FAMILY:
        put_object(world, structures, models, m["cnpc"], KIND_PERSON, RECRUITABLE,
                   m["recruit_model"], m["recruit_template"], "Villager")
        put_object(world, structures, models, m["body"], KIND_PERSON, PLAIN, m["body_model"],
                   m["body_template"], "Family")
        for key in ("bed", "relax"):
            _, npc, model, _ = m[key]
            put_object(world, structures, models, npc, KIND_BUILDING, REBUILT, model,
                       building_name(m, key))
    return {"WorldNpc": world, "Structure": structures, "Model": models}


def building_title(member, key):
    """The words the build step shows for a member's bed or gazebo."""
    first = member["name"].split()[0]
    return first + ("'s bed" if key == "bed" else "'s gazebo")


def building_name(member, key):
    return ("Bed" if key == "bed" else "Gazebo") + member["body_template"][len("Member"):]


def slot_rows():
    """The friends' and the waiting recruit's spots in the Harbour, the beds' and gazebos'
    building sites; each kept where it stands, added at the end when missing."""
    rows = read("MapReB")
    wanted = []
    for k, (_, npc, _, _, _, _, spot) in enumerate(FRIENDS):
        x, z = at(spot)
        wanted.append((FRIEND_SLOT0 + k, npc, (x, 2, z), (0, 180, 0), "", HARBOUR, 1))
    for m in FAMILY:
        if m["recruit_slot"]:
            x, z = at(m["recruit_at"])
            wanted.append((m["recruit_slot"], m["cnpc"], (x, 2, z), (0, m["recruit_turn"], 0),
                           "", HARBOUR, 1))
        for key in ("bed", "relax"):
            slot, _, _, (x, z) = m[key]
            wanted.append((slot, gen_home.WORLD["plot"][0], (x, 2, z), (0, 0, 0),
                           SEAT_FLAGS[key], HARBOUR, 0))
    for slot, npc, pos, rot, flag, map_id, state in wanted:
        row = gen_home.reb_row(slot, npc, pos, rot, flag)
        row.update(MapId=map_id, State=state)
        where = next((i for i, r in enumerate(rows) if r["Id"] == slot), None)
        if where is None:
            rows.append(row)
        else:
            rows[where] = row
    return rows


# --- templates
shape, body = gen_home.shape, gen_home.body


def person(template, name_text, coat, head, motion, speed=0.0):
    node = gen_story.villager(template, name_text, coat, head, speed)
    for script in node["scripts"]:
        if script["type"] == "Animator":
            script["controller"] = "Animator/" + motion
    return node


def family_controller():
    """Stands, walks by "Speed", sits while "Yule" is set; "YLtype" names the sitting pose and
    the beds' "Sleep" and the gazebos' "Yule" flags are the seats' own."""
    base = gen_story.controller()
    base["parameters"] += [{"name": "Yule", "type": "bool"}, {"name": "YLtype", "type": "int"},
                           {"name": "Sleep", "type": "bool"}]
    base["states"].append({"name": "Sit", "length": 2, "loop": True})
    base["transitions"] += [
        {"from": "Idle", "to": "Sit", "conditions": [{"parameter": "Yule", "mode": "if"}]},
        {"from": "Sit", "to": "Idle", "conditions": [{"parameter": "Yule", "mode": "ifNot"}]}]
    return base


def seat_building(name, kind, colour, member):
    """A bed or gazebo: its seat "Pd" with the stand-up point "TL", the sign "PBuff" shown while
    someone sits there and the trigger that seats its member."""
    if kind == "bed":
        parts = [shape("box", (1.4, 0.5, 2.2), colour, (0, 0.25, 0), "Frame"),
                 shape("box", (1.3, 0.15, 0.5), (0.95, 0.95, 0.95), (0, 0.55, 0.8), "Pillow")]
    else:
        parts = [shape("cylinder", (3.0, 0.1, 3.0), colour, (0, 0.05, 0), "Floor"),
                 shape("cylinder", (3.2, 0.3, 3.2), (0.7, 0.35, 0.3), (0, 2.4, 0), "Roof")]
    sign = shape("sphere", (0.3, 0.3, 0.3), (1.0, 0.9, 0.4), (0, 2.8, 0), "PBuff")
    sign["active"] = False
    seat = {"name": "Pd", "position": [0, 0.5, 0],
            "children": [{"name": "TL", "position": [0, -0.5, -1.5]}]}
    return body(name, parts + [sign, seat], [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.4, 2, 2.6]},
        {"type": "FamBnR"}])


def marker(name, colour):
    return body(name, [shape("sphere", (0.25, 0.25, 0.25), colour, (0, 0, 0), "Mark")])


def world_templates(t):
    out = {}
    for fid, _, _, template, coat, head, _ in FRIENDS:
        name = next(r for r in read("Friend") if r["Id"] == fid)["NpcName"]
        out["Obj/Npc/" + template] = person(template, name, coat, head, "Villager")
    for m in FAMILY:
        name = t.id(m["name"])
        out["Obj/Npc/" + m["recruit_template"]] = person(m["recruit_template"], name, m["coat"],
                                                          m["head"], "Villager")
        out["Obj/Npc/" + m["body_template"]] = person(m["body_template"], name, m["coat"],
                                                       m["head"], "Family")
        for key, colour in (("bed", (0.55, 0.35, 0.25)), ("relax", (0.85, 0.8, 0.6))):
            name_b = building_name(m, key)
            out["Obj/StaticObj/" + name_b] = seat_building(name_b, key, colour, m)
    for name, colour in MARKERS.items():
        out["Obj/Scenery/" + name] = marker(name, colour)
    return out


def panel_templates():
    label, button, icon, panel = ui.label, ui.button, ui.icon, ui.panel
    node, rect, GREEN, GREY = ui.node, ui.rect, ui.GREEN, ui.GREY
    slider = node("Slider", [rect((0, 110), (420, 24)), {"type": "Image",
                                                          "color": [0.8, 0.75, 0.65, 1]},
                             {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}])
    cost = node("PropIcon", [rect((0, -250), (420, 60))],
                [ui.icon("Icon", (-170, 0), (50, 50)), label("Text", (40, 0), (320, 50))])
    cost["active"] = False
    favour = panel("FavorabilityPanel", (700, 640), [
        ui.close((310, 280)), icon("HeadIcon", (-250, 200), (100, 100)),
        label("Name", (-40, 210), (300, 50)), label("LVText", (200, 210), (140, 50)),
        slider, label("PresentEXP", (0, 150), (300, 40), font=22),
        label("PlotText", (0, 80), (620, 80)),
        ui.vertical_list("OptionObject", (0, -80), (620, 220)), cost])
    reply = node("FavoranilityItem", [rect((0, 0), (580, 60)),
                                      {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                      {"type": "Button"}, {"type": "FavoranilityItem"}],
                 [label("Text", (0, 0), (560, 50))])
    job = [icon("icon", (-240, 0), (50, 50)), label("Text", (0, 0), (360, 50))]
    rec = panel("RecPanel", (640, 560), [
        ui.close((280, 240)), label("Gold", (0, 120), (560, 50)),
        ui.vertical_list("Work", (0, -10), (560, 180)),
        button("RecBtn", (0, -200), (260, 80), GREEN)])
    card = rec["children"][0]["children"][0]
    card["children"] += [label("Tips", (0, 150), (560, 40), font=22),
                         label("PGold", (0, 80), (560, 40), font=22),
                         label("Name", (0, 200), (560, 50))]
    rec_item = node("RecItem", [rect((0, 0), (520, 60)),
                                {"type": "Image", "color": [0.98, 0.95, 0.85, 1]}], job)
    ent_bg = node("EntBg", [rect((0, -40), (600, 440))], [
        label("Tips", (0, 190), (560, 40), font=22), ui.vertical_list("Work", (0, 40), (560, 220)),
        label("PGold", (-140, -110), (260, 40)), label("PEp", (140, -110), (260, 40)),
        button("EntBtn", (0, -180), (260, 70), GREEN)])
    pro_bg = node("ProBg", [rect((0, -40), (600, 440))], [
        icon("Icon", (0, 100), (120, 120)), label("Text", (0, 0), (560, 50)),
        label("Tips", (0, -60), (560, 40), "Your family member brought this home.", font=22),
        button("ProBtn", (0, -170), (260, 70), GREEN)])
    ent = panel("EntPanel", (660, 620), [ui.close((290, 270)), ent_bg, pro_bg])
    card = ent["children"][0]["children"][0]
    card["children"].append(label("Name", (0, 200), (560, 50)))
    ent_item = node("EntItem", [rect((0, 0), (520, 60)),
                                {"type": "Image", "color": [0.98, 0.95, 0.85, 1]},
                                {"type": "Button"}, {"type": "EntItem"}],
                    job + [node("mc", [rect((230, 0), (40, 40)),
                                       {"type": "Image", "color": GREEN, "raycastTarget": False}])])
    return {"FavorabilityPanel": favour, "FavoranilityItem": reply, "RecPanel": rec,
            "RecItem": rec_item, "EntPanel": ent, "EntItem": ent_item}


def place_fam_npc():
    """The harbour's FamNpc, which places person 5 while she is not recruited."""
    scene_path = path("Scenes", "Map201.json")
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") != "FamNpc"]
    objects.append({"name": "FamNpc", "scripts": [{"type": "FamNpc"}]})
    scene["objects"] = objects
    gen_home.write_json(scene_path, scene)


def main():
    t = Texts()
    tables = friend_tables(t)
    tables.update(Car=cart_rows(t), Family=family_rows(t), Famwork=famwork_rows(),
                  Guide=guide_rows(t), MapReB=slot_rows())
    tables.update(world_rows())
    tables["InnWay"] = [r for r in read("InnWay")
                        if not any(m["ways"] <= r["Id"] < m["ways"] + 6 for m in FAMILY)]
    for m in FAMILY:
        tables["InnWay"] += ways(m)
    for m in FAMILY:
        for key in ("bed", "relax"):
            t.id(building_title(m, key))
    templates = world_templates(t)
    write("Language", t.rows)
    for name, rows in tables.items():
        write(name, rows)
    for name, tree in list(templates.items()) + list(panel_templates().items()):
        gen_home.write_json(path("Templates", name + ".json"), tree)
    gen_home.write_json(path("Animator", "Family.json"), family_controller())
    place_fam_npc()
    print("title text", t.id(TITLE))


if __name__ == "__main__":
    main()
