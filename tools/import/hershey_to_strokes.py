#!/usr/bin/env python3
"""One-time import of Hershey stroke glyphs (Debian hershey-fonts-data, .jhf)
into the readable stroke source data/strokes/russfont.txt, which
tools/compilers/chr_writer.cpp turns into RussFont.Fnt.

    hershey_to_strokes.py [HERSHEY_DIR] > data/strokes/russfont.txt

Latin, digits and punctuation come from timesr.jhf (Roman complex), the
Cyrillic letters from cyrilc_1.jhf and cyrillic.jhf (Cyrillic complex); Ы, ы,
Ё and ё are put together from their parts. Digits and Latin letters are
squeezed so that a year and an English month name fit the calendar's bars. Hershey units are kept (a capital
is 21 units tall); y is turned to point up with the baseline at 0, and x
starts at the glyph's left extent.
"""
import os
import sys

BASELINE = 9  # Hershey y of the baseline (y points down there)
TOP = 27      # capital height 21 plus room for the accents above it
BOTTOM = -7   # the deepest descender
DIGIT_SQUEEZE = 0.8  # four digits of a year must fit the calendar's year bar
LETTER_SQUEEZE = 0.85  # "September" must fit the month bar as "сентябрь" does
LAST_CODE = 0xF1
HEADER = """\
# The stroked font "RussFont.Fnt" (the calendar's month names and years).
# Font units, y up from the baseline at 0. "top", "baseline" and "bottom" are
# the font's distances from the origin to the top of a capital (with room for
# accents), to the baseline and to the bottom of a descender; "description"
# is the text in the file's header.
# "glyph XX ADVANCE" (hex code in code page 866, then the character for
# reading) starts a glyph; each indented line below it is one stroke: a move
# to the first point and lines through the rest. Codes without strokes are
# blanks. Imported from the Hershey fonts (see data/README.md) by
# tools/import/hershey_to_strokes.py.
"""
CREDIT = ("RUSS stroked font. The Hershey Fonts were originally created by "
          "Dr. A. V. Hershey while working at the U. S. National Bureau of Standards.")


def load_jhf(path):
    """Glyphs of a .jhf file in file order: (left, right, strokes)."""
    lines = [l.rstrip("\n") for l in open(path, encoding="ascii") if l.strip()]
    bodies, i = [], 0
    while i < len(lines):
        line = lines[i]
        i += 1
        count = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * count and i < len(lines):  # wrapped records
            body += lines[i]
            i += 1
        bodies.append(body)
    glyphs = []
    for body in bodies:
        left, right = ord(body[0]) - ord("R"), ord(body[1]) - ord("R")
        strokes, stroke = [], []
        for k in range(2, len(body) - 1, 2):
            pair = body[k:k + 2]
            if pair == " R":
                if stroke:
                    strokes.append(stroke)
                stroke = []
            else:
                stroke.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if stroke:
            strokes.append(stroke)
        glyphs.append((left, right, strokes))
    return glyphs


def ascii_glyph(glyphs, ch):
    return glyphs[ord(ch) - 32]


def moved(strokes, dx=0, dy=0):
    return [[(x + dx, y + dy) for x, y in s] for s in strokes]


def dot(x, y):
    """The small diamond Hershey's complex fonts use for a dot, centred at (x, y)."""
    return [(x, y - 1), (x - 1, y), (x, y + 1), (x + 1, y), (x, y - 1)]


def units(glyph, squeeze=1.0):
    """Hershey glyph -> (advance, strokes) in font units: x from the left
    extent, y up from the baseline."""
    left, right, strokes = glyph
    if squeeze == 1.0:
        return right - left, [[(x - left, BASELINE - y) for x, y in s] for s in strokes]
    half = round((right - left) * squeeze / 2)
    return 2 * half, [[(round(x * squeeze) + half, BASELINE - y) for x, y in s] for s in strokes]


def build(hershey):
    roman = load_jhf(os.path.join(hershey, "timesr.jhf"))
    cyr_a = load_jhf(os.path.join(hershey, "cyrilc_1.jhf"))  # А..Щ, а..щ in ASCII order
    cyr_b = load_jhf(os.path.join(hershey, "cyrillic.jhf"))  # the rest, at other places

    glyphs = {}
    for code in range(32, 127):
        ch = chr(code)
        squeeze = DIGIT_SQUEEZE if ch.isdigit() else LETTER_SQUEEZE if ch.isalpha() else 1.0
        glyphs[code] = units(ascii_glyph(roman, ch), squeeze)

    upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩ"
    lower = upper.lower()
    source = {}
    for i, ch in enumerate(upper):
        source[ch] = ascii_glyph(cyr_a, chr(ord("A") + i))
    for i, ch in enumerate(lower):
        source[ch] = ascii_glyph(cyr_a, chr(ord("a") + i))
    for ch, at in zip("ЪЬЭЮЯъьэюя", "]_CU^|~cu}"):
        source[ch] = ascii_glyph(cyr_b, at)

    # Й: the breve one unit lower, so that it stays below TOP.
    left, right, strokes = source["Й"]
    source["Й"] = (left, right, strokes[:-1] + moved(strokes[-1:], dy=1))

    # Ы, ы: the soft sign with an I-like stem on its right.
    left, right, strokes = source["Ь"]
    stem = ascii_glyph(roman, "I")[2]
    source["Ы"] = (left, right + 8, strokes + moved(stem, dx=13))
    left, right, strokes = source["ь"]
    stem = [s for s in ascii_glyph(roman, "i")[2][1:]]  # without the dot
    source["ы"] = (left, right + 8, strokes + moved(stem, dx=11))

    # Ё, ё: Е and е with two dots.
    left, right, strokes = source["Е"]
    source["Ё"] = (left, right, strokes + [dot(-5, -15), dot(3, -15)])
    left, right, strokes = source["е"]
    source["ё"] = (left, right, strokes + [dot(-4, -10), dot(3, -10)])

    for ch, glyph in source.items():
        glyphs[ch.encode("cp866")[0]] = units(glyph)
    return glyphs


def main():
    hershey = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hershey-fonts"
    glyphs = build(hershey)
    space = glyphs[32][0]
    print(HEADER, end="")
    print("name RUSS")
    print("description " + CREDIT)
    print(f"top {TOP}")
    print("baseline 0")
    print(f"bottom {BOTTOM}")
    for code in range(32, LAST_CODE + 1):
        advance, strokes = glyphs.get(code, (space, []))
        ch = bytes([code]).decode("cp866")
        label = ch if ch.isprintable() and not ch.isspace() else ""
        print()
        print(f"glyph {code:02X} {advance} {label}".rstrip())
        for s in strokes:
            print("  " + " ".join(f"{x},{y}" for x, y in s))


if __name__ == "__main__":
    main()
