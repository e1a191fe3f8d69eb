"""The printed and engraved parts of the art: legends and scales on the plate, icons on the caps, the meter's needle
and its glass. Drawn as SVG (rsvg-convert, with the product's own fonts) and laid onto the renders here."""

import math
import os
import subprocess

import numpy as np
from PIL import Image, ImageFilter, ImageFont

import layout as L

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = os.path.abspath(os.path.join(HERE, "..", "..", "assets", "fonts"))
BRAND = os.path.abspath(os.path.join(HERE, "..", "..", "assets", "brand", "tarvik.svg"))

IVORY = "#ebe5d4"
DARK_INK = "#1c1d20"
METER_INK = "#2a1a0c"
METER_RED = "#a8261a"
# The help display's face: a pale, warm yellow-green, lit from behind as the meter beside it is.
HELP_FACE = "#d6d8ae"

LEGEND = 'font-family="Montserrat" font-weight="500"'
NUMERAL = 'font-family="Oswald" font-weight="500"'


def rasterise(svg, width, height, work, tag):
    """RGBA array of an SVG document, drawn with only the product's fonts."""
    conf = os.path.join(work, "fonts.conf")
    if not os.path.exists(conf):
        with open(conf, "w") as f:
            f.write('<?xml version="1.0"?><fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>'
                    % (FONTS, os.path.join(work, "fontcache")))
    src = os.path.join(work, tag + ".svg")
    png = os.path.join(work, tag + "-svg.png")
    with open(src, "w") as f:
        f.write(svg)
    env = dict(os.environ, FONTCONFIG_FILE=conf)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png, src], check=True, env=env)
    return np.asarray(Image.open(png).convert("RGBA")).astype(np.float64) / 255.0


def document(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (width, height, width, height, body))


def text(x, y, string, size, anchor="middle", style=LEGEND, spacing=0, fill="#fff"):
    return ('<text x="%.2f" y="%.2f" font-size="%g" text-anchor="%s" letter-spacing="%g" fill="%s" %s>%s</text>'
            % (x, y, size, anchor, spacing, fill, style, string))


def blur(a, radius):
    image = Image.fromarray((np.clip(a, 0, 1) * 255).astype(np.uint8), "L")
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius))).astype(np.float64) / 255.0


def shift(a, dx, dy):
    out = np.zeros_like(a)
    h, w = a.shape
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = a[ys, xs]
    return out


def engrave(base, mask, paint, depth=2):
    """Cuts the mask into the surface and fills it with paint: the cut's upper-left wall lies in shadow (the light
    comes from the top left), its lower-right wall catches the light, and the paint sits a little below the face."""
    paint = np.array(paint[:3], dtype=np.float64)
    inside = mask
    wall_shadow = np.clip(inside - shift(inside, depth, depth), 0, 1)
    out = base.copy()
    rgb = out[..., :3]
    rgb[:] = rgb * (1 - inside[..., None]) + paint * inside[..., None]
    rgb[:] = rgb * (1 - 0.45 * blur(wall_shadow, 0.8)[..., None])
    edge = np.clip(shift(inside, 1, 1) - inside, 0, 1)
    rgb[:] = rgb + 0.10 * blur(edge, 0.7)[..., None]
    return out


def colour(hex_string):
    h = hex_string.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def numeral_half_size(label, size):
    """Half the width and half the cap height of a number on the knobs' scales."""
    font = ImageFont.truetype(os.path.join(FONTS, "OswaldMedium.ttf"), 1000)
    left, top, right, _ = font.getbbox(label, anchor="ls")
    return (right - left) * size / 2000.0, -top * size / 2000.0


def knob_scale(index):
    """Ticks and numbers round one knob, in canvas coordinates, as SVG."""
    _, _, rect, labels, ticks = L.KNOBS[index]
    cx, cy = L.knob_centre(rect)
    s = rect[2] / float(L.KNOB_FRAME_SIZE)
    # The ticks' outer ends stay well inside the knob's square, clear of the focus ring that runs round its inside.
    r0, r1, r2 = 172 * s, 186 * s, 196 * s
    half, clearance = rect[2] / 2.0, 8 * s
    span = L.KNOB_END_DEGREES - L.KNOB_START_DEGREES
    parts = []
    for t in range(ticks):
        p = t / float(ticks - 1)
        a = math.radians(L.KNOB_START_DEGREES + span * p)
        major = any(abs(p - q) < 1e-6 for q, _ in labels)
        outer = r2 if major else r1
        width = 5.0 if major else 3.4
        parts.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="#fff" stroke-width="%.1f" '
                     'stroke-linecap="round"/>' % (cx + r0 * math.sin(a), cy - r0 * math.cos(a),
                                                   cx + outer * math.sin(a), cy - outer * math.cos(a), width))
    size = 36 if s > 0.9 else 32
    for p, label in labels:
        a = math.radians(L.KNOB_START_DEGREES + span * p)
        hw, hh = numeral_half_size(label, size)
        if p in (0.0, 1.0):
            # The ends sit beside their ticks' outer ends, level with them and facing away from the knob, which keeps
            # them above the readout's window.
            x, y = cx + (r2 + 9 * s) * math.sin(a), cy - r2 * math.cos(a)
            anchor = "start" if math.sin(a) > 0 else "end"
        else:
            # The others stand just outside the knob's square, where its keyboard focus ring runs: as near as that
            # allows, along the ray of their tick.
            sx, sy = abs(math.sin(a)), abs(math.cos(a))
            rn = min((half + clearance + hw) / sx if sx > 1e-6 else 1e9,
                     (half + clearance + hh) / sy if sy > 1e-6 else 1e9)
            x, y = cx + rn * math.sin(a), cy - rn * math.cos(a)
            anchor = "middle"
        parts.append(text(x, y + hh, label, size, anchor=anchor, style=NUMERAL))
    return "".join(parts)


def plate_legends():
    body, header = [], []
    # Header: the product's name, the maker's mark and the buttons' legends, engraved dark into the bar.
    x, y = L.NAME_POSITION
    header.append(text(x, y, L.PRODUCT_NAME, L.NAME_SIZE, anchor="start", style=NUMERAL, spacing=6.6))
    header.append(text(x + 3, y + 33, "VOCAL SATURATION", 24, anchor="start", spacing=5.0))
    for name, legend, _, _, (bx, by, bw, bh) in L.HEADER_BUTTONS:
        if legend:
            header.append(text(bx + bw / 2.0, L.HEADER_LEGEND_BASELINE, legend, 30, spacing=2.5))
    px, py, pw, ph = L.PRESET_WELL
    header.append(text(px + pw / 2.0, L.HEADER_LEGEND_BASELINE, "PRESET", 30, spacing=2.5))
    mx, my, mh = L.MAKER_MARK
    with open(BRAND) as f:
        brand = f.read()
    paths = "".join(line.strip() for line in brand.splitlines() if line.strip().startswith("<path"))
    paths = paths.replace('fill="#040606"', 'fill="#fff"')
    scale = mh / 200.0
    header.append('<g transform="translate(%g %g) scale(%g) translate(0 -20)">%s</g>' % (mx, my, scale, paths))

    # Body: the knobs' scales and names, the mode keys' legends.
    for i, (_, label, rect, _, _) in enumerate(L.KNOBS):
        body.append(knob_scale(i))
        wx, wy, ww, wh = L.readout_window(i)
        body.append(text(wx + ww / 2.0, wy + wh + 53, label, 40, style=NUMERAL, spacing=6))
    gx, gy, gw, gh = L.MODE_GROUP
    for i, legend in enumerate(L.MODE_LEGENDS):
        body.append(text(gx + gw / 6.0 * (2 * i + 1), gy - 12, legend, 31, spacing=4))
    return "".join(header), "".join(body)


def meter_scale():
    """The meter's printed scale, on its back-lit face: marks at the needle's travel for each level."""
    x, y, w, h = L.METER
    top = y + L.METER_SCALE_TOP
    parts = []
    for db in [-30, -24, -18, -12, -9, -6, -3, 0, 3, 6]:
        px = L.meter_x(L.meter_db_to_travel(db))
        major = db in (-30, -12, -6, 0, 6)
        length = 30 if major else 18
        ink = METER_RED if db > 0 else METER_INK
        parts.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%g"/>'
                     % (px, top, px, top + length, ink, 4 if major else 3))
    for label, travel in L.METER_MARKS:
        px = L.meter_x(travel)
        ink = METER_RED if label.startswith("+") else METER_INK
        parts.append(text(px, top - 14, label, 34, style=NUMERAL, fill=ink))
    x0, x1 = L.meter_x(0.0), L.meter_x(L.meter_db_to_travel(0))
    parts.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="3"/>'
                 % (x0, top, x1, top, METER_INK))
    parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="7" fill="%s"/>'
                 % (x1, top - 1.5, L.meter_x(1.0) - x1, METER_RED))
    parts.append(text(x + w / 2.0, y + h - 44, "LEVEL", 30, spacing=8, fill=METER_INK))
    # Beside the needle at rest, not under it.
    parts.append(text(L.meter_x(0.0) + 18, y + h - 44, "dB", 30, anchor="start", fill=METER_INK))
    return "".join(parts)


def rounded_rect_distance(xs, ys, rect, radius):
    """Signed distance of points from a rounded rectangle's edge: negative inside."""
    x, y, w, h = rect
    qx = np.abs(xs - (x + w / 2.0)) - (w / 2.0 - radius)
    qy = np.abs(ys - (y + h / 2.0)) - (h / 2.0 - radius)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    return outside + np.minimum(np.maximum(qx, qy), 0) - radius


def help_display(out):
    """The help area as a back-lit dot-matrix display waiting for its text: a tinted face, brightest where its lamp
    sits, its unlit pixels faintly showing inside the viewing area's edge, the bezel's shade falling into it from the
    top left and a sheen on its glass. Dark enough to read as glass, light enough that the program's near-black text
    stands at 7 : 1 or more on every pixel of the area that it writes in."""
    wx, wy, ww, wh = L.HELP_WINDOW
    ys, xs = np.mgrid[wy:wy + wh, wx:wx + ww] + 0.5
    u, v = (xs - wx) / ww, (ys - wy) / wh
    face = np.clip(0.5 - rounded_rect_distance(xs, ys, L.HELP_WINDOW, 4), 0, 1)

    # The lamp sits behind the middle: a little dimmer towards the ends and the edges.
    lamp = 1.0 - 0.05 * (2 * u - 1) ** 2 - 0.04 * (2 * v - 1) ** 2
    # The pixels: a soft square in every cell of the matrix, only inside the viewing area, which a fine dark line edges.
    pitch = L.HELP_DOT_PITCH
    cx, cy = np.abs((xs - wx) % pitch - pitch / 2.0), np.abs((ys - wy) % pitch - pitch / 2.0)
    cell = np.clip((pitch - 1.2) / 2.0 + 0.5 - np.maximum(cx, cy), 0, 1)
    viewing = rounded_rect_distance(xs, ys, L.HELP_VIEWING_AREA, 6)
    pixels = cell * np.clip(-viewing - 1.0, 0, 1)
    rim = np.clip(1.0 - np.abs(viewing + 0.75), 0, 1)
    # The bezel's walls shade the face below and right of them; the light catches its bottom and right edges.
    near_lit_edge = np.minimum(wy + wh - ys, wx + ww - xs)
    shade = 0.42 * np.exp(-(ys - wy) / 7.0) + 0.24 * np.exp(-(xs - wx) / 6.0) + 0.08 * np.exp(-near_lit_edge / 2.0)
    light = 0.10 * np.exp(-near_lit_edge / 1.5) + 0.05 * np.clip(1.0 - (u + 0.9 * v) / 0.7, 0, 1)

    brightness = lamp * (1 - 0.05 * pixels - 0.14 * rim) * (1 - np.clip(shade, 0, 0.6))
    rgb = np.clip(np.array(colour(HELP_FACE)) * brightness[..., None] + light[..., None], 0, 1)
    window = out[wy:wy + wh, wx:wx + ww, :3]
    window[:] = window * (1 - face[..., None]) + rgb * face[..., None]
    return out


def apply(plate, work):
    w, h = L.CANVAS_W, L.CANVAS_H
    header, body = plate_legends()
    header_mask = rasterise(document(w, h, header), w, h, work, "header")[..., 3]
    body_mask = rasterise(document(w, h, body), w, h, work, "body")[..., 3]
    out = engrave(plate, header_mask, colour(DARK_INK), depth=2)
    out = engrave(out, body_mask, colour(IVORY), depth=2)
    printed = rasterise(document(w, h, meter_scale()), w, h, work, "meter")
    a = printed[..., 3:4]
    out[..., :3] = out[..., :3] * (1 - a) + printed[..., :3] * a
    return help_display(out)


def cap_icon(cap, icon, pressed, work):
    """Engraves the cap's icon (arrows, the menu's three bars) into a rendered cap."""
    h, w = cap.shape[:2]
    cx, cy = w / 2.0, h / 2.0 - 2 + pressed * 2
    shapes = {
        # A U-turn: along the top, round the right-hand side and back along the bottom, the head at the start.
        "undo": '<path d="M %g %g H %g A 10 10 0 0 1 %g %g H %g" fill="none" stroke="#fff" stroke-width="4.4" '
                'stroke-linecap="round" stroke-linejoin="round"/><path d="M %g %g l 9 -7 v 14 z" fill="#fff" '
                'stroke="#fff" stroke-width="1.5" stroke-linejoin="round"/>'
                % (cx - 6, cy - 9, cx + 3, cx + 3, cy + 11, cx - 9, cx - 15, cy - 9),
        "redo": '<path d="M %g %g H %g A 10 10 0 0 0 %g %g H %g" fill="none" stroke="#fff" stroke-width="4.4" '
                'stroke-linecap="round" stroke-linejoin="round"/><path d="M %g %g l -9 -7 v 14 z" fill="#fff" '
                'stroke="#fff" stroke-width="1.5" stroke-linejoin="round"/>'
                % (cx + 6, cy - 9, cx - 3, cx - 3, cy + 11, cx + 9, cx + 15, cy - 9),
        "toB": '<path d="M %g %g h 26 m -10 -10 l 10 10 l -10 10" fill="none" stroke="#fff" stroke-width="4.4" '
               'stroke-linecap="round" stroke-linejoin="round"/>' % (cx - 15, cy),
        "toA": '<path d="M %g %g h -26 m 10 -10 l -10 10 l 10 10" fill="none" stroke="#fff" stroke-width="4.4" '
               'stroke-linecap="round" stroke-linejoin="round"/>' % (cx + 15, cy),
        "menu": "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#fff" stroke-width="4.4" '
                        'stroke-linecap="round"/>' % (cx - 15, cy + d, cx + 15, cy + d) for d in (-9, 0, 9)),
        "slot": "",
    }
    if not shapes[icon]:
        return cap
    mask = rasterise(document(w, h, shapes[icon]), w, h, work, "icon-%s-%d" % (icon, pressed))[..., 3]
    mask = mask * cap[..., 3]
    return engrave(cap, mask, colour("#d9d4c6"), depth=1)


def needle(width, height, centre):
    """A frame of the needle: a slim dark pointer with a sliver of light on its left edge and its soft shadow on the
    face below and to the right, on a transparent canvas. Only the pointer itself is fully opaque."""
    half = L.NEEDLE_WIDTH // 2
    left = int(round(centre)) - half
    # From just above the scale's marks, so that it never crosses their numbers.
    top, bottom = L.METER_SCALE_TOP - 8, height - 12
    pointer = np.zeros((height, width))
    pointer[top:bottom, left:left + L.NEEDLE_WIDTH] = 1.0
    shadow = blur(shift(pointer, 5, 5), 2.2) * 0.38
    out = np.zeros((height, width, 4))
    out[..., 3] = shadow
    out[..., :3] = colour("#2a1404")
    inside = pointer > 0
    out[inside, :3] = colour("#1a0d08")
    out[inside, 3] = 1.0
    out[top:bottom, left + 1, :3] = colour("#5a3426")
    return out


def glass(width, height, work):
    """The meter's glass: a soft sheen across the upper left, a faint edge, and the bezel's shade along the top."""
    svg = document(width, height, """
<defs>
  <linearGradient id="sheen" x1="0" y1="0" x2="1" y2="0.7">
    <stop offset="0" stop-color="#fff" stop-opacity="0.20"/>
    <stop offset="0.38" stop-color="#fff" stop-opacity="0.07"/>
    <stop offset="0.39" stop-color="#fff" stop-opacity="0.0"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0.0"/>
  </linearGradient>
  <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1a0e04" stop-opacity="0.55"/>
    <stop offset="0.16" stop-color="#1a0e04" stop-opacity="0.0"/>
    <stop offset="0.85" stop-color="#1a0e04" stop-opacity="0.0"/>
    <stop offset="1" stop-color="#1a0e04" stop-opacity="0.25"/>
  </linearGradient>
  <linearGradient id="sides" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#1a0e04" stop-opacity="0.35"/>
    <stop offset="0.08" stop-color="#1a0e04" stop-opacity="0.0"/>
    <stop offset="0.92" stop-color="#1a0e04" stop-opacity="0.0"/>
    <stop offset="1" stop-color="#1a0e04" stop-opacity="0.3"/>
  </linearGradient>
</defs>
<rect width="%d" height="%d" fill="url(#shade)"/>
<rect width="%d" height="%d" fill="url(#sides)"/>
<rect width="%d" height="%d" fill="url(#sheen)"/>
<rect x="1.5" y="1.5" width="%d" height="%d" rx="3" fill="none" stroke="#fff" stroke-opacity="0.12" stroke-width="3"/>
""" % (width, height, width, height, width, height, width - 3, height - 3))
    return rasterise(svg, width, height, work, "glass")
