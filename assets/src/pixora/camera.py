"""The main window's picture: a silver compact digital camera, front three-quarter view.

The window first shows only the top-left part of the picture (about 540 x 260), so the
lens and the front of the camera sit there; the rest holds the top, the side, the wrist
strap and the camera's reflection on a glossy table.
"""
import math
import sys

import pixlib

WIDTH, HEIGHT = 756, 864
PLACE = "translate(-4,-20) scale(0.87)"   # design space -> picture

# Corners of the body in design space. The front-right edge is the nearest one.
FL_T, FL_B = (40, 62), (40, 392)
FR_T, FR_B = (540, 80), (540, 440)
SR_T, SR_B = (676, 54), (676, 374)
BL_T = (FL_T[0] + SR_T[0] - FR_T[0], FL_T[1] + SR_T[1] - FR_T[1])

LENS = (232, 214)        # centre of the lens on the front face
SQUASH = 0.84            # circles on the front face look this much narrower
AXIS = (-0.52, 0.10)     # screen shift per unit that the lens stands out of the front


def rounded(points, radius):
    """A closed path through the corners, each rounded off by about radius."""
    n = len(points)
    d = []
    for i in range(n):
        prev, corner, nxt = points[i - 1], points[i], points[(i + 1) % n]

        def toward(a, b):
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            r = min(radius, length / 2)
            return (a[0] + (b[0] - a[0]) * r / length, a[1] + (b[1] - a[1]) * r / length)
        start, end = toward(corner, prev), toward(corner, nxt)
        d.append(("M" if i == 0 else "L") + f"{start[0]:.1f},{start[1]:.1f}")
        d.append(f"Q{corner[0]:.1f},{corner[1]:.1f} {end[0]:.1f},{end[1]:.1f}")
    return " ".join(d) + " Z"


def ellipse(c, r, fill, extra=""):
    return (f'<ellipse cx="{c[0]:.1f}" cy="{c[1]:.1f}" rx="{r * SQUASH:.1f}" ry="{r:.1f}" '
            f'fill="{fill}" {extra}/>')


def out(depth):
    """The lens centre once it stands depth units out of the front."""
    return (LENS[0] + AXIS[0] * depth, LENS[1] + AXIS[1] * depth)


def tube(depth0, depth1, r, fill, stroke="none"):
    """The side of a cylinder round the lens axis, between two depths."""
    rx, ry = r * SQUASH, r
    t = math.atan2(-ry * AXIS[0], rx * AXIS[1])
    c0, c1 = out(depth0), out(depth1)
    p = [(math.cos(t) * rx, math.sin(t) * ry), (-math.cos(t) * rx, -math.sin(t) * ry)]
    d = (f"M{c0[0] + p[0][0]:.1f},{c0[1] + p[0][1]:.1f} "
         f"A{rx:.1f},{ry:.1f} 0 0 1 {c0[0] + p[1][0]:.1f},{c0[1] + p[1][1]:.1f} "
         f"L{c1[0] + p[1][0]:.1f},{c1[1] + p[1][1]:.1f} "
         f"A{rx:.1f},{ry:.1f} 0 0 0 {c1[0] + p[0][0]:.1f},{c1[1] + p[0][1]:.1f} Z")
    return (f'{ellipse(c0, r, fill)}<path d="{d}" fill="{fill}" stroke="{stroke}"/>')


def lens():
    parts = [
        # the raised base plate on the front
        ellipse(out(0), 128, "#8d949c"),
        tube(0, 10, 128, "url(#chromeSide)"),
        ellipse(out(10), 128, "url(#plate)"),
        ellipse(out(10), 120, "none", 'stroke="#f8fbff" stroke-width="2" opacity="0.7"'),
        # the zoom barrel, black with ribs, then a silver ring
        tube(10, 48, 108, "url(#barrelSide)"),
        ellipse(out(48), 108, "#26292e"),
        tube(48, 58, 100, "url(#chromeSide)"),
        ellipse(out(58), 100, "url(#ring)"),
        ellipse(out(58), 92, "#16181c"),
        ellipse(out(58), 86, "none", 'stroke="#6b7079" stroke-width="1.5" stroke-dasharray="2 7"'),
        # the glass, with deeper elements seen through it
        ellipse(out(58), 74, "url(#glass)"),
        ellipse(out(56), 56, "none", 'stroke="#0a0c2a" stroke-width="6" opacity="0.8"'),
        ellipse(out(54), 40, "url(#deep)"),
        ellipse(out(53), 22, "#05050f"),
        ellipse(out(53), 16, "none", 'stroke="#4a2d8a" stroke-width="3" opacity="0.9"'),
    ]
    g = out(58)
    parts.append(f'<path d="M{g[0] - 52:.1f},{g[1] - 22:.1f} A62,74 0 0 1 {g[0] + 6:.1f},{g[1] - 66:.1f}" '
                 f'fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.75"/>')
    parts.append(f'<path d="M{g[0] + 30:.1f},{g[1] + 48:.1f} A62,74 0 0 0 {g[0] + 56:.1f},{g[1] + 10:.1f}" '
                 f'fill="none" stroke="#8fe0ff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    parts.append(f'<ellipse cx="{g[0] - 22:.1f}" cy="{g[1] - 30:.1f}" rx="9" ry="12" fill="#ffffff" opacity="0.9"/>')
    parts.append(f'<ellipse cx="{g[0] + 14:.1f}" cy="{g[1] + 20:.1f}" rx="6" ry="8" fill="#ffe8a0" opacity="0.5"/>')
    return "\n".join(parts)


def brand():
    dark = "#4a525c"
    return ('<g transform="translate(396,268) rotate(-2.4) skewX(-8) scale(2.0)">'
            + pixlib.word_svg("Pixora", dark, 2.0, lambda cx, cy, r:
                              f'<circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="none" stroke="{dark}" stroke-width="2"/>'
                              f'<circle cx="{cx}" cy="{cy}" r="1.6" fill="#e8302a"/>')
            + "</g>")


def stripes():
    colours = ["#e8302a", "#f7901e", "#f9d423", "#3cb44a"]
    return "".join(f'<path d="M{356 + i * 9},{240 - i * 0.4} h6 l-9,26 h-6 z" fill="{c}" '
                   f'transform="skewY(-2)"/>' for i, c in enumerate(colours))


def front_parts():
    flash = rounded([(392, 104), (520, 98), (520, 150), (392, 156)], 8)
    finder = rounded([(418, 176), (466, 174), (466, 204), (418, 206)], 7)
    return f'''
<path d="{flash}" fill="url(#flashFrame)" stroke="#7b838c" stroke-width="2"/>
<path d="{rounded([(400, 110), (512, 105), (512, 144), (400, 149)], 5)}" fill="url(#flashLens)"/>
<g stroke="#ffffff" stroke-width="1.4" opacity="0.55">
 {"".join(f'<line x1="{404 + i * 7}" y1="{111 - i * 0.32:.1f}" x2="{404 + i * 7}" y2="{147 - i * 0.32:.1f}"/>' for i in range(16))}
</g>
<path d="M404,114 L470,111" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
<path d="{finder}" fill="#1a1e26" stroke="#7b838c" stroke-width="2"/>
<ellipse cx="436" cy="186" rx="9" ry="6" fill="#8fb8ff" opacity="0.6"/>
<circle cx="494" cy="190" r="9" fill="url(#lamp)" stroke="#7b838c" stroke-width="1.5"/>
<g fill="#5d656e">{"".join(f'<circle cx="{490 + (i % 3) * 7}" cy="{360 + (i // 3) * 7 - (i % 3) * 0.3:.1f}" r="1.8"/>' for i in range(9))}</g>
{stripes()}
{brand()}
'''


def top_parts():
    return '''
<ellipse cx="560" cy="60" rx="34" ry="12" fill="#70777f"/>
<rect x="526" y="44" width="68" height="16" fill="url(#chromeSide)"/>
<ellipse cx="560" cy="44" rx="34" ry="12" fill="url(#button)" stroke="#80878f" stroke-width="1.5"/>
<ellipse cx="552" cy="40" rx="16" ry="4" fill="#ffffff" opacity="0.7"/>
<ellipse cx="420" cy="66" rx="16" ry="6" fill="#3c4249"/>
<ellipse cx="420" cy="62" rx="16" ry="6" fill="#5a6068"/>
<circle cx="420" cy="62" r="2.5" fill="#3cdc5a"/>
'''


def body():
    front = rounded([FL_T, FR_T, FR_B, FL_B], 26)
    side = rounded([FR_T, SR_T, SR_B, FR_B], 18)
    top = rounded([BL_T, SR_T, FR_T, FL_T], 18)
    return front, side, top


def svg():
    front, side, top = body()
    k_front = (FR_B[1] - FL_B[1]) / (FR_B[0] - FL_B[0])
    k_side = (SR_B[1] - FR_B[1]) / (SR_B[0] - FR_B[0])
    reflect_front = f"matrix(1,{2 * k_front:.4f},0,-1,0,{2 * (FL_B[1] - k_front * FL_B[0]):.2f})"
    reflect_side = f"matrix(1,{2 * k_side:.4f},0,-1,0,{2 * (FR_B[1] - k_side * FR_B[0]):.2f})"
    front_group = f'''<path d="{front}" fill="url(#frontFace)" stroke="#6c737b" stroke-width="2.5"/>
<path d="{rounded([(52, 76), (528, 92), (528, 100), (52, 84)], 4)}" fill="#ffffff" opacity="0.6"/>
{front_parts()}
{lens()}'''
    side_group = f'''<path d="{side}" fill="url(#sideFace)" stroke="#6c737b" stroke-width="2.5"/>
<path d="{rounded([(600, 180), (640, 172), (640, 320), (600, 336)], 8)}" fill="none" stroke="#8a9199" stroke-width="2"/>'''
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"
 viewBox="0 0 {WIDTH} {HEIGHT}">
<defs>
 {pixlib.linear("backdrop", [(0, "#cfe8fb"), (0.42, "#eaf5fd"), (0.44, "#f6f9fc"), (1, "#d5e3ef")])}
 {pixlib.radial("glow", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)], cx=0.3, cy=0.25, r=0.6)}
 {pixlib.linear("frontFace", [(0, "#f7f9fb"), (0.45, "#d9dee3"), (0.55, "#c9cfd6"), (1, "#e6eaee")], x2=0.3)}
 {pixlib.linear("sideFace", [(0, "#b3bac2"), (1, "#8e969f")], x2=1, y2=0.3)}
 {pixlib.linear("topFace", [(0, "#ffffff"), (1, "#dde2e7")], y1=1, x2=0.1, y2=0)}
 {pixlib.linear("chromeSide", [(0, "#ffffff"), (0.4, "#c2c8cf"), (0.7, "#8a9199"), (1, "#dfe4e8")])}
 {pixlib.radial("plate", [(0, "#ffffff"), (0.6, "#d3d8de"), (1, "#9aa1a9")], cx=0.4, cy=0.3, r=0.8)}
 {pixlib.linear("barrelSide", [(0, "#5a6068"), (0.35, "#2a2e34"), (0.8, "#101215"), (1, "#3a3f46")])}
 {pixlib.radial("ring", [(0, "#ffffff"), (1, "#9aa1a9")], cx=0.4, cy=0.3, r=0.8)}
 {pixlib.radial("glass", [(0, "#5a6ad8"), (0.45, "#2a2a8a"), (0.8, "#150f40"), (1, "#2a7a6a")], cx=0.4, cy=0.35, r=0.7)}
 {pixlib.radial("deep", [(0, "#7a4ac8"), (1, "#140c30")], cx=0.45, cy=0.4, r=0.6)}
 {pixlib.linear("flashFrame", [(0, "#f2f4f6"), (1, "#a8afb7")])}
 {pixlib.linear("flashLens", [(0, "#fffbe8"), (0.5, "#e8e2c8"), (1, "#c4bca0")])}
 {pixlib.radial("lamp", [(0, "#ffd0a0"), (1, "#d04010")], cx=0.4, cy=0.35, r=0.7)}
 {pixlib.radial("button", [(0, "#ffffff"), (1, "#a8afb7")], cx=0.4, cy=0.3, r=0.8)}
 {pixlib.linear("fade", [(0, "#ffffff", 0.42), (0.55, "#ffffff", 0)])}
 <mask id="reflectionMask" maskUnits="userSpaceOnUse" x="0" y="0" width="{WIDTH}" height="{HEIGHT}">
  <rect x="0" y="330" width="{WIDTH}" height="540" fill="url(#fade)"/>
 </mask>
 {pixlib.linear("cardFade", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])}
 <mask id="cardMask" maskUnits="userSpaceOnUse" x="0" y="0" width="{WIDTH}" height="{HEIGHT}">
  <rect x="0" y="750" width="{WIDTH}" height="80" fill="url(#cardFade)"/>
 </mask>
 <filter id="blur"><feGaussianBlur stdDeviation="10"/></filter>
 <filter id="blurSmall"><feGaussianBlur stdDeviation="1.2"/></filter>
</defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#backdrop)"/>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#glow)"/>
<g mask="url(#reflectionMask)">
 <g transform="{PLACE}" filter="url(#blurSmall)">
  <g transform="{reflect_side}">{side_group}</g>
  <g transform="{reflect_front}">{front_group}</g>
 </g>
</g>
<g transform="{PLACE}">
 <path d="M30,400 L540,446 L690,378 L180,350 Z" fill="#5a6f86" opacity="0.35" filter="url(#blur)"/>
 {side_group}
 <path d="{top}" fill="url(#topFace)" stroke="#6c737b" stroke-width="2.5"/>
 {top_parts()}
 {front_group}
 {strap()}
</g>
{card()}
</svg>'''


def strap():
    """The wrist strap: a woven black loop from the lug on the side down over the table."""
    loop = ("M652,150 C700,170 716,260 700,380 C690,470 650,560 610,640 C590,690 560,720 540,700 "
            "C520,680 540,620 560,560 C590,470 620,350 640,250")
    return f'''
<path d="M640,138 l22,6 l-4,22 l-22,-6 z" fill="#8a9199" stroke="#5d656e" stroke-width="1.5"/>
<path d="{loop}" fill="none" stroke="#15171a" stroke-width="13" stroke-linecap="round"/>
<path d="{loop}" fill="none" stroke="#3a3f46" stroke-width="5" stroke-dasharray="3 5"/>
<path d="{loop}" fill="none" stroke="#6a7079" stroke-width="1.2" opacity="0.7" transform="translate(-3,-2)"/>
<rect x="588" y="590" width="30" height="16" rx="4" fill="#3a3f46" stroke="#101215" stroke-width="1.5"
 transform="rotate(-58 603 598)"/>
'''


def card():
    """A memory card lying on the table in front of the camera, with its reflection."""
    outline = rounded([(70, 700), (250, 668), (318, 722), (138, 760)], 8)
    body = f'''
<path d="{outline}" fill="#1d3f8f" stroke="#0d1f4f" stroke-width="2"/>
<path d="{rounded([(96, 704), (232, 680), (270, 712), (134, 738)], 5)}" fill="#f4f6fa"/>
<g transform="matrix(1.3,-0.23,0.72,0.64,150,726)">
 {pixlib.word_svg("Pixora", "#1d3f8f", 2.4, lambda cx, cy, r: f'<circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="none" stroke="#e8302a" stroke-width="2.4"/>')}
</g>
{"".join(f'<path d="M{252 + i * 9},{676 + i * 7} l8,-1.4 l5,4 l-8,1.4 z" fill="#e8c040" stroke="#a07810" stroke-width="0.6"/>' for i in range(6))}
'''
    return (f'<path d="M66,706 L250,674 L326,730 L140,770 Z" fill="#5a6f86" opacity="0.3" filter="url(#blur)"/>'
            f'<g mask="url(#cardMask)"><g transform="matrix(1,0,0,-0.6,0,1210)" opacity="0.5">{body}</g></g>'
            + body)


def main(out_dir):
    image = pixlib.flatten(pixlib.render_svg(svg(), WIDTH, HEIGHT))
    pixlib.save_jpeg(image, f"{out_dir}/camera.jpg")


if __name__ == "__main__":
    main(sys.argv[1])
