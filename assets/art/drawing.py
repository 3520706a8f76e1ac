"""What the generators build their SVG from. Every function returns markup; `sheet` prints it for the packer."""

import math

INK, WOOD, CREAM = "#560E00", "#7E3713", "#FFF3D0"
# The outline and underside that go with each gradient of shared.svg.
DARK = {"jade": "#0E5238", "lacquer": "#6E1213", "gold": "#94570F", "silver": "#566578", "bronze": "#6B3413",
        "grey": "#4F4E4A", "azure": "#153C75", "plum": "#3C1B66", "wood": "#3F1706"}
ROUND = {"stroke_linecap": "round", "stroke_linejoin": "round"}


def number(value):
    return f"{round(value, 2):g}" if isinstance(value, (int, float)) else value


def tag(name, *children, **attributes):
    """An element. Children may be markup or lists of it; stroke_width=2 becomes stroke-width="2"."""
    if name in ("rect", "circle", "ellipse", "path") and "opacity" in attributes:
        # True opacity would cost librsvg a whole layer for each shape.
        attributes["fill_opacity"] = attributes["stroke_opacity"] = attributes.pop("opacity")
    written = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{join(children)}</{name}>"


def join(markup):
    return markup if isinstance(markup, str) else "".join(map(join, markup))


def url(name):
    return f"url(#{name})"


def group(*children, **attributes):
    return tag("g", children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    """The children moved to (x, y), turned by degrees, scaled and perhaps mirrored."""
    across = -scale if flip else scale
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale:.3f})"
    return group(children, transform=transform, **attributes)


def around(count, *children):
    """Copies of the children, turned evenly about the origin."""
    return join(at(0, 0, children, turn=360 * i / count) for i in range(count))


def mirrored(*children):
    return join(children) + at(0, 0, children, flip=True)


def rect(x, y, width, height, radius, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **ROUND, **attributes)


def edge(colour, width):
    """Attributes for an outline with round corners."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def use(name, fill=None, **attributes):
    return tag("use", href=f"#{name}", fill=fill, **attributes)


def emoji(glyph, size, x=0, y=0, **attributes):
    return tag("emoji", glyph, size=size, x=x, y=y, **attributes)


def text(words, x, baseline, size, fill, font="Noto Serif", **attributes):
    return tag("text", words, x=x, y=baseline, font_size=size, fill=fill, font_family=font, font_weight="bold",
               text_anchor="middle", **attributes)


def stops(colours):
    """Evenly spaced colours, or (offset, colour) or (offset, colour, opacity) tuples."""
    for i, stop in enumerate(colours):
        offset, colour, *opacity = (i / (len(colours) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def gradient(name, *colours, sideways=False):
    return tag("linearGradient", stops(colours), id=name, x2=int(sideways), y2=int(not sideways))


def radial(name, *colours, **attributes):
    return tag("radialGradient", stops(colours), id=name, **attributes)


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def sprite(address, width, height, *children, **attributes):
    """A sprite whose origin is its centre."""
    return tag("sprite", children, id=address, viewBox=f"{-width / 2:g} {-height / 2:g} {width} {height}", **attributes)


def sheet(*children, density=1):
    print(tag("svg", children, xmlns="http://www.w3.org/2000/svg", density=density))
