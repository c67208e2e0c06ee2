"""Deterministic PNG writing: no time stamp, no text, no physical size chunks."""

from PIL import Image


def save_rgba(image, path):
    image.convert("RGBA").save(path, format="PNG", optimize=False, compress_level=9)


def save_palette16(image, path):
    """Write an RGBA picture with at most 15 opaque colours (plus transparency) as a
    4-bit palette PNG of exactly 16 entries; entry 0 is the transparent one."""
    rgba = image.convert("RGBA")
    colours = []
    for r, g, b, a in rgba.getdata():
        if a not in (0, 255):
            raise ValueError(f"{path}: partial transparency cannot go into 16 colours")
        if a and (r, g, b) not in colours:
            colours.append((r, g, b))
    if len(colours) > 15:
        raise ValueError(f"{path}: {len(colours)} colours, at most 15 fit beside transparency")
    colours.sort()
    table = [(255, 0, 255)] + colours
    table += [(0, 0, 0)] * (16 - len(table))
    index = {colour: i for i, colour in enumerate(table) if i}
    paletted = Image.new("P", rgba.size, 0)
    paletted.putpalette([c for colour in table for c in colour])
    paletted.putdata([index[(r, g, b)] if a else 0 for r, g, b, a in rgba.getdata()])
    paletted.save(path, format="PNG", bits=4, transparency=0, optimize=False, compress_level=9)
