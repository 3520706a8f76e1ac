"""Draws every picture of a week of the tour from a short description of its season."""

from dataclasses import dataclass
from random import Random
from typing import Callable

from medal_shapes import medal
from scenery import *


@dataclass
class Season:
    sky: tuple  # From the zenith down.
    far: str  # The distant mountains.
    ground: tuple  # In the light, in the shade.
    plant: Callable  # (dice, x, y, height): a tree that stands at (x, y).
    mascots: str  # Four glyphs, one for each sticker.
    emblems: str = ""  # Three glyphs, one for each medal; the first stands for the week.
    enamel: tuple = ()  # Behind an emblem, from top to bottom.
    ribbon: str = "lacquer"  # A gradient of shared.svg.


def trees(*palettes):
    """A `plant` of leafy trees, each in one of the palettes."""
    return lambda dice, x, y, height: tree(dice, x, y, height * .56, dice.choice(palettes))


def temple(x, y, scale, storeys):
    return pagoda(x, y, scale, storeys, "#B8322E", "#2F4A55", "#E9B949", "#FFE9B8")


def tufts(dice, season, places):
    return [reeds(dice, x, y, dice.uniform(16, 28), season.ground[1], 5) for x, y in places]


def sticker(address, season, number):
    """A little island with a landmark and the season's mascot."""
    dice = Random(number)
    landmarks = [
        [season.plant(dice, -78, 66, 130), temple(10, 74, .56, 3)],
        [season.plant(dice, 60, 58, 150), season.plant(dice, -56, 78, 205)],
        [season.plant(dice, -70, 50, 160), ellipse(-10, 88, 104, 24, blend("#9ADBD8", "#3A9CAA")),
         bridge(-14, 84, .36, "#D8362F", "#7A1A1C")],
        [season.plant(dice, 44, 60, 190), rock(-70, 86, .6, "#B9BDB0", "#66706A"), temple(-30, 70, .62, 1)],
    ]
    island = [ellipse(0, 108, 170, 46, url("shade")), ellipse(0, 98, 154, 46, "#A5804E"),
              ellipse(0, 86, 156, 46, blend(*season.ground), **edge(season.ground[0], 3))]
    return sprite(address, 360, 330, island, landmarks[number], tufts(dice, season, scatter(dice, 5, -120, 104, 40, 120)),
                  group(emoji(season.mascots[number], 92, 92, 66), filter=url("lift")))


def foreground(address, season):
    """The bank at the foot of the map. It is low in the middle, where the road comes out from behind it."""
    dice = Random(11)
    light, shade = season.ground
    wood = [season.plant(dice, side * x, y, height) for side in (-1, 1)
            for x, y, height in ((690, 10, 230), (560, 30, 190), (450, 50, 130))]
    back = path("M-730-10Q-480-30-260 50T260 50T730-10V270H-730z", blend(light, shade), **edge(light, 4))
    front = path("M-720 120Q-400 70 0 140T720 110V260H-720z", blend((0, shade), (1, "#12403A")))
    return sprite(address, 1440, 520, wood, back, temple(-430, 120, .52, 2), rock(620, 110, .6, "#B9BDB0", "#66706A"),
                  tufts(dice, season, scatter(dice, 40, -700, 70, 700, 120)), front,
                  [reeds(dice, x, 268, dice.uniform(50, 110), shade) for x in range(-700, 720, 70)],
                  group(emoji(season.mascots[0], 104, -440, 170), filter=url("lift")))


def banner(season):
    """A road that winds away to a temple, in a gold frame."""
    dice = Random(5)
    light, shade = season.ground
    road = "M-150 240C-190 170 130 170 90 124S-60 100 4 62H22C-10 96 170 84 166 130S-10 190 40 240z"
    view = [rect(-410, -230, 820, 330, 0, blend(*season.sky)), halo(190, -110, 240, "#FFF8DC"),
            circle(190, -110, 50, "#FFFCEC"), cloud(-220, -150, .6), cloud(320, -60, .45, flip=True),
            crags(dice, 80, season.far, season.sky[-1],
                  [(-350, 130, 240), (-170, 120, 170), (140, 110, 140), (340, 130, 220)]),
            birds(dice, -90, -150, season.far, 3), hills(dice, 54, 12, 500, light, shade, depth=190)[0],
            path(road, blend("#FBEFC8", "#E6C88A"), **edge("#C79F5C", 2)), temple(12, 62, .52, 3),
            [season.plant(dice, x, y, height) for x, y, height in (
                (-110, 66, 70), (130, 66, 80), (-190, 84, 110), (235, 100, 130), (-330, 170, 270), (360, 190, 290))],
            tufts(dice, season, scatter(dice, 14, -400, 150, -190, 220) + scatter(dice, 12, 170, 170, 400, 220)),
            group(emoji(season.mascots[0], 110, -200, 160), emoji(season.mascots[1], 88, 210, 172), filter=url("lift"))]
    frame = (-402, -222, 804, 444, 36)
    return sprite("new_pop_bg", 820, 460, tag("clipPath", rect(*frame, "#000"), id="frame"),
                  group(view, clip_path=url("frame")), rect(*frame, "none", **edge(DARK["gold"], 14)),
                  rect(*frame, "none", **edge("#F0CB66", 8)))


def cameo(address, size, radius, season, glyph):
    """An emblem on enamel in a gold ring: unlike any ordinary tile face."""
    return sprite(address, size, size, circle(0, 0, radius, url("gold"), **edge(DARK["gold"], 1.5)),
                  circle(0, 0, radius * .86, blend(*season.enamel)), emoji(glyph, radius * 1.3), density=1.6)


def week(season):
    """Prints the sheet of a bundle."""
    medals = [medal(f"medal_{i}", emoji(season.emblems[i], 118), *season.enamel, season.ribbon, lobes, metal)
              for i, (lobes, metal) in enumerate(((6, "bronze"), (9, "silver"), (14, "gold")))]
    sheet([sticker(f"sticker_{i}", season, i) for i in range(4)], foreground("btm_bg", season), banner(season), medals,
          cameo("home_btn", 128, 60, season, season.emblems[0]), cameo("front", 100, 37, season, season.emblems[0]),
          [cameo(f"front_preview_{i}", 100, 37, season, season.emblems[i]) for i in range(2)], paints())
