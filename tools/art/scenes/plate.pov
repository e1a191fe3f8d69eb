// The faceplate: an anodised body under a brushed header bar, the console bezel with the help display and the meter's
// back-lit face, the wells that the buttons and the preset strip sit in, the collars under the knobs, and screws.
// The legends are printed over this render afterwards; nothing here moves.

#version 3.7;
#include "common.inc"

#include "layout.inc"

camera {
    orthographic
    location <0, 0, -3000>
    look_at <0, 0, 0>
    right <CanvasW, 0, 0>
    up <0, CanvasH, 0>
}

KeyLight ()
Studio ()

// Design pixels (x right, y down) to scene coordinates, on the plane at depth Z.
#macro P (X, Y, Z) <X - CanvasW / 2, CanvasH / 2 - Y, Z> #end

// A rounded slab over a design rectangle, from depth Z0 to Z1 (Z1 nearer the viewer).
#macro Slab (R, Z0, Z1, Radius)
    RoundBox (P (R.x, R.y + R.t, Z0), P (R.x + R.z, R.y, Z1), Radius)
#end

#macro Hole (R, Z0, Z1, Radius)
    RoundBox (P (R.x, R.y + R.t, Z0), P (R.x + R.z, R.y, Z1), Radius)
#end

// Bead-blasted anodising: a matt, faintly blue-black face whose sheen gathers softly towards the light.
#declare Body = texture {
    pigment { rgb <0.017, 0.023, 0.036> }
    normal { bumps 0.03 scale 320 }
    finish { ambient 0 diffuse 0.75 specular 0.022 roughness 0.22 reflection { 0.01 } }
}

// Brushed aluminium, the grain long and soft so that it does not glitter when the window is scaled.
#declare Brushed = texture {
    pigment {
        bozo
        color_map { [0 rgb <0.60, 0.598, 0.585>] [1 rgb <0.70, 0.698, 0.685>] }
        scale <900, 7, 10>
    }
    normal { bumps 0.045 scale <700, 5, 10> }
    finish { ambient 0 diffuse 0.5 specular 0.3 roughness 0.035 metallic reflection { 0.22 metallic } }
}

#declare DarkMetal = texture {
    pigment { rgb <0.028, 0.029, 0.032> }
    finish { ambient 0 diffuse 0.55 specular 0.3 roughness 0.025 reflection { 0.05 } }
}

#declare Glass = texture {
    pigment { rgb <0.008, 0.009, 0.011> }
    finish { ambient 0 diffuse 0.25 specular 0.5 roughness 0.01 reflection { 0.07 } }
}

// The help display's back-lit face, brightest where the lamp behind it sits; its pixels, its shade and its glass are
// drawn over it with the legends.
#declare DisplayFace = texture {
    pigment {
        cylindrical
        color_map { [0 rgb <0.74, 0.76, 0.62>] [0.6 rgb <0.82, 0.84, 0.69>] [1 rgb <0.85, 0.87, 0.72>] }
        scale 700
        rotate x * 90
        scale <1, 0.45, 1>
        translate P (HelpArea.x + HelpArea.z / 2, HelpArea.y + HelpArea.t / 2, 0)
    }
    finish { ambient 0 diffuse 0.1 emission 0.9 }
}

#declare ReadoutPaper = texture {
    pigment { rgb <0.93, 0.90, 0.80> }
    finish { ambient 0 diffuse 0.12 emission 0.78 }
}

#declare MeterFace = texture {
    pigment {
        cylindrical
        poly_wave 0.7
        color_map { [0 rgb <0.80, 0.50, 0.20>] [1 rgb <1.0, 0.80, 0.48>] }
        scale 900
        rotate x * 90
        scale <1, 0.55, 1>
        translate P (Meter.x + Meter.z / 2, Meter.y + Meter.t * 0.46, 0)
    }
    finish { ambient 0 diffuse 0.1 emission 0.92 }
}

#declare Steel = texture {
    pigment { rgb <0.55, 0.56, 0.58> }
    finish { ambient 0 diffuse 0.4 specular 0.6 roughness 0.01 metallic reflection { 0.45 metallic } }
}

// The body plate, its header bar and every opening in them.
difference {
    union {
        box { P (0, CanvasH, 0), P (CanvasW, 0, -2) texture { Body } }
        object { Slab (<-30, -30, CanvasW + 60, HeaderBottom + 30>, 0, -16, 8) texture { Brushed } }
        object { Slab (<Console.x, Console.y, Console.z, Console.t>, 0, -18, 10) texture { DarkMetal } }
        #for (I, 0, 2)
            #declare W = ReadoutWindows[I];
            object { Slab (<W.x - 12, W.y - 12, W.z + 24, W.t + 24>, 0, -12, 8) texture { DarkMetal } }
        #end
        object { Slab (<ModeGroup.x - 14, ModeGroup.y - 6, ModeGroup.z + 28, ModeGroup.t + 12>, 0, -8, 9) texture { DarkMetal } }
    }
    object { Hole (<PresetWell.x, PresetWell.y, PresetWell.z, PresetWell.t>, -6, -30, 8) texture { Glass } }
    object { Hole (<HelpArea.x, HelpArea.y, HelpArea.z, HelpArea.t>, 1, -40, 4) texture { DarkMetal } }
    object { Hole (<Meter.x, Meter.y, Meter.z, Meter.t>, 1, -40, 4) texture { DarkMetal } }
    #for (I, 0, 2)
        object { Hole (ReadoutWindows[I], 1, -40, 5) texture { DarkMetal } }
    #end
    #for (I, 0, dimension_size (ButtonWells, 1) - 1)
        object { Hole (ButtonWells[I], -4, -30, 12) texture { DarkMetal } }
    #end
    #for (I, 0, 2)
        object { Hole (ModeKeyWells[I], -2, -30, 8) texture { DarkMetal } }
    #end
}

// What shows through the openings: the display's and the meter's lit faces and the readouts' paper, lying a little
// behind the plate.
box { P (HelpArea.x - 4, HelpArea.y + HelpArea.t + 4, 3), P (HelpArea.x + HelpArea.z + 4, HelpArea.y - 4, 2) texture { DisplayFace } }
box { P (Meter.x - 4, Meter.y + Meter.t + 4, 3), P (Meter.x + Meter.z + 4, Meter.y - 4, 2) texture { MeterFace } }
#for (I, 0, 2)
    #declare W = ReadoutWindows[I];
    box { P (W.x - 4, W.y + W.t + 4, 3), P (W.x + W.z + 4, W.y - 4, 2) texture { ReadoutPaper } }
#end

// A machined collar under each knob, so that the knob seems to sit on the panel, not float over it.
#for (I, 0, 2)
    #declare C = KnobCentres[I];
    #declare R = KnobRadii[I];
    difference {
        cylinder { P (C.x, C.y, 0), P (C.x, C.y, -5), R + 16 }
        cylinder { P (C.x, C.y, 1), P (C.x, C.y, -6), R - 10 }
        texture { DarkMetal }
    }
    torus { R + 12, 3.5 rotate x * 90 translate P (C.x, C.y, -5) texture { Steel } }
#end

// Screws: a domed head with a hexagon socket.
#for (I, 0, dimension_size (Screws, 1) - 1)
    #declare C = Screws[I];
    difference {
        intersection {
            sphere { P (C.x, C.y, C.z + 22), 36 }
            cylinder { P (C.x, C.y, C.z), P (C.x, C.y, C.z - 20), 17 }
        }
        prism { linear_sweep linear_spline -30, 30, 7,
            <7, 0>, <3.5, 6.06>, <-3.5, 6.06>, <-7, 0>, <-3.5, -6.06>, <3.5, -6.06>, <7, 0>
            rotate x * 90 translate P (C.x, C.y, C.z - 10) }
        texture { Steel }
    }
#end
