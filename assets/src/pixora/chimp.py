"""The "photograph": a grinning chimpanzee's face filling a 363 x 355 picture."""
import math
import random
import sys

import pixlib

WIDTH, HEIGHT = 363, 355
SEED = 20021
CX = 181.5                     # the face is symmetric about this line

# Colours
FUR_DARK = ["#140c08", "#1c120c", "#24170f", "#2c1d13"]
FUR_SHEEN = ["#4a3424", "#5a4030", "#6e5240"]
SKIN_LIGHT, SKIN_MID, SKIN_DARK = "#f1cba6", "#d9a67f", "#9c6a4c"
EAR_INNER = "#c88a70"
WRINKLE_DARK, WRINKLE_LIGHT = "#7a4a34", "#fde2c4"


def mirror(points):
    """Left half of an outline, from its top on the middle line to its bottom on the
    middle line -> the whole closed outline."""
    right = [(2 * CX - x, y) for x, y in reversed(points[1:-1])]
    return points + right


# The bare skin of the face (forehead, eyes, cheeks and muzzle), left half, top to bottom.
FACE_LEFT = [(CX, 88), (150, 70), (110, 66), (80, 84), (66, 116), (70, 150),
             (78, 182), (80, 214), (84, 258), (98, 304), (128, 338), (160, 352)]
FACE = FACE_LEFT + [(2 * CX - x, y) for x, y in reversed(FACE_LEFT[1:])]


def polygon_of(path_points, steps=12):
    """Dense polygon along the Catmull-Rom curve, for hit tests."""
    n = len(path_points)
    poly = []
    for i in range(n):
        p0, p1, p2, p3 = (path_points[(i + k) % n] for k in (-1, 0, 1, 2))
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            poly.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t
                                     + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                     + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                              for j in (0, 1)))
    return poly


def fur(rng, count, colours, width_range, length_range, opacity, region):
    """Short curved hair strokes flowing away from the middle of the face."""
    face_poly = polygon_of(FACE)
    strokes = []
    while len(strokes) < count:
        x = rng.uniform(-15, WIDTH + 15)
        y = rng.uniform(-15, HEIGHT + 15)
        if not region(x, y) or pixlib.inside(face_poly, x, y):
            continue
        # Hair flows out from a point between the eyes, and down on the cheeks and chin.
        angle = math.atan2(y - 150, x - CX)
        if y > 230:
            angle = math.atan2(1.0, (x - CX) / 140.0)
        angle += rng.gauss(0, 0.25)
        length = rng.uniform(*length_range)
        bend = rng.gauss(0, 0.35)
        x2 = x + math.cos(angle) * length
        y2 = y + math.sin(angle) * length
        mx = (x + x2) / 2 + math.cos(angle + math.pi / 2) * bend * length * 0.5
        my = (y + y2) / 2 + math.sin(angle + math.pi / 2) * bend * length * 0.5
        strokes.append(f'<path d="M{x:.1f},{y:.1f} Q{mx:.1f},{my:.1f} {x2:.1f},{y2:.1f}" '
                       f'stroke="{rng.choice(colours)}" stroke-width="{rng.uniform(*width_range):.2f}" '
                       f'opacity="{opacity:.2f}"/>')
    return ('<g fill="none" stroke-linecap="round">' + "".join(strokes) + "</g>")


def head_region(x, y):
    return (x - CX) ** 2 / 205 ** 2 + (y - 200) ** 2 / 215 ** 2 < 1 or y > 250


def wrinkle(d, width=1.6, dark=WRINKLE_DARK, light=WRINKLE_LIGHT, opacity=0.75):
    """A skin fold: a dark crease with a light ridge just below it."""
    return (f'<path d="{d}" fill="none" stroke="{light}" stroke-width="{width * 1.2:.2f}" '
            f'stroke-linecap="round" opacity="{opacity * 0.8:.2f}" transform="translate(0,1.4)"/>'
            f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="{width:.2f}" '
            f'stroke-linecap="round" opacity="{opacity:.2f}"/>')


def both(draw):
    """Draws a left-side element and its mirror image on the right."""
    return draw(False) + f'<g transform="translate({2 * CX},0) scale(-1,1)">' + draw(True) + "</g>"


def ear(_):
    return f'''
<path d="M72,120 C40,92 6,100 4,142 C2,186 30,218 66,206 C76,190 80,150 72,120 Z"
 fill="url(#earSkin)" stroke="#5a3424" stroke-width="1.5"/>
<path d="M62,134 C44,118 22,124 20,148 C18,174 36,192 58,188" fill="none" stroke="#8a5440"
 stroke-width="5" stroke-linecap="round" opacity="0.7"/>
<path d="M60,140 C46,130 32,136 32,152 C32,168 44,178 56,176" fill="{EAR_INNER}" opacity="0.7"/>
<path d="M50,150 C44,150 42,158 48,164" fill="none" stroke="#6a3a2a" stroke-width="3"
 stroke-linecap="round" opacity="0.8"/>
<path d="M14,128 C20,110 40,104 58,114" fill="none" stroke="#ffe6cc" stroke-width="2.2"
 stroke-linecap="round" opacity="0.6"/>'''


def eye(_):
    # A deep socket, a heavy brow above it, a brown eye with a bright catch-light.
    look = -1.5                       # both eyes look straight at us
    return f'''
<ellipse cx="128" cy="142" rx="44" ry="32" fill="url(#socket)"/>
<path d="M90,150 C100,176 150,184 170,160" fill="none" stroke="{WRINKLE_DARK}" stroke-width="1.4" opacity="0.5"/>
<ellipse cx="128" cy="143" rx="22" ry="17" fill="#3a1c10"/>
<ellipse cx="128" cy="144" rx="20" ry="15" fill="url(#sclera)"/>
<circle cx="{128 - look}" cy="144" r="13" fill="url(#iris)"/>
<circle cx="{128 - look}" cy="144" r="6.3" fill="#0a0503"/>
<ellipse cx="128" cy="144" rx="20" ry="15" fill="url(#eyeShade)"/>
<circle cx="{124 - look}" cy="139" r="4.4" fill="#ffffff"/>
<circle cx="{133 - look}" cy="149" r="1.8" fill="#ffffff" opacity="0.85"/>
<path d="M106,140 C112,124 144,122 151,138 C140,130 116,130 106,140 Z" fill="{SKIN_MID}"/>
<path d="M106,140 C116,130 140,130 151,138" fill="none" stroke="#4a2414" stroke-width="2.4" stroke-linecap="round"/>
{wrinkle("M104,131 C114,118 142,116 156,130", 1.3)}
{wrinkle("M108,162 C118,170 138,170 148,162", 1.2)}
{wrinkle("M102,168 C116,180 142,180 156,168", 1.1, opacity=0.55)}
{wrinkle("M98,174 C112,190 146,190 160,176", 1.0, opacity=0.4)}'''


def tooth_row(y_top, y_bottom, x_left, x_right, widths, canines, upper):
    """One row of teeth along the grin: widths are relative, canines are long and pointed."""
    teeth = []
    span = x_right - x_left
    total = sum(widths)
    x0 = x_left
    for i, w in enumerate(widths):
        x1 = x0 + span * w / total
        mid = ((x0 + x1) / 2 - x_left) / span
        bow = 10 * (1 - (2 * mid - 1) ** 2)       # the row bows along the lips
        xm = (x0 + x1) / 2
        canine = i in canines
        if upper:
            root, edge = y_top - 10 + bow * 0.6, y_bottom + bow
            if canine:
                d = (f"M{x0 + 0.6:.1f},{root:.1f} L{x0 + 0.6:.1f},{edge - 4:.1f} "
                     f"Q{xm - 1:.1f},{edge + 3:.1f} {xm + 1:.1f},{edge + 9:.1f} "
                     f"Q{x1 - 1:.1f},{edge:.1f} {x1 - 0.6:.1f},{edge - 6:.1f} L{x1 - 0.6:.1f},{root:.1f} Z")
            else:
                d = (f"M{x0 + 0.6:.1f},{root:.1f} L{x0 + 0.6:.1f},{edge - 3:.1f} "
                     f"Q{x0 + 1:.1f},{edge + 1.5:.1f} {xm:.1f},{edge + 1.5:.1f} "
                     f"Q{x1 - 1:.1f},{edge + 1.5:.1f} {x1 - 0.6:.1f},{edge - 3:.1f} L{x1 - 0.6:.1f},{root:.1f} Z")
        else:
            root, edge = y_bottom + 10 - bow * 0.4, y_top - bow * 0.5
            if canine:
                d = (f"M{x0 + 0.6:.1f},{root:.1f} L{x0 + 0.6:.1f},{edge + 4:.1f} "
                     f"Q{xm - 1:.1f},{edge - 2:.1f} {xm:.1f},{edge - 8:.1f} "
                     f"Q{x1 - 1:.1f},{edge:.1f} {x1 - 0.6:.1f},{edge + 5:.1f} L{x1 - 0.6:.1f},{root:.1f} Z")
            else:
                d = (f"M{x0 + 0.6:.1f},{root:.1f} L{x0 + 0.6:.1f},{edge + 2:.1f} "
                     f"Q{xm:.1f},{edge - 1.5:.1f} {x1 - 0.6:.1f},{edge + 2:.1f} L{x1 - 0.6:.1f},{root:.1f} Z")
        teeth.append(f'<path d="{d}" fill="url(#tooth)" stroke="#9a8458" stroke-width="0.9"/>')
        x0 = x1
    return "".join(teeth)


def svg():
    rng = random.Random(SEED)
    face_path = pixlib.smooth_path(FACE)
    muzzle = pixlib.smooth_path(mirror([(CX, 178), (142, 182), (106, 204), (84, 250),
                                         (90, 300), (118, 336), (CX, 356)]))
    # The grin: outer lips and the open mouth.
    lips = pixlib.smooth_path(mirror([(CX, 238), (140, 236), (100, 246), (78, 266),
                                       (90, 300), (128, 330), (CX, 340)]))
    mouth = pixlib.smooth_path(mirror([(CX, 256), (140, 254), (106, 262), (94, 272),
                                        (110, 296), (144, 314), (CX, 320)]))
    hair = fur(rng, 2600, FUR_DARK, (1.4, 3.2), (12, 30), 0.9, head_region)
    sheen = fur(rng, 700, FUR_SHEEN, (0.8, 1.8), (10, 24), 0.55,
                lambda x, y: head_region(x, y) and (y < 120 or x < 60 or x > 300))
    beard = []
    for _ in range(220):
        x = CX + rng.gauss(0, 26)
        y = rng.uniform(330, 352)
        a = math.atan2(1.0, (x - CX) / 50.0) + rng.gauss(0, 0.18)
        n = rng.uniform(8, 20)
        bend = rng.gauss(0, 3)
        x2, y2 = x + math.cos(a) * n, y + math.sin(a) * n
        beard.append(f'<path d="M{x:.1f},{y:.1f} Q{(x + x2) / 2 + bend:.1f},{(y + y2) / 2:.1f} {x2:.1f},{y2:.1f}" '
                     f'stroke="{rng.choice(["#f4efe6", "#ddd6cc", "#c8c0b4", "#a89c8c"])}" '
                     f'stroke-width="{rng.uniform(0.5, 1.2):.2f}" opacity="{rng.uniform(0.6, 0.95):.2f}"/>')
    hairline = []
    face_poly = polygon_of(FACE)
    for _ in range(260):
        x, y = rng.choice(face_poly)
        if not 215 < y < 330:
            continue
        a = math.atan2(y - 170, x - CX) + rng.gauss(0, 0.25)
        start = rng.uniform(1, 6)
        n = rng.uniform(8, 18)
        x0, y0 = x - math.cos(a) * start, y - math.sin(a) * start
        hairline.append(f'<path d="M{x0:.1f},{y0:.1f} q{math.cos(a) * n * 0.5:.1f},{math.sin(a) * n * 0.5 + 2:.1f} '
                        f'{math.cos(a) * n:.1f},{math.sin(a) * n + 3:.1f}" stroke="{rng.choice(FUR_DARK + FUR_SHEEN[:1])}" '
                        f'stroke-width="{rng.uniform(0.6, 1.4):.2f}" opacity="{rng.uniform(0.5, 0.9):.2f}"/>')
    # Raised brows: the inner ends lift, which gives the face its cheeky surprise.
    upper = [(74, 134), (80, 104), (124, 90), (150, 100), (164, 106), (172, 108), (CX, 108)]
    lower = [(CX, 122), (171, 124), (157, 124), (141, 116), (123, 106), (92, 116), (74, 134)]
    def curve(points, flip):
        pts = [(2 * CX - x, y) if flip else (x, y) for x, y in points]
        return " ".join(f"C{pts[i][0]},{pts[i][1]} {pts[i + 1][0]},{pts[i + 1][1]} {pts[i + 2][0]},{pts[i + 2][1]}"
                        for i in (1, 4))
    right_upper = list(reversed(upper))
    right_lower = list(reversed(lower))
    brow_path = (f"M74,134 {curve(upper, False)} {curve(right_upper, True)} "
                 f"L{2 * CX - 74},134 {curve(right_lower, True)} {curve(lower, False)} Z")
    forehead = "".join(wrinkle(f"M{CX - w:.1f},{y + 6:.1f} Q{CX},{y - 6:.1f} {CX + w:.1f},{y + 6:.1f}",
                               1.3, opacity=0.55)
                       for y, w in ((98, 26),))
    lip_lines = "".join(wrinkle(f"M{CX + dx:.1f},{226 + abs(dx) * 0.08:.1f} "
                                f"Q{CX + dx * 1.05:.1f},{236:.1f} {CX + dx * 1.1:.1f},{246 + abs(dx) * 0.05:.1f}",
                                1.0, opacity=0.45)
                        for dx in (-40, -26, -13, 13, 26, 40))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"
 viewBox="0 0 {WIDTH} {HEIGHT}">
<defs>
 {pixlib.linear("sky", [(0, "#7ec8f0"), (0.5, "#b8e6a0"), (1, "#4c9a3c")])}
 {pixlib.radial("faceSkin", [(0, SKIN_LIGHT), (0.7, SKIN_MID), (1, SKIN_DARK)], cy=0.38, r=0.62)}
 {pixlib.radial("muzzleSkin", [(0, "#fbe4c8"), (0.5, "#eec29c"), (0.85, "#c89068"), (1, "#9a6444")], cy=0.25, r=0.75)}
 {pixlib.radial("earSkin", [(0, "#e6b190"), (1, "#a66c50")], cx=0.6, cy=0.45, r=0.7)}
 {pixlib.radial("socket", [(0, "#3e1e12", 1), (0.6, "#6a3a24", 0.75), (1, "#b07a58", 0)])}
 {pixlib.radial("iris", [(0, "#b8752e"), (0.6, "#7a4212"), (1, "#2e1406")], cx=0.45, cy=0.4, r=0.6)}
 {pixlib.radial("sclera", [(0, "#f0dcc0"), (1, "#a8764e")])}
 {pixlib.linear("eyeShade", [(0, "#3a1c10", 0.55), (0.45, "#3a1c10", 0)])}
 {pixlib.linear("brow", [(0, "#f6d6b4"), (0.6, "#d9a67f"), (1, "#8a5538")])}
 {pixlib.radial("nose", [(0, "#dca080"), (0.7, "#b27456"), (1, "#8a5038")], cy=0.35, r=0.6)}
 {pixlib.linear("lip", [(0, "#d8a894"), (0.5, "#b88070"), (1, "#7a4a3c")])}
 {pixlib.radial("mouthIn", [(0, "#6a1420"), (1, "#2a0408")], cy=0.55, r=0.6)}
 {pixlib.linear("tooth", [(0, "#fffdf2"), (0.6, "#f2e6c4"), (1, "#c8b488")], x2=1)}
 {pixlib.linear("gum", [(0, "#c04a5a"), (1, "#e88490")])}
 <filter id="soft" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="6"/></filter>
 <filter id="softer" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="2.5"/></filter>
 <filter id="pores" x="0" y="0" width="1" height="1">
  <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="7"/>
  <feColorMatrix type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.2  0 0 0 0 0.12  0 0 0 1.1 -0.45"/>
  <feComposite in2="SourceGraphic" operator="in"/>
 </filter>
</defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
<g fill="#7ac25a" stroke="#3c7a2c" stroke-width="1.5">
 <path d="M-10,40 C20,10 60,0 70,-10 C60,30 30,50 -10,40 Z"/>
 <path d="M373,50 C340,20 300,10 290,-10 C300,30 330,60 373,50 Z"/>
</g>
<g transform="rotate(-4 {CX} 200)">
<ellipse cx="{CX}" cy="200" rx="205" ry="215" fill="#1a100a"/>
<rect x="-10" y="250" width="{WIDTH + 20}" height="120" fill="#1a100a"/>
{hair}
{sheen}
{both(ear)}
<path d="{face_path}" fill="#2a1a10" filter="url(#softer)" opacity="0.7" transform="translate(0,3)"/>
<path d="{face_path}" fill="url(#faceSkin)"/>
<path d="{face_path}" fill="#000" filter="url(#pores)" opacity="0.8"/>
<clipPath id="faceClip"><path d="{face_path}"/></clipPath>
<path d="{face_path}" fill="none" stroke="#3a2014" stroke-width="14" filter="url(#softer)"
 clip-path="url(#faceClip)" opacity="0.8"/>
<ellipse cx="{CX}" cy="150" rx="112" ry="44" fill="#6a3a24" opacity="0.35" filter="url(#soft)"/>
<g fill="none" stroke-linecap="round">{''.join(hairline)}</g>
{forehead}
<g transform="translate(4,0)">{eye(False)}</g>
<g transform="translate({2 * CX - 4},0) scale(-1,1)">{eye(True)}</g>
<path d="{brow_path}" fill="url(#brow)"/>
<path d="M86,114 C98,98 128,92 150,102" fill="none" stroke="#fff0dc" stroke-width="2.4"
 stroke-linecap="round" opacity="0.7"/>
<path d="M{2 * CX - 86},114 C{2 * CX - 98},98 {2 * CX - 128},92 {2 * CX - 150},102" fill="none"
 stroke="#fff0dc" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>
<path d="M{CX - 10},136 C{CX - 14},160 {CX - 12},176 {CX - 20},186 M{CX + 10},136
 C{CX + 14},160 {CX + 12},176 {CX + 20},186" fill="none" stroke="{WRINKLE_DARK}" stroke-width="1.5" opacity="0.45"/>
<path d="{muzzle}" fill="#4a2414" filter="url(#soft)" opacity="0.85" transform="translate(0,4) scale(1.0)"/>
<path d="{muzzle}" fill="url(#muzzleSkin)"/>
<path d="{muzzle}" fill="#000" filter="url(#pores)" opacity="0.6"/>
<path d="M{CX - 12},170 C{CX - 20},186 {CX - 40},192 {CX - 36},204 C{CX - 30},214 {CX - 10},208 {CX},212
 C{CX + 10},208 {CX + 30},214 {CX + 36},204 C{CX + 40},192 {CX + 20},186 {CX + 12},170 Z" fill="url(#nose)"/>
<path d="M{CX - 8},178 C{CX - 10},188 {CX - 4},194 {CX + 2},192" fill="none" stroke="#f6d0b0"
 stroke-width="3" stroke-linecap="round" opacity="0.7"/>
<path d="M{CX - 8},206 C{CX - 14},196 {CX - 28},194 {CX - 28},202 C{CX - 28},208 {CX - 16},208 {CX - 8},206 Z" fill="#1e0c06"/>
<path d="M{CX + 8},206 C{CX + 14},196 {CX + 28},194 {CX + 28},202 C{CX + 28},208 {CX + 16},208 {CX + 8},206 Z" fill="#1e0c06"/>
{lip_lines}
{wrinkle(f"M{CX - 52},222 C{CX - 66},236 {CX - 84},248 {CX - 88},270", 1.4, opacity=0.6)}
{wrinkle(f"M{CX + 52},222 C{CX + 66},236 {CX + 84},248 {CX + 88},270", 1.4, opacity=0.6)}
{wrinkle(f"M{CX - 70},200 C{CX - 84},214 {CX - 92},232 {CX - 96},250", 1.2, opacity=0.45)}
{wrinkle(f"M{CX + 70},200 C{CX + 84},214 {CX + 92},232 {CX + 96},250", 1.2, opacity=0.45)}
<path d="{lips}" fill="url(#lip)" stroke="#3a1810" stroke-width="1.5"/>
<g fill="none" stroke="#6a3a2e" stroke-width="0.8" opacity="0.3">{''.join(
    f'<path d="{lips}" transform="translate({CX * (1 - k):.2f},{290 * (1 - k):.2f}) scale({k})"/>'
    for k in (0.86, 0.9, 0.94))}</g>
<path d="{mouth}" fill="url(#mouthIn)"/>
<clipPath id="mouthClip"><path d="{mouth}"/></clipPath>
<g clip-path="url(#mouthClip)">
 <path d="M90,250 L273,250 L273,268 Q{CX},286 90,268 Z" fill="url(#gum)"/>
 {tooth_row(268, 282, 100, 263, [0.7, 0.8, 1.0, 1.05, 1.3, 1.3, 1.05, 1.0, 0.8, 0.7], (2, 7), True)}
 <ellipse cx="{CX}" cy="318" rx="56" ry="11" fill="#d86070"/>
 {tooth_row(302, 306, 114, 249, [0.8, 1.0, 0.9, 0.9, 0.9, 0.9, 1.0, 0.8], (1, 6), False)}
</g>
<path d="{mouth}" fill="none" stroke="#2a0a08" stroke-width="2.2"/>
<path d="M116,246 C150,238 213,238 247,246" fill="none" stroke="#d8a898" stroke-width="2.4"
 stroke-linecap="round" opacity="0.8"/>
<path d="M138,328 C165,335 198,335 225,328" fill="none" stroke="#d8a898" stroke-width="2.6"
 stroke-linecap="round" opacity="0.7"/>
<g fill="none" stroke-linecap="round">{''.join(beard)}</g>
</g>
</svg>'''


def main(out_dir):
    image = pixlib.flatten(pixlib.render_svg(svg(), WIDTH, HEIGHT))
    pixlib.save_jpeg(image, f"{out_dir}/chimp.jpg")


if __name__ == "__main__":
    main(sys.argv[1])
