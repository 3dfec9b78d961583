"""The wilds: the Harbour's open land where the player figure walks, gathers and meets people.

Generators that put something at a spot of the wilds read its place here, and the figure's
generator makes one teleport circle per spot, so a spot is named once. Append new spots at the
end; keep a spot's name when moving it, since generators find spots by name.
"""

from collections import namedtuple

MAP_ID = 201  # the Harbour
HEIGHT = 2  # the ground's height all over the wilds
BOUNDS = (0, 65, 0, 65)  # x from, x to, z from, z to
CAMP = (0, 15, 0, 15)  # where the figure's camp stands (same layout)

# what: who or what stands there, in a few words.
Spot = namedtuple("Spot", "name x z what")

SPOTS = [
    Spot("MiraGarden", 26, 41, "Mira, who asks for pebbles and clay"),
    Spot("TomRoad", 20, 52, "Tom, walking the road east to x 32, who wants it cleared"),
    Spot("LiaKitchen", 20, 58, "Lia, walking east to x 32, who writes letters for food"),
    Spot("MiraBakery", 44, 24, "Mira the baker, a friend with questions for the player"),
    Spot("TobinNetShed", 52, 32, "Old Tobin, a friend, by his nets"),
    Spot("WrenLookout", 58, 48, "Captain Wren, a friend, on the lookout"),
    Spot("AdaOffer", 46, 50, "Ada, who joins the family once her bed is built"),
    Spot("AdaHome", 48, 56, "Ada's home, with her bed and gazebo beside it"),
    Spot("BoOffer", 51, 13, "Bo, whom the harbour's FamNpc places until he is recruited"),
    Spot("BoHome", 56, 20, "Bo's home, with his bed and gazebo beside it"),
    Spot("PineGrove", 16, 28, "a pine tree to chop three times"),
    Spot("BerryThicket", 22, 34, "a berry bush picked once"),
    Spot("GreyRock", 10, 38, "a rock that can be mined for ever"),
    Spot("FlaxPatch", 30, 36, "flax that ripens by itself"),
    Spot("FishingPond", 10, 60, "a pond to fish in"),
    Spot("TrainingPost", 36, 8, "a straw dummy to practise strikes and shots on"),
    Spot("BoarWallow", 60, 62, "a wild boar that charges and bites"),
    Spot("BanditCamp", 60, 38, "a bandit who shoots from afar"),
    Spot("WolfDen", 34, 60, "a grey wolf that hunts close"),
    Spot("CrabShore", 48, 2, "a giant crab that pinches and gives up a chase"),
    Spot("Hammock", 28, 20, "the camp's hammock, where the figure sleeps its energy back"),
    Spot("PenYard", 50, 41, "the yard where livestock pens can be built"),
    Spot("DungPit", 55, 60, "a dung trap that catches a creature walking into it"),
    Spot("GooseMarsh", 20, 8, "a wild goose that flees from the figure"),
    Spot("SheepCommon", 30, 28, "a stray sheep that grazes on until struck"),
    Spot("RamCrag", 4, 48, "a wild ram that charges whoever comes near"),
    Spot("RaiderShoal", 9, 26, "the shallows where the raider ship hunts whoever wades in"),
]


def spot(name):
    """The spot called `name`; a missing name is a mistake in the generator asking."""
    for s in SPOTS:
        if s.name == name:
            return s
    raise KeyError("no spot of the wilds is called " + name)


def position(name):
    """A spot's place as (x, y, z) on the ground of the wilds."""
    s = spot(name)
    return (s.x, HEIGHT, s.z)


def inside(x, z, area=BOUNDS):
    return area[0] <= x <= area[1] and area[2] <= z <= area[3]


def check():
    """Every spot lies in the wilds, outside the camp, under a name of its own."""
    names = [s.name for s in SPOTS]
    assert len(names) == len(set(names)), "two spots of the wilds share a name"
    for s in SPOTS:
        assert inside(s.x, s.z), s.name + " lies outside the wilds"
        assert not inside(s.x, s.z, CAMP), s.name + " lies in the camp"


check()
