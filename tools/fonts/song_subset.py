#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Cuts from the installed Song face a face of its own holding only the glyphs of the game's texts.
"""Usage: song_subset.py SOURCE_FACE OUTPUT TEXT_FILE...

Every character of the text files (the translations, the help texts, the sources that show
texts, Qt's own Chinese texts), the printable ASCII, the general punctuation Qt writes itself,
the CJK punctuation and the full-width forms are kept, with their outlines, hinting and embedded
bitmaps (FreeType draws the small sizes from the bitmaps where text is not smoothed). The face is
renamed, so that the installed one still serves every other character."""

import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Pelltar Song"

# FreeType's autohinter, which draws this unhinted face, takes a CJK face's heights and stroke
# widths from these characters: without them the same glyphs come out a pixel apart.
AUTOHINTER_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗")


def collect_text(paths):
    text = set()
    for path in paths:
        with open(path, encoding="utf-8") as stream:
            text.update(stream.read())
    return text


def rename(face):
    # The family, the full name and the PostScript name: fontconfig and Qt match by these.
    names = {1: FAMILY, 3: FAMILY + ";subset", 4: FAMILY, 6: FAMILY.replace(" ", "-"),
             16: FAMILY, 17: "Light"}
    table = face["name"]
    # The licence asks that a changed face say how and when it was changed.
    version = table.getDebugName(5) or "unknown version"
    notice = ("\n\nCut for the Pelltar game when the game is built, from AR PL UMing CN %s: only "
              "the glyphs of the game's own texts are kept, and the face is renamed %s."
              % (version.strip(), FAMILY))
    for record in table.names:
        if record.nameID == 0:
            record.string = record.toUnicode() + notice
    table.names = [record for record in table.names if record.nameID not in names]
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, output, texts = argv[1], argv[2], argv[3:]
    characters = collect_text(texts)
    characters.update(AUTOHINTER_CHARACTERS)
    characters.update(chr(code) for code in range(0x20, 0x7F))
    # The dashes, quotes and the ellipsis, which Qt itself writes where a text is cut short.
    characters.update(chr(code) for code in range(0x2010, 0x2028))
    characters.update(chr(code) for code in range(0xFF01, 0xFF5F))
    characters.update(chr(code) for code in range(0x3000, 0x3020))
    # Tables the subsetter does not know (the BDF properties, FontForge's time stamp) are
    # dropped without a word.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    # The bitmaps of the small sizes stay; every layout feature and name record is kept.
    options.drop_tables = [tag for tag in options.drop_tables if tag not in ("EBDT", "EBLC")]
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.font_number = 0
    face = subset.load_font(source, options)
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters if ord(c) >= 0x20))
    subsetter.subset(face)
    rename(face)
    subset.save_font(face, output, options)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
