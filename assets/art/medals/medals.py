"""The medal of each month, the medals of the first three ranks, and the one that stands in for a week's own."""

from drawing import *

# The emblem, the enamel from top to bottom, the ribbon's gradient, and the number of lobes on the rim.
MONTHS = [("⛄", "#7CC0F0", "#2B62B4", "azure", 6), ("🏮", "#6A5AC0", "#2A2470", "lacquer", 8),
          ("🌸", "#7ED6C0", "#23866A", "jade", 5), ("🌷", "#FFF3C8", "#B6DE86", "plum", 10),
          ("🦋", "#D6F4FF", "#6FC0E8", "jade", 12), ("🪷", "#56C0C8", "#175F78", "azure", 8),
          ("🍉", "#FFF6D0", "#F8D060", "jade", 16), ("🌻", "#66BCF0", "#2460B0", "lacquer", 14),
          ("🌙", "#5A58B8", "#1B1A50", "plum", 6), ("🍁", "#FFF0C4", "#F8C070", "lacquer", 7),
          ("🍄", "#9CD080", "#2F7443", "bronze", 9), ("🎄", "#F0706A", "#961C1F", "jade", 12)]


def tails(ribbon):
    return mirrored(at(24, 30, path("M-30 0H30V142L0 118L-30 142z", url(ribbon), **edge(DARK[ribbon], 3)),
                       line("M-19 0V127M19 0V127", "#FFE79A", 3), turn=-18))


def rosette(lobes, metal):
    radius = min(62, 330 / lobes)
    lobe = (0, radius - 126, radius)
    return [around(lobes, circle(*lobe, "none", **edge(DARK[metal], 6))), around(lobes, circle(*lobe, url(metal))),
            around(lobes, circle(0, -114, 4.5, "#FFFBE8", **edge(DARK[metal], 1))),
            circle(0, 0, 102, url(metal), **edge(DARK[metal], 3))]


def medal(address, emblem, top, bottom, ribbon, lobes, metal="gold"):
    enamel = [gradient("enamel", top, bottom), circle(0, 0, 86, url("enamel"), **edge(DARK[metal], 3)),
              around(16, path("M0 0L-8-84H8z", "#fff", opacity=.14)),
              at(0, 0, around(32, circle(0, -94, 2, DARK[metal])))]
    return sprite(address, 280, 330,
                  at(0, -24, group(tails(ribbon), rosette(lobes, metal), filter=url("lift")), enamel,
                     group(emblem, filter=url("lift")), at(-66, -72, use("twinkle", "#fff"), scale=.36)))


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
