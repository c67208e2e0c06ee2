"""Renders the vector drawings: launcher icons (PNG) and the school logos (JPEG).

usage: render.py SVG OUT [WIDTH HEIGHT]
The output format follows OUT's extension; JPEGs are written at a fixed quality
with no metadata, so the same drawing always gives the same bytes.
"""

import io
import subprocess
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pngsave  # noqa: E402


def rasterise_text(svg_text, width, height):
    """Renders a self-contained drawing given as text."""
    png = subprocess.run(["rsvg-convert", "--format=png", "--width", str(width), "--height", str(height)],
                         input=svg_text.encode("utf-8"), check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def rasterise(svg, width=None, height=None):
    command = ["rsvg-convert", "--format=png"]
    if width:
        command += ["--width", str(width), "--height", str(height)]
    # rsvg resolves the drawing's own references (the emblem) from its folder
    png = subprocess.run(command + [Path(svg).name], check=True, capture_output=True,
                         cwd=Path(svg).resolve().parent).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    svg, out = sys.argv[1], Path(sys.argv[2])
    size = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (None, None)
    image = rasterise(svg, *size)
    if out.suffix.lower() in (".jpg", ".jpeg"):
        flat = Image.new("RGB", image.size, (255, 255, 255))
        flat.paste(image, mask=image.getchannel("A"))
        flat.save(out, format="JPEG", quality=92, subsampling=0, optimize=False)
    else:
        pngsave.save_rgba(image, out)


if __name__ == "__main__":
    main()
