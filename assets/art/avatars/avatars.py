"""The player's and the rivals' portraits: an animal in a robe, before a patterned ground."""

from drawing import *

# The head, the robe's gradient, and the ground from top to bottom.
SITTERS = [("🐼", "lacquer", "#C9EFC0", "#6CC08A"), ("🦊", "jade", "#FFF0C4", "#F8C468"),
           ("🐯", "azure", "#CDEFFA", "#72BFE6"), ("🐰", "plum", "#FFE0EA", "#F49ABA"),
           ("🐸", "gold", "#D9DCFB", "#8E96E4"), ("🐱", "lacquer", "#C8F3EE", "#56BDB8"),
           ("🐨", "jade", "#FFE2CC", "#F59A72"), ("🐵", "azure", "#EBD9FA", "#B68ADF")]


def avatar(index, head, robe, light, deep):
    body = [path("M-66 92Q-64 36 0 30Q64 36 66 92z", url(robe), **edge(DARK[robe], 2)),
            line("M-26 36L8 76M26 36L-14 88", CREAM, 8)]
    return sprite(f"Assets/Radever/Textures/Avatar/{index}.png", 180, 180,
                  gradient("ground", light, deep), tag("clipPath", circle(0, 0, 84, "#000"), id="round"),
                  group(circle(0, 0, 84, url("ground")), around(12, path("M0 0L-12-90H12z", "#fff", opacity=.2)), body,
                        emoji(head, 118, y=-8, filter=url("lift")), clip_path=url("round")),
                  circle(0, 0, 85, "none", **edge(url("gold"), 8)))


sheet([avatar(i, *sitter) for i, sitter in enumerate(SITTERS)], density=1.25)
