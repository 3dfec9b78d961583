#!/usr/bin/env python3
"""Writes the icon atlas: assets/Sprites/Sheet<N>.png, its index assets/Sprites/Atlas.json and
assets/Sprites/ATTRIBUTION.md, from the list in tools/gen_media/sprites.txt.

Each sprite fills one 64 x 64 cell; cells sit 2 pixels apart with a clear margin, so scaling a
sprite never picks up its neighbour. A sheet holds 8 x 8 cells; more sprites open more sheets.
Every sheet is drawn as one SVG and rendered by rsvg-convert (Debian: librsvg2-bin).

The sources come from npm (run once, anywhere):

    npm install --prefix /tmp/icons @iconify-json/game-icons@1.2.4 @twemoji/svg@15.0.0
    python3 tools/gen_media/gen_atlas.py /tmp/icons/node_modules

The output is committed: the game's build needs neither npm nor rsvg-convert.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ASSETS, "Sprites")
LIST = os.path.join(HERE, "sprites.txt")

CELL = 64
GAP = 2  # clear pixels around each cell
STRIDE = CELL + 2 * GAP
COLUMNS = 8
ROWS = 8
OUTLINE = "#2b2622"

SOURCES = {
    "game-icons": ("game-icons (game-icons.net), by Lorc, Delapouite and contributors",
                   "CC BY 3.0", "https://creativecommons.org/licenses/by/3.0/"),
    "twemoji": ("Twemoji, Copyright 2020 Twitter, Inc and other contributors",
                "CC-BY 4.0", "https://creativecommons.org/licenses/by/4.0/"),
    "frame": ("drawn by this generator", "the game's own", ""),
    "trace": ("drawn by this generator", "the game's own", ""),
}


def read_list():
    sprites, names = [], set()
    with open(LIST, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            if len(parts) != 3:
                sys.exit(f"{LIST}:{number}: expected name, source and colour")
            name, source, colour = parts
            if name in names:
                sys.exit(f"{LIST}:{number}: {name} is listed twice")
            names.add(name)
            sprites.append((name, source, colour))
    return sprites


class Icons:
    def __init__(self, modules):
        path = os.path.join(modules, "@iconify-json", "game-icons", "icons.json")
        with open(path, encoding="utf-8") as f:
            self.game = json.load(f)
        self.emoji_dir = os.path.join(modules, "@twemoji", "svg")

    def game_icon(self, name, colour):
        icon = self.game["icons"].get(name)
        if icon is None:
            sys.exit(f"game-icons has no icon {name}")
        size = self.game.get("width", 512)
        body = icon["body"]
        # The outline first (a wide dark stroke), the colour over it.
        return (f'<svg viewBox="0 0 {size} {size}" width="{CELL}" height="{CELL}">'
                f'<g transform="translate({size * 0.04} {size * 0.04}) scale(0.92)">'
                f'<g color="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{size * 0.06}" '
                f'stroke-linejoin="round">{body}</g><g color="{colour}">{body}</g></g></svg>')

    def emoji(self, code):
        path = os.path.join(self.emoji_dir, code + ".svg")
        if not os.path.isfile(path):
            sys.exit(f"twemoji has no {code}.svg")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        view = re.search(r'viewBox="([^"]+)"', text).group(1)
        inner = re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", text.strip())
        return f'<svg viewBox="{view}" width="{CELL}" height="{CELL}">{inner}</svg>'


def frame(radius):
    # A white rounded panel with a soft darker rim, so a tint keeps a visible edge.
    r = int(radius)
    return (f'<svg viewBox="0 0 {CELL} {CELL}" width="{CELL}" height="{CELL}">'
            f'<rect x="1" y="1" width="{CELL - 2}" height="{CELL - 2}" rx="{r}" '
            f'fill="#d8d8d8"/>'
            f'<rect x="3" y="3" width="{CELL - 6}" height="{CELL - 7}" rx="{max(1, r - 2)}" '
            f'fill="#ffffff"/></svg>'), r


def trace(mask, colour):
    # A tile of the world map's trace: the quarters whose corner node is revealed (1 upper
    # right, 2 upper left, 4 lower right, 8 lower left) are washed in the colour, so revealed
    # tiles join into one soft trail.
    half = CELL // 2
    quarters = {1: (half, 0), 2: (0, 0), 4: (half, half), 8: (0, half)}
    parts = [f'<rect x="{x}" y="{y}" width="{half}" height="{half}" fill="{colour}" '
             f'fill-opacity="0.55"/>' for bit, (x, y) in quarters.items() if int(mask) & bit]
    return (f'<svg viewBox="0 0 {CELL} {CELL}" width="{CELL}" height="{CELL}">'
            + "".join(parts) + "</svg>")


def sprite_svg(icons, source, colour):
    kind, _, arg = source.partition(":")
    if kind == "game-icons":
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
            sys.exit(f"{source}: a game icon needs a fill colour")
        return icons.game_icon(arg, colour), None
    if kind == "twemoji":
        return icons.emoji(arg), None
    if kind == "frame":
        svg, r = frame(arg)
        return svg, [r, r, r, r]
    if kind == "trace":
        return trace(arg, colour), None
    sys.exit(f"unknown source {source}")


def render(svg_text, png_path, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png_path,
                        name], check=True)
    finally:
        os.unlink(name)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    icons = Icons(sys.argv[1])
    sprites = read_list()
    per_sheet = COLUMNS * ROWS
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if re.fullmatch(r"Sheet\d+\.png", old):
            os.unlink(os.path.join(OUT, old))
    index = {"sheets": [], "sprites": []}
    for first in range(0, len(sprites), per_sheet):
        batch = sprites[first:first + per_sheet]
        sheet = len(index["sheets"])
        rows = (len(batch) + COLUMNS - 1) // COLUMNS
        width, height = COLUMNS * STRIDE, rows * STRIDE
        parts = []
        for i, (name, source, colour) in enumerate(batch):
            x, y = (i % COLUMNS) * STRIDE + GAP, (i // COLUMNS) * STRIDE + GAP
            svg, border = sprite_svg(icons, source, colour)
            parts.append(f'<g transform="translate({x} {y})">{svg}</g>')
            entry = {"name": name, "sheet": sheet, "rect": [x, y, CELL, CELL]}
            if border:
                entry["border"] = border
            index["sprites"].append(entry)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
               f'viewBox="0 0 {width} {height}">{"".join(parts)}</svg>')
        file = f"Sheet{sheet}"
        render(svg, os.path.join(OUT, file + ".png"), width, height)
        index["sheets"].append(file)
    write_index(index)
    write_attribution(sprites)


def write_index(index):
    lines = ",\n".join("  " + json.dumps(s) for s in index["sprites"])
    with open(os.path.join(OUT, "Atlas.json"), "w", encoding="utf-8") as out:
        out.write('{\n"sheets": ' + json.dumps(index["sheets"]) + ',\n"sprites": [\n' + lines +
                  "\n]\n}\n")


def write_attribution(sprites):
    used = {}
    for name, source, _ in sprites:
        used.setdefault(source.partition(":")[0], []).append((name, source))
    out = ["# Pictures", "",
           "The sheets in this folder are made by tools/gen_media/gen_atlas.py from the list in",
           "tools/gen_media/sprites.txt. Monochrome icons were recoloured and outlined.", ""]
    for kind, rows in used.items():
        who, licence, url = SOURCES[kind]
        out.append(f"## {who}")
        out.append("")
        out.append(f"Licence: {licence}" + (f" ({url})" if url else ""))
        out.append("")
        out.extend(f"- `{name}`: {source}" for name, source in rows)
        out.append("")
    with open(os.path.join(OUT, "ATTRIBUTION.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
