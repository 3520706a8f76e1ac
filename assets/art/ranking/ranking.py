"""The rows of the Collect Challenge's ranking, and the plates around them."""

from math import cos, pi, sin

# By place: the medal's gradient, its edge, its pale middle, and a rival's row from top to bottom.
PLACES = [
    (None, "#D9B87C", None, "#FFFCF0", "#F7EBCB"),
    ("gold", "#B9801F", "#FFF6CF", "#FFF6CC", "#FFE59A"),
    ("silver", "#7A8CA0", "#F6FAFF", "#F8FBFF", "#DCE8F5"),
    ("bronze", "#A25E2C", "#FFF3E4", "#FFF3E6", "#FBDDBE"),
]
PLAYER = ("#FFE08A", "#1F7F62", "#14634D")


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def medal(metal, edge, middle):
    """A rosette without a number, which the row writes on it."""
    petals = "".join(f'<circle cx="{41 * cos(i * pi / 6):.1f}" cy="{41 * sin(i * pi / 6):.1f}" r="12"/>' for i in range(12))
    return (f'<g transform="translate(80 70)" fill="url(#{metal})" stroke="{edge}" stroke-width="2.5">{petals}'
            f'<circle r="44"/><circle r="34" fill="{middle}"/></g>')


def row(place, player):
    metal, medal_edge, middle, top, bottom = PLACES[place]
    edge, top, bottom = PLAYER if player else (medal_edge, top, bottom)
    name = f"rank_row_{'player' if player else 'rival'}_{place}"
    return f"""<sprite id="{name}" viewBox="0 0 220 148" border="150 0 50 0">{gradient(name + "_face", top, bottom)}
      <rect x="6" y="14" width="208" height="129" rx="30" fill="#041E1B" fill-opacity=".45"/>
      <rect x="8" y="6" width="204" height="128" rx="28" fill="url(#{name}_face)" stroke="{edge}" stroke-width="{7 if player else 4}"/>
      <rect x="18" y="13" width="184" height="44" rx="19" fill="url(#gloss)" fill-opacity="{.4 if player else 1}"/>
      {medal(metal, medal_edge, middle) if metal else ""}</sprite>"""


def night():
    """The starry window in which a dialog shows its prize."""
    stars = "".join(
        f'<use href="#twinkle" transform="translate({x} {y}) scale({size})" fill="#FFF0B8" fill-opacity=".85"/>'
        for x, y, size in [(190, 60, .2), (70, 230, .3), (130, 330, .14), (290, 40, .12), (560, 46, .16), (640, 110, .12),
                           (760, 200, .3), (700, 300, .16), (40, 150, .1), (780, 60, .1)])
    return f"""<sprite id="rank_night" viewBox="0 0 820 470">{gradient("dusk", "#1B1F55", "#7A4488")}
      <clipPath id="window"><rect x="4" y="4" width="812" height="462" rx="40"/></clipPath>
      <g clip-path="url(#window)"><rect width="820" height="470" fill="url(#dusk)"/>{stars}
        <circle cx="710" cy="96" r="110" fill="url(#light)" fill-opacity=".4"/><circle cx="710" cy="96" r="42" fill="#FFF3D0"/>
        <path d="M0 380Q50 270 110 370T240 380Q330 330 420 390T600 370Q670 270 730 360T820 330V470H0z" fill="#43307A"/>
        <path d="M0 420Q90 360 190 425T420 430T640 415T820 410V470H0z" fill="#272158"/></g>
      <rect x="4" y="4" width="812" height="462" rx="40" fill="none" stroke="url(#gold)" stroke-width="8"/></sprite>"""


TIMER = """<sprite id="rank_timer" viewBox="0 0 96 76" border="40 0 40 0">
  <rect x="2.5" y="2.5" width="91" height="71" rx="35.5" fill="#560E00" stroke="url(#gold)" stroke-width="5"/></sprite>"""
RAIL = """<sprite id="rank_rail" viewBox="0 0 24 12" border="8 0 8 0"><rect width="24" height="12" fill="url(#gold)"/></sprite>"""

rows = "".join(row(place, player) for place in range(len(PLACES)) for player in (False, True))
print(f'<svg xmlns="http://www.w3.org/2000/svg" density="1.5">{rows}{night()}{TIMER}{RAIL}</svg>')
