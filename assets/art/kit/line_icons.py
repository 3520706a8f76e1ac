"""One-colour icons, each in wood brown and in white for tinting."""

from drawing import *

PEN = "currentColor"


def stroke(outline, width=11):
    return line(outline, PEN, width)


def solid(outline):
    return path(outline, PEN, **edge(PEN, 5), fill_rule="evenodd")


def hoop(radius, width):
    return circle(0, 0, radius, "none", **edge(PEN, width))


CHEVRON = stroke("M11-29L-18 0L11 29", 14)
ICONS = {
    "back": CHEVRON,
    "left": CHEVRON,
    "up": at(0, 0, CHEVRON, turn=90),
    "right": at(0, 0, CHEVRON, turn=180),
    "down": at(0, 0, CHEVRON, turn=270),
    "arrow": solid("M-38-11H4V-31L39 0L4 31V11H-38z"),
    "gear": around(8, rect(-9, -41, 18, 22, 5, PEN)) + hoop(22, 16),
    "undo": stroke("M-30-14H12a24 24 0 0 1 0 48H-16M-13-34L-33-14L-13 6", 13),
    "shuffle": stroke("M-38-22H-26C-2-22-2 22 22 22H37M-38 22H-26C-2 22-2-22 22-22H37")
               + stroke("M26-35L39-22L26-9M26 9L39 22L26 35"),
    "close": stroke("M-26-26L26 26M26-26L-26 26", 15),
    "check": stroke("M-31 3L-10 25L32-24", 15),
    "plus": stroke("M-30 0H30M0-30V30", 16),
    "play": solid("M-22-32L33 0L-22 32z"),
    "restart": stroke("M31 10A32 32 0 1 1 22-22", 12) + solid("M36-37V-9H8z"),
    "music": stroke("M-14 24V-26L31-36V15", 8) + solid("M-14-26L31-36V-22L-14-12z")
             + ellipse(-25, 26, 15, 12, PEN) + ellipse(20, 17, 15, 12, PEN),
    "sound": solid("M-38-12H-23L-2-31V31L-23 12H-38z") + stroke("M14-14Q24 0 14 14M27-28Q47 0 27 28", 8),
    "vibration": rect(-18, -35, 36, 70, 8, "none", **edge(PEN, 8)) + stroke("M-4 23H4", 6)
                 + mirrored(stroke("M33-21L41-10L33 0L41 10L33 21", 6)),
    "language": hoop(37, 7) + ellipse(0, 0, 16, 37, "none", **edge(PEN, 6)) + stroke("M-33-13H33M-33 13H33", 6),
    "help": stroke("M-19-17C-19-42 21-42 21-18C21-2 0-4 0 13", 13) + circle(0, 34, 8, PEN),
    "info": stroke("M-9-8H2V31M-11 33H15", 12) + circle(0, -31, 9, PEN),
    "mail": rect(-38, -27, 76, 54, 8, "none", **edge(PEN, 8)) + stroke("M-35-22L0 6L35-22", 8),
    "shield": stroke("M0-38Q15-28 32-27C34 6 26 27 0 39C-26 27-34 6-32-27Q-15-28 0-38z", 8)
              + stroke("M-13 0L-3 11L15-11", 8),
    "document": stroke("M-28-37H10L28-19V37H-28z", 8) + stroke("M-13-10H8M-13 5H13M-13 20H13", 6),
    "home": solid("M0-36L39 0H28V34H11V9H-11V34H-28V0H-39z"),
    "edit": solid("M-34 34L-29 14L8-23L23-8L-14 29zM16-31L23-38L38-23L31-16z"),
    "photo": rect(-38, -31, 76, 62, 9, "none", **edge(PEN, 7)) + circle(17, -11, 7, PEN)
             + solid("M-35 27L-14-4L3 17L14 8L34 27z"),
    "clock": hoop(35, 9) + stroke("M0-19V2L14 11", 8),
    "bell": solid("M-32 20Q-23 11-23-6C-23-40 23-40 23-6Q23 11 32 20z") + stroke("M-7 33Q0 39 7 33M0-32V-38", 7),
    "infinity": stroke("M0 0C-14-26-39-20-39 0S-14 26 0 0S39-20 39 0S14 26 0 0z"),
    "ad": solid("M-33-29H33Q38-29 38-24V24Q38 29 33 29H-33Q-38 29-38 24V-24Q-38-29-33-29zM-13-21V21L22 0z"),
}

sheet([sprite(f"icon_{name}{suffix}", 96, 96, group(shape, color=colour))
       for name, shape in ICONS.items() for suffix, colour in (("", WOOD), ("_white", "#fff"))]
      + [sprite("icon_undo_faded", 96, 96, group(ICONS["undo"], color="#C2A77E"))], density=1.25)
