"""Where everything on the 2430 x 950 canvas lies, in design pixels (x right, y down), and what the layout file says.

The scenes, the legends and metadata.xml are all made from these numbers, so moving a part here moves it everywhere.
"""

CANVAS_W, CANVAS_H = 2430, 950
# The header's top 100 stay plain: the standalone application may show its muted-input badge there, 56 high at
# full scale and never under 30 window pixels, which is 100 at the smallest window (729 wide).
HEADER_BOTTOM = 232

# The preset strip, drawn by the program over a dark well in the header.
PRESET_WELL = (939, 114, 554, 69)

# Header buttons: (element, legend above it, cap icon, frames).
HEADER_BUTTONS = [
    ("Button1 Buttons", "UNDO", "undo", 2, (640, 114, 110, 69)),
    ("Button2 Buttons", "REDO", "redo", 2, (770, 114, 110, 69)),
    ("Button3 Buttons", "A", "slot", 4, (1556, 114, 110, 69)),
    ("Button4 Buttons", "COPY", "toB", 2, (1686, 114, 110, 69)),
    ("Button5 Buttons", None, "toA", 2, (1686, 114, 110, 69)),
    ("Button6 Buttons", "B", "slot", 4, (1816, 114, 110, 69)),
    ("Button7 Buttons", "SETTINGS", "menu", 2, (2251, 114, 110, 69)),
]
HEADER_LEGEND_BASELINE = 216        # under the buttons, below the badge's strip

PRODUCT_NAME = "ORUMEL RIVOD"
NAME_POSITION = (64, 172)            # left end of the baseline
NAME_SIZE = 66
MAKER_MARK = (2008, 131, 36)         # left, top, height of the mark

# Knobs share one film strip, rendered for the largest of them.
KNOB_FRAMES = 129
KNOB_FRAME_SIZE = 440
KNOB_START_DEGREES, KNOB_END_DEGREES = -144.0, 144.0   # clockwise from 12 o'clock, as a rotary slider turns
KNOB_SKIRT_RADIUS = 150              # in the 440 px frame
READOUT_NUDGES = (1, 8, 13)          # the program shifts each readout right by this much
# The program's readout: a box from the knob's bottom - 14, as high as its display face at 24 x the look's scale of 2,
# as wide as the widest of the knob's texts ("-12.0 dB", "100 %") with 4 either side, centred under the knob + nudge.
READOUT_RAISE, READOUT_HEIGHT = 14, 48
READOUT_WIDTHS = (119, 99, 119)
# The light face that the window leaves round that box, on either side and above and below.
READOUT_FACE_MARGIN = (10, 8)

# (element, label, frame rectangle, scale labels with their proportions, minor tick count)
KNOBS = [
    ("Drive Knobs", "DRIVE", (170, 330, 440, 440),
     [(0.0, "-12"), (0.25, "-6"), (0.5, "0"), (0.75, "+6"), (1.0, "+12")], 13),
    ("Mix Knobs", "MIX", (1480, 370, 360, 360),
     [(0.0, "0"), (0.25, "25"), (0.5, "50"), (0.75, "75"), (1.0, "100")], 9),
    ("Output Knobs", "OUTPUT", (1970, 370, 360, 360),
     [(0.0, "-12"), (0.25, "-6"), (0.5, "0"), (0.75, "+6"), (1.0, "+12")], 13),
]

# The program writes its help text into this area, near-black on the light display behind it.
HELP_AREA = (776, 293, 590, 166)
# The display's visible face, with a margin round the text; inside it, the edge of its matrix of pixels, a little
# outside the area that the program writes in, and the matrix's pitch.
HELP_WINDOW = (758, 279, 626, 194)
HELP_VIEWING_AREA = (767, 286, 608, 180)
HELP_DOT_PITCH = 6

# The console: one dark bezel around the help display and the meter.
CONSOLE = (734, 255, 674, 507)

# The meter: needle and glass cover exactly this rectangle; the needle's centre runs from REST to FULL (local x).
METER = (776, 494, 590, 244)
NEEDLE_REST_X, NEEDLE_FULL_X = 50, 540
NEEDLE_WIDTH = 6
# The scale's marks start this far down the meter; the needle starts just above them, under the scale's numbers.
METER_SCALE_TOP = 96
# Marks of the scale, as (dB label, proportion of the needle's travel).
METER_MARKS = [("-30", 0.0), ("-12", 0.235), ("-6", 0.5), ("0", 0.721), ("+6", 1.0)]
# The needle's curve between the marks is linear in dB, so the minor marks sit by interpolation.
METER_CURVE = [(-30.0, 0.0), (-12.0, 0.235), (-6.0, 0.5), (0.0, 0.721), (6.0, 1.0)]

# Mode buttons: one group, hit in equal thirds: 0 Out, 1 Rec, 2 Mod.
MODE_GROUP = (777, 806, 588, 96)
MODE_LEGENDS = ["OUT", "REC", "MOD"]
MODE_KEY_SIZE = (150, 64)

# Screws: (x, y, height of the surface they sit on); the header bar stands 16 above the body. The header's pair sits
# below the badge's strip; the bottom right one clear of the editor's resize corner, 18 window pixels square, which is
# 60 at the smallest window.
SCREWS = [(34, 270, 0), (2396, 270, 0), (34, 860, 0), (2396, 860, 0), (30, 170, -16), (2400, 170, -16)]


def knob_centre(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


def readout_box(index):
    """The box that the program draws a knob's value in, as it computes it (its halvings truncate)."""
    _, _, (x, y, w, h), _, _ = KNOBS[index]
    width = READOUT_WIDTHS[index]
    return (x + READOUT_NUDGES[index] - width // 2 + w // 2, y + h - READOUT_RAISE, width, READOUT_HEIGHT)


def readout_window(index):
    """The light window under a knob, where the program shows its value: its box with a margin of face all round."""
    x, y, w, h = readout_box(index)
    mx, my = READOUT_FACE_MARGIN
    return (x - mx, y - my, w + 2 * mx, h + 2 * my)


def meter_db_to_travel(db):
    for (d0, p0), (d1, p1) in zip(METER_CURVE, METER_CURVE[1:]):
        if d0 <= db <= d1:
            return p0 + (p1 - p0) * (db - d0) / (d1 - d0)
    raise ValueError(db)


def meter_x(travel):
    """Canvas x of the needle's centre at a proportion of its travel."""
    return METER[0] + NEEDLE_REST_X + (NEEDLE_FULL_X - NEEDLE_REST_X) * travel
