"""Pixel-art sources (.px) to PNG files.

A .px file is plain text:

    # comment lines start with a hash
    name  start                 output name, without .png
    kind  glyph | icon16        glyph: RGBA PNG plus @2x; icon16: 4-bit palette PNG
    twin  start-disabled        optional: also write a greyed twin under this name
    K = #000000                 palette: one character per colour
    ---                         the grid follows, one text row per pixel row
    --- 2x                      glyphs only: the same picture drawn anew on a grid
                                twice the size, for screens of two device pixels per
                                pixel; it gives the @2x file and the twin's @2x

'.' is always transparent.  Every row of a grid must have the same length.  A glyph's
2x grid is no doubling of its grid: it keeps the shape and colours and draws them finer
(one-pixel outlines, smoother diagonals and curves, highlights).
"""

import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pngsave  # noqa: E402


class PixelArt:
    def __init__(self, path):
        self.path = Path(path)
        self.name = self.path.stem
        self.kind = "glyph"
        self.twin = None
        self.palette = {".": None}
        self.rows = []
        self.rows2x = []
        self._parse(self.path.read_text(encoding="utf-8").splitlines())

    def _parse(self, lines):
        grid = None
        for number, line in enumerate(lines, 1):
            if grid is not None:
                if line.strip() == "--- 2x" and grid is self.rows:
                    grid = self.rows2x
                elif line.strip():
                    grid.append(line.rstrip())
                continue
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            if text == "---":
                grid = self.rows
            elif "=" in text:
                key, value = (part.strip() for part in text.split("=", 1))
                if len(key) != 1 or not value.startswith("#") or len(value) != 7:
                    raise ValueError(f"{self.path}:{number}: bad palette line")
                self.palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
            else:
                word, _, rest = text.partition(" ")
                if word == "name":
                    self.name = rest.strip()
                elif word == "kind":
                    self.kind = rest.strip()
                elif word == "twin":
                    self.twin = rest.strip()
                else:
                    raise ValueError(f"{self.path}:{number}: unknown line")
        self._check(self.rows)
        if self.rows2x:
            self._check(self.rows2x)
            width, height = self.size
            if (len(self.rows2x[0]), len(self.rows2x)) != (2 * width, 2 * height):
                raise ValueError(f"{self.path}: the 2x grid is not twice the size of the grid")
        elif self.kind == "glyph":
            raise ValueError(f"{self.path}: a glyph needs its 2x grid")

    def _check(self, rows):
        widths = {len(row) for row in rows}
        if len(widths) != 1:
            raise ValueError(f"{self.path}: grid rows differ in length")
        for row in rows:
            for ch in row:
                if ch not in self.palette:
                    raise ValueError(f"{self.path}: colour {ch!r} not in palette")

    @property
    def size(self):
        return len(self.rows[0]), len(self.rows)

    def rgba(self, rows=None):
        rows = rows or self.rows
        image = Image.new("RGBA", (len(rows[0]), len(rows)), (0, 0, 0, 0))
        pixels = image.load()
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                colour = self.palette[ch]
                if colour is not None:
                    pixels[x, y] = colour + (255,)
        return image


def greyed(image):
    """The disabled look of early desktops: the shape in soft greys over a white
    emboss one pixel down and right, so it reads as the same picture, switched off."""
    width, height = image.size
    src = image.load()
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    dst = out.load()
    for y in range(height):
        for x in range(width):
            if src[x, y][3] and x + 1 < width and y + 1 < height and not src[x + 1, y + 1][3]:
                dst[x + 1, y + 1] = (255, 255, 255, 255)
    for y in range(height):
        for x in range(width):
            r, g, b, a = src[x, y]
            if a:
                luma = (299 * r + 587 * g + 114 * b) // 1000
                grey = 112 + luma * 72 // 255
                dst[x, y] = (grey, grey, grey, 255)
    return out


def build(source, outdir):
    art = PixelArt(source)
    outdir = Path(outdir)
    image = art.rgba()
    written = []
    if art.kind == "icon16":
        pngsave.save_palette16(image, outdir / f"{art.name}.png")
        written.append(f"{art.name}.png")
    elif art.kind == "glyph":
        image2x = art.rgba(art.rows2x)
        variants = [(art.name, image, image2x)]
        if art.twin:
            variants.append((art.twin, greyed(image), greyed(image2x)))
        for name, picture, picture2x in variants:
            pngsave.save_rgba(picture, outdir / f"{name}.png")
            pngsave.save_rgba(picture2x, outdir / f"{name}@2x.png")
            written += [f"{name}.png", f"{name}@2x.png"]
    else:
        raise ValueError(f"{source}: unknown kind {art.kind}")
    return written


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: pixelart.py OUTDIR FILE.px...")
    for source in sys.argv[2:]:
        for name in build(source, sys.argv[1]):
            print(f"  {name}")
