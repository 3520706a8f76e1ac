"""The lining of the medal case: small gold blossoms in staggered rows, which repeat seamlessly both ways."""

from drawing import *

WIDTH, HEIGHT = 500, 740
COLUMNS, ROWS = 5, 8


def blossom(x, y):
    return at(x, y, around(4, ellipse(0, -9, 4.5, 8, "#F2D58A", opacity=.12)), circle(0, 0, 3, "#F2D58A", opacity=.15))


def lining():
    step_x, step_y = WIDTH / COLUMNS, HEIGHT / ROWS
    # Each row of blossoms sits between those of the rows around it; the edges repeat so that the tiles meet.
    places = [(-WIDTH / 2 + step_x * (column + (row % 2) / 2), -HEIGHT / 2 + step_y * (row + .5))
              for row in range(ROWS) for column in range(COLUMNS + 1)]
    return sprite("medal_lining", WIDTH, HEIGHT, [blossom(x, y) for x, y in places])


sheet(lining())
