"""The praise words of every language whose text table has them, and the digits of the combo counter."""

import json
from html import escape
from pathlib import Path
from unicodedata import bidirectional

from drawing import *

TEXTS = Path(__file__).parents[2] / "texts"
# The text key, the folder and name of the address, the size of the letters, their gradient and their outline.
WORDS = [("praise_0", "InGamePraise", "0", 84, "mint", DARK["jade"]),
         ("praise_1", "InGamePraise", "1", 88, "sky", DARK["azure"]),
         ("praise_2", "InGamePraise", "2", 92, "lilac", DARK["plum"]),
         ("praise_3", "InGamePraise", "3", 96, "sun", DARK["lacquer"]),
         ("praise_bt", "InGamePraise", "bt", 90, "flame", INK),
         ("praise_win_0", "Praise", "0", 128, "sun", DARK["lacquer"]),
         ("praise_win_1", "Praise", "1", 128, "sun", DARK["lacquer"])]
# One Han character has a shape of its own in each of these.
FONTS = {"ChineseSimplified": "Noto Serif CJK SC", "ChineseTraditional": "Noto Serif CJK TC",
         "Japanese": "Noto Serif CJK JP", "Korean": "Noto Serif CJK KR"}


def directed(words):
    """SVG lays text out from the left, which would put a right-to-left word's "!" before it."""
    if any(bidirectional(letter) in ("R", "AL") for letter in words):
        return f"\N{RIGHT-TO-LEFT EMBEDDING}{words}\N{POP DIRECTIONAL FORMATTING}"
    return words


def lettering(words, size, fill, outline, **attributes):
    layers = [(.06, outline, edge(outline, size * .25)), (0, "none", edge(CREAM, size * .25)),
              (0, "none", edge(outline, size * .18)), (0, url(fill), {})]
    return [text(escape(directed(words)), 0, size * (.33 + drop), size, paint, **stroke, **attributes)
            for drop, paint, stroke in layers]


def language_sprites(table):
    language, texts = table.stem, json.loads(table.read_text(encoding="utf-8"))
    for key, folder, name, size, fill, outline in WORDS:
        if key not in texts:
            continue
        width = round(size * 6.6)
        yield sprite(f"Assets/Radever/Textures/{folder}/{language}/{name}.png", width, round(size * 1.75),
                     lettering(texts[key], size, fill, outline, font=FONTS.get(language, "Noto Serif"),
                               fit=width - size / 2),
                     atlas=f"praise_{language}")


sheet([gradient(name, (.25, "#FFFFF4"), (.55, middle), (.8, deep)) for name, middle, deep in (
          ("mint", "#B4F5C8", "#52CF92"), ("sky", "#B4E6FF", "#58AEEA"), ("lilac", "#F3CCFF", "#C58AF2"),
          ("sun", "#FFDF6E", "#EDA42C"), ("flame", "#FFC65A", "#FF6A34"))],
      map(language_sprites, sorted(TEXTS.glob("*.json"))),
      [sprite(f"digit_{digit}", 84, 112, lettering(str(digit), 96, "sun", DARK["lacquer"]), atlas="digits", density=1.5)
       for digit in range(10)])
