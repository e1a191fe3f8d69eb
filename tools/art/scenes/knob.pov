// One frame of the knob's film strip: the knob turned to the angle of the clock (0 at the start of the range, 1 at its
// end), lit from the fixed top-left key light. Only the knob's geometry turns; lights and studio stay where they are.

#version 3.7;
#include "common.inc"

#ifndef (FrameSize) #declare FrameSize = 440; #end
#ifndef (ShadowCatcher) #declare ShadowCatcher = 0; #end
#ifndef (StartAngle) #declare StartAngle = -144; #end
#ifndef (EndAngle) #declare EndAngle = 144; #end

#declare S = FrameSize / 440;           // the model is drawn for a 440 px frame

// A long lens from straight in front: the tapered sides show a little, as they would to someone at the desk.
camera {
    perspective
    location <0, 0, -2600>
    look_at <0, 0, 0>
    right <FrameSize, 0, 0>
    up <0, FrameSize, 0>
    direction <0, 0, 2600>
}

KeyLight ()
Studio ()

#declare SkirtR = 146;
#declare BodyBottomR = 134;
#declare BodyTopR = 113;
#declare CapR = 103;
#declare BodyBottom = -12;
#declare BodyTop = -70;

#declare BlackAnodised = texture {
    pigment { rgb <0.032, 0.033, 0.036> }
    finish { ambient 0 diffuse 0.6 specular 0.45 roughness 0.018 reflection { 0.07 } }
}

#declare SatinBlack = texture {
    pigment { rgb <0.05, 0.051, 0.055> }
    finish { ambient 0 diffuse 0.6 specular 0.25 roughness 0.04 reflection { 0.04 } }
}

#declare Polished = texture {
    pigment { rgb <0.85, 0.85, 0.84> }
    finish { ambient 0 diffuse 0.15 specular 0.8 roughness 0.004 metallic reflection { 0.75 metallic } }
}

// Spun aluminium. Its grooves run round the centre, so it shines in a broad band across the centre towards the light
// and away from it, and stays dull at right angles to that. The band belongs to the light, not to the knob: the texture
// is put on after the turn, so the shine stays where it is while the knob turns under it.
#declare SpunAluminium = texture {
    pigment {
        function {
            pow (abs (x * -0.7071 + y * 0.7071) / sqrt (x * x + y * y + 4), 2.2) * 0.85
            + 0.15 * (1 - min (1, sqrt (x * x + y * y) / CapR))
        }
        color_map {
            [0.00 rgb <0.36, 0.365, 0.37>]
            [0.45 rgb <0.52, 0.525, 0.53>]
            [0.80 rgb <0.80, 0.80, 0.79>]
            [1.00 rgb <0.93, 0.93, 0.92>]
        }
    }
    finish { ambient 0 diffuse 0.75 specular 0.35 roughness 0.03 reflection { 0.12 metallic } }
}

#declare PointerPaint = texture {
    pigment { rgb <0.95, 0.93, 0.87> }
    finish { ambient 0 diffuse 0.85 emission 0.1 specular 0.1 roughness 0.05 }
}

#declare PointerInk = texture {
    pigment { rgb <0.018, 0.018, 0.02> }
    finish { ambient 0 diffuse 0.6 specular 0.2 roughness 0.03 }
}

// The skirt: a thin flange with a rounded rim, carrying the position mark.
#declare Skirt = union {
    cylinder { <0, 0, 0>, <0, 0, -10>, SkirtR - 5 }
    torus { SkirtR - 5, 5 rotate x * 90 translate z * -5 }
    cylinder { <0, 0, 0>, <0, 0, -5>, SkirtR }
    texture { SatinBlack }
}

// The body: a tapered column with flutes that follow its slope, so that they show from the front.
#declare NumFlutes = 44;
#declare Body = difference {
    cone { <0, 0, BodyBottom + 1>, BodyBottomR, <0, 0, BodyTop>, BodyTopR }
    #for (I, 0, NumFlutes - 1)
        cylinder { <BodyBottomR + 2.2, 0, BodyBottom + 6>, <BodyTopR + 2.2, 0, BodyTop - 6>, 4.6
            rotate z * ((I + 0.5) * 360 / NumFlutes) }
    #end
    texture { BlackAnodised }
}

// A bright chamfer between the body and the cap.
#declare Bevel = difference {
    cone { <0, 0, BodyTop + 0.5>, BodyTopR - 1, <0, 0, BodyTop - 5>, CapR }
    cylinder { <0, 0, BodyTop + 1>, <0, 0, BodyTop - 6>, CapR - 0.5 }
    texture { Polished }
}

// The cap, slightly dished, with the pointer's groove. Untextured here: its texture goes on after the turn.
#declare Cap = difference {
    cylinder { <0, 0, BodyTop + 1>, <0, 0, BodyTop - 5>, CapR }
    sphere { <0, 0, BodyTop - 5 - 1600>, 1600 - 1.5 }
    box { <-3.4, 24, BodyTop - 20>, <3.4, CapR - 12, BodyTop - 3.6> }
}

#declare PointerFill = box { <-3.4, 24, BodyTop - 3.8>, <3.4, CapR - 12, BodyTop - 3.4> texture { PointerInk } }
#declare SkirtMark = box { <-3.2, BodyBottomR + 2, -10.3>, <3.2, SkirtR - 3, -9.9> texture { PointerPaint } }

// The slider turns clockwise from StartAngle (seen from the front, 0 = up) as the clock runs from 0 to 1.
#declare Angle = StartAngle + (EndAngle - StartAngle) * clock;

union {
    object { Skirt }
    object { Body }
    object { Bevel }
    object { PointerFill }
    object { SkirtMark }
    rotate z * -Angle
    scale S
}
object { Cap rotate z * -Angle texture { SpunAluminium } scale S }

#if (ShadowCatcher)
plane { z, 0.5 texture { pigment { rgb 1 } finish { ambient 0 diffuse 1 } } }
#end
