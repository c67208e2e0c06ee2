"""The small "Pixora" logo of the main window: 108 x 24."""
import sys

import pixlib

WIDTH, HEIGHT = 108, 24
SCALE = 1.22          # grid units to pixels for the lettering
STROKE = 2.5          # letter stroke in grid units
SLANT = -9            # degrees of italic
BADGE_TOP, BADGE_BOTTOM = "#3b68d8", "#142e86"
STRIPES = ["#e8302a", "#f7901e", "#f9d423", "#3cb44a"]


def lens(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r - 0.2}" fill="#0b1a4a" stroke="#ffd23a" '
            f'stroke-width="{STROKE}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.42}" fill="url(#glass)"/>'
            f'<circle cx="{cx - r * 0.28}" cy="{cy - r * 0.3}" r="{r * 0.17}" fill="#ffffff"/>')


def svg():
    _, word_width = pixlib.word_layout("Pixora")
    text_x = WIDTH - 7 - word_width * SCALE
    baseline = 19.2
    stripes = []
    for i, colour in enumerate(STRIPES):
        x = 7 + i * 4.6
        stripes.append(f'<path d="M{x + 6:.1f},3.5 h3.4 l-6,17 h-3.4 z" fill="{colour}"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"
 viewBox="0 0 {WIDTH} {HEIGHT}">
<defs>
 {pixlib.linear("badge", [(0, BADGE_TOP), (1, BADGE_BOTTOM)])}
 {pixlib.radial("glass", [(0, "#9fd0ff"), (1, "#2a54c8")], cx=0.35, cy=0.35, r=0.8)}
</defs>
<rect x="0.5" y="0.5" width="{WIDTH - 1}" height="{HEIGHT - 1}" rx="5" fill="url(#badge)"
 stroke="#0a1a55" stroke-width="1"/>
<rect x="2" y="1.6" width="{WIDTH - 4}" height="8" rx="4" fill="#ffffff" opacity="0.16"/>
{''.join(stripes)}
<g transform="translate({text_x:.2f},{baseline}) skewX({SLANT}) scale({SCALE})">
 <g transform="translate(0.6,0.6)" opacity="0.55">
  {pixlib.word_svg("Pixora", "#061040", STROKE, lambda cx, cy, r: f'<circle cx="{cx}" cy="{cy}" r="{r + 1.2}" fill="#061040"/>')}
 </g>
 {pixlib.word_svg("Pixora", "#ffffff", STROKE, lens)}
</g>
</svg>'''


def main(out_dir):
    pixlib.save_png(pixlib.render_svg(svg(), WIDTH, HEIGHT), f"{out_dir}/logo.png")


if __name__ == "__main__":
    main(sys.argv[1])
