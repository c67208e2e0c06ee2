"""A program's icons for the desktop's hicolor theme, from the drawings of its icon.

usage: hicolor.py OUTDIR --svg ICON.svg --icon32 ICON.png --grid16 16.px [--tuned SIZE=FILE.svg]...

Writes into OUTDIR:
  16.png         the hand-drawn 16 by 16 pixel grid (4-bit, 16 colours, like the 32)
  32.png         the program's 32 by 32 pixel-grid icon, byte for byte
  48.png ... 256.png
                 the launcher drawing rendered at 48, 64, 128 and 256 pixels; a size
                 given with --tuned comes from its own drawing, redrawn on that size's
                 pixel grid so that its edges stay sharp
  scalable.svg   the launcher drawing with its lettering turned into outlines, so it
                 needs no font, at a nominal 256 by 256
"""

import argparse
import shutil
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import outline  # noqa: E402
import pixelart  # noqa: E402
import pngsave  # noqa: E402
import render  # noqa: E402

RENDERED_SIZES = (48, 64, 128, 256)
NOMINAL_SIZE = 256


def self_contained(svg_text):
    """The drawing as a standalone SVG document: outlines for text, a fixed size."""
    root = outline.text_to_paths(svg_text)
    if root.get("viewBox") is None:
        root.set("viewBox", f"0 0 {root.get('width')} {root.get('height')}")
    root.set("width", str(NOMINAL_SIZE))
    root.set("height", str(NOMINAL_SIZE))
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def make_set(outdir, svg_text, icon32, grid16, tuned=None):
    """Writes the whole set; tuned maps a size to the SVG text drawn for that size."""
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    written = []

    art = pixelart.PixelArt(grid16)
    if art.size != (16, 16):
        raise ValueError(f"{grid16}: the grid is {art.size[0]} by {art.size[1]}, not 16 by 16")
    pngsave.save_palette16(art.rgba(), outdir / "16.png")
    written.append("16.png")

    shutil.copyfile(icon32, outdir / "32.png")
    written.append("32.png")

    scalable = self_contained(svg_text)
    (outdir / "scalable.svg").write_text(scalable, encoding="utf-8")
    written.append("scalable.svg")

    for size in RENDERED_SIZES:
        drawing = self_contained(tuned[size]) if tuned and size in tuned else scalable
        pngsave.save_rgba(render.rasterise_text(drawing, size, size), outdir / f"{size}.png")
        written.append(f"{size}.png")
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir")
    parser.add_argument("--svg", required=True)
    parser.add_argument("--icon32", required=True)
    parser.add_argument("--grid16", required=True)
    parser.add_argument("--tuned", action="append", default=[], metavar="SIZE=FILE.svg")
    args = parser.parse_args()
    tuned = {}
    for item in args.tuned:
        size, _, path = item.partition("=")
        tuned[int(size)] = Path(path).read_text(encoding="utf-8")
    for name in make_set(args.outdir, Path(args.svg).read_text(encoding="utf-8"),
                         args.icon32, args.grid16, tuned):
        print(f"  hicolor/{name}")


if __name__ == "__main__":
    main()
