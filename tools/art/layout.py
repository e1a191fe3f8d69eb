"""Where everything on the 2430 x 950 canvas lies, in design pixels (x right, y down), and what the layout file says.

The scenes, the legends and metadata.xml are all made from these numbers, so moving a part here moves it everywhere.
"""

CANVAS_W, CANVAS_H = 2430, 950
HEADER_BOTTOM = 190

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
HEADER_LEGEND_BASELINE = 98

PRODUCT_NAME = "ORUMEL RIVOD"
NAME_POSITION = (64, 142)            # left end of the baseline
MAKER_MARK = (2008, 129, 36)         # left, top, height of the mark

# Knobs share one film strip, rendered for the largest of them.
KNOB_FRAMES = 129
KNOB_FRAME_SIZE = 440
KNOB_START_DEGREES, KNOB_END_DEGREES = -144.0, 144.0   # clockwise from 12 o'clock, as a rotary slider turns
KNOB_SKIRT_RADIUS = 150              # in the 440 px frame
READOUT_NUDGES = (1, 8, 13)          # the program shifts each readout right by this much

# (element, label, frame rectangle, scale labels with their proportions, minor tick count)
KNOBS = [
    ("Drive Knobs", "DRIVE", (170, 330, 440, 440),
     [(0.0, "-12"), (0.25, "-6"), (0.5, "0"), (0.75, "+6"), (1.0, "+12")], 13),
    ("Mix Knobs", "MIX", (1480, 370, 360, 360),
     [(0.0, "0"), (0.25, "25"), (0.5, "50"), (0.75, "75"), (1.0, "100")], 9),
    ("Output Knobs", "OUTPUT", (1970, 370, 360, 360),
     [(0.0, "-12"), (0.25, "-6"), (0.5, "0"), (0.75, "+6"), (1.0, "+12")], 13),
]

# The program writes its help text into this area, near-black on the light label behind it.
HELP_AREA = (776, 293, 590, 166)
# The label's visible paper, with a margin round the text.
HELP_WINDOW = (758, 279, 626, 194)

# The console: one dark bezel around the help label and the meter.
CONSOLE = (734, 255, 674, 507)

# The meter: needle and glass cover exactly this rectangle; the needle's centre runs from REST to FULL (local x).
METER = (776, 494, 590, 244)
NEEDLE_REST_X, NEEDLE_FULL_X = 50, 540
NEEDLE_WIDTH = 6
# Marks of the scale, as (dB label, proportion of the needle's travel).
METER_MARKS = [("-30", 0.0), ("-12", 0.235), ("-6", 0.5), ("0", 0.721), ("+6", 1.0)]
# The needle's curve between the marks is linear in dB, so the minor marks sit by interpolation.
METER_CURVE = [(-30.0, 0.0), (-12.0, 0.235), (-6.0, 0.5), (0.0, 0.721), (6.0, 1.0)]

# Mode buttons: one group, hit in equal thirds: 0 Out, 1 Rec, 2 Mod.
MODE_GROUP = (777, 806, 588, 96)
MODE_LEGENDS = ["OUT", "REC", "MOD"]
MODE_KEY_SIZE = (150, 64)

# Screws: (x, y, height of the surface they sit on); the header bar stands 16 above the body.
SCREWS = [(34, 224, 0), (2396, 224, 0), (34, 916, 0), (2396, 916, 0), (30, 40, -16), (2400, 40, -16)]


def knob_centre(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


def readout_window(index):
    """The light window under a knob, where the program shows its value (near-black, 24 px, from knob bottom - 14)."""
    _, _, rect, _, _ = KNOBS[index]
    cx, _ = knob_centre(rect)
    cx += READOUT_NUDGES[index]
    bottom = rect[1] + rect[3]
    return (cx - 66, bottom - 20, 132, 38)


def meter_db_to_travel(db):
    for (d0, p0), (d1, p1) in zip(METER_CURVE, METER_CURVE[1:]):
        if d0 <= db <= d1:
            return p0 + (p1 - p0) * (db - d0) / (d1 - d0)
    raise ValueError(db)


def meter_x(travel):
    """Canvas x of the needle's centre at a proportion of its travel."""
    return METER[0] + NEEDLE_REST_X + (NEEDLE_FULL_X - NEEDLE_REST_X) * travel
