"""Shared helpers for drawing the Pixora pictures.

Every picture is drawn as SVG text by its own script, rendered by rsvg-convert and
written here without any timestamp or metadata, so the same sources always give the
same bytes.
"""
import io
import subprocess

from PIL import Image


def render_svg(svg_text, width, height):
    """Renders SVG text at width x height and returns an RGBA image."""
    png = subprocess.run(
        ["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png"],
        input=svg_text.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def flatten(image, background=(255, 255, 255)):
    """Lays an RGBA image on an opaque background colour."""
    base = Image.new("RGBA", image.size, background + (255,))
    base.alpha_composite(image)
    return base.convert("RGB")


def save_png(image, path):
    # A fresh copy carries no text chunks, gamma or time from the renderer.
    clean = Image.new(image.mode, image.size)
    if image.mode == "P":
        clean.putpalette(image.getpalette())
        if "transparency" in image.info:
            clean.info["transparency"] = image.info["transparency"]
    clean.putdata(list(image.getdata()))
    options = {"optimize": False, "compress_level": 9}
    if "transparency" in clean.info:
        options["transparency"] = clean.info["transparency"]
    clean.save(path, "PNG", **options)


def save_jpeg(image, path, quality=92):
    image.convert("RGB").save(path, "JPEG", quality=quality, optimize=False,
                              progressive=False, subsampling=0)


def quantize_to(image, palette, dither=False):
    """Maps an RGB image onto a fixed palette (list of (r, g, b)) with no palette changes."""
    holder = Image.new("P", (1, 1))
    flat = [c for rgb in palette for c in rgb]
    holder.putpalette(flat + flat[:3] * (256 - len(palette)))
    mode = Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE
    return image.convert("RGB").quantize(palette=holder, dither=mode)


# --- GIF -------------------------------------------------------------------------

def _lzw(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(-1, i): i for i in range(clear)}

    table = fresh_table()
    next_code = end + 1
    size = min_code_size + 1
    emit(clear, size)
    prefix = -1
    for pixel in indices:
        key = (prefix, pixel)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        if next_code < 4095:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = fresh_table()
            next_code = end + 1
            size = min_code_size + 1
        prefix = table[(-1, pixel)]
    emit(prefix, size)
    next_code += 1
    if next_code > (1 << size) and size < 12:
        size += 1
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write_gif(path, frames, palette, delays):
    """Writes an animated GIF89a with one global palette and no loop extension.

    frames: P-mode images of one size using only indices below len(palette);
    palette: a power-of-two list of (r, g, b); delays: hundredths of a second per frame.
    Each frame is stored whole, so every frame can be shown on its own.
    """
    width, height = frames[0].size
    count = len(palette)
    depth = max(1, (count - 1).bit_length())
    assert 1 << depth == count, "the palette must have a power-of-two size"
    min_code_size = max(2, depth)
    data = bytearray(b"GIF89a")
    data += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    data += bytes([0x80 | ((depth - 1) << 4) | (depth - 1), 0, 0])
    for rgb in palette:
        data += bytes(rgb)
    for frame, delay in zip(frames, delays):
        assert frame.size == (width, height)
        indices = list(frame.getdata())
        assert max(indices) < count
        # Graphic control: disposal "leave in place", no transparency.
        data += bytes([0x21, 0xF9, 4, 0x04]) + delay.to_bytes(2, "little") + bytes([0, 0])
        data += bytes([0x2C]) + bytes(4) + width.to_bytes(2, "little") + height.to_bytes(2, "little")
        data += bytes([0])
        data += bytes([min_code_size])
        packed = _lzw(indices, min_code_size)
        for start in range(0, len(packed), 255):
            block = packed[start:start + 255]
            data += bytes([len(block)]) + block
        data += bytes([0])
    data += bytes([0x3B])
    with open(path, "wb") as handle:
        handle.write(data)


# --- The Pixora lettering ----------------------------------------------------------
# Simple round strokes on a grid where the baseline is y = 0, the x-height 10 and the
# cap height 14; each entry is (advance width, path data, dots as (x, y, r)).
# The "o" is left out of the strokes: callers draw it as a little lens.
_GLYPHS = {
    "P": (7.5, "M0,0 V-14 H3 A4,4 0 0 1 3,-6 H0", []),
    "i": (0.0, "M0,0 V-10", [(0.0, -13.6, 1.55)]),
    "x": (8.0, "M0,-10 L8,0 M8,-10 L0,0", []),
    "o": (10.0, "", []),
    "r": (5.8, "M0,0 V-10 M0,-5.2 C0,-8.6 2.6,-10 5.8,-10", []),
    "a": (9.0, "M9,-10 V0 M9,-5 A4.5,5 0 1 0 9,-4.9", []),
}
LETTER_GAP = 3.4


def word_layout(text):
    """Returns [(letter, x offset)] and the total width in grid units."""
    placed = []
    x = 0.0
    for letter in text:
        advance = _GLYPHS[letter][0]
        placed.append((letter, x))
        x += advance + LETTER_GAP
    return placed, x - LETTER_GAP


def word_svg(text, stroke, width, lens_draw):
    """SVG for the word on the grid (baseline 0). lens_draw(cx, cy, r) draws each 'o'."""
    placed, _ = word_layout(text)
    parts = []
    for letter, x in placed:
        _, path, dots = _GLYPHS[letter]
        if letter == "o":
            parts.append(lens_draw(x + 5.0, -5.0, 5.0))
            continue
        parts.append(f'<path transform="translate({x:.2f},0)" d="{path}" fill="none" '
                     f'stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>')
        for dx, dy, r in dots:
            parts.append(f'<circle cx="{x + dx:.2f}" cy="{dy}" r="{r}" fill="{stroke}"/>')
    return "\n".join(parts)


# --- Smooth shapes ---------------------------------------------------------------

def smooth_path(points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as SVG path data of cubic Beziers."""
    pts = list(points)
    n = len(pts)
    if closed:
        get = lambda i: pts[i % n]
        segments = range(n)
    else:
        get = lambda i: pts[min(max(i, 0), n - 1)]
        segments = range(n - 1)
    d = [f"M{pts[0][0]:.2f},{pts[0][1]:.2f}"]
    for i in segments:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{c1[0]:.2f},{c1[1]:.2f} {c2[0]:.2f},{c2[1]:.2f} {p2[0]:.2f},{p2[1]:.2f}")
    if closed:
        d.append("Z")
    return " ".join(d)


def inside(polygon, x, y):
    """Even-odd test of a point against a polygon given by its corners."""
    hit = False
    n = len(polygon)
    for i in range(n):
        x1, y1 = polygon[i]
        x2, y2 = polygon[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


# --- Gradients -------------------------------------------------------------------

def _stops(stops):
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        parts.append(f'<stop offset="{offset}" stop-color="{colour}"{opacity}/>')
    return "".join(parts)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """An SVG linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{_stops(stops)}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    """An SVG radial gradient; stops as for linear()."""
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{_stops(stops)}</radialGradient>'
