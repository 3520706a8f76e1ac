"""Pill buttons and bar fills in each tone. They stretch sideways; a pill stays round at its own height."""

from drawing import *

FACES = {"": 126, "_large": 170, "_small": 88}
MARGIN, DEPTH = 10, 10


def button(tone, suffix, face):
    width, height, cap = face + 2 * MARGIN + 24, face + 24, face // 2 + MARGIN + 4
    left, top, span = MARGIN - width / 2, 4 - height / 2, width - 2 * MARGIN
    rim = "silver" if tone == "grey" else "gold"
    return sprite(
        f"button_{tone}{suffix}", width, height,
        rect(left - 2, top + DEPTH, span + 4, face, face / 2, DARK[tone], filter=url("lift")),
        rect(left, top, span, face, face / 2, url("amber" if tone == "gold" else tone), **edge(url(rim), 6)),
        rect(left + 4, top + 4, span - 8, face - 8, face / 2 - 4, "none", **edge(DARK[tone], 2), opacity=.3),
        rect(left + face * .26, top + 10, span - face * .52, face * .3, face * .15, url("gloss"), opacity=.8),
        border=f"{cap} 0 {cap} 0")


def bar_fill(tone):
    return sprite(f"bar_fill_{tone}", 56, 38, rect(-28, -19, 56, 38, 19, url(tone)),
                  rect(-19, -15, 38, 12, 6, url("gloss")), border="19 0 19 0", density=2)


sheet(gradient("amber", "#FFD866", "#EDAE35", "#CE8420"),
      [button(tone, *face) for tone in ("jade", "lacquer", "gold", "grey") for face in FACES.items()],
      map(bar_fill, ("jade", "gold", "lacquer")))
