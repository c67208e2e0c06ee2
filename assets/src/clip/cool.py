"""The winner's clip: a smiley face puts on sunglasses, grins, the lenses flash
and sparkles pop around it; then the glasses come off and it starts again.

usage: cool.py OUT.avi [PREVIEW.png]
"""

import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))
import aviwriter  # noqa: E402

WIDTH, HEIGHT = 60, 39
SCALE = 6  # drawn large, then reduced, so edges are smooth
FPS = 10
# The player treats the colour of the first frame's top-left pixel as see-through:
# the dialog face grey, so any soft edge blends into the dialog as well.
KEY = (192, 192, 192)
FACE = (255, 214, 0)
FACE_SHADE = (226, 160, 0)
INK = (20, 20, 20)
LENS = (16, 22, 60)
WHITE = (255, 255, 255)
SPARK = (255, 140, 0)

# One entry per frame: how far above its place the pair of glasses hangs (in clip
# pixels; None = not on screen), how wide the grin is (0..1), where the flash
# streak is across the left lens (None = no flash), and which sparkles show.
FRAMES = [
    dict(glasses=None, grin=0.0, flash=None, sparkles=()),
    dict(glasses=None, grin=0.0, flash=None, sparkles=()),
    dict(glasses=-30, grin=0.0, flash=None, sparkles=()),
    dict(glasses=-22, grin=0.0, flash=None, sparkles=()),
    dict(glasses=-15, grin=0.1, flash=None, sparkles=()),
    dict(glasses=-9, grin=0.2, flash=None, sparkles=()),
    dict(glasses=-4, grin=0.3, flash=None, sparkles=()),
    dict(glasses=-1, grin=0.4, flash=None, sparkles=()),
    dict(glasses=1, grin=0.5, flash=None, sparkles=()),
    dict(glasses=0, grin=0.7, flash=None, sparkles=()),
    dict(glasses=0, grin=0.9, flash=None, sparkles=()),
    dict(glasses=0, grin=1.0, flash=0.0, sparkles=()),
    dict(glasses=0, grin=1.0, flash=0.3, sparkles=()),
    dict(glasses=0, grin=1.0, flash=0.6, sparkles=(0,)),
    dict(glasses=0, grin=1.0, flash=1.0, sparkles=(0, 1)),
    dict(glasses=0, grin=1.0, flash=None, sparkles=(1, 2)),
    dict(glasses=0, grin=1.0, flash=None, sparkles=(2, 3)),
    dict(glasses=0, grin=1.0, flash=None, sparkles=(3, 4)),
    dict(glasses=0, grin=1.0, flash=None, sparkles=(4,)),
    dict(glasses=0, grin=1.0, flash=None, sparkles=()),
    dict(glasses=-3, grin=0.8, flash=None, sparkles=()),
    dict(glasses=-10, grin=0.5, flash=None, sparkles=()),
    dict(glasses=-20, grin=0.2, flash=None, sparkles=()),
    dict(glasses=-30, grin=0.0, flash=None, sparkles=()),
]
# Sparkle places (clip pixels) and sizes, in the order they pop.
SPARKLES = [(17.5, 10.5, 5), (50, 6.5, 6), (54, 22, 5), (6.5, 25, 5.5), (48, 33, 4.5)]
CX, CY, R = 30, 20, 17


def s(value):
    return value * SCALE


def ellipse(draw, cx, cy, rx, ry, **kw):
    draw.ellipse([s(cx - rx), s(cy - ry), s(cx + rx), s(cy + ry)], **kw)


def star(draw, cx, cy, size, colour):
    """A four-pointed twinkle."""
    points = []
    for i in range(8):
        radius = size if i % 2 == 0 else size * 0.36
        angle = math.pi / 4 * i - math.pi / 2
        points.append((s(cx + radius * math.cos(angle)), s(cy + radius * math.sin(angle))))
    draw.polygon(points, fill=colour)


def draw_face(draw, grin):
    ellipse(draw, CX, CY, R, R, fill=INK)
    ellipse(draw, CX, CY, R - 1.2, R - 1.2, fill=FACE_SHADE)
    ellipse(draw, CX - 1.2, CY - 1.2, R - 2.6, R - 2.6, fill=FACE)
    ellipse(draw, CX - 7, CY - 9, 3.2, 2.0, fill=(255, 244, 170))
    # mouth: a smile that opens into a toothy grin
    width = 8 + 3 * grin
    top = CY + 5
    depth = 5 + 2.5 * grin
    draw.chord([s(CX - width), s(top - depth), s(CX + width), s(top + depth)], 0, 180, fill=INK)
    if grin > 0.4:
        inner = width - 1.6
        draw.chord([s(CX - inner), s(top - depth + 1.2), s(CX + inner), s(top + depth - 1.6)],
                   0, 180, fill=(200, 30, 40))
        draw.rectangle([s(CX - inner + 1), s(top), s(CX + inner - 1), s(top + 1.6)], fill=WHITE)


def draw_eyes(draw):
    ellipse(draw, CX - 6, CY - 4, 2.0, 3.0, fill=INK)
    ellipse(draw, CX + 6, CY - 4, 2.0, 3.0, fill=INK)


def lens_shape(cx, cy):
    return [(cx - 6.5, cy - 3.2), (cx + 6.0, cy - 3.2), (cx + 5.0, cy + 2.2),
            (cx + 2.8, cy + 4.0), (cx - 3.4, cy + 4.0), (cx - 5.8, cy + 2.2)]


def draw_glasses(draw, dy, flash):
    y = CY - 4 + dy
    draw.line([(s(CX - R - 1), s(y - 2.2)), (s(CX + R + 1), s(y - 2.2))], fill=INK, width=round(s(1.4)))
    for side in (-1, 1):
        cx = CX + side * 7.5
        shape = lens_shape(cx, y) if side < 0 else [(2 * cx - px, py) for px, py in lens_shape(cx, y)]
        draw.polygon([(s(px), s(py)) for px, py in shape], fill=INK)
        inner = [(cx + (px - cx) * 0.8, y + (py - y) * 0.78) for px, py in shape]
        draw.polygon([(s(px), s(py)) for px, py in inner], fill=LENS)
    if flash is not None:
        # a bright streak sweeping across the left lens
        x = CX - 7.5 - 5 + 10 * flash
        draw.polygon([(s(x), s(y - 2.4)), (s(x + 2.2), s(y - 2.4)),
                      (s(x - 1.0), s(y + 3.0)), (s(x - 3.2), s(y + 3.0))], fill=WHITE)


def render(spec):
    image = Image.new("RGB", (s(WIDTH), s(HEIGHT)), KEY)
    draw = ImageDraw.Draw(image)
    draw_face(draw, spec["grin"])
    if spec["glasses"] is None or spec["glasses"] < -8:
        draw_eyes(draw)
    if spec["glasses"] is not None:
        draw_glasses(draw, spec["glasses"], spec["flash"])
    for index in spec["sparkles"]:
        x, y, size = SPARKLES[index]
        star(draw, x, y, size, SPARK)
        star(draw, x, y, size * 0.6, (255, 236, 90))
    small = image.resize((WIDTH, HEIGHT), Image.BOX)
    small.putpixel((0, 0), KEY)
    return small


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    frames = [render(spec) for spec in FRAMES]
    strip = Image.new("RGB", (WIDTH, HEIGHT * len(frames)))
    for i, frame in enumerate(frames):
        strip.paste(frame, (0, i * HEIGHT))
    paletted = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = paletted.getpalette()[: 3 * 255]
    colours = [tuple(palette[i:i + 3]) for i in range(0, len(palette), 3)]
    # the key colour must come through exactly, as the player compares it
    key_index = paletted.getpixel((0, 0))
    colours[key_index] = KEY
    data = list(paletted.getdata())
    size = WIDTH * HEIGHT
    aviwriter.write_avi(sys.argv[1], WIDTH, HEIGHT, colours,
                        [data[i * size:(i + 1) * size] for i in range(len(frames))], FPS)
    if len(sys.argv) == 3:
        paletted.convert("RGB").save(sys.argv[2])


if __name__ == "__main__":
    main()
