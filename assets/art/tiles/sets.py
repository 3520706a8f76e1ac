"""Each tile set in an atlas of its own, the sets' icons, and what lies over or under any tile."""

from drawing import *
from tile_sets import DEFINITIONS, FACE_Y, GOLDEN_BODY, SETS, TOP, fanned

FACE_COUNT = 42


def tile_set_sprites(name, tile_set):
    assert len(set(tile_set.faces)) == len(tile_set.faces) == FACE_COUNT, f"set {name} needs {FACE_COUNT} unlike faces"
    atlas = f"tiles_{name}"
    yield sprite(f"{atlas}/0", 100, 100, tile_set.body, atlas=atlas)
    for i, face in enumerate(tile_set.faces, 1):
        yield sprite(f"{atlas}/{i}", 100, 100, at(0, FACE_Y, face), atlas=atlas)
    yield sprite(f"c_font_{name}", 420, 220, at(0, -4, fanned(tile_set, tile_set.showcase), scale=1.38),
                 atlas="tile_icons", density=1)


sheet(DEFINITIONS,
      [tile_set_sprites(*entry) for entry in SETS.items()],
      sprite("Assets/Radever/Textures/Tile/common/tile_golden.png", 100, 100, GOLDEN_BODY),
      sprite("tile_special", 100, 100,
             at(0, FACE_Y + 2, use("star", url("gold"), **edge(DARK["gold"], 4)), scale=.74)),
      sprite("tile_mask", 100, 100, rect(-48, -49.5, 96, 97, 13, "#fff")),
      sprite("tile_highlight", 100, 100, rect(*TOP, "#FFD83D", opacity=.3),
             rect(-47.5, -48, 95, 94, 12.5, "none", **edge("#FFCE1F", 4))),
      sprite("tile_glow", 140, 140, rect(-52, -53, 104, 105, 17, "#fff", filter=url("blur")), density=1),
      density=2)
