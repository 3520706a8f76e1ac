"""The tile sets. A tile is 100 units square about the origin; a face is drawn about the middle of the tile's top."""

from dataclasses import dataclass

from drawing import *

RED, GREEN, BLUE, BLACK, WHITE = "#C3272B", "#17804F", "#1F4E9C", "#22303F", "#FFFDF5"
COLOURS = {"r": RED, "g": GREEN, "b": BLUE}
FACE_Y = -6
TOP = (-48, -49.5, 96, 87, 13)


@dataclass
class TileSet:
    body: str
    faces: list
    # The three faces on the set's icon, from 1.
    showcase: tuple

    def tile(self, face):
        return self.body + at(0, FACE_Y, self.faces[face - 1])


def body(top, side, back, *ornament, rim="#fff"):
    return join([rect(-48, -42, 96, 92, 13, "#06261D", opacity=.45), rect(-48, -45, 96, 92.5, 13, back),
                 rect(-48, -47, 96, 88.5, 13, side), rect(*TOP, top, stroke=rim, stroke_opacity=.7), ornament])


def inlay(colour, width=1.2):
    return rect(-44, -45.5, 88, 79, 9.5, "none", **edge(colour, width))


def character(glyph, size, colour, x=0, y=0, **attributes):
    return text(glyph, x, y + size * .375, size, colour, font="Noto Serif CJK SC", **attributes)


def grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


# For 2 to 9: the size of a pip, where the pips lie, and their colours.
DOTS = [(16, grid([0], [-18, 18]), "gb"), (13, [(-24, -23), (0, 0), (24, 23)], "brg"),
        (15.5, grid([-19, 19], [-18, 18]), "bggb"), (13, grid([-24, 24], [-22, 22]) + [(0, 0)], "bggbr"),
        (11.5, grid([-16, 16], [-25, 2, 26]), "ggrrrr"),
        (10, [(-26, -28), (0, -21), (26, -14)] + grid([-14, 14], [6, 28]), "gggrrrr"),
        (9.3, grid([-15, 15], [-29, -9.7, 9.7, 29]), "b" * 8), (11.3, grid([-26, 0, 26], [-25, 0, 25]), "bbbrrrggg")]
STICKS = [(33, grid([0], [-18, 18]), "gb"), (33, [(0, -18), (-19, 18), (19, 18)], "bgg"),
          (33, grid([-17, 17], [-18, 18]), "gbbg"), (33, grid([-26, 26], [-18, 18]) + [(0, 0)], "gbbgr"),
          (33, grid([-25, 0, 25], [-18, 18]), "bbbggg"), (22, [(0, -25)] + grid([-25, 0, 25], [0, 25]), "r" + "g" * 6),
          (33, grid([-30, -10, 10, 30], [-18, 18]), "g" * 8), (22, grid([-25, 0, 25], [-25, 0, 25]), "grbgrbgrb")]
NUMERALS = "一二三四伍六七八九"
HONOURS = list(zip("東南西北中發", [BLACK] * 4 + [RED, GREEN]))
SEASONS = "🌸🌷🌻🎋🦋🏮🍁⛄"


def suit(layouts, pip):
    return [join(at(x, y, pip(size, COLOURS[colour])) for (x, y), colour in zip(places, colours, strict=True))
            for size, places, colours in layouts]


def coin(radius, colour):
    return circle(0, 0, radius, colour) + circle(0, 0, radius * .5, "none", **edge(WHITE, radius * .24))


def cane(length, colour):
    joints = [rect(-6.5, y - 2.3, 13, 4.6, 2.3, colour) for y in (2.3 - length / 2, 0, length / 2 - 2.3)]
    return join([rect(-4.5, -length / 2, 9, length, 3, colour), joints,
                 line(f"M0 {5 - length / 2}V-3.5M0 3.5V{length / 2 - 5}", WHITE, 1.5, opacity=.75)])


def frame(width, colour):
    return rect(-25, -31, 50, 62, 5, "none", **edge(colour, width))


def classic_faces():
    wheel = circle(0, 0, 35, GREEN) + around(12, circle(0, -28, 2.8, WHITE)) + circle(0, 0, 21, WHITE) + coin(16, RED)
    characters = [character(numeral, 39, BLUE, 3, -19) + character("萬", 40, RED, 3, 18)
                  + text(str(i), -34, -22, 19, WOOD, font="Noto Sans") for i, numeral in enumerate(NUMERALS, 1)]
    blank = frame(6, BLUE) + rect(-15, -21, 30, 42, 2, "none", **edge(BLUE, 2.5))
    return [wheel, *suit(DOTS, coin), emoji("🦚", 72), *suit(STICKS, cane), *characters,
            *(character(glyph, 70, colour) for glyph, colour in HONOURS), blank, *pictures(SEASONS, 68)]


def plain_faces():
    def spot(radius, colour):
        return circle(0, 0, radius * 1.02, colour)

    def bar(length, colour):
        return rect(-7.5, -length / 2, 15, length, 5, colour)

    def bold(glyph, colour):
        return text(glyph, 0, 28, 74, colour, font="Noto Sans CJK SC")

    return [spot(34, RED), *(at(0, 0, face, scale=1.04) for face in suit(DOTS, spot)), bar(70, GREEN),
            *(at(0, 0, face, scale=1.04) for face in suit(STICKS, bar)),
            *(text(str(i), -15, 28, 78, RED, font="Noto Sans") + character("萬", 32, BLACK, 25, 14)
              for i in range(1, 10)),
            *(bold(*honour) for honour in HONOURS), frame(11, BLUE), *pictures(SEASONS, 76)]


def pictures(glyphs, size=72):
    return [emoji(glyph, size) for glyph in glyphs]


def ink_faces():
    inks = ["#FFF6E0", "#FF8A70", "#FFD66B", "#8FE8C4", "#9CD2FF", "#F9B3DC"]
    glyphs = "日山水火木金土月人心川雨花竹云星石米羽回门大小中王之田井女飞舟鱼龙马牛羊力光风乐春弓"
    return [character(glyph, 66, inks[i % len(inks)], **edge(inks[i % len(inks)], 1)) for i, glyph in enumerate(glyphs)]


def gold_faces():
    treasures = "🐉🐢🦢🐎🐘🐇🐓🐙🐒🐟🦀🦋🦚🐌🦌🐬🔔🔑👑🏺🪭🏮🫖⚓🎻🪶🌙⭐🌞🍁🍀🪷🌲🍇🍐🏯⛵💎🧭🏹🎺⏳"
    return [at(0, 0, group(emoji(glyph, 66, filter=url("gild")), filter=url("relief"))) for glyph in treasures]


DEFINITIONS = join([
    gradient("cream", "#FFFDF2", "#FFEFCB"), gradient("tangerine", "#FFB04A", "#E2701C"),
    gradient("birch", "#FCEFD6", "#EFD5A6"), gradient("porcelain", "#FFFFFF", "#E9F1FA"),
    gradient("black", "#3A3238", "#1C171B", "#120E11"), gradient("nephrite", "#2FA87C", "#177A58"),
    gradient("gilt", "#FFF6C8", "#FBDD7A", "#F0BE48"),
    tag("filter", tag("feGaussianBlur", stdDeviation=.9, **{"in": "SourceAlpha"}), tag("feOffset", dy=1.6),
        tag("feMerge", tag("feMergeNode"), tag("feMergeNode", **{"in": "SourceGraphic"})), id="relief")])

GRAIN = line("M-40-38Q0-44 40-36M-42-14Q-10-20 42-12M-42 10Q10 2 42 12M-38 29Q0 24 38 30", "#C79A5B", 1, opacity=.28)
SHEEN = path("M-47-20V-36Q-47-48.5-35-48.5H20Q-20-42-47-20z", "#fff", opacity=.1)
GOLDEN_BODY = body(url("gilt"), "#D39A2E", "#A4620F", inlay("#C9892B"))

SETS = {
    "0": TileSet(body(url("ivory"), "#D9CBA8", url("jade")), classic_faces(), (1, 32, 33)),
    "0_test": TileSet(body("#FFFFFF", "#D8D8D0", url("jade")), plain_faces(), (5, 32, 25)),
    "1": TileSet(body(url("cream"), "#F1CF96", url("tangerine")),
                 pictures("🍎🍋🍇🍉🍑🍍🥝🍌🍒🍓🍐🍊🫐🥥🥑🍈🍆🥕🌽🥦🍄🥜🌰🧄🧅🥒🫑🍠🥬🫒🫛🫚🥐🥨🧀🍯🍰🧁🍦🍭🍩🍹"), (3, 10, 4)),
    "2": TileSet(body(url("birch"), "#C99E62", url("wood"), GRAIN),
                 pictures("🐼🦊🐸🐙🐝🐳🦉🐯🐰🐷🐵🦁🐨🐮🐔🐧🦆🦩🦜🐢🐍🐊🦀🐠🐬🦈🐘🦒🦓🐫🦘🦔🦥🐑🐴🦄🐶🐱🐭🦇🦕🦭"), (2, 1, 3)),
    "3": TileSet(body(url("porcelain"), "#B9CBE2", url("azure"), inlay("#6F9BD6")),
                 pictures("🌹🌷🌻🌸🪷🪻🌺🌼💐🌵🌴🌲🌳🍀🍁🌾🌱🪴🍄🦋🐞🐌🐛🐝🐦🪺🌈🌞🌙💧⛲🏡🧺👒🥾🪣🧤🪁🌂🏮🪜🍂", 68), (2, 3, 20)),
    "4": TileSet(body(url("black"), "#0A0709", url("lacquer"), SHEEN, inlay("#B98A3A", 1), rim="#7A6A70"),
                 ink_faces(), (2, 13, 4)),
    "5": TileSet(body(url("nephrite"), "#0A4534", url("gold"), SHEEN, inlay("#F2D478", 1.6), rim="#B8F5D8"),
                 gold_faces(), (21, 1, 32)),
}


def fanned(tile_set, faces):
    """Three tiles held like cards, about 290 by 140 units."""
    left, middle, right = map(tile_set.tile, faces)
    return join(at(x, y, tile, turn=turn, filter=url("lift"))
                for x, y, turn, tile in ((-87, 8, -13, left), (87, 8, 13, right), (0, -6, 0, middle)))
