"""The medal of each month, the medals of the first three ranks, and the one that stands in for a week's own."""

from medal_shapes import *

# The emblem, the enamel from top to bottom, the ribbon's gradient, and the number of lobes on the rim.
MONTHS = [("⛄", "#7CC0F0", "#2B62B4", "azure", 6), ("🏮", "#6A5AC0", "#2A2470", "lacquer", 8),
          ("🌸", "#7ED6C0", "#23866A", "jade", 5), ("🌷", "#FFF3C8", "#B6DE86", "plum", 10),
          ("🦋", "#D6F4FF", "#6FC0E8", "jade", 12), ("🪷", "#56C0C8", "#175F78", "azure", 8),
          ("🍉", "#FFF6D0", "#F8D060", "jade", 16), ("🌻", "#66BCF0", "#2460B0", "lacquer", 14),
          ("🌙", "#5A58B8", "#1B1A50", "plum", 6), ("🍁", "#FFF0C4", "#F8C070", "lacquer", 7),
          ("🍄", "#9CD080", "#2F7443", "bronze", 9), ("🎄", "#F0706A", "#961C1F", "jade", 12)]


def rank(place, metal, ribbon):
    return sprite(f"rank_{place}", 110, 130,
                  at(0, -10, at(0, 0, tails(ribbon), rosette(12, metal), scale=.39),
                     circle(0, 0, 33, "#fff", opacity=.25, **edge(DARK[metal], 4)),
                     text(str(place), 0, 19, 54, DARK[metal], font="Noto Sans")), atlas="ranks", density=1.5)


STAR = at(0, 3, use("star", url("silver"), **edge(DARK["silver"], 3)), scale=1.3)
sheet([medal(f"Assets/Radever/Textures/Medal/{i}.png", emoji(glyph, 118), *look) for i,
       (glyph, *look) in enumerate(MONTHS)],
      medal("Assets/Radever/Textures/UI/TreasureTour/tt_medal_default.png", STAR, "#4CC38F", "#17654B", "jade", 12,
            "silver"),
      rank(1, "gold", "lacquer"), rank(2, "silver", "azure"), rank(3, "bronze", "jade"), density=1.25)
