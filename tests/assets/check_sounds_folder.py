#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks the game's Sounds folder against the quiz tables.

Usage: check_sounds_folder.py SOUNDSDIR TABLES.tsv

TABLES.tsv is the output of dump_tables: one line per quiz entry,
kind<TAB>entry<TAB>glyph bytes<TAB>name<TAB>sound path, with kind "letter" (0-30) or
"syllable" (0-261). Exits 0 when all is well; otherwise prints one line per fault and
exits 1 (2 for a usage error).

What is checked:
- the folder holds exactly the 178 files the game expects, under their own names;
- every sound path of the tables ("Sounds\\Bah.wav", "sounds\\Goh.wav") finds its file
  the way the game looks it up: from the folder above SOUNDSDIR, one component at a time,
  backslash separated, ignoring letter case; only the entries named "silent" have an
  empty path, which plays nothing;
- every recording in the folder is named by some entry of the tables;
- every WAV is 16-bit PCM mono, has sound in it (not silence), is not clipped (no run of
  samples at full scale) and lasts a sane time;
- the two GIFs are animated, loop for ever and have the sizes of their controls.
"""

import array
import math
import os
import sys
import wave

LETTER_FILES = [
    "Aleph.wav", "bet.wav", "vet.wav", "gimel.wav", "dalet.wav", "hey.wav", "vav.wav",
    "zayin.wav", "chet.wav", "tet.wav", "yod.wav", "kaf.wav", "chaf.wav", "chafsofie.wav",
    "lamed.wav", "mem.wav", "memsofie.wav", "nun.wav", "nunsofie.wav", "samech.wav",
    "ayin.wav", "pey.wav", "fey.wav", "feysofie.wav", "tzadee.wav", "tzadeesofie.wav",
    "koof.wav", "resh.wav", "shin.wav", "sin.wav", "tav.wav",
]
CONSONANTS = ["B", "Ch", "D", "F", "G", "H", "K", "L", "M", "N", "P", "R", "S", "Sh", "T",
              "Tz", "V", "Y", "Z"]
VOWELS = ["ah", "ay", "ee", "eh", "oh", "oo", "uh"]
SYLLABLE_FILES = ([c + v + ".wav" for c in CONSONANTS for v in VOWELS]
                  + [v.capitalize() + ".wav" for v in VOWELS if v != "uh"])
FEEDBACK_FILES = ["Applause.wav", "Applause2.wav", "Fanfare.wav", "YayKids.wav",
                  "peeeooop.wav", "Buzzer.wav"]
GIF_SIZES = {"SmileyLine.gif": (1920, 41), "DancingSmiley.gif": (57, 57)}
RECORDINGS = LETTER_FILES + SYLLABLE_FILES
EXPECTED = RECORDINGS + FEEDBACK_FILES + list(GIF_SIZES)

TABLE_SIZES = {"letter": 31, "syllable": 262}
MIN_RMS_DB = -40.0            # quieter than this over the whole file counts as silence
CLIP_RUN = 3                  # this many samples in a row at full scale counts as clipped
DURATION = {"recording": (0.15, 3.0), "feedback": (0.3, 4.0)}


def read_tables(path, faults):
    """Returns [(kind, entry, name, sound path)], noting malformed or missing rows;
    None when the file cannot be read."""
    rows = []
    seen = {kind: set() for kind in TABLE_SIZES}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError as e:
        faults.append(f"{path}: cannot read the tables: {e.strerror}")
        return None
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\r")
        if not line:
            continue
        fields = line.split("\t")
        if len(fields) != 5 or fields[0] not in TABLE_SIZES or not fields[1].isdigit():
            faults.append(f"{path}:{number}: not a table row: {line!r}")
            continue
        kind, entry, _glyph, name, sound = fields
        entry = int(entry)
        if entry >= TABLE_SIZES[kind] or entry in seen[kind]:
            faults.append(f"{path}:{number}: {kind} entry {entry} out of range or repeated")
            continue
        seen[kind].add(entry)
        rows.append((kind, entry, name, sound))
    for kind, size in TABLE_SIZES.items():
        missing = size - len(seen[kind])
        if missing:
            faults.append(f"{path}: {missing} of the {size} {kind} entries are missing")
    return rows


def resolve(base, stored):
    """The file that a stored path names below base, ignoring letter case, or None."""
    here = base
    for part in stored.split("\\"):
        try:
            names = os.listdir(here)
        except OSError:
            return None
        matches = [n for n in names if n.lower() == part.lower()]
        if len(matches) != 1:          # missing, or ambiguous in a case-sensitive folder
            return None
        here = os.path.join(here, matches[0])
    return here if os.path.isfile(here) else None


def check_wav(path, label, role, faults):
    try:
        with wave.open(path, "rb") as w:
            channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
            frames = w.readframes(w.getnframes())
    except (wave.Error, EOFError, OSError) as e:
        faults.append(f"{label}: not a valid PCM WAV file ({str(e) or type(e).__name__})")
        return
    if channels != 1 or width != 2:
        faults.append(f"{label}: {channels} channel(s) of {8 * width}-bit PCM, "
                      "expected 16-bit mono")
        return
    if not 8000 <= rate <= 48000:
        faults.append(f"{label}: sample rate {rate} Hz")
        return
    samples = array.array("h")
    samples.frombytes(frames[: len(frames) // 2 * 2])
    if sys.byteorder == "big":
        samples.byteswap()
    seconds = len(samples) / rate
    low, high = DURATION[role]
    if not low <= seconds <= high:
        faults.append(f"{label}: lasts {seconds:.2f} s, expected {low} to {high} s")
    if not samples:
        faults.append(f"{label}: holds no samples")
        return
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768
    rms_db = 20 * math.log10(rms) if rms > 0 else -math.inf
    if rms_db < MIN_RMS_DB:
        faults.append(f"{label}: silent (RMS {rms_db:.1f} dBFS)")
    run = longest = 0
    for s in samples:
        run = run + 1 if s >= 32767 or s <= -32767 else 0
        longest = max(longest, run)
    if longest >= CLIP_RUN:
        faults.append(f"{label}: clipped ({longest} samples in a row at full scale)")


def check_gif(path, label, size, faults):
    try:
        from PIL import Image
    except ImportError:
        faults.append(f"{label}: cannot check: Python's PIL (python3-pil) is missing")
        return
    try:
        with Image.open(path) as im:
            if im.format != "GIF":
                faults.append(f"{label}: not a GIF but {im.format}")
                return
            if im.size != size:
                faults.append(f"{label}: {im.size[0]} x {im.size[1]} pixels, expected "
                              f"{size[0]} x {size[1]}")
            frames = getattr(im, "n_frames", 1)
            if frames < 2:
                faults.append(f"{label}: not animated (one frame)")
            if im.info.get("loop") != 0:
                faults.append(f"{label}: does not loop for ever")
            for i in range(frames):       # decode every frame: a damaged one raises here
                im.seek(i)
                im.load()
    except Exception as e:  # PIL raises many kinds for damaged images
        faults.append(f"{label}: not a readable GIF ({e})")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    folder, tables = argv[1], argv[2]
    faults = []
    if not os.path.isdir(folder):
        print(f"{folder}: no such folder")
        return 1
    base = os.path.dirname(os.path.abspath(folder))
    shown = os.path.basename(os.path.abspath(folder))

    present = sorted(os.listdir(folder))
    for name in sorted(set(EXPECTED) - set(present)):
        faults.append(f"{shown}/{name}: missing")
    for name in sorted(set(present) - set(EXPECTED)):
        faults.append(f"{shown}/{name}: not one of the game's files")

    # Every stored path must reach a file, the way the game resolves it.
    used = set()
    rows = read_tables(tables, faults)
    for kind, entry, name, sound in rows or []:
        where = f"{kind} {entry} ({name!r})"
        if sound == "":
            if name != "silent":
                faults.append(f"{where}: has no sound file")
            continue
        target = resolve(base, sound)
        if target is None:
            faults.append(f"{where}: {sound!r} finds no file")
        elif os.path.dirname(target) != os.path.join(base, shown):
            faults.append(f"{where}: {sound!r} lies outside {shown}")
        else:
            used.add(os.path.basename(target))
    for name in RECORDINGS if rows is not None else []:
        if name in present and name not in used:
            faults.append(f"{shown}/{name}: no table entry plays it")

    for name in present:
        path = os.path.join(folder, name)
        label = f"{shown}/{name}"
        if name in GIF_SIZES:
            check_gif(path, label, GIF_SIZES[name], faults)
        elif name.lower().endswith(".wav"):
            check_wav(path, label, "feedback" if name in FEEDBACK_FILES else "recording",
                      faults)

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
