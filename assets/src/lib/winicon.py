"""A program's Windows icon (.ico) from its icons for the desktop's hicolor theme.

usage: winicon.py HICOLOR_DIR OUTPUT.ico

Holds the sizes Windows asks an icon for: 16, 32 and 48 pixels as 32-bit bitmaps with
their alpha (what every Windows loader reads), and 256 pixels as the PNG it already is
(bitmaps that large would make the file ten times the size). The same icons give the
same bytes.
"""

import struct
import sys
from pathlib import Path

from PIL import Image

BITMAP_SIZES = (16, 32, 48)
PNG_SIZE = 256


def bitmap_entry(path, size):
    """A DIB as an icon holds it: a header of twice the height, rows bottom-up in BGRA,
    then the 1-bit mask, which the alpha makes redundant but every loader expects."""
    image = Image.open(path).convert("RGBA")
    if image.size != (size, size):
        raise SystemExit(f"{path}: {image.size[0]}x{image.size[1]}, expected {size}x{size}")
    pixels = image.tobytes()
    rows = []
    for y in reversed(range(size)):
        row = pixels[y * size * 4:(y + 1) * size * 4]
        rows.append(b"".join(bytes((row[i + 2], row[i + 1], row[i], row[i + 3])) for i in range(0, len(row), 4)))
    mask_stride = (size + 31) // 32 * 4
    mask_rows = []
    for y in reversed(range(size)):
        bits = bytearray(mask_stride)
        for x in range(size):
            if pixels[(y * size + x) * 4 + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(bytes(bits))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + b"".join(mask_rows)


def png_entry(path, size):
    data = Path(path).read_bytes()
    image = Image.open(path)
    if image.size != (size, size) or image.mode != "RGBA":
        raise SystemExit(f"{path}: must be a {size}x{size} RGBA PNG")
    return data


def write_icon(hicolor, output):
    entries = [(size, bitmap_entry(hicolor / f"{size}.png", size)) for size in BITMAP_SIZES]
    entries.append((PNG_SIZE, png_entry(hicolor / f"{PNG_SIZE}.png", PNG_SIZE)))
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(directory) + 16 * len(entries)
    blobs = []
    for size, data in entries:
        side = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs.append(data)
    Path(output).write_bytes(directory + b"".join(blobs))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    write_icon(Path(sys.argv[1]), sys.argv[2])
