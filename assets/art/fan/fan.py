"""The folding fan that covers a change of screen: one painting, cut into pleats that turn about their foot."""

from random import Random

from scenery import *

PLEATS, RADIUS, STICKS = 12, 1000, 270
STEP = 180 / PLEATS


def wedge(start, end, outer, inner=0):
    return polygon([polar(inner, start), polar(outer, start), polar(outer, end), polar(inner, end)])


def painting(dice):
    """What the open fan shows, with its pivot at the origin."""
    waves = [[circle(x + 45 * (row % 2), y, 45 - 11 * ring, ("#1F7562", "#E9C566", "#2F9478", "#E9C566")[ring])
              for ring in range(4)] for row, y in enumerate(range(-290, 40, 26)) for x in range(-1035, 1036, 90)]
    return [circle(0, 0, RADIUS + 20, url("leaf")), halo(70, -640, 340, "#F7B84A", .8), circle(70, -640, 92, "#FFFDF0"),
            cloud(330, -700, .7, flip=True), cloud(-520, -600, .7),
            crags(dice, -270, "#7DB9B0", "#F6E6B8",
                  [(-640, 150, 260), (-360, 150, 330), (-130, 130, 290), (210, 140, 320),
                                                    (560, 160, 300)]),
            crags(dice, -270, "#2B8472", "#9CCBAA",
                  [(-500, 120, 180), (-220, 120, 170), (120, 110, 150), (380, 130, 210),
                                                    (740, 130, 160)], "#24745F"),
            pagoda(-30, -318, .42, 3, "#B8322E", "#28403E", "#E9B949", "#FFE2B0"), waves,
            at(-500, -830, bough(dice, 0, 0, 96, 260, "#5A3A36", blossom), scale=.62),
            at(170, -780, birds(dice, 0, 0, "#5A3A36", 4), scale=.6)]


def pleat(index):
    """Pleat `index` from the left, upright; the open fan turns it by (index - 5.5) steps clockwise."""
    half = STEP / 2 + .25
    shape = polygon([(0, 4), polar(RADIUS, -half), (0, -RADIUS - 4), polar(RADIUS, half)])
    hem = polygon([polar(RADIUS + 20, -half), polar(RADIUS + 20, half), polar(RADIUS - 36, half), (0, 32 - RADIUS),
                   polar(RADIUS - 36, -half)])
    stick = [path(wedge(-half - 1, half + 1, STICKS), "#4A1A06"),
             path(wedge(-5.4, 5.4, STICKS), blend("#D0463F", "#8E1B1D"), **edge("#E9B949", 1.5)),
             circle(0, 34 - STICKS, 8, url("gold")),
             path(wedge(-half - 1, half + 1, STICKS + 8, STICKS - 4), "#E9B949")]
    parts = [at(0, 0, use("painting"), turn=((PLEATS - 1) / 2 - index) * STEP),
             path(hem, "#A81F23", **edge("#E9B949", 6)),
             path(wedge(-half, 0, RADIUS + 20), blend((0, "#5A2A00", .2), (1, "#5A2A00", .06), sideways=True)),
             path(wedge(0, half, RADIUS + 20), blend((0, "#fff", .16), (1, "#fff", 0), sideways=True)), stick]
    return sprite(f"fan_pleat_{index}", 276, 1008,
                  at(0, 504, tag("clipPath", path(shape, "#000"), id="cut"), group(parts, clip_path=url("cut"))))


sheet(radial("leaf", (.3, "#FFF8E3"), (.7, "#F8E2A8"), (1, "#E9BE62")),
      tag("defs", group(painting(Random(5)), id="painting")), [pleat(i) for i in range(PLEATS)],
      sprite("fan_rivet", 120, 120, circle(0, 0, 56, url("gold"), **edge(DARK["gold"], 4)),
             around(8, ellipse(0, -30, 10, 16, "#C9892B")), circle(0, 0, 20, url("jade"), **edge(DARK["jade"], 3))),
      paints())
