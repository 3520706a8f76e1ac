"""The game's name under three tiles, and the icon of its window."""

from drawing import *
from tile_sets import DEFINITIONS, SETS, fanned

CLASSIC = SETS["0"]


# The desktop draws its icon from the nearest of these sizes; the largest is also the window's. The density is written
# in full, as a rounded one would miss the size by a pixel.
ICON_SIZES = (48, 64, 128, 256)


def name(y, fill, **attributes):
    return text("Radever", 0, y, 170, fill, **attributes)


def app_icon(pixels):
    return sprite(f"app_icon_{pixels}", 256, 256,
                  rect(-120, -120, 240, 240, 54, url("felt"), **edge(url("gold"), 10)),
                  circle(0, 0, 112, url("light"), opacity=.4),
                  at(-34, -14, CLASSIC.tile(33), scale=1.2, turn=-14, filter=url("lift")),
                  at(22, 14, CLASSIC.tile(32), scale=1.45, turn=8, filter=url("lift")),
                  density=f"{pixels / 256:g}", file="icon.png" if pixels == ICON_SIZES[-1] else f"icons/{pixels}.png")


sheet(DEFINITIONS, gradient("lettering", (.25, "#FFF6C8"), (.55, "#F2C555"), (.8, "#D28F2A")),
      sprite("logo", 840, 480,
             at(0, -104, fanned(CLASSIC, CLASSIC.showcase), scale=1.9),
             group(name(188, "#4A0A0B", **edge("#4A0A0B", 34)), name(180, "none", **edge("#F2CB62", 34)),
                   name(180, "none", **edge("#7A1416", 27)), name(184, "#94570F"), name(180, url("lettering")),
                   filter=url("drop")),
             [at(x, y, use("twinkle", "#fff"), scale=size) for x, y, size in ((-318, 66, .42), (268, 96, .3))],
             density=1.25),
      *[app_icon(pixels) for pixels in ICON_SIZES])
