"""Turns the <text> of an SVG drawing into plain outline paths.

A launcher icon must draw the same on a desktop that lacks our fonts, so its scalable
form carries the letters as shapes.  The outlines come straight from the TrueType
font that fontconfig picks for the text's family and weight (the same font the
renderer uses for the PNG sizes), read by the small glyf reader below.

Handles what the icons use: <text> with x, y, font-family, font-weight, font-size,
text-anchor (start, middle, end) and plain characters, with those settings given on
the element or on an enclosing <g>.
"""

import struct
import subprocess
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
FONT_ATTRIBUTES = ("font-family", "font-weight", "font-size", "font-style", "text-anchor")


class TrueTypeFont:
    """The glyph outlines, advances and character map of a TrueType (glyf) font."""

    def __init__(self, path):
        with open(path, "rb") as handle:
            self.data = handle.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        if "glyf" not in self.tables:
            raise ValueError(f"{path}: no TrueType outlines (glyf table)")
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.metric_count = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            table = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", self.data, table)[0] == 4:
                return self._read_cmap4(table)
        raise ValueError("no Unicode character map of format 4")

    def _read_cmap4(self, table):
        segments = struct.unpack_from(">H", self.data, table + 6)[0] // 2
        ends = table + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        range_offsets = deltas + 2 * segments
        mapping = {}
        for s in range(segments):
            end = struct.unpack_from(">H", self.data, ends + 2 * s)[0]
            start = struct.unpack_from(">H", self.data, starts + 2 * s)[0]
            delta = struct.unpack_from(">h", self.data, deltas + 2 * s)[0]
            where = range_offsets + 2 * s
            range_offset = struct.unpack_from(">H", self.data, where)[0]
            for code in range(start, min(end, 0xFFFE) + 1):
                if range_offset:
                    glyph = struct.unpack_from(">H", self.data, where + range_offset + 2 * (code - start))[0]
                    glyph = (glyph + delta) & 0xFFFF if glyph else 0
                else:
                    glyph = (code + delta) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def glyph(self, char):
        index = self.cmap.get(ord(char), 0)
        if not index:
            raise ValueError(f"the font has no glyph for {char!r}")
        return index

    def advance(self, index):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(index, self.metric_count - 1))[0]

    def _glyph_range(self, index):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack_from(">II", self.data, loca + 4 * index)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * index))
        return self.tables["glyf"][0] + start, end - start

    def contours(self, index):
        """The glyph's closed contours, each a list of (x, y, on_curve) in font units."""
        at, length = self._glyph_range(index)
        if length == 0:
            return []
        count = struct.unpack_from(">h", self.data, at)[0]
        if count < 0:
            return self._composite(at + 10)
        ends = struct.unpack_from(f">{count}H", self.data, at + 10)
        at += 10 + 2 * count
        at += 2 + struct.unpack_from(">H", self.data, at)[0]  # skip the hinting program
        total = ends[-1] + 1 if count else 0
        flags = []
        while len(flags) < total:
            flag = self.data[at]
            at += 1
            repeat = 0
            if flag & 8:
                repeat = self.data[at]
                at += 1
            flags += [flag] * (repeat + 1)
        xs, at = self._coordinates(flags, at, 2, 16)
        ys, at = self._coordinates(flags, at, 4, 32)
        points = [(x, y, bool(f & 1)) for x, y, f in zip(xs, ys, flags)]
        result, first = [], 0
        for end in ends:
            result.append(points[first:end + 1])
            first = end + 1
        return result

    def _coordinates(self, flags, at, short_bit, same_bit):
        values, value = [], 0
        for flag in flags:
            if flag & short_bit:
                step = self.data[at]
                at += 1
                value += step if flag & same_bit else -step
            elif not flag & same_bit:
                value += struct.unpack_from(">h", self.data, at)[0]
                at += 2
            values.append(value)
        return values, at

    def _composite(self, at):
        result = []
        while True:
            flags, index = struct.unpack_from(">HH", self.data, at)
            at += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, at)
                at += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, at)
                at += 2
            if not flags & 2:
                raise ValueError("composite glyphs placed by point matching are not handled")
            xx, xy, yx, yy = 1.0, 0.0, 0.0, 1.0
            if flags & 0x08:
                xx = yy = struct.unpack_from(">h", self.data, at)[0] / 16384
                at += 2
            elif flags & 0x40:
                xx, yy = (v / 16384 for v in struct.unpack_from(">hh", self.data, at))
                at += 4
            elif flags & 0x80:
                xx, xy, yx, yy = (v / 16384 for v in struct.unpack_from(">hhhh", self.data, at))
                at += 8
            for contour in self.contours(index):
                result.append([(x * xx + y * yx + dx, x * xy + y * yy + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result


def _number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def contour_path(points, place):
    """SVG path data for one quadratic contour; place maps font units to drawing units."""
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:  # every point off the curve: begin half-way between two of them
        a, b = points[-1], points[0]
        begin = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        order = points
    else:
        begin = points[start][:2]
        order = points[start + 1:] + points[:start + 1]
    parts = ["M" + " ".join(_number(v) for v in place(*begin))]
    control = None
    for x, y, on in order:
        if on:
            if control is None:
                parts.append("L" + " ".join(_number(v) for v in place(x, y)))
            else:
                parts.append("Q" + " ".join(_number(v) for v in place(*control) + place(x, y)))
                control = None
        else:
            if control is not None:
                middle = ((control[0] + x) / 2, (control[1] + y) / 2)
                parts.append("Q" + " ".join(_number(v) for v in place(*control) + place(*middle)))
            control = (x, y)
    if control is not None:
        parts.append("Q" + " ".join(_number(v) for v in place(*control) + place(*begin)))
    parts.append("Z")
    return "".join(parts)


def font_file(family, weight, style):
    bold = weight in ("bold", "bolder") or (weight.isdigit() and int(weight) >= 600)
    pattern = f"{family}:weight={200 if bold else 80}"
    if style in ("italic", "oblique"):
        pattern += ":slant=100"
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], check=True,
                          capture_output=True, text=True).stdout


def text_path(text, x, y, size, anchor, font):
    scale = size / font.units_per_em
    glyphs = [font.glyph(ch) for ch in text]
    width = sum(font.advance(g) for g in glyphs) * scale
    pen = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for glyph in glyphs:
        origin = pen
        place = lambda gx, gy, origin=origin: (origin + gx * scale, y - gy * scale)
        parts += [contour_path(c, place) for c in font.contours(glyph)]
        pen += font.advance(glyph) * scale
    return "".join(parts)


def _tag(element):
    return element.tag.split("}")[-1]


def text_to_paths(svg_text):
    """The same drawing with every <text> replaced by a <path> of its outlines."""
    ET.register_namespace("", SVG_NS)
    root = ET.fromstring(svg_text, parser=ET.XMLParser(target=ET.TreeBuilder(insert_comments=True)))
    fonts = {}

    def walk(element, inherited):
        settings = dict(inherited)
        settings.update({k: element.get(k) for k in FONT_ATTRIBUTES if element.get(k) is not None})
        for child in list(element):
            if not isinstance(child.tag, str):
                continue
            if _tag(child) == "text":
                child_settings = dict(settings)
                child_settings.update({k: child.get(k) for k in FONT_ATTRIBUTES if child.get(k) is not None})
                key = (child_settings.get("font-family", "sans-serif").split(",")[0].strip(" '\""),
                       child_settings.get("font-weight", "normal"),
                       child_settings.get("font-style", "normal"))
                if key not in fonts:
                    fonts[key] = TrueTypeFont(font_file(*key))
                d = text_path("".join(child.itertext()), float(child.get("x", 0)), float(child.get("y", 0)),
                              float(child_settings.get("font-size", 16)),
                              child_settings.get("text-anchor", "start"), fonts[key])
                path = ET.Element(f"{{{SVG_NS}}}path", {"d": d})
                for name, value in child.attrib.items():
                    if name not in FONT_ATTRIBUTES + ("x", "y"):
                        path.set(name, value)
                path.tail = child.tail
                element[list(element).index(child)] = path
            else:
                walk(child, settings)
        for name in FONT_ATTRIBUTES:
            element.attrib.pop(name, None)

    walk(root, {})
    return root
