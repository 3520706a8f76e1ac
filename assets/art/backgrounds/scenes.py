"""The six backgrounds and their thumbnails.

A phone shows x from -540 to 540 (the tallest from -410), and a wide window y from 420 to 1500.
"""

from random import Random

from scenery import *


def lake(dice):
    far = crags(dice, 1080, "#93C8D2", "#E4F3EC",
                [(-880, 230, 470), (-640, 200, 380), (-430, 210, 590), (-130, 220, 400),
                                                  (170, 200, 330), (500, 230, 520), (800, 240, 430)])
    middle = crags(dice, 1140, "#56A3B2", "#C6E6E2",
                   [(-760, 200, 480), (-540, 170, 400), (-270, 190, 350), (60, 200, 230),
                                                     (330, 170, 330), (640, 190, 470), (920, 190, 360)], "#4E9CA6")
    near = crags(dice, 1162, "#2B7F88", "#6DB8BA", [(-900, 210, 340), (-640, 190, 220), (-390, 200, 250),
                                                   (470, 210, 235), (790, 220, 300)], "#28796F")
    shore = [tree(dice, x, 1168, dice.uniform(18, 32), tones, "#1F5F66") for x in range(-950, 960, 38) if abs(x) > 230
             for tones in [dice.choice([("#24756F", "#358D7C")] * 3 + [("#E7A3BB", "#FAD0DC")])]]
    land = [middle, hills(dice, 1116, 22, 500, "#8EC6C8", "#BCE2DE", depth=46)[0], mist(1090, 240, opacity=.4),
            pagoda(-205, 1158, .36, 4, "#F1E6CF", "#27707B", "#1C5A66", "#B8584A"),
            near, shore]
    return [band(0, 1170, "#7FD0E8", "#C4EDEE", "#FBF1D8", "#FBEFD5"),
            halo(270, 560, 520, "#FFF8DC", .9), circle(270, 560, 128, "#FFFCEC"),
            cloud(-330, 470, 1.3), cloud(430, 300, 1, flip=True), cloud(760, 560, 1.2), cloud(-760, 560, 1),
            cloud(40, 170, .7, opacity=.5), mist(1120, 300, "#DDF0EA", 1), far,
            mist(1000, 300), birds(dice, 210, 330, "#3D7F92"),
            water(dice, 1160, ("#9ADBD8", "#3A9CAA", "#185F78"), land, strength=.5), mist(1166, 60, opacity=.35),
            glitter(dice, 200, 1172, 1560, "#FFF9E4"), boat(190, 1250, .62, "#27505A", "#FFF3DC"),
            bough(dice, -1000, 330, 86, 250, "#5A3A36", blossom), bough(dice, -760, -20, 118, 190, "#5A3A36", blossom),
            bough(dice, 1010, 470, -84, 170, "#5A3A36", blossom),
            reeds(dice, -860, 1930, 560, "#1D6B55"), reeds(dice, 850, 1930, 600, "#1D6B55"),
            [lily_pad(*pad)
             for pad in ((-760, 1440, .8), (720, 1400, .7, True), (860, 1470, .9), (-690, 1760, 1.2, True),
                                        (680, 1740, 1), (-440, 1830, 1.5), (-220, 1888, 1, True),
                         (440, 1860, 1.3, True),
                                        (250, 1905, .7))],
            lotus(-770, 1436, .7), lotus(850, 1465, .75), lotus(-400, 1820, 1.25), lotus(410, 1852, .95),
            lotus(690, 1735, .8)]


def maples(dice):
    reds, ambers = ("#8F1D22", "#C5302A", "#EA5B34"), ("#C4541F", "#EC8A2E", "#FBBB4A")
    ranges = [hills(dice, 760, 170, 1100, "#E6A596", "#FBDDBB")[0], mist(900, 260, "#FFE8C8", .7),
              hills(dice, 900, 110, 900, "#D27A72", "#F6C09C")[0], mist(1010, 200, "#FFE0BC", .6)]
    slope, crest = hills(dice, 1050, 50, 800, "#B9504A", "#8F3236", depth=200)
    far_wood = [tree(dice, x, crest(x) + dice.uniform(24, 60), dice.uniform(34, 52),
                     dice.choice((("#BE4C44", "#D96A52"), ("#D2753F", "#EC9C56"))), "#8F3236")
                for x in range(-960, 961, 46)]
    banks = [[ellipse(side * 700, 1262, 500, 74, blend("#C4692F", "#7C3624")),
              [rock(side * (230 + i * 62), 1284 + 56 * math.sqrt(i / 12) + dice.uniform(-4, 8), dice.uniform(.3, .55),
                    "#9A7468", "#4E2E32", i % 2) for i in range(13)]] for side in (-1, 1)]
    grove = [tree(dice, x, y, radius, tones) for x, y, radius, tones in (
        (-820, 1220, 220, ambers), (760, 1220, 240, reds), (-570, 1230, 200, reds), (520, 1230, 170, ambers),
        (-380, 1245, 125, ambers), (370, 1248, 115, reds), (930, 1260, 130, ambers))]
    land = [pagoda(170, 1040, .8, 5, "#B8322E", "#4A2530", "#E9B070", "#FFE2B0", taper=.9), slope, far_wood]
    crossing = bridge(0, 1270, 1, "#D8362F", "#7A1A1C")
    fallen = [group(at(0, 0, maple_leaf(dice), turn=dice.uniform(0, 360)),
                    transform=f"translate({x:.0f} {y:.0f}) scale({(y - 1000) / 800:.2f} {(y - 1000) / 1700:.2f})")
              for x, y in scatter(dice, 60, -960, 1380, 960, 1910)]
    return [band(0, 1170, "#EE9A86", "#FAC9A2", "#FFEBC4", "#FFEBC4"), halo(-220, 600, 560, "#FFF5D2"),
            circle(-220, 600, 110, "#FFF8E2"), cloud(330, 470, 1.3, "#FFEBD6"), cloud(-620, 560, 1.1, "#FFEBD6"),
            birds(dice, -140, 470, "#9A4A48"), ranges,
            water(dice, 1160, ("#F7C9A0", "#A8605C", "#47283C"), land, "#FFE6C4"),
            glitter(dice, -160, 1290, 1700, "#FFE6C4"),
            group(crossing, transform="translate(0 2310) scale(1 -.8)", opacity=.25), banks, grove, crossing, fallen,
            [rock(x, y, scale, "#76565A", "#33202C", x > 0) for x, y, scale in (
                (-760, 1800, 1.8), (-480, 1900, 1.6), (-300, 1925, .8), (500, 1910, 1.3), (800, 1860, 2))],
            reeds(dice, 390, 1930, 260, "#C98F45"), reeds(dice, -620, 1930, 380, "#C98F45"),
            [bough(dice, x, y, heading, length, "#47231F", maple_leaf) for x, y, heading, length in (
                (-780, -20, 116, 220), (820, -20, -114, 230), (-1020, 420, 86, 170), (1020, 480, -88, 150))]]


def bamboo_grove(dice):
    def canes(places, foot, width, *colours):
        return [bamboo(dice, x + dice.uniform(-18, 18), foot + dice.uniform(-20, 30), width * dice.uniform(.8, 1.15),
                       *colours) for x in places]

    def both_sides(*distances):
        return [side * distance for distance in distances for side in (-1, 1)]

    shafts = [path(f"M{x} 0h{width}L{x - 620 + width * 2} 1600H{x - 700}z",
                   blend((0, "#FFFFE0", .4), (1, "#FFFFE0", 0)))
              for x, width in ((180, 70), (350, 130), (600, 60), (840, 110))]
    steps = [[ellipse(x, y + size * .09, size, size * .27, "#3E5F45"),
              ellipse(x, y, size, size * .26, blend("#E4E6C6", "#AAB894"))]
             for i in range(10)
             for x, y, size in [(math.sin(i * .8) * (26 + i * 7), 1275 + i * 16 + i * i * 5.6, 34 + i * 15)]]
    stone = blend("#C3CBB4", "#7C8C78", sideways=True)
    stone_lamp = at(-310, 1640, ellipse(0, 0, 120, 22, url("shade")), rect(-52, -22, 104, 24, 6, stone),
                    rect(-20, -120, 40, 100, 6, stone), rect(-58, -138, 116, 22, 8, stone),
                    rect(-40, -204, 80, 68, 4, stone),
                    halo(0, -170, 130, "#FFE9A0", .7), rect(-21, -192, 42, 44, 8, "#FFEFAE"),
                    at(0, -200, roof(190, 56, "#66796A", "#4C5F52")), circle(0, -268, 15, stone))
    grass = [reeds(dice, x, y, (y - 1120) * .2, dice.choice(("#3F8F4A", "#5CAA55", "#2C7443")), 7)
             for x, y in scatter(dice, 130, -960, 1300, 960, 1950) if abs(x) > (y - 1050) * .33]
    return [band(0, 1320, "#BFE3A4", "#EAF7CC", "#F8FCE0"), halo(80, 700, 760, "#FFFFF0"),
            canes(range(-940, 960, 78), 1270, 13, "#B4D9A6", "#CDE8B8", ("#B4D9A6", "#C4E3AE")),
            mist(1150, 600, "#F8FCE0", .8),
            pagoda(0, 1250, .95, 1, "#B9C9A0", "#6FA488", "#5A9278", "#F8FCE0", width=250),
            hills(dice, 1250, 16, 700, "#B5DB92", "#4F9B52", "#17513A", depth=680)[0],
            canes(both_sides(190, 290, 400, 520, 630, 750, 880), 1310, 24, "#72B477", "#A4D48E",
                  ("#72B477", "#8CC67F")),
            mist(1290, 260, "#F0F9D2", .5), shafts, steps,
            canes(both_sides(350, 590, 810), 1480, 40, "#38884F", "#7CC268", ("#3F9653", "#62B25C")), grass, stone_lamp,
            rock(330, 1720, .9, "#A3B49A", "#4C6650"),
            canes(both_sides(490, 710, 920), 1960, 66, "#17603B", "#58AB52", ("#1E7040", "#2F8A48", "#49A24F")),
            [halo(x, y, dice.uniform(8, 18), "#FFFFC8") for x, y in scatter(dice, 50, -800, 500, 800, 1700)]]


def snow_peaks(dice):
    far = [snow_peak(dice, x, 1130, width, height, "#F1F7FF", "#AFC8EA", "#9AB6E0", "#DDEAF8")
           for x, width, height in ((-820, 420, 520), (760, 460, 590), (-400, 380, 470), (430, 360, 430))]
    near = [snow_peak(dice, x, 1200, width, height, "#FFFFFF", "#7FA6DC", "#456FB2", "#C4DAF2")
            for x, width, height in ((70, 640, 800), (-560, 460, 450), (620, 460, 400))]
    forest = [fir(x + dice.uniform(-9, 9), 1236, dice.uniform(50, 100) + abs(x) * .05,
                  dice.choice(("#4C78A8", "#5F8BB8")))
              for x in range(-960, 961, 19)]
    land = [near, mist(1170, 300, "#EAF3FC", .8), forest]
    drift = blend("#FFFFFF", "#B4CFEE")
    return [band(0, 1240, "#3C78C6", "#7DB6E8", "#CFE6F7", "#FDEBE6"), halo(420, 420, 460, "#FFFFFF", .75),
            cloud(-380, 420, 1.3), cloud(720, 470, 1.1), cloud(300, 230, .8, opacity=.5), far,
            water(dice, 1232, ("#C2E2F5", "#5C9BD2", "#2C5FA2"), land, strength=.55),
            cloud(-250, 880, 1.2, opacity=.85), cloud(400, 960, 1.1, flip=True),
            path("M960 1290Q520 1270 250 1350Q420 1400 960 1480z", drift),
            halo(400, 1290, 130, "#FFD98A", .5), pagoda(410, 1338, .66, 2, "#B8322E", "#F4F8FF", "#8FAAD0", "#FFE2A0"),
            path("M-960 1400Q-560 1420-330 1600Q-60 1740 260 1690Q620 1540 960 1560V1920H-960z", drift),
            path("M-960 1780Q-500 1690-100 1820Q380 1900 960 1740V1920H-960z", blend("#F7FBFF", "#A3C2E8")),
            [fir(x, y, height, "#1E4F6E", "#F4F9FF") for x, y, height in (
                (560, 1340, 190), (660, 1370, 250), (820, 1410, 330), (-830, 1500, 520), (-650, 1540, 400),
                (-430, 1620, 290), (720, 1720, 480), (-520, 1860, 520), (490, 1880, 420), (900, 1860, 600))],
            [circle(x, y, dice.uniform(1.5, 6), "#fff", opacity=dice.uniform(.4, .9))
             for x, y in scatter(dice, 260, -960, 0, 960, 1920)]]


def lantern_night(dice):
    stars = [circle(x, y, dice.uniform(.8, 2.6), "#fff", opacity=dice.uniform(.3, 1))
             for x, y in scatter(dice, 300, -960, 0, 960, 900)]
    bright = [at(x, y, use("twinkle", "#FFF6D8"), scale=dice.uniform(.12, .28))
              for x, y in scatter(dice, 18, -960, 0, 960, 720)]
    moon = at(230, 580, halo(0, 0, 480, "#C9CCFF", .6), circle(0, 0, 120, blend("#FFFDEB", "#F5E6BC")),
              [circle(*crater, "#DCCDA6", opacity=.4)
               for crater in ((-40, -30, 26), (36, 34, 32), (30, -58, 14), (-46, 52, 13))])
    town = [[halo(x, 1170, 150, "#FF9A4A", .4),
             pagoda(x, 1204, scale, storeys, "#3B2450", "#171740", "#8A5A66", "#FFCB6B")]
            for x, scale, storeys in ((-880, .8, 2), (-720, .7, 1), (-570, .85, 2), (-250, .6, 1), (-390, .95, 5),
                                      (270, .65, 1), (420, .85, 2), (590, .7, 1), (740, .8, 3), (900, .7, 1))]
    land = [town, bridge(10, 1200, .72, "#5A3560", "#20194A")]
    paper = blend("#F0803A", "#FFC868", "#FFF3C0")
    rising = [at(x, y, halo(0, 0, 70, "#FFAA55", .6), path("M-13 20L-19-12Q0-30 19-12L13 20Q0 24-13 20z", paper),
                 scale=dice.uniform(.3, 1), turn=dice.uniform(-10, 10))
              for x, y in scatter(dice, 36, -940, 430, 940, 1000)]
    afloat = [at(x, y, halo(0, -14, 130, "#FF9A4A", .5),
                 ellipse(0, 34, 22, 36, blend((0, "#FFB85C", .5), (1, "#FFB85C", 0))),
                 rect(-22, -46, 44, 46, 4, paper), line("M-22-46V0M22-46V0M7-46V0", "#B8502A", 2),
                 rect(-30, -2, 60, 8, 3, "#3A1E30"), scale=(y - 1080) / 620)
              for x, y in scatter(dice, 30, -940, 1270, 940, 1880)]
    cord = [line("M-960 330Q0 110 960 330", "#0E0C28", 4),
            [lantern(x, 220 + 110 * (x / 960) ** 2, .85, 20 + 50 * (i % 2)) for i, x in enumerate(range(-875, 900, 250))
             if abs(x) > 200]]
    return [band(0, 1210, "#12143F", "#282C78", "#574AA0", "#B26FA0"), stars, bright, moon,
            cloud(380, 690, 1.2, "#8E88D0", .7), cloud(-420, 560, 1.3, "#6F6CBC", .5),
            crags(dice, 1180, "#3F3C8C", "#8A5E9E",
                  [(-780, 280, 480), (-200, 260, 400), (120, 240, 280), (640, 300, 470)]),
            hills(dice, 1110, 50, 800, "#2B2868", "#4A3478", depth=110)[0], rising,
            water(dice, 1204, ("#5A4390", "#23245F", "#0C0E30"), land, "#B9B4FF", .6),
            glitter(dice, 230, 1215, 1750, "#FFF3C8"), afloat, cord,
            reeds(dice, -500, 1930, 340, "#080A22"), reeds(dice, 520, 1930, 300, "#080A22")]


def golden_pavilion(dice):
    greens, golds = ("#3E5428", "#5F7A30", "#94A23E"), ("#B9761E", "#E5A82E", "#FBD65C")
    rays = at(0, 760, around(18, path("M0 0L-90-1300H90z", blend((0, "#FFFBE0", 0), (1, "#FFFBE0", .4)))))
    slope, crest = hills(dice, 1090, 40, 700, "#B08A3E", "#7C6A30", depth=140)
    wood = [tree(dice, x, crest(x) + 50, dice.uniform(40, 62),
                 dice.choice((("#968436", "#B59E44"), ("#C9963A", "#E6B84C"))),
                 "#7C6A30") for x in range(-960, 961, 58)]
    land = [slope, wood, [tree(dice, x, 1215, radius, tones) for x, radius, tones in (
                (-860, 190, greens), (840, 200, golds), (-640, 170, golds), (620, 160, greens), (-440, 125, greens),
                (440, 130, golds))],
            rect(-960, 1196, 1920, 26, 0, blend("#6E6230", "#40401F")),
            rect(-330, 1184, 660, 38, 5, blend("#E6D3A4", "#94805A")),
            pagoda(0, 1190, 2, 3, blend("#FFE489", "#E3A429"), blend("#7A4420", "#40200E"), "#FFD966", "#8A4A16",
                   width=310, taper=.78)]
    fish = [path("M-60 0Q-20-24 30-10Q52-4 62 0L92-20Q82 0 92 18L62 4Q20 24-24 16Q-50 12-60 0z", "#FFF3DC"),
            path("M-22-12L-2-36L4-14zM-22 14L-2 36L4 16z", "#FFF3DC", opacity=.7),
            ellipse(-30, 1, 17, 11, "#EC5A2C"), ellipse(18, 1, 20, 10, "#EC5A2C")]
    return [band(0, 1230, "#E8A548", "#F9D27C", "#FFF2C0", "#FFF2C0"), rays, halo(0, 760, 700, "#FFFDEB"),
            cloud(-400, 420, 1.4, "#FFF6D8"), cloud(420, 300, 1.1, "#FFF6D8", flip=True),
            cloud(720, 600, 1.2, "#FFF6D8"),
            hills(dice, 860, 130, 1000, "#E5B667", "#FBE6AE")[0], hills(dice, 980, 80, 800, "#CE9E4C", "#F0D08A")[0],
            mist(1060, 200, "#FFF2C0"), birds(dice, 210, 520, "#96602A", 6),
            water(dice, 1220, ("#F0CE7C", "#8A8A4A", "#24493E"), land, "#FFF2C0", .75),
            glitter(dice, 0, 1235, 1700, "#FFEFAE"),
            [at(x, y, fish, scale=scale, turn=turn, opacity=.85)
             for x, y, scale, turn in ((-220, 1770, 1, 160), (170, 1830, .9, 20), (60, 1710, .6, -14))],
            [rock(x, y, scale, "#9A8A5E", "#3E3E28", x > 0) for x, y, scale in (
                (-700, 1420, 1), (660, 1380, .7), (-520, 1910, 1.5), (780, 1880, 1.9))],
            reeds(dice, -400, 1930, 280, "#3E5428"), lily_pad(430, 1860, 1.1, True), lily_pad(520, 1780, .7),
            lotus(420, 1854, .8)]


def thumbnail(index, scene):
    card = (-144, -204, 288, 408, 28)
    return sprite(f"c_bg_{index}", 300, 420, tag("clipPath", rect(*card, "#000"), id="card"),
                  group(at(0, -256, scene, scale=.245), clip_path=url("card")),
                  rect(*card, "none", **edge(url("gold"), 6)), atlas="thumbnails")


def background(index, draw):
    scene = join(draw(Random(index + 3)))
    return sprite(f"bg_{index}", SIZE, SIZE, at(0, -SIZE / 2, scene)) + thumbnail(index, scene)


SCENES = (lake, maples, bamboo_grove, snow_peaks, lantern_night, golden_pavilion)
sheet([background(*entry) for entry in enumerate(SCENES)], paints())
