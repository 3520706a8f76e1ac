"""A medal: an emblem on enamel in a lobed rim, over two ribbon tails."""

from drawing import *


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
