#!/usr/bin/env python3
"""Writes the crafting recipes of "Json/MakeGroup" from the list below, by the items' names.

The production list shows four tabs of twenty recipes, and an order bubble for a made item opens
the tab its item id falls in (40-59 tab 1, 60-79 tab 2, 80-99 tab 3, 100-119 tab 4), so the
recipe at list position p makes item 40 + p. Ingredients are raw goods or items of earlier
recipes; each recipe costs energy by its tab and its ingredient count.

    python3 tools/gen_recipes/gen_recipes.py
"""

import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
JSON_DIR = os.path.join(ASSETS, "Json")
FIRST_PRODUCT, PER_TAB, TABS = 40, 20, 4

# Product: its ingredients with their amounts, at most four, in the order the panel shows them.
RECIPES = [
    # tab 1: kitchen and first crafts from raw goods
    ("Bread", [("Wild herb", 2), ("Egg", 1), ("Firewood", 1)]),
    ("Apple pie", [("Apple", 3), ("Egg", 1), ("Firewood", 1)]),
    ("Herb tea", [("Wild herb", 2), ("Mint", 1)]),
    ("Berry jam", [("Cherry", 2), ("Plum", 2), ("Honey", 1)]),
    ("Plank", [("Pine log", 2)]),
    ("Brick", [("Clay", 3), ("Coal", 1)]),
    ("Rope", [("Flax", 3)]),
    ("Arrow", [("Birch bark", 1), ("Flint", 1), ("Feather", 1)]),
    ("Fish soup", [("Trout", 1), ("Carp", 1), ("Wild herb", 1)]),
    ("Omelette", [("Egg", 2), ("Mushroom", 1)]),
    ("Butter", [("Milk", 3)]),
    ("Cheese", [("Milk", 4)]),
    ("Candle", [("Honey", 2), ("Cotton", 1)]),
    ("Basket", [("Reed", 3), ("Bamboo", 1)]),
    ("Clay jar", [("Clay", 2), ("Firewood", 1)]),
    ("Charcoal", [("Oak log", 2)]),
    ("Dried fish", [("Salmon", 1), ("Firewood", 1)]),
    ("Fruit juice", [("Orange", 2), ("Lemon", 1), ("Grape", 1), ("Pear", 1)]),
    ("Linen", [("Flax", 2), ("Cotton", 2)]),
    ("Paper", [("Bamboo", 2), ("Reed", 1)]),
    # tab 2
    ("Chair", [("Plank", 2), ("Cedar log", 1)]),
    ("Table", [("Plank", 3), ("Maple log", 1)]),
    ("Stone tile", [("Marble", 1), ("Quartz", 1)]),
    ("Copper bar", [("Copper ore", 2), ("Charcoal", 1)]),
    ("Iron bar", [("Iron ore", 2), ("Charcoal", 1), ("Coal", 1)]),
    ("Lead shot", [("Iron ore", 1), ("Flint", 1)]),
    ("Honey cake", [("Bread", 1), ("Honey", 2), ("Egg", 1)]),
    ("Grilled trout", [("Trout", 2), ("Charcoal", 1)]),
    ("Woollen yarn", [("Wool", 3)]),
    ("Cotton cloth", [("Cotton", 3)]),
    ("Herbal salve", [("Herb tea", 1), ("Lavender", 1), ("Butter", 1)]),
    ("Perfume", [("Lavender", 2), ("Fruit juice", 1), ("Clay jar", 1)]),
    ("Fertiliser", [("Dung", 3), ("Wild herb", 1)]),
    ("Glass", [("Quartz", 2), ("Charcoal", 1)]),
    ("Window", [("Glass", 1), ("Plank", 1)]),
    ("Door", [("Plank", 3), ("Copper bar", 1)]),
    ("Bed frame", [("Plank", 4), ("Rope", 1)]),
    ("Lantern", [("Copper bar", 1), ("Candle", 1), ("Glass", 1)]),
    ("Ink", [("Charcoal", 1), ("Wild herb", 1)]),
    ("Scented soap", [("Butter", 1), ("Lavender", 1), ("Mint", 1)]),
    # tab 3
    ("Nails", [("Iron bar", 1)]),
    ("Hinge", [("Iron bar", 1), ("Copper bar", 1)]),
    ("Silver bar", [("Silver ore", 2), ("Charcoal", 1)]),
    ("Silver ring", [("Silver bar", 1), ("Quartz", 1)]),
    ("Curtain", [("Cotton cloth", 2), ("Rope", 1)]),
    ("Blanket", [("Woollen yarn", 2), ("Linen", 1)]),
    ("Pillow", [("Cotton cloth", 1), ("Feather", 3)]),
    ("Quilt", [("Blanket", 1), ("Cotton cloth", 1), ("Feather", 2)]),
    ("Marble statue", [("Marble", 4), ("Iron bar", 1)]),
    ("Vase", [("Clay jar", 1), ("Glass", 1)]),
    ("Feast platter", [("Honey cake", 1), ("Grilled trout", 1), ("Omelette", 1),
                       ("Fruit juice", 1)]),
    ("Fruit tart", [("Bread", 1), ("Berry jam", 1), ("Pear", 2)]),
    ("Gift box", [("Paper", 2), ("Rope", 1), ("Scented soap", 1)]),
    ("Treasure chest", [("Plank", 2), ("Hinge", 1), ("Nails", 2)]),
    ("Pedlar's bell", [("Copper bar", 2), ("Rope", 1)]),
    ("Fishing net", [("Rope", 3), ("Lead shot", 1)]),
    ("Bow string", [("Flax", 2), ("Silk thread", 1)]),
    ("Saddle", [("Wool", 2), ("Rope", 1), ("Plank", 1)]),
    ("Flower crown", [("Lavender", 2), ("Wild herb", 1), ("Reed", 1)]),
    ("Wicker chair", [("Basket", 2), ("Plank", 1)]),
    # tab 4
    ("Travel pass", [("Paper", 2), ("Ink", 1)]),
    ("Chandelier", [("Lantern", 2), ("Copper bar", 2), ("Glass", 1)]),
    ("Carpet", [("Woollen yarn", 3), ("Cotton cloth", 1)]),
    ("Wardrobe", [("Plank", 4), ("Hinge", 2), ("Nails", 2)]),
    ("Bookshelf", [("Plank", 3), ("Nails", 2), ("Paper", 2)]),
    ("Painting", [("Paper", 1), ("Ink", 2), ("Linen", 1)]),
    ("Piano", [("Plank", 4), ("Iron bar", 2), ("Silk thread", 2)]),
    ("Clock", [("Copper bar", 2), ("Glass", 1), ("Nails", 1)]),
    ("Mirror", [("Glass", 2), ("Silver bar", 1)]),
    ("Fountain", [("Marble", 4), ("Stone tile", 2), ("Copper bar", 1)]),
    ("Tapestry", [("Woollen yarn", 2), ("Silk thread", 2), ("Ink", 1)]),
    ("Silver tea set", [("Silver bar", 2), ("Herb tea", 1)]),
    ("Royal banquet", [("Feast platter", 1), ("Fruit tart", 1), ("Herb tea", 1)]),
    ("Elixir", [("Herbal salve", 1), ("Honey", 2), ("Mint", 2)]),
    ("Crystal lamp", [("Quartz", 3), ("Lantern", 1)]),
    ("Golden frame", [("Plank", 1), ("Copper bar", 2), ("Nails", 1)]),
    ("Music box", [("Plank", 1), ("Hinge", 1), ("Silver bar", 1)]),
    ("Telescope", [("Glass", 2), ("Copper bar", 2)]),
    ("Globe", [("Paper", 2), ("Ink", 1), ("Plank", 1)]),
    ("Crown", [("Silver bar", 2), ("Silver ring", 1), ("Quartz", 2)]),
]


def read(name):
    with open(os.path.join(JSON_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def item_ids():
    texts = read("Language")
    return {texts[row["NameTX"]]["StrShow"]: row["Id"] for row in read("Prop")}


def energy(tab, ingredients):
    return 2 * tab + len(ingredients)


def recipe(position, product, ingredients, ids):
    tab = 1 + position // PER_TAB
    assert ids[product] == FIRST_PRODUCT + position, product
    row = {"Id": position + 1, "Type": tab, "Group": tab, "InNum": len(ingredients),
           "OutP": ids[product], "OutPN": 1, "MaxNum": 0}
    slots = list(ingredients) + [(None, 0)] * (4 - len(ingredients))
    for letter, (name, amount) in zip("ABCD", slots):
        row["In%sP" % letter] = ids[name] if name else 0
        row["In%sPN" % letter] = amount
    row.update({"Time": 0, "BookId": 0, "CostEp": energy(tab, ingredients), "CostNum": 0})
    return row


def main():
    assert len(RECIPES) == PER_TAB * TABS
    ids = item_ids()
    rows = [recipe(p, product, ins, ids) for p, (product, ins) in enumerate(RECIPES)]
    with open(os.path.join(JSON_DIR, "MakeGroup.json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n")


if __name__ == "__main__":
    main()
