"""Lights and particles. The white ones are meant to be tinted."""

from drawing import *

RAY = path("M0 0L-30-254H30z", url("fading")) + at(0, 0, path("M0 0L-9-210H9z", url("fading")), turn=15)
PETAL = "M0 28C-26 12-24-18-8-28L0-20L8-28C24-18 26 12 0 28z"

sheet(
    gradient("fading", (0, "#fff", 0), (.6, "#fff", .55), (1, "#fff", .95)),
    gradient("beam", (0, "#fff", 0), (.35, "#fff", .5), (.5, "#fff"), (.65, "#fff", .5), (1, "#fff", 0)),
    gradient("fade", (0, "#fff"), (1, "#fff", 0)),
    radial("soft", (.45, "#fff"), (1, "#fff", 0)),
    sprite("glow", 256, 256, circle(0, 0, 128, url("light"))),
    sprite("soft_circle", 64, 64, circle(0, 0, 32, url("soft"))),
    sprite("shadow", 128, 128, rect(-46, -46, 92, 92, 28, "#000", filter=url("blur")), border="56 56 56 56"),
    sprite("rays", 512, 512, around(12, RAY), circle(0, 0, 150, url("light")), density=.75),
    sprite("beam", 16, 64, rect(-8, -32, 16, 64, 0, url("beam"))),
    sprite("fade", 16, 128, rect(-8, -64, 16, 128, 0, url("fade"))),
    sprite("sparkle", 96, 96, circle(0, 0, 34, url("light")), at(0, 0, use("twinkle", "#fff"), scale=.94)),
    sprite("star", 64, 64, at(0, 2, use("star", "#fff", **edge("#fff", 8)), scale=.58)),
    sprite("confetti", 24, 36, rect(-10, -16, 20, 32, 4, "#fff")),
    sprite("petal", 64, 64, path(PETAL, url("petal"), **edge("#EE86A8", 1.2)), line("M0 24V0", "#F48FB1", 1.2)),
    sprite("leaf", 64, 64, path("M0 29C-22 12-18-14 0-29C18-14 22 12 0 29z", url("jade")),
           line("M0 27V-16", "#BDEBCB", 1.5)))
