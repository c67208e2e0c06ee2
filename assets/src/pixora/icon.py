"""The program icon: a black camera on a tripod.

One drawing on a 32-unit grid gives both files: icon.png, 32 x 32 with 16 colours
(one of them transparent), and icon-256.png, the same drawing in full colour for
desktop launchers.  It also gives the desktop theme's set in hicolor/: 64 to 256 and
scalable.svg from the same drawing, 48 from svg48() (redrawn on the 48-pixel grid),
32 as icon.png and 16 from the pixel grid hicolor/16.px.
"""
import sys
from pathlib import Path

from PIL import Image

import pixlib

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))
import hicolor  # noqa: E402

# Index 0 is transparent; the others are the colours of the drawing, then classic
# desktop colours so that the palette holds exactly 16 entries.
PALETTE = [(0, 0, 0), (0, 0, 0), (34, 34, 38), (64, 64, 70), (128, 128, 136),
           (192, 192, 200), (255, 255, 255), (16, 32, 96), (32, 80, 208), (96, 160, 255),
           (224, 48, 32), (240, 208, 64), (0, 128, 0), (0, 128, 128), (128, 0, 128),
           (128, 128, 0)]
SUPERSAMPLE = 8


LEG = "#6a6a72"


def gradients():
    return f'''<defs>
 {pixlib.linear("body", [(0, "#3a3a40"), (0.35, "#1a1a1e"), (1, "#000000")])}
 {pixlib.radial("glass", [(0, "#60a0ff"), (0.5, "#2050d0"), (1, "#102060")], cx=0.4, cy=0.35, r=0.7)}
</defs>'''


def svg():
    leg = LEG
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
{gradients()}
<!-- Edges lie on the pixel grid so that the 32 x 32 rendering stays crisp. -->
<g stroke-linecap="butt">
 <path d="M16,22 V31" stroke="#000" stroke-width="3"/>
 <path d="M16,22 V31" stroke="{leg}" stroke-width="1"/>
 <path d="M14,21.5 L5,31" stroke="#000" stroke-width="2.6"/>
 <path d="M14,21.5 L5,31" stroke="{leg}" stroke-width="1.2"/>
 <path d="M18,21.5 L27,31" stroke="#000" stroke-width="2.6"/>
 <path d="M18,21.5 L27,31" stroke="{leg}" stroke-width="1.2"/>
 <path d="M3,31.5 H7 M14,31.5 H18 M25,31.5 H29" stroke="#000" stroke-width="1"/>
</g>
<rect x="12.5" y="19.5" width="7" height="3" fill="#222226" stroke="#000" stroke-width="1"/>
<rect x="11.5" y="2.5" width="9" height="5" rx="1" fill="#1a1a1e" stroke="#000" stroke-width="1"/>
<path d="M13,4.5 H19" stroke="#404046" stroke-width="1"/>
<rect x="22.5" y="3.5" width="3" height="3" fill="#c0c0c8" stroke="#000" stroke-width="1"/>
<rect x="2.5" y="5.5" width="27" height="14" rx="2" fill="url(#body)" stroke="#000" stroke-width="1"/>
<path d="M4,7.5 H28" stroke="#5a5a62" stroke-width="1"/>
<rect x="4.5" y="9.5" width="5" height="3" fill="#c0c0c8" stroke="#404046" stroke-width="1"/>
<rect x="25" y="9" width="2" height="2" fill="#e03020"/>
<circle cx="16" cy="13" r="6" fill="#000"/>
<circle cx="16" cy="13" r="5" fill="#808088"/>
<circle cx="16" cy="13" r="4" fill="#000"/>
<circle cx="16" cy="13" r="3" fill="url(#glass)"/>
<rect x="14" y="11" width="1" height="1" fill="#fff"/>
<rect x="17" y="14" width="1" height="1" fill="#9fd0ff"/>
</svg>'''


def svg48():
    """The same camera redrawn for 48 pixels, where the 32-unit drawing would put its
    edges between pixels: outlines one pixel wide on pixel boundaries, and the lens
    centred on a pixel corner."""
    leg = LEG
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
{gradients()}
<g stroke-linecap="butt">
 <path d="M24,33 V47" stroke="#000" stroke-width="4"/>
 <path d="M24,33 V47" stroke="{leg}" stroke-width="2"/>
 <path d="M21,32.5 L7.5,46.5" stroke="#000" stroke-width="3.6"/>
 <path d="M21,32.5 L7.5,46.5" stroke="{leg}" stroke-width="1.6"/>
 <path d="M27,32.5 L40.5,46.5" stroke="#000" stroke-width="3.6"/>
 <path d="M27,32.5 L40.5,46.5" stroke="{leg}" stroke-width="1.6"/>
 <path d="M4,47 H11 M21,47 H27 M37,47 H44" stroke="#000" stroke-width="2"/>
</g>
<rect x="18.5" y="29.5" width="11" height="5" fill="#222226" stroke="#000" stroke-width="1"/>
<rect x="16.5" y="3.5" width="15" height="8" rx="1.5" fill="#1a1a1e" stroke="#000" stroke-width="1"/>
<path d="M18,6.5 H30" stroke="#404046" stroke-width="1"/>
<rect x="33.5" y="5.5" width="5" height="4" fill="#c0c0c8" stroke="#000" stroke-width="1"/>
<rect x="3.5" y="8.5" width="41" height="21" rx="3" fill="url(#body)" stroke="#000" stroke-width="1"/>
<path d="M5,10.5 H43" stroke="#5a5a62" stroke-width="1"/>
<rect x="6.5" y="14.5" width="8" height="4" fill="#c0c0c8" stroke="#404046" stroke-width="1"/>
<rect x="37" y="14" width="3" height="3" fill="#e03020"/>
<circle cx="24" cy="20" r="9" fill="#000"/>
<circle cx="24" cy="20" r="7.5" fill="#808088"/>
<circle cx="24" cy="20" r="6" fill="#000"/>
<circle cx="24" cy="20" r="4.5" fill="url(#glass)"/>
<rect x="21" y="17" width="2" height="2" fill="#fff"/>
<rect x="26" y="22" width="1" height="1" fill="#9fd0ff"/>
</svg>'''


def small(image):
    """32 x 32 on the fixed palette: clear pixels go to index 0, the rest to the nearest colour."""
    rgba = image.resize((32, 32), Image.Resampling.BOX)
    opaque = pixlib.quantize_to(rgba.convert("RGB"), PALETTE[1:])
    out = Image.new("P", (32, 32))
    out.putpalette([c for rgb in PALETTE for c in rgb])
    alpha = rgba.getchannel("A")
    out.putdata([0 if a < 110 else i + 1 for i, a in zip(opaque.getdata(), alpha.getdata())])
    out.info["transparency"] = 0
    return out


def main(out_dir):
    drawing = svg()
    pixlib.save_png(small(pixlib.render_svg(drawing, 32 * SUPERSAMPLE, 32 * SUPERSAMPLE)),
                    f"{out_dir}/icon.png")
    pixlib.save_png(pixlib.render_svg(drawing, 256, 256), f"{out_dir}/icon-256.png")
    hicolor.make_set(f"{out_dir}/hicolor", drawing, f"{out_dir}/icon.png",
                     Path(__file__).resolve().parent / "hicolor" / "16.px", {48: svg48()})


if __name__ == "__main__":
    main(sys.argv[1])
