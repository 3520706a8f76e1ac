"""What each weekday's Collect Challenge gathers: the item as a tile's face, and a heap of it for the screens."""

from drawing import *
from tile_sets import FACE_Y

# Each fits 76 units about the origin, and is dark enough to stand out on the golden tile.
FAN = [path("M0 26L-38-4A48 48 0 0 1 38-4z", url("azure"), **edge(DARK["azure"], 2)),
       line("".join("M0 26L{:.1f} {:.1f}".format(polar(48, turn)[0], 26 + polar(48, turn)[1])
                    for turn in range(-39, 40, 13)),
            "#CFE9FF", 1.2),
       path("M0 26L-15 14A19 19 0 0 1 15 14z", url("lacquer"), **edge(DARK["lacquer"], 1.5)),
       line("M0 26V36", "#B8282B", 4), circle(0, 25, 3.5, url("gold"), **edge(DARK["gold"], 1))]
LANTERN = [line("M0-37V-26M0 24V30", DARK["lacquer"], 2.5), path("M-3 28H3L6 38H-6z", "#B8282B"),
           ellipse(0, -2, 31, 25, url("lacquer"), **edge(DARK["lacquer"], 2)),
           [ellipse(0, -2, reach, 24.5, "none", **edge("#FFD27A", 1.4)) for reach in (8, 21)],
           [rect(-13, y, 26, 7, 2.5, url("gold"), **edge(DARK["gold"], 1.5)) for y in (-31, 20)]]
JADE_RING = [circle(0, 3, 21.5, "none", **edge(DARK["jade"], 23)), circle(0, 3, 21.5, "none", **edge(url("jade"), 19)),
             at(0, 3, around(10, circle(0, -21.5, 2.2, "#C9F5DC"))), line("M-3-7V-33Q0-39 3-33V-7", "#B8282B", 3.5)]
TEAPOT = [line("M22-8C44-16 42 18 20 18", DARK["plum"], 6),
          path("M-22 18Q-34 12-38-12L-30-13Q-28-2-20-2z", url("plum"), **edge(DARK["plum"], 2)),
          rect(-15, 24, 30, 7, 3, DARK["plum"]), ellipse(0, 6, 28, 22, url("plum"), **edge(DARK["plum"], 2)),
          path("M-16-13Q0-30 16-13z", url("plum"), **edge(DARK["plum"], 2)),
          circle(0, -25, 4.5, url("gold"), **edge(DARK["gold"], 1.5)),
          at(0, 7, around(5, circle(0, -6, 4.2, "#FFE3EE")), circle(0, 0, 3, "#E9B949"))]
KOI = at(0, 0, path("M18 0Q30-20 42-20Q34 0 42 20Q30 20 18 0zM-12-16Q2-32 14-10zM-8 16Q0 30 8 13z", "#F58A3C",
                    **edge("#8E2B10", 1.8)),
         path("M-39 1C-26-26 10-22 25 0C10 22-26 25-39 1z", "#FFFDF5", **edge("#8E2B10", 2)),
         path("M-18-16Q-6-20 6-14Q8 2-6 4Q-20-2-18-16zM6 13Q6 2 17-7L23 0Q16 9 6 13z", "#E2451F"),
         circle(-27, -3, 3, "#22303F"), turn=28, scale=.95)
GEM = [path("M-20-26H20L36-6L0 33L-36-6z", url("lacquer"), **edge(DARK["lacquer"], 2.2)),
       path("M-20-26L-13-6H-36zM0-26L13-6H-13zM20-26L36-6H13z", "#fff", opacity=.34),
       path("M13-6H36L0 33z", "#000", opacity=.18), path("M-13-6H13L0 33z", "#fff", opacity=.14)]
LOTUS = [ellipse(0, 24, 36, 10, url("jade"), **edge(DARK["jade"], 1.5)),
         [at(0, 24, path("M0 0C-22-14-16-42 0-56C16-42 22-14 0 0", url("rose"), **edge("#A82858", 2)), turn=turn,
             scale=size)
          for turn, size in ((-62, .74), (62, .74), (-32, .9), (32, .9), (0, 1))]]
ITEMS = [LANTERN, LOTUS, JADE_RING, FAN, KOI, TEAPOT, GEM]

HEAP = [(-190, 78, 1.35, -20), (190, 78, 1.35, 20), (-112, 34, 1.8, -12), (112, 34, 1.8, 12), (0, -6, 2.9, 0)]
GLINTS = [(-150, -76, .5), (136, -96, .4), (226, -6, .3), (-236, 4, .26), (60, -146, .22)]


def decoration(item):
    puff = [circle(x, y, radius, url("paper"))
            for x, y, radius in ((0, 128, 50), (76, 134, 42), (146, 138, 36), (206, 146, 27))]
    return [circle(0, 0, 190, url("aura")), [at(x, y, item, scale=size, turn=turn, filter=url("lift"))
                                             for x, y, size, turn in HEAP],
            group(mirrored(puff[::-1]),
                  line("M-92 140a15 15 0 1 1 22 10M92 140a15 15 0 1 0-22 10M-20 132a20 20 0 1 1 26 18",
                                             "#DDB976", 4), filter=url("lift")),
            [at(x, y, use("twinkle", "#FFF6CF"), scale=size) for x, y, size in GLINTS]]


sheet(gradient("rose", "#F0558E", "#FFD0E0"),
      radial("aura", (0, "#FFF3B8", 1), (.5, "#FFE27A", .55), (1, "#FFD24A", 0)),
      [[sprite(f"Assets/Radever/Textures/Tile/common/cc_{i}.png", 100, 100, at(0, FACE_Y, item), atlas="tiles",
               density=2),
        sprite(f"Assets/Radever/Textures/UI/CollectChallenge/Deco/{i}.png", 560, 390, decoration(item))]
       for i, item in enumerate(ITEMS)])
