#!/usr/bin/env python3
"""Writes the game's sounds, assets/Audio/<name>.ogg, and assets/Audio/ATTRIBUTION.md from the list
in tools/gen_media/clips.txt. Every clip is synthesised by sox (Debian: sox, libsox-fmt-all),
repeatably (sox -R), as mono Ogg Vorbis:

    python3 tools/gen_media/gen_audio.py

The output is committed: the game's build needs no sox.
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ASSETS, "Audio")
LIST = os.path.join(HERE, "clips.txt")

RATE = "22050"
QUALITY = "2"  # Vorbis quality: small files, clean enough for loops and clicks
SOX = ["sox", "-R", "-q"]


def read_list():
    clips, names = [], set()
    with open(LIST, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            if len(parts) < 3 or parts[1] not in ("effect", "music"):
                sys.exit(f"{LIST}:{number}: expected a name, effect or music, and parameters")
            if parts[0] in names:
                sys.exit(f"{LIST}:{number}: {parts[0]} is listed twice")
            names.add(parts[0])
            clips.append((parts[0], parts[1], parts[2:]))
    return clips


def sox(*args):
    subprocess.run(SOX + [str(a) for a in args], check=True)


def effect(name, params):
    text = " ".join(params)
    synth, _, effects = text.partition(";")
    sox("-n", "-r", RATE, "-c", "1", "-C", QUALITY, os.path.join(OUT, name + ".ogg"),
        "synth", *synth.split(), *effects.split())


NOTE = re.compile(r"([A-G])(#?)(\d)")
STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    m = NOTE.fullmatch(note)
    if not m:
        sys.exit(f"not a note: {note}")
    semitones = STEPS[m.group(1)] + (1 if m.group(2) else 0) + (int(m.group(3)) - 4) * 12
    return 440.0 * 2 ** (semitones / 12)


def track(work, name, notes, seconds, voice, gain):
    parts = []
    for i, note in enumerate(notes):
        part = os.path.join(work, f"{name}{i:03}.wav")
        if note == "-":
            sox("-n", "-r", RATE, "-c", "1", part, "trim", "0", f"{seconds:.4f}")
        else:
            sox("-n", "-r", RATE, "-c", "1", part, "synth", f"{seconds:.4f}", voice,
                f"{frequency(note):.3f}", "fade", "q", "0.005", f"{seconds:.4f}",
                f"{seconds * 0.6:.4f}", "gain", gain)
        parts.append(part)
    out = os.path.join(work, name + ".wav")
    sox(*parts, out)
    return out


def music(name, params):
    if len(params) != 3:
        sys.exit(f"{name}: music takes a tempo, melody notes and bass notes")
    beat = 60.0 / float(params[0])
    melody, bass = params[1].split(","), params[2].split(",")
    with tempfile.TemporaryDirectory() as work:
        lead = track(work, "lead", melody, beat / 2, "pluck", "-10")
        low = track(work, "bass", bass, beat * 4, "sine", "-14")
        length = max(len(melody) * beat / 2, len(bass) * beat * 4)
        sox("-m", lead, low, "-C", QUALITY, os.path.join(OUT, name + ".ogg"), "reverb", "30",
            "fade", "q", "0.01", f"{length:.4f}", "0.05")


def main():
    os.makedirs(OUT, exist_ok=True)
    clips = read_list()
    for old in os.listdir(OUT):
        if old.endswith(".ogg"):
            os.unlink(os.path.join(OUT, old))
    for name, kind, params in clips:
        (effect if kind == "effect" else music)(name, params)
    lines = ["# Sounds", "",
             "Every clip in this folder is synthesised by tools/gen_media/gen_audio.py with sox from",
             "the parameters in tools/gen_media/clips.txt; they are the game's own, with no",
             "third-party recordings.", ""]
    lines += [f"- `{name}.ogg`: {kind}" for name, kind, _ in clips]
    with open(os.path.join(OUT, "ATTRIBUTION.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
