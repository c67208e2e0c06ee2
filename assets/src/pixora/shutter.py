"""The shutter animation of the photo dialog: 187 x 189, 25 frames, 16 colours.

A hand holds a small camera in front of a monitor with a person on it. The view closes
in on the camera until its lens fills the middle, then a white flash flickers in the
lens. Every frame is the same vector scene seen through a smaller window (viewBox), and
all frames share one hand-picked 16-colour palette.
"""
import math
import sys

from PIL import Image

import pixlib

WIDTH, HEIGHT = 187, 189
FRAMES = 25
DELAYS = [10] * 24 + [20]          # hundredths of a second
SUPERSAMPLE = 3

PALETTE = [
    ("black", (0, 0, 0)),
    ("white", (255, 255, 255)),
    ("dark", (58, 63, 70)),
    ("grey", (138, 145, 153)),
    ("silver", (200, 205, 210)),
    ("beige", (230, 216, 180)),
    ("beigeShade", (168, 152, 122)),
    ("skin", (242, 194, 154)),
    ("skinShade", (201, 138, 98)),
    ("navy", (31, 58, 140)),
    ("blue", (79, 134, 224)),
    ("brown", (107, 58, 28)),
    ("red", (216, 50, 44)),
    ("wall", (159, 211, 230)),
    ("purple", (91, 42, 138)),
    ("yellow", (247, 210, 58)),
]
C = {name: "#%02x%02x%02x" % rgb for name, rgb in PALETTE}

LENS = (84.0, 127.0)     # centre of the camera's lens in the scene
LENS_R = 17.0
ZOOM_END = 4.4           # how much larger the lens is at the end
ZOOM_FRAMES = 21         # frames 0..20 close in; the last frames hold on the lens

# Flash size (0 = none) for each frame from ZOOM_FRAMES on.
FLASH = [0.35, 0.0, 0.7, 0.2, 0.9, 1.15]


def monitor():
    return f'''
<rect x="0" y="0" width="187" height="152" fill="{C['wall']}"/>
<rect x="0" y="150" width="187" height="40" fill="{C['brown']}"/>
<rect x="0" y="150" width="187" height="3" fill="{C['beigeShade']}"/>
<path d="M64,118 L122,118 L128,138 L58,138 Z" fill="{C['beigeShade']}"/>
<rect x="40" y="136" width="106" height="14" rx="3" fill="{C['beige']}" stroke="{C['beigeShade']}" stroke-width="1.5"/>
<rect x="20" y="6" width="147" height="118" rx="8" fill="{C['beige']}" stroke="{C['beigeShade']}" stroke-width="2"/>
<rect x="31" y="15" width="125" height="93" rx="6" fill="{C['beigeShade']}"/>
<rect x="35" y="19" width="117" height="85" rx="5" fill="{C['navy']}"/>
<rect x="35" y="19" width="117" height="30" rx="5" fill="{C['blue']}"/>
<rect x="35" y="44" width="117" height="6" fill="{C['blue']}"/>
<g>
 <path d="M57,104 C58,84 72,76 93,76 C114,76 128,84 129,104 Z" fill="{C['red']}"/>
 <path d="M85,76 L93,88 L101,76 Z" fill="{C['white']}"/>
 <rect x="87" y="66" width="12" height="12" fill="{C['skinShade']}"/>
 <ellipse cx="93" cy="54" rx="15" ry="18" fill="{C['skin']}"/>
 <ellipse cx="78.5" cy="56" rx="3" ry="4.5" fill="{C['skin']}" stroke="{C['skinShade']}" stroke-width="1"/>
 <ellipse cx="107.5" cy="56" rx="3" ry="4.5" fill="{C['skin']}" stroke="{C['skinShade']}" stroke-width="1"/>
 <path d="M76,54 C72,30 112,28 110,54 C108,46 106,42 102,41 C96,46 86,44 82,40 C79,44 77,48 76,54 Z" fill="{C['brown']}"/>
 <circle cx="87" cy="54" r="2.2" fill="{C['black']}"/>
 <circle cx="99" cy="54" r="2.2" fill="{C['black']}"/>
 <path d="M86,62 Q93,69 100,62" fill="none" stroke="{C['brown']}" stroke-width="2" stroke-linecap="round"/>
</g>
<path d="M42,36 L56,22 M42,44 L64,22" stroke="{C['white']}" stroke-width="2" stroke-linecap="round"/>
<circle cx="146" cy="116" r="2.5" fill="{C['yellow']}"/>
<rect x="30" y="113" width="30" height="4" rx="2" fill="{C['beigeShade']}"/>
'''


def camera(flash, turn=0.0):
    lx, ly = LENS
    rays = ""
    if flash > 0:
        # A white disc of light in the glass, with thin rays that reach out further
        # the brighter the flash is.
        core = (LENS_R - 4.5) * min(1.0, 0.35 + flash * 0.65)
        pts = []
        for k in range(32):
            a = k * math.pi / 16 + turn
            if k % 2:
                r = core * 0.92
            else:
                r = core + LENS_R * flash * (1.3 if k % 4 == 0 else 0.6)
            pts.append(f"{lx + math.cos(a) * r:.2f},{ly + math.sin(a) * r:.2f}")
        rays = (f'<circle cx="{lx}" cy="{ly}" r="{core + 1.4:.2f}" fill="{C["yellow"]}"/>'
                f'<polygon points="{" ".join(pts)}" fill="{C["white"]}"/>'
                f'<circle cx="{lx}" cy="{ly}" r="{core:.2f}" fill="{C["white"]}"/>')
    return f'''
<rect x="56" y="104" width="76" height="46" rx="7" fill="{C['silver']}" stroke="{C['dark']}" stroke-width="1.2"/>
<rect x="58" y="143" width="72" height="6" rx="3" fill="{C['grey']}"/>
<rect x="60" y="106" width="66" height="3" rx="1.5" fill="{C['white']}"/>
<rect x="111" y="99" width="12" height="6" rx="2" fill="{C['grey']}" stroke="{C['dark']}" stroke-width="0.8"/>
<rect x="102" y="111" width="18" height="9" rx="1.5" fill="{C['white']}" stroke="{C['grey']}" stroke-width="1.2"/>
<rect x="104" y="113" width="14" height="2" fill="{C['yellow']}"/>
<rect x="104" y="125" width="7" height="5" rx="1" fill="{C['dark']}"/>
<circle cx="115" cy="127.5" r="1.8" fill="{C['red']}"/>
<path d="M104,140 l3,-6 h2.5 l-3,6 z M108,140 l3,-6 h2.5 l-3,6 z" fill="{C['red']}"/>
<path d="M112,140 l3,-6 h2.5 l-3,6 z" fill="{C['yellow']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R + 2.5}" fill="{C['grey']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R + 1.2}" fill="{C['silver']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 1.5}" fill="{C['dark']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 3}" fill="{C['black']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 5}" fill="{C['purple']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 8}" fill="{C['navy']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 2.2}" fill="none" stroke="{C['grey']}" stroke-width="0.35" stroke-dasharray="0.5 1.6"/>
<polygon points="{" ".join(f"{lx + math.cos(k * math.pi / 3 + 0.3) * 5.6:.2f},{ly + math.sin(k * math.pi / 3 + 0.3) * 5.6:.2f}" for k in range(6))}" fill="{C['black']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 13.2}" fill="{C['dark']}"/>
<circle cx="{lx}" cy="{ly}" r="{LENS_R - 14.4}" fill="{C['black']}"/>
<path d="M{lx - 9},{ly - 3} A9.6,9.6 0 0 1 {lx - 2},{ly - 9.4}" fill="none" stroke="{C['blue']}" stroke-width="1.6" stroke-linecap="round"/>
<circle cx="{lx - 4.5}" cy="{ly - 4.5}" r="1.8" fill="{C['white']}"/>
<circle cx="{lx + 6}" cy="{ly + 5.5}" r="0.9" fill="{C['wall']}"/>
<path d="M{lx + 3},{ly + 10} A10.5,10.5 0 0 0 {lx + 9.5},{ly + 4}" fill="none" stroke="{C['purple']}" stroke-width="1" stroke-linecap="round"/>
{rays}
'''


def hand():
    skin, shade = C["skin"], C["skinShade"]
    return f'''
<path d="M150,189 L142,168 C138,156 142,150 146,146 L187,138 L187,189 Z" fill="{C['navy']}"/>
<path d="M142,170 L187,160" stroke="{C['blue']}" stroke-width="3"/>
<path d="M128,104 C134,96 150,94 158,102 C166,112 166,140 156,152 C150,160 144,166 138,160
 L128,150 Z" fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M136,100 C128,94 120,93 115,96 C112,98 113,101 117,101 C122,101 127,102 131,106 Z"
 fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M140,110 L124,110 C119,110 119,119 124,119 L142,119" fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M141,121 L123,121 C118,121 118,130 123,130 L143,130" fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M141,132 L124,132 C119,132 119,141 124,141 L142,141" fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M140,143 L127,143 C122,143 122,151 127,151 L139,151" fill="{skin}" stroke="{shade}" stroke-width="1.2"/>
<path d="M150,112 C152,122 152,134 148,146" fill="none" stroke="{shade}" stroke-width="1.2"/>
'''


def scene(flash, turn):
    return monitor() + camera(flash, turn) + hand()


def view(frame):
    """The part of the scene (x, y, w, h) that a frame shows."""
    t = min(frame, ZOOM_FRAMES - 1) / (ZOOM_FRAMES - 1)
    ease = t ** 1.25      # starts gently, then closes in at an even pace
    zoom = ZOOM_END ** ease
    w, h = WIDTH / zoom, HEIGHT / zoom
    # The lens glides on screen from where it stands to the middle while the view narrows.
    sx = LENS[0] + (WIDTH / 2 - LENS[0]) * ease
    sy = LENS[1] + (HEIGHT / 2 - LENS[1]) * ease
    x = LENS[0] - (sx / WIDTH) * w
    y = LENS[1] - (sy / HEIGHT) * h
    return x, y, w, h


def flash_of(frame):
    k = frame - (FRAMES - len(FLASH))
    return FLASH[k] if k >= 0 else 0.0


def frame_svg(frame):
    x, y, w, h = view(frame)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="{x:.3f} {y:.3f} {w:.3f} {h:.3f}" preserveAspectRatio="none">'
            f'<rect x="-50" y="-50" width="300" height="300" fill="{C["wall"]}"/>'
            f'{scene(flash_of(frame), frame * 0.21)}</svg>')


def render(frame):
    big = pixlib.render_svg(frame_svg(frame), WIDTH * SUPERSAMPLE, HEIGHT * SUPERSAMPLE)
    small = pixlib.flatten(big).resize((WIDTH, HEIGHT), Image.Resampling.BOX)
    return pixlib.quantize_to(small, [rgb for _, rgb in PALETTE])


def main(out_dir):
    frames = [render(i) for i in range(FRAMES)]
    pixlib.write_gif(f"{out_dir}/shutter.gif", frames, [rgb for _, rgb in PALETTE], DELAYS)


if __name__ == "__main__":
    main(sys.argv[1])
