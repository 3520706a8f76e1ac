"""Pieces of landscape. A scene is 1920 units square, with x from -960 to 960 and y from 0 at the top.

Whatever is irregular takes a seeded `dice` (a random.Random), so a scene is the same in every build.
"""

import math
import zlib

from drawing import *

SIZE, EDGE = 1920, 960
_paints = {}


def paints():
    """The gradients that the pieces have asked for; put it last in the sheet."""
    return join(_paints.values())


def _paint(make, colours, **attributes):
    name = f"paint{zlib.crc32(repr((make.__name__, colours, attributes)).encode()):x}"
    _paints[name] = make(name, *colours, **attributes)
    return url(name)


def blend(*colours, sideways=False):
    return _paint(gradient, colours, sideways=sideways)


def halo(x, y, radius, colour, opacity=1):
    glow = _paint(radial, ((0, colour, 1), (.3, colour, .5), (.65, colour, .13), (1, colour, 0)))
    return circle(x, y, radius, glow, opacity=opacity)


def band(top, bottom, *colours):
    return rect(-EDGE, top, SIZE, bottom - top, 0, blend(*colours))


def mist(y, height, colour="#fff", opacity=.5):
    return band(y - height * .65, y + height * .35, (0, colour, 0), (.65, colour, opacity), (1, colour, 0))


def scatter(dice, count, left, top, right, bottom):
    """Random places, the farthest first."""
    return sorted(((dice.uniform(left, right), dice.uniform(top, bottom)) for _ in range(count)), key=lambda p: p[1])


def wobble(dice, wavelength):
    """A smooth random function with values of about -1 to 1."""
    waves = [(2 * math.pi * 2.1 ** i / wavelength, dice.uniform(0, 7), .55 ** (i + 1)) for i in range(4)]
    return lambda x: sum(weight * math.sin(x * rate + phase) for rate, phase, weight in waves)


def cloud(x, y, scale, colour="#fff", opacity=.8, flip=False):
    outline = ("M-230 30Q-190 4-140 8A52 52 0 0 1-66-24A72 72 0 0 1 66-38A50 50 0 0 1 142 0Q210-2 250 30z")
    return at(x, y, path(outline, blend((0, colour, opacity), (.6, colour, opacity * .6), (1, colour, 0))),
              scale=scale, flip=flip)


def birds(dice, x, y, colour, count=5):
    wings = path("M0 0Q-10-15-26-9Q-11-8 0 5Q11-9 27-12Q9-16 0 0z", colour)
    return join(at(x + i * 46 + dice.uniform(-14, 14), y - i * 14 + dice.uniform(-26, 26), wings,
                   scale=dice.uniform(.55, 1), turn=dice.uniform(-20, 12)) for i in range(count))


def hills(dice, y, height, wavelength, *colours, depth=420):
    """A rolling range across the scene, and the function that gives its crest."""
    shape = wobble(dice, wavelength)

    def crest(x):
        return y - height * shape(x)

    outline = [(x, crest(x)) for x in range(-EDGE, EDGE + 1, 12)] + [(EDGE, y + depth), (-EDGE, y + depth)]
    return path(polygon(outline), blend(*colours)), crest


def crag(dice, x, foot, width, height, colour, haze, scrub=None):
    """A limestone tower, lit from the right, whose foot dissolves in haze."""
    rough, lean = wobble(dice, .9), dice.uniform(-.14, .14)

    def point(t):
        rise = math.cos(t * math.pi / 2) ** 2 * .55 + .45 * math.exp(-(t * 2.3) ** 4)
        rise += .05 * rough(t) * (1 - t * t)
        return x + width * (t + lean * rise), foot - height * rise

    outline = [point(i / 30) for i in range(-30, 31)]
    top_x, top_y = outline[29]
    spine = [(top_x + width * (.16 * rough(3 + i / 13) * min(1, i / 4) - i / 90), top_y + (foot - top_y) * i / 20)
             for i in range(21)]
    tufts = [circle(px + (x - px) * dice.uniform(0, .3), py + dice.uniform(3, 20), dice.uniform(4, 10), scrub)
             for px, py in outline[22:39] * 4 if scrub]
    return join([path(polygon(outline), blend((0, colour), (.3, colour), (1, haze))),
                 path(polygon(outline[:30] + spine), blend((0, "#0B3550", .17), (.85, "#0B3550", 0))), tufts])


def snow_peak(dice, x, foot, width, height, lit, shaded, rock, haze):
    def jagged(start, end, roughness, steps=9):
        return [start] + [(start[0] + (end[0] - start[0]) * i / steps + dice.uniform(-1, 1) * roughness,
                           start[1] + (end[1] - start[1]) * (1 - (1 - i / steps) ** 1.25)) for i in range(1, steps + 1)]

    top = (x, foot - height)
    left, right = (jagged(top, (x + side * width, foot), width * .045) for side in (-1, 1))
    spine = jagged(top, (x + width * .12, foot), width * .1)
    gullies = [path(polygon([(px, py), (px + side * width * .2, py + height * .2), (px + side * width * .06, py + 42),
                             (px + side * width * .05, py + height * .17)]), colour, opacity=.6)
               for flank, side, colour in ((spine[1:7], -1, rock), (right[1:6], -.6, shaded)) for px, py in flank]
    return join([path(polygon(left[::-1] + right), blend((.35, lit), (1, haze))),
                 path(polygon(left[::-1] + spine), blend((.3, shaded), (1, haze))), gullies])


def crags(dice, foot, colour, haze, towers, scrub=None):
    return join(crag(dice, x, foot, width, height, colour, haze, scrub) for x, width, height in towers)


def water(dice, y, colours, shore, glint="#fff", strength=.3):
    """The far shore, and a lake from y down that mirrors it."""
    ripples = []
    for x, depth in scatter(dice, 120, -EDGE, 0, EDGE, 1):
        length, near = dice.uniform(30, 90) * (1 + 1.6 * depth), depth ** 1.5
        ripples.append(ellipse(x, y + 8 + near * (SIZE - y), length, 1.3 + 2 * near, glint, opacity=.17))
    return join([group(shore, id="shore"), band(y, SIZE, *colours),
                 tag("clipPath", rect(-EDGE, y, SIZE, SIZE - y, 0, "#000"), id="lake"),
                 group(use("shore", transform=f"translate(0 {y * 1.8}) scale(1 -.8)"),
                       opacity=strength, clip_path=url("lake")),
                 band(y, SIZE, (0, colours[1], 0), (.55, colours[1], .75), (1, colours[-1], 1)), ripples])


def glitter(dice, x, top, bottom, colour):
    """The path of a low light on water."""
    return join(ellipse(x + dice.gauss(0, 16 + 60 * depth), top + depth * (bottom - top),
                        dice.uniform(14, 50) * (1 + depth), 2 + depth, colour, opacity=.6 * (1 - depth))
                for depth in (dice.random() for _ in range(60)))


def crown_of_leaves(dice, radius, tones):
    """A treetop in tones from shade to light."""
    clumps = []
    for layer, tone in enumerate(tones):
        for _ in range(int(14 + radius * .3)):
            x, y = polar(radius * math.sqrt(dice.random()) * (.92 - .12 * layer), dice.uniform(0, 360))
            size = (4 + radius * dice.uniform(.1, .2)) * (1 - .27 * layer)
            clumps.append(ellipse(x + layer * radius * .08, y * .68 - layer * radius * .13, size * 1.2, size * .85,
                                  tone))
    return join(clumps)


def tree(dice, x, y, radius, tones, bark="#4A2A20"):
    trunk = path("M-7 0Q-1-40-5-70L-30-110L0-84L22-118L6-70Q4-30 9 0z", bark)
    return at(x, y, at(0, 0, trunk, scale=radius / 100), at(0, -radius * 1.05, crown_of_leaves(dice, radius, tones)))


def fir(x, y, height, colour, snow=None):
    tiers = []
    for i in range(5):
        top, reach = -38 - i * 15.5, 30 - i * 5
        tiers.append(path(f"M0 {top}Q{reach * .4} {top + 20} {reach} {top + 30}Q0 {top + 37} {-reach} {top + 30}"
                          f"Q{-reach * .4} {top + 20} 0 {top}z", colour))
        if snow:
            tiers.append(path(f"M0 {top}Q{reach * .4} {top + 19} {reach * .86} {top + 27}Q{reach * .4} {top + 28} "
                              f"{reach * .25} {top + 23}Q0 {top + 29} {-reach * .25} {top + 22}Q{-reach * .45} "
                              f"{top + 26} {-reach * .7} {top + 24}Q{-reach * .3} {top + 16} 0 {top}z", snow))
    return at(x, y, rect(-2.5, -10, 5, 12, 0, colour), tiers, scale=height / 100)


def bough(dice, x, y, heading, length, bark, ornament):
    """A forking branch that grows from (x, y), with `ornament(dice)` along its twigs."""
    wood, ornaments = [], []

    def grow(x, y, heading, length, forks):
        dx, dy = polar(length, heading)
        bend_x, bend_y = polar(length * dice.uniform(-.16, .16), heading + 90)
        wood.append(line(f"M{x:.0f} {y:.0f}q{dx / 2 + bend_x:.0f} {dy / 2 + bend_y:.0f} {dx:.0f} {dy:.0f}",
                         bark, 2.5 * 1.62 ** forks))
        for along in (.3, .65, 1) if forks < 3 else ():
            ornaments.append(at(x + dx * along + dice.uniform(-14, 14), y + dy * along + dice.uniform(-14, 14),
                                ornament(dice), turn=dice.uniform(0, 360), scale=dice.uniform(.65, 1.1)))
        if forks:
            side = dice.choice((-1, 1))
            grow(x + dx, y + dy, heading + side * dice.uniform(5, 16), length * .76, forks - 1)
            grow(x + dx * .75, y + dy * .75, heading - side * dice.uniform(26, 44), length * .56, forks - 1)

    grow(x, y, heading, length, 4)
    return join([wood, ornaments])


def blossom(dice):
    petal = ellipse(0, -11, 8.5, 11, dice.choice(("#FFD9E4", "#FFC2D4", "#FFF0F4", "#F9A8C2")))
    return around(5, petal) + circle(0, 0, 6, "#F0789F") + circle(0, 0, 2.6, "#FFE9A0")


def maple_leaf(dice):
    lobes = [at(0, 0, path("M0 4Q-13-16 0-38Q13-16 0 4z", None), turn=turn, scale=1 - abs(turn) / 240)
             for turn in (-120, -80, -40, 0, 40, 80, 120)]
    return group(lobes, fill=dice.choice(("#D6322B", "#B71F24", "#EC5A2C", "#F4872F", "#C92A2A")))


def lotus(x, y, scale):
    petal = path("M0 0C-34-26-24-70 0-92C24-70 34-26 0 0", url("petal"), **edge("#E46E92", 1.6))
    vein = line("M0-12V-70", "#F48FB1", 1.2, opacity=.6)
    layers = ((-20, 1), (20, 1), (-78, .95), (78, .95), (-54, 1), (54, 1), (-28, .9), (28, .9), (0, .84))
    return at(x, y, ellipse(0, 2, 84, 16, url("shade")),
              [at(0, 0, petal, vein, turn=turn, scale=size) for turn, size in layers], scale=scale)


def lily_pad(x, y, scale, flip=False, colours=("#49AE78", "#237650")):
    outline = "M0 0L96 12A100 36 0 1 1 98-7z"
    veins = "".join(f"M0 0L{px:.0f} {py * .36:.0f}" for px, py in (polar(86, turn) for turn in range(135, 420, 39)))
    return at(x, y, at(2, 7, path(outline, "#06303C", opacity=.3)),
              path(outline, blend(*colours), **edge(colours[0], 2)),
              line(veins, "#BDEBCB", 1.4, opacity=.35), scale=scale, flip=flip)


def reeds(dice, x, y, height, colour, count=11):
    blades = []
    for _ in range(count):
        lean, tall = dice.uniform(-.5, .5) * height, height * dice.uniform(.5, 1)
        foot, girth = lean * .22, 6 + height / 30
        blades.append(path(f"M{foot:.0f} 0Q{foot - girth:.0f} {-tall * .6:.0f} {lean:.0f} {-tall:.0f}"
                           f"Q{foot + girth:.0f} {-tall * .55:.0f} {foot + 2:.0f} 0z", colour))
    return at(x, y, blades)


def rock(x, y, scale, light, dark, flip=False):
    return at(x, y, ellipse(0, 2, 130, 18, url("shade")),
              path("M-100 0Q-98-44-58-60Q-30-96 18-84Q66-80 80-42Q104-26 102 0Q0 16-100 0z", blend(light, dark)),
              path("M-58-60Q-30-96 18-84Q66-80 80-42Q40-66 6-56Q-26-70-58-60z", "#fff", opacity=.16),
              scale=scale, flip=flip)


def boat(x, y, scale, colour, sail):
    battens = line("M6-110L52-100M6-86L62-78M6-62L68-55M6-40L68-35", colour, 1.6, opacity=.6)
    return at(x, y, ellipse(0, 8, 96, 7, colour, opacity=.22),
              path("M-82-22Q0-4 86-26Q70 6 44 6H-46Q-70 4-82-22z", colour),
              path("M-58-14Q-40-46-14-12z", colour), line("M4-10V-138", colour, 3),
              path("M6-132L38-122Q76-70 66-22H6z", sail), battens, scale=scale)


def roof(width, height, colour, trim):
    """Eaves that sweep up at both ends, resting on y = 0."""
    w, h = width / 2, height
    eaves = f"M{-w} {-h * .42}Q{-w * .86} 0 {-w * .6} 0H{w * .6}Q{w * .86} 0 {w} {-h * .42}"
    ribs = "".join(f"M{w * .05 * i:.1f} {-h * .95:.1f}Q{w * .07 * i:.1f} {-h * .4:.1f} {w * .11 * i:.1f} {-h * .08:.1f}"
                   for i in range(-6, 7))
    return join([path(f"{eaves}Q{w * .56} {-h * .2} {w * .34} {-h}H{-w * .34}Q{-w * .56} {-h * .2} {-w} {-h * .42}z",
                      colour), line(ribs, trim, width / 220, opacity=.35), line(eaves, trim, width / 70)])


def pagoda(x, y, scale, storeys, wall, tiles, trim, window, width=200, taper=.84):
    parts, floor = [rect(-width * .46, -10, width * .92, 14, 2, tiles)], -10
    for _ in range(storeys):
        half, bay = width * .3, width * .12
        windows = [rect(i * bay - bay * .32, floor - 42, bay * .64, 30, 3, window) for i in range(-2, 3)]
        rail = line(f"M{-half - 10} {floor - 14}H{half + 10}M{-half - 10} {floor - 2}H{half + 10}"
                    + "".join(f"M{(half + 10) * i / 6:.1f} {floor - 14}v12" for i in range(-6, 7)), trim, 2)
        parts.insert(0, [rect(-half, floor - 56, half * 2, 76, 0, wall), windows,
                         rect(-half, floor - 54, half * 2, 12, 0, "#000", opacity=.22)])
        parts += [rail, at(0, floor - 52, roof(width, 38, tiles, trim))]
        floor, width = floor - 84, width * taper
    spire = [line(f"M0 {floor}v-50", trim, 4), [ellipse(0, floor - 10 - 11 * i, 11 - 3 * i, 4, trim) for i in range(3)]]
    return at(x, y, parts, spire, scale=scale)


def bridge(x, y, scale, colour, dark):
    def deck(t):
        return -104 * (1 - t * t)

    posts = [rect(t * 270 - 5, deck(t) - 62, 10, 60, 3, colour) + circle(t * 270, deck(t) - 66, 7, "#E9B949")
             for t in (i / 4 for i in range(-4, 5))]
    piers = [rect(t * 270 - 8, deck(t), 16, 14 - deck(t), 0, dark) for t in (-.8, -.45, .45, .8)]
    return at(x, y, piers, line("M-280 8Q0-204 280 8", dark, 20), line("M-280-4Q0-216 280-4", colour, 14),
              line("M-272-48Q0-258 272-48", colour, 8), line("M-272-27Q0-237 272-27", colour, 4), posts, scale=scale)


def bamboo(dice, x, foot, width, dark, light, leaves):
    """One cane from `foot` up out of the picture."""
    parts, y, step = [], 0, width * 3 + 90
    skin = blend((0, dark), (.65, light), (1, dark), sideways=True)
    while y > -foot - 100:
        length = step * dice.uniform(.85, 1.15)
        parts += [rect(-width / 2, y - length, width, length, width * .12, skin),
                  rect(-width * .58, y - width * .1, width * 1.16, width * .16, width * .08, dark),
                  rect(-width * .54, y - width * .16, width * 1.08, width * .08, width * .04, light)]
        y -= length
        if y < -foot * .42 and dice.random() < .6:
            parts.append(at(0, y, bamboo_spray(dice, leaves), scale=.35 + width / 75, flip=dice.random() < .5))
    return at(x, foot, parts, turn=dice.uniform(-3.5, 3.5))


def bamboo_spray(dice, colours):
    leaves = [at(x, y, path("M0 0Q30-15 104 0Q34 13 0 0z", dice.choice(colours)), turn=turn + dice.uniform(-14, 14),
                 scale=dice.uniform(.7, 1.1))
              for x, y, turns in ((46, -30, (-40, 55)), (104, -42, (-14, 24, 66))) for turn in turns]
    return join([line("M0 0Q40-40 104-42", colours[0], 2.5), leaves])


def lantern(x, y, scale, drop=30):
    """A lit paper lantern hanging `drop` units under (x, y)."""
    skin = _paint(radial, ("#FFE9A0", "#FF8A3C", "#D3282B"))
    ribs = [ellipse(0, 0, reach, 40, "none", **edge("#A81F23", 1.4), opacity=.5) for reach in (14, 32)]
    body = [halo(0, 0, 170, "#FF9A4A", .55), line("M0 44V62", "#E9B949", 3), path("M-4 60H4L8 98H-8z", "#E2452F"),
            ellipse(0, 0, 48, 40, skin), ribs, [rect(-18, top, 36, 9, 3, url("gold")) for top in (-45, 36)]]
    return at(x, y, line(f"M0 0V{drop}", "#1A1430", 2.5), at(0, drop + 44, body), scale=scale)
