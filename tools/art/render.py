"""Renders the panel's art into assets/panel/: the background with its legends, the knob's film strip, the buttons, the
meter's needle and glass, and metadata.xml, the layout that places them. Run through tools/art/render."""

import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from PIL import Image

import layout as L
import legends

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(HERE, "scenes")
OUT = os.path.join(ROOT, "assets", "panel")
THREADS = 4

POV_QUALITY = ["+A0.04", "+AM2", "+R3", "-J", "-D", "-V", "+WT1", "+FN8"]


def pov(scene, width, height, out, defines=(), alpha=True, clock=None, threads=THREADS, work=None):
    args = ["povray", "+I" + os.path.join(SCENES, scene), "+L" + SCENES, "+L" + work, "+O" + out,
            "+W%d" % width, "+H%d" % height] + POV_QUALITY
    args[-2] = "+WT%d" % threads
    if alpha:
        args.append("+UA")
    if clock is not None:
        args.append("+K%.6f" % clock)
    for name, value in defines:
        args.append("Declare=%s=%s" % (name, value))
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit("povray failed on %s:\n%s" % (scene, "\n".join(l for l in run.stderr.splitlines() if "rror" in l or "line" in l or "Cannot" in l)[-3000:]))
    return out


def rgba(path):
    return np.asarray(Image.open(path).convert("RGBA")).astype(np.float64) / 255.0


def save(array, path):
    data = (np.clip(array, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)
    Image.fromarray(data, "RGBA" if data.shape[2] == 4 else "RGB").save(path, optimize=True)


def over(top, bottom):
    """Porter-Duff 'over' of two straight-alpha RGBA arrays."""
    ta, ba = top[..., 3:4], bottom[..., 3:4]
    a = ta + ba * (1 - ta)
    rgb = np.where(a > 0, (top[..., :3] * ta + bottom[..., :3] * ba * (1 - ta)) / np.maximum(a, 1e-9), 0)
    return np.concatenate([rgb, a], axis=2)


def shadow_layer(scene, width, height, defines, work, tag, strength=0.82):
    """The soft shadow that the object throws on the panel, as black with alpha: rendered once over a white catcher
    plane and measured against the plane's unshadowed brightness."""
    path = pov(scene, width, height, os.path.join(work, tag + "-shadow.png"),
               list(defines) + [("ShadowCatcher", 1)], alpha=False, work=work)
    lum = rgba(path)[..., :3].mean(axis=2)
    lit = np.percentile(lum, 99.5)
    a = np.clip(1.0 - lum / lit, 0, 1) * strength
    out = np.zeros((height, width, 4))
    out[..., 3] = a
    return out


def write_layout_include(path):
    def vec(r):
        return "<%g, %g, %g, %g>" % tuple(r)

    wells = [b[4] for b in L.HEADER_BUTTONS if b[0] != "Button5 Buttons"]
    wells = [(x - 4, y - 3, w + 8, h + 6) for x, y, w, h in wells]
    gx, gy, gw, gh = L.MODE_GROUP
    kw, kh = L.MODE_KEY_SIZE
    third = gw / 3.0
    keys = [(gx + third * i + (third - kw) / 2 - 5, gy + (gh - kh) / 2 - 5, kw + 10, kh + 10) for i in range(3)]
    lines = [
        "#declare CanvasW = %d;" % L.CANVAS_W,
        "#declare CanvasH = %d;" % L.CANVAS_H,
        "#declare HeaderBottom = %d;" % L.HEADER_BOTTOM,
        "#declare PresetWell = %s;" % vec(L.PRESET_WELL),
        "#declare HelpArea = %s;" % vec(L.HELP_WINDOW),
        "#declare Console = %s;" % vec(L.CONSOLE),
        "#declare Meter = %s;" % vec(L.METER),
        "#declare ModeGroup = %s;" % vec(L.MODE_GROUP),
        "#declare ButtonWells = array[%d] { %s };" % (len(wells), ", ".join(vec(w) for w in wells)),
        "#declare ModeKeyWells = array[3] { %s };" % ", ".join(vec(k) for k in keys),
        "#declare ReadoutWindows = array[3] { %s };" % ", ".join(vec(L.readout_window(i)) for i in range(3)),
        "#declare KnobCentres = array[3] { %s };" % ", ".join(
            "<%g, %g>" % L.knob_centre(k[2]) for k in L.KNOBS),
        "#declare KnobRadii = array[3] { %s };" % ", ".join(
            "%g" % (L.KNOB_SKIRT_RADIUS * k[2][2] / L.KNOB_FRAME_SIZE) for k in L.KNOBS),
        "#declare Screws = array[%d] { %s };" % (len(L.SCREWS), ", ".join("<%g, %g, %g>" % s for s in L.SCREWS)),
    ]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def render_background(work):
    plate = rgba(pov("plate.pov", L.CANVAS_W, L.CANVAS_H, os.path.join(work, "plate.png"), alpha=False, work=work))
    plate[..., 3] = 1.0
    result = legends.apply(plate, work)
    save(result[..., :3], os.path.join(OUT, "background.png"))


def render_knobs(work):
    size = L.KNOB_FRAME_SIZE
    defines = [("FrameSize", size), ("StartAngle", L.KNOB_START_DEGREES), ("EndAngle", L.KNOB_END_DEGREES)]
    shadow = shadow_layer("knob.pov", size, size, defines, work, "knob")
    last = L.KNOB_FRAMES - 1

    def frame(i):
        path = pov("knob.pov", size, size, os.path.join(work, "knob-%d.png" % i), defines, clock=i / last,
                   threads=1, work=work)
        save(over(rgba(path), shadow), os.path.join(OUT, "knob_%d.png" % i))

    with ThreadPoolExecutor(THREADS) as pool:
        list(pool.map(frame, range(L.KNOB_FRAMES)))


def cap_image(work, tag, width, height, defines):
    shadow = shadow_layer("cap.pov", width, height, defines, work, tag, strength=0.7)
    path = pov("cap.pov", width, height, os.path.join(work, tag + ".png"), defines, work=work)
    return over(rgba(path), shadow)


def render_header_buttons(work):
    done = {}
    for name, _, icon, frames, (x, y, w, h) in L.HEADER_BUTTONS:
        base = [("CapW", w), ("CapH", h), ("Kind", 0), ("HasLamp", 1 if icon == "slot" else 0)]
        # (pressed, lit) for each frame, as the button's painter picks them.
        states = {2: [(0, 0), (1, 0)], 4: [(0, 0), (0, 1), (1, 0), (1, 1)]}[frames]
        stem = name.split()[0].lower()
        for i, (pressed, lit) in enumerate(states):
            key = (icon, pressed, lit, w, h)
            if key not in done:
                image = cap_image(work, "%s-%d" % (stem, i), w, h, base + [("Pressed", pressed), ("Lit", lit)])
                done[key] = legends.cap_icon(image, icon, pressed, work)
            save(done[key], os.path.join(OUT, "%s_%d.png" % (stem, i)))


def render_mode_buttons(work):
    gx, gy, gw, gh = L.MODE_GROUP
    kw, kh = L.MODE_KEY_SIZE
    third = gw // 3
    keys = {}
    for lit in (0, 1):
        for colour_index, (r, g, b) in enumerate([(1.0, 0.22, 0.10), (1.0, 0.52, 0.12)]):
            defines = [("CapW", third), ("CapH", gh), ("Kind", 1), ("KeyW", kw), ("KeyH", kh),
                       ("Pressed", lit), ("Lit", lit), ("LitR", r), ("LitG", g), ("LitB", b)]
            keys[(lit, colour_index)] = cap_image(work, "mode-%d-%d" % (lit, colour_index), third, gh, defines)
    for selected in range(3):
        frame = np.zeros((gh, gw, 4))
        for i in range(3):
            key = keys[(1 if i == selected else 0, 0 if i == 0 else 1)]
            frame[:, i * third:(i + 1) * third] = key
        save(frame, os.path.join(OUT, "mode_%d.png" % selected))


def render_meter(work):
    x, y, w, h = L.METER
    for i, centre in enumerate([L.NEEDLE_REST_X, L.NEEDLE_FULL_X]):
        save(legends.needle(w, h, centre), os.path.join(OUT, "needle_%d.png" % i))
    save(legends.glass(w, h, work), os.path.join(OUT, "glass.png"))


def write_metadata():
    rows = [('Background', 'IMAGE', 'imageType="raster" file="background.png"', (0, 0, L.CANVAS_W, L.CANVAS_H), None)]
    # Each knob also names the window that its value is shown in, for whoever checks the art against the program.
    for i, (name, _, rect, _, _) in enumerate(L.KNOBS):
        window = 'readoutWindow="%d %d %d %d"' % L.readout_window(i)
        rows.append((name, 'KNOBS', 'imageType="raster" fileNamePrefix="knob_" fileNameSuffix=".png" ' + window, rect,
                     L.KNOB_FRAMES))
    rows.append(("Buttons Buttons", "BUTTONS",
                 'imageType="raster" fileNamePrefix="mode_" fileNameSuffix=".png"', L.MODE_GROUP, 3))
    for name, _, _, frames, rect in L.HEADER_BUTTONS:
        stem = name.split()[0].lower()
        rows.append((name, "BUTTONS", 'imageType="raster" fileNamePrefix="%s_" fileNameSuffix=".png"' % stem,
                     rect, frames))
    rows.append(("Needle VU", "VU", 'imageType="raster" fileNamePrefix="needle_" fileNameSuffix=".png"', L.METER, 2))
    rows.append(("Glass VU", "VU", 'imageType="raster" fileNamePrefix="glass_" fileNameSuffix=".png"', L.METER, 1))

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<LAYOUT width="%d" height="%d">' % (L.CANVAS_W, L.CANVAS_H)]
    for name, tag, files, (x, y, w, h), frames in rows:
        count = '' if frames is None else ' numberOfFrames="%d"' % frames
        lines.append('  <%s name="%s" %s x="%d" y="%d" width="%d" height="%d"%s/>'
                     % (tag, name, files, x, y, w, h, count))
    lines.append('</LAYOUT>')
    with open(os.path.join(OUT, "metadata.xml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    only = set(sys.argv[1:])
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="orv-art-")
    try:
        write_layout_include(os.path.join(work, "layout.inc"))
        steps = [("metadata", lambda: write_metadata()), ("background", render_background),
                 ("meter", render_meter), ("buttons", render_header_buttons), ("modes", render_mode_buttons),
                 ("knobs", render_knobs)]
        for name, step in steps:
            if not only or name in only:
                print("rendering", name, flush=True)
                step(work) if name != "metadata" else step()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
