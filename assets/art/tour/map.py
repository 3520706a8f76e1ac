"""The tour's map: what every week shares, and the summer that it wears without a week's bundle."""

from tour_weeks import *

# From one node of the map to the next.
STEP_X, STEP_Y = 270, 180.5
GREENS = ("#2C7443", "#49A24F", "#8CC67F")
SUMMER = Season(sky=(), far="", ground=("#9BD27A", "#3F9653"), plant=trees(GREENS), mascots="🐢🐇🦆🐿")


def road(address, verge, surface, step):
    """A quarter of a wave, from the middle of the map up to its right."""
    def point(t):
        return STEP_X * (math.sin(t * math.pi / 2) - .5), STEP_Y * (.5 - t)

    course = polygon(point(i / 24) for i in range(25))[:-1]
    return sprite(address, 380, 290, line(course, "#3F6B2A", 96, opacity=.1), line(course, verge, 78),
                  line(course, surface, 64), line(course, step, 15, stroke_dasharray="0 31"))


def node(address, tone, rim):
    """A round stone to step on."""
    return sprite(address, 190, 190, ellipse(0, 26, 94, 66, url("shade")),
                  circle(0, 5, 74, DARK[rim]), circle(0, -8, 74, url(rim), **edge(DARK[rim], 3)),
                  circle(0, -8, 62, url(tone), **edge(DARK[tone], 2)), ellipse(0, -40, 42, 24, url("gloss")))


def land():
    """One cell's meadow. It keeps clear of its edges and of the road, which neighbouring cells draw across them."""
    dice = Random(3)

    def is_open(x, y):
        return all(math.hypot(x - STEP_X * math.sin((1.5 - along / STEP_Y) * math.pi / 2), y - along) > 84
                   for along in range(-500, 500, 10))

    places = [place for place in scatter(dice, 130, -700, -325, 700, 345) if is_open(*place)]
    flower = [around(5, circle(0, -6, 4.4, "#FFFDF2")), circle(0, 0, 3.4, "#F2B83C")]
    ranges = [crags(dice, foot, "#7FB59A", "#DDE7B0", towers, "#6AA588") for foot, towers in (
        (-60, [(-640, 150, 250), (-500, 100, 150)]), (330, [(650, 150, 280), (520, 100, 170)]))]
    copses = [tree(dice, x, y, radius, GREENS) for x, y, radius in (
        (660, -190, 56), (560, -150, 42), (490, -30, 34), (-660, 220, 58), (-560, 270, 46), (-480, 130, 32))]
    return sprite("tour_land", 1440, 722, [halo(x, y, 250, "#B2D688", .8) for x, y in ((-330, 90), (470, -100))],
                  halo(60, 60, 280, "#F6F2CC", .8),
                  [reeds(dice, x, y, dice.uniform(14, 26), "#93BE6C", 5) if i % 3 else at(x, y, flower)
                   for i, (x, y) in enumerate(places)], ranges, copses)


def eaves():
    """A tiled roof over the head of the map."""
    def tile(x):
        return [rect(x - 17, -130, 34, 170, 0, blend("#0E4642", "#2F9A7E", "#0E4642", sideways=True)),
                circle(x, 42, 20, url("gold"), **edge(DARK["gold"], 2)), circle(x, 42, 10, url("jade"))]

    columns = range(-720, 721, 72)
    return sprite("tour_eaves", 1440, 260, rect(-720, 40, 1440, 90, 0, blend((0, "#123A20", .45), (1, "#123A20", 0))),
                  rect(-720, 20, 1440, 52, 0, url("lacquer")), rect(-720, 68, 1440, 7, 0, url("gold")),
                  [ellipse(x + 36, 34, 34, 24, "#12564F", **edge("#2F9A7E", 3)) for x in columns],
                  rect(-720, -130, 1440, 166, 0, url("felt")), [tile(x) for x in columns],
                  [rect(-720, y, 1440, 4, 0, "#06302C", opacity=.35) for y in range(-100, 20, 38)])


PLINTH = sprite("tour_plinth", 270, 200, ellipse(0, 40, 134, 60, url("shade")), ellipse(0, 22, 112, 62, DARK["gold"]),
                ellipse(0, 8, 112, 62, url("gold"), **edge(DARK["gold"], 3)), ellipse(0, 6, 96, 50, url("paper")))
CIRCLE = sprite("tour_circle", 230, 230, around(12, line("M-14-101Q0-104 14-101", "#E2452F", 10)))
PIN = sprite("tour_pin", 96, 96, path("M0 44C-14 22-32 6-32-12A32 32 0 0 1 32-12C32 6 14 22 0 44z", url("lacquer"),
                                      **edge(DARK["lacquer"], 3)), circle(0, -12, 13, CREAM))
MEDAL_PLACE = sprite("tour_medal_place", 140, 165,
                     at(0, -12, around(12, circle(0, -46, 13, "#EADBB4")), circle(0, 0, 48, "#EADBB4"),
                        at(0, 2, use("star", "#F8EFD6"), scale=.6)), density=1.5)

sheet(land(), eaves(), road("tour_road_off", "#C2A46C", "#F3E4BA", "#D6BE8A"),
      road("tour_road_on", "#B8761F", "#FBD469", "#FFFBE8"), node("tour_node_done", "jade", "gold"),
      node("tour_node_current", "lacquer", "gold"), node("tour_node_locked", "grey", "silver"), PLINTH, CIRCLE, PIN,
      MEDAL_PLACE, [sticker(f"tour_sticker_{i}", SUMMER, i) for i in range(4)], foreground("tour_btm_bg", SUMMER),
      paints())
