#!/usr/bin/env python3
"""Writes the heightmaps of the harbour's empty lots: assets/Terrain/<Name>.json, each 33 x 33
samples from 0 to 1 (z index outer, x index inner) of a gentle relief made of a few soft
swells, with the lot's size and height scale. No input; run it after changing the list below.

    python3 tools/gen_media/gen_heightmaps.py
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Terrain"))
RESOLUTION = 33
SIZE = 16.5  # 0.5 units between samples

# name, height scale, swells as (centre x, centre z, radius, height) in samples
LOTS = [
    ("Lot201a", 1.2, [(10, 12, 9, 0.45), (24, 22, 7, 0.3), (28, 6, 6, -0.15)]),
    ("Lot201b", 1.0, [(16, 16, 12, 0.35), (6, 26, 6, 0.2)]),
]


def height(x, z, swells):
    h = 0.25
    for cx, cz, r, top in swells:
        d2 = ((x - cx) ** 2 + (z - cz) ** 2) / (r * r)
        h += top * math.exp(-d2)
    return min(1.0, max(0.0, h))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, scale, swells in LOTS:
        samples = [round(height(x, z, swells), 4) for z in range(RESOLUTION)
                   for x in range(RESOLUTION)]
        rows = [samples[i:i + RESOLUTION] for i in range(0, len(samples), RESOLUTION)]
        body = ",\n  ".join(", ".join(json.dumps(v) for v in row) for row in rows)
        text = (f'{{"resolution": {RESOLUTION}, "sizeX": {SIZE}, "sizeZ": {SIZE}, '
                f'"heightScale": {scale},\n "heights": [\n  {body}\n ]}}\n')
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
