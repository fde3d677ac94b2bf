#!/usr/bin/env python3
"""One-time import of a PSF1 console font into the readable glyph text that
data/glyphs/ keeps and tools/compilers/glyph_compiler.cpp compiles.

    psf_to_glyphs.py FONT.psf[.gz] FIRST LAST [CODE=HEXROWS ...] > out.txt

FIRST..LAST (hex) is the range of codes written. CODE=HEXROWS replaces one
glyph, e.g. 80=0E1E36667E666600.
"""
import gzip
import sys


def read_psf1(path):
    data = open(path, "rb").read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + c * height:4 + (c + 1) * height] for c in range(count)]
    return height, glyphs[:256]


def label(code):
    ch = bytes([code]).decode("cp866")
    return ch if ch.isprintable() and not ch.isspace() else ""


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    height, glyphs = read_psf1(sys.argv[1])
    first, last = int(sys.argv[2], 16), int(sys.argv[3], 16)
    for arg in sys.argv[4:]:
        code, rows = arg.split("=")
        rows = bytes.fromhex(rows)
        if len(rows) != height:
            sys.exit(f"{arg}: needs {height} rows")
        glyphs[int(code, 16)] = rows
    print(f"height {height}")
    print(f"range {first:02X} {last:02X}")
    for code in range(first, last + 1):
        print()
        print(f"glyph {code:02X} {label(code)}".rstrip())
        for row in glyphs[code]:
            print(format(row, "08b").replace("0", ".").replace("1", "#"))


if __name__ == "__main__":
    main()
