"""The picture of a board without a move: unlike tiles, tumbled together."""

from drawing import *
from tile_sets import DEFINITIONS, SETS

# The face, the place and the turn of each tile.
TILES = [(5, -160, 34, -17), (28, 160, 34, 15), (13, -62, -30, -6), (32, 56, 22, 8)]

sheet(DEFINITIONS,
      sprite("stuck_tiles", 520, 300, ellipse(0, 116, 250, 28, url("shade")),
             [at(x, y, SETS["0"].tile(face), scale=1.45, turn=turn, filter=url("lift")) for face, x, y, turn in TILES],
             at(124, -88, circle(0, 0, 46, url("lacquer"), **edge(CREAM, 6)), line("M0-22V4", "#fff", 13),
                circle(0, 24, 7.5, "#fff"), turn=10, filter=url("lift")),
             atlas="tile_icons"))
