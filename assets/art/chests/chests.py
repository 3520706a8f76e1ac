"""Chests and gift boxes in each finish. The parts of one share its frame, so they line up about one centre."""

from drawing import *

# The gradients of the panels and of the fittings.
FINISHES = {"lacquer": ("lacquer", "gold"), "jade": ("jade", "gold"), "bronze": ("wood", "bronze"),
            "silver": ("azure", "silver"), "gold": ("plum", "gold")}
WRAPPINGS = {"lacquer": ("lacquer", "gold"), "jade": ("jade", "gold"), "bronze": ("bronze", "jade"),
             "silver": ("silver", "azure"), "gold": ("gold", "lacquer")}
# How far above the box's centre a closed gift holds its lid, for the small and the large gift.
LID_HEIGHTS = {"": 22.4, "_large": 36}


def finished(tone, width=3):
    return {"fill": url(tone), **edge(DARK[tone], width)}


def chest_body(panel, metal):
    strap = rect(52, 28, 22, 88, 3, **finished(metal)) + join(circle(63, y, 3.4, DARK[metal]) for y in (56, 80))
    foot = path("M106 88V112Q106 122 96 122H70Q72 104 86 102Q90 88 106 88z", **finished(metal))
    return join([ellipse(0, 120, 130, 18, url("shade")), rect(-102, 22, 204, 94, 12, **finished(panel, 4)),
                 line("M-99 62H99M-99 88H99", DARK[panel], 2, opacity=.4),
                 rect(-100, 36, 200, 10, 0, "#000", opacity=.2),
                 mirrored(strap, foot), rect(-109, 18, 218, 20, 8, **finished(metal)),
                 path("M-25 28H25V58Q25 76 0 86Q-25 76-25 58z", **finished(metal)),
                 path("M-3 60A8 8 0 1 1 3 60L5 72H-5z", DARK[metal])])


def chest_lid(panel, metal):
    strap = path("M52 10V-20Q52-50 46-64H66Q74-48 74-20V10z", **finished(metal)) + circle(63, -22, 3.4, DARK[metal])
    return join([path("M-102 12V-12Q-102-62-56-62H56Q102-62 102-12V12z", **finished(panel, 4)),
                 line("M-99-16H99", DARK[panel], 2, opacity=.4), rect(-78, -54, 156, 22, 11, url("gloss")),
                 mirrored(strap), rect(-109, 2, 218, 18, 8, **finished(metal)), circle(0, 12, 23, **finished(metal)),
                 circle(0, 12, 13, **finished("lacquer" if panel == "jade" else "jade", 2)),
                 ellipse(-4, 7, 5, 3, "#fff", opacity=.7)])


def open_chest(panel, metal):
    lid = [path("M-94 8L-106-74Q-104-108-60-108H60Q104-108 106-74L94 8z", **finished(metal)),
           path("M-82 4L-92-72Q-90-95-56-95H56Q90-95 92-72L82 4z", DARK[panel])]
    coins = [ellipse(x, y, 19, 13, **finished("gold", 2)) + ellipse(x, y - 1, 11, 6.5, "none", **edge("#FFF6CF", 1.6))
             for y, reach in ((-20, 1), (-9, 3), (3, 5), (15, 6)) for x in range(-reach * 14, reach * 14 + 1, 28)]
    glints = [at(x, y, use("twinkle", "#fff"), scale=size)
              for x, y, size in ((-56, -46, .36), (48, -66, .26), (78, -18, .3))]
    return join([lid, circle(0, -14, 124, url("treasure")), coins, chest_body(panel, metal), glints])


def gift_box(paper, ribbon):
    return join([ellipse(0, 56, 62, 10, url("shade")), rect(-46, -14, 92, 70, 7, **finished(paper, 2)),
                 rect(-45, -13, 90, 16, 3, "#000", opacity=.2), rect(-10, -14, 20, 70, 0, **finished(ribbon, 1.5)),
                 mirrored([at(x, y, use("twinkle", "#fff", fill_opacity=.55), scale=.13)
                           for x, y in ((22, 18), (34, 38))])])


def gift_lid(paper, ribbon):
    loop = path("M0-8C12-52 54-38 36-14Q26-6 0-8z", **finished(ribbon, 2)) + path("M8-11Q22-30 30-21Q26-12 8-11z",
                                                                                  DARK[ribbon])
    return join([rect(-53, -7, 106, 25, 7, **finished(paper, 2)), rect(-48, -4, 96, 8, 4, url("gloss")),
                 rect(-12, -7, 24, 25, 0, **finished(ribbon, 1.5)), mirrored(loop),
                 rect(-9, -19, 18, 16, 6, **finished(ribbon, 2))])


def chest_sprites(name, finish):
    body, lid = chest_body(*finish), chest_lid(*finish)
    for part, shape in {"closed": body + lid, "open": open_chest(*finish), "body": body, "lid": lid}.items():
        yield sprite(f"chest_{name}_{part}", 280, 280, shape)
    yield sprite(f"chest_{name}_icon", 120, 110, at(0, -16, body, lid, scale=.5))


def gift_sprites(name, wrapping):
    box, lid = gift_box(*wrapping), gift_lid(*wrapping)
    yield sprite(f"gift_{name}", 140, 140, box, at(0, -LID_HEIGHTS[""], lid), atlas="gifts", density=2)
    for suffix, height in LID_HEIGHTS.items():
        scale = height / LID_HEIGHTS[""]
        for part, shape in (("box", box), ("lid", lid)):
            yield sprite(f"gift_{name}_{part}{suffix}", round(140 * scale), round(140 * scale),
                         at(0, 0, shape, scale=scale), atlas="gifts", density=1.75)


sheet(radial("treasure", (0, "#FFFBE0", 1), (.45, "#FFE27A", .7), (1, "#FFD24A", 0)),
      [chest_sprites(*entry) for entry in FINISHES.items()], [gift_sprites(*entry) for entry in WRAPPINGS.items()],
      density=1.25)
