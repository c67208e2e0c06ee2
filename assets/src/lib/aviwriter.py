"""Writes a silent AVI clip of uncompressed 8-bit palette frames.

Layout: RIFF 'AVI ' { LIST 'hdrl' { avih, LIST 'strl' { strh, strf } },
LIST 'movi' { 00db ... }, idx1 }.  Frames are stored bottom-up, rows padded to
four bytes, as device-independent bitmaps are.
"""

import struct

AVIF_HASINDEX = 0x10
AVIIF_KEYFRAME = 0x10


def _chunk(fourcc, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return fourcc + struct.pack("<I", len(payload)) + payload + pad


def _list(kind, payload):
    return _chunk(b"LIST", kind + payload)


def _dib_rows(pixels, width, height):
    stride = (width + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytes(pixels[y * width:(y + 1) * width])
        rows.append(row + b"\0" * (stride - width))
    return b"".join(rows)


def write_avi(path, width, height, palette, frames, fps):
    """palette: up to 256 (r, g, b); frames: lists of palette indices, row by row
    from the top, width * height each."""
    if not 1 <= len(palette) <= 256:
        raise ValueError("palette must hold 1 to 256 colours")
    palette = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    bitmaps = []
    for frame in frames:
        if len(frame) != width * height:
            raise ValueError("frame size does not match the clip")
        bitmaps.append(_dib_rows(frame, width, height))
    frame_bytes = len(bitmaps[0])
    usec = round(1_000_000 / fps)

    avih = struct.pack("<10I4I", usec, frame_bytes * fps, 0, AVIF_HASINDEX, len(frames),
                       0, 1, frame_bytes, width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, fps, 0,
                       len(frames), frame_bytes, 0xFFFFFFFF, 0, 0, 0, width, height)
    bih = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, frame_bytes, 0, 0, 256, 256)
    rgbquads = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    hdrl = _list(b"hdrl", _chunk(b"avih", avih)
                 + _list(b"strl", _chunk(b"strh", strh) + _chunk(b"strf", bih + rgbquads)))

    movi_body = b""
    index = b""
    for bitmap in bitmaps:
        offset = 4 + len(movi_body)  # counted from the 'movi' type field
        movi_body += _chunk(b"00db", bitmap)
        index += struct.pack("<4sIII", b"00db", AVIIF_KEYFRAME, offset, len(bitmap))
    body = b"AVI " + hdrl + _list(b"movi", movi_body) + _chunk(b"idx1", index)
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)
