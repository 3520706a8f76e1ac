"""The effects: wood for tiles and buttons, strings for movement, bells for rewards.

They keep to F, G, A, C and D, the scale of the main music. Those that a player hears all the time are the shortest
and the quietest.
"""

from dataclasses import dataclass

from score import (BELL_TREE, BREATH, CABASA, CASTANETS, CELESTA, CLAVES, DRUMS, DULCIMER, FLUTE, GLOCKENSPIEL, HARP,
                   KALIMBA, KOTO, MARIMBA, MUSIC_BOX, PIZZICATO, SHAKER, STRINGS, TAIKO, TEMPLE_BELL, VIBRAPHONE,
                   WOODBLOCK, XYLOPHONE, Score)

FAINT, SOFT, FULL = -5, -2.5, 0


@dataclass(frozen=True)
class Effect:
    seconds: float
    level: float  # decibels from the common loudness
    score: Score


def dry():
    return Score(tonic=77, reverb=12)


def hall():
    return Score(tonic=77, reverb=70)


def clatter(first_key, last_key, seconds):
    """Tiles knocking against each other, at uneven times, gliding in pitch."""
    score, knocks = dry(), 16
    for knock in range(knocks):
        progress = knock / (knocks - 1)
        key = round(first_key + (last_key - first_key) * progress) + (0, 3, -2, 1)[knock % 4]
        score.hit(WOODBLOCK, key, seconds * progress + (0, 0.009, -0.006)[knock % 3], (88, 62, 76, 56, 70)[knock % 5])
    return score


def ribs(score, seconds, at=0.0):
    """The bamboo ribs of a fan."""
    for rib in range(9):
        score.hit(DRUMS, CASTANETS, at + seconds * rib / 9, 30 + 3 * rib)
    return score.hit(BREATH, 72, at, 90, seconds)


def fold(score, seconds):
    """The ribs of a fan closing quicker and quicker, and the snap as it shuts."""
    for rib in range(9):
        score.hit(DRUMS, CLAVES, seconds * (1 - ((9 - rib) / 9) ** 1.5), 44 - 2 * rib)
    return score.hit(WOODBLOCK, 60, seconds, 96)


EFFECTS = {
    # Buttons and panels
    "btn_click": Effect(0.14, FAINT, dry().hit(WOODBLOCK, 67, velocity=80).run(MARIMBA, "5", 0, velocity=(70, 70))),
    "panel_pop": Effect(0.35, FAINT, dry().run(KALIMBA, "5, 2", 0.055, velocity=(70, 90))),
    "layer_in": Effect(0.6, FAINT, hall().run(HARP, "1, 5, 1", 0.045).hit(BREATH, 66, velocity=70, length=0.2)),
    "fan_in": Effect(0.9, SOFT, ribs(hall().run(KOTO, "5,, 6,, 1, 2, 3, 5,", 0.05, velocity=(64, 84)), 0.3)),
    "fan_out": Effect(0.7, SOFT, fold(dry().run(PIZZICATO, "3 1 6, 5, 3,", 0.04, 0, (80, 60), -1), 0.22)),
    "progress_add": Effect(0.5, SOFT, dry().run(XYLOPHONE, "1 2 3 5", 0.05, velocity=(60, 90))),
    "ding": Effect(0.9, SOFT, hall().run(GLOCKENSPIEL, "5", 0)),

    # The board
    "tile_click": Effect(0.12, FAINT, dry().hit(WOODBLOCK, 79).hit(DRUMS, CLAVES, 0.014, 58)),
    "tile_pair": Effect(0.6, SOFT, hall().hit(WOODBLOCK, 74, velocity=84).run(CELESTA, "5 1'", 0.06, 0.01, (80, 92))),
    "cant_click": Effect(0.32, SOFT, dry().run(MARIMBA, "2, 6,,", 0.1).hit(WOODBLOCK, 50, velocity=54)),
    "tile_undo": Effect(0.4, SOFT, dry().run(PIZZICATO, "1 5, 3,", 0.06).hit(WOODBLOCK, 62, 0.12, 56)),
    "hint_click": Effect(1.0, SOFT, hall().run(MUSIC_BOX, "3 6 2'", 0.08)),
    "shuffle_out": Effect(0.75, SOFT, clatter(66, 80, 0.5).run(HARP, "1, 3, 5, 1 3", 0.1, velocity=(54, 64))),
    "shuffle_in": Effect(0.8, SOFT, clatter(80, 64, 0.45).run(MARIMBA, "1, 5,", 0, 0.5, (76, 76))),
    "golden_tile": Effect(1.0, SOFT, hall().run(VIBRAPHONE, "3 6", 0).run(GLOCKENSPIEL, "6 3'", 0.07, 0.05, (56, 64))),
    "bomb": Effect(1.0, FULL, hall().hit(TAIKO, 43, velocity=120).hit(TAIKO, 55, 0.02).hit(DRUMS, CABASA, 0.03, 70)),
    "praise": Effect(1.1, FULL, hall().run(DULCIMER, "5, 1 3", 0.07).run(CELESTA, "5 1'", 0, 0.21)),
    "stage_start": Effect(1.4, FULL, hall().hit(TAIKO, 53, velocity=70).run(KOTO, "1, 5, 1", 0.14)),
    "rain": Effect(1.8, FAINT, hall().run(KALIMBA, "6' 3' 5' 2' 6 1' 3' 5 2' 3 6 2", 0.09, velocity=(84, 46))
                   .hit(DRUMS, SHAKER, 0.1, 40).hit(DRUMS, CABASA, 0.4, 34).hit(DRUMS, SHAKER, 0.7, 30)),
    "moon": Effect(2.2, SOFT, hall().run(TEMPLE_BELL, "6,", 0, velocity=(60, 60)).run(VIBRAPHONE, "6, 3 6", 0.25)),

    # Rewards
    "win": Effect(3.0, FULL, hall().run(HARP, "1,, 5,, 1, 2, 3, 5, 6, 1", 0.04, velocity=(76, 92))
                  .line(FLUTE, "5,:.16 6,:.16 1:.16 3:.32 2:.16 3:.16 5:1.1", 0.3, 76)
                  .run(KOTO, "6,, 3, 6,", 0.03, 0.78, (70, 70)).run(KOTO, "1, 5, 1 3", 0.03, 1.42, (76, 76))
                  .run(STRINGS, "1,:1 5,:1 3:1", 0, 1.3, (56, 56)).hit(TAIKO, 53, 1.42, 64)
                  .run(GLOCKENSPIEL, "1 3 5 1'", 0.08, 1.42, (58, 50))),
    "chest_open": Effect(1.7, FULL, hall().hit(WOODBLOCK, 52, velocity=104).hit(WOODBLOCK, 59, 0.07, 84)
                         .run(HARP, "1, 3, 5, 6, 1 2 3 5 6", 0.04, 0.1).run(GLOCKENSPIEL, "5 1'", 0, 0.46, (66, 66))),
    "gift": Effect(1.4, FULL, hall().run(PIZZICATO, "1, 1", 0).run(CELESTA, "1 5 3 1' 5 3'", 0.07, 0.06)),
    "star_get": Effect(1.1, FULL, hall().run(GLOCKENSPIEL, "2 5 2'", 0.06).run(HARP, "5,, 5,", 0)),
    "cc_target": Effect(0.45, SOFT, dry().run(MARIMBA, "6", 0).run(CELESTA, "6 3'", 0.04, velocity=(60, 74))),
    "bling": Effect(1.2, SOFT, hall().run(GLOCKENSPIEL, "1' 2' 3' 5'", 0.04, velocity=(76, 64))
                    .hit(DRUMS, BELL_TREE, velocity=46)),

    # The ranking
    "rank_show": Effect(1.0, SOFT, hall().run(DULCIMER, "2, 5, 2", 0.11).hit(TAIKO, 57, 0.22, 56)),
    "rank_tile_show": Effect(0.45, SOFT, dry().run(MARIMBA, "1 3 6", 0.045)),
    "rank_tile_bling": Effect(0.8, SOFT, hall().run(CELESTA, "3' 5' 3' 6'", 0.045)),
    "rank_scale_up": Effect(0.65, SOFT, hall().run(HARP, "3, 5, 6, 1 2 3 5", 0.04, velocity=(66, 96))),
    "rank_scroll": Effect(0.07, FAINT, dry().hit(XYLOPHONE, 91, velocity=84)),
    "rank_scale_down": Effect(0.7, SOFT, dry().run(HARP, "5 3 2 1 6,", 0.04).hit(TAIKO, 58, 0.2, 84)),
}
