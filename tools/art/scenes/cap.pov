// A push-button cap in its well, for the header buttons and the mode keys. Declared by the caller: CapW, CapH (the
// element's size), Kind (0 a metal header cap, 1 a mode key with a lens), Pressed (0 or 1) and Lit (0 or 1).

#version 3.7;
#include "common.inc"


#ifndef (ShadowCatcher) #declare ShadowCatcher = 0; #end
#ifndef (LitR) #declare LitR = 1.0; #declare LitG = 0.52; #declare LitB = 0.12; #end
#declare LitColour = <LitR, LitG, LitB>;

camera {
    orthographic
    location <0, 0, -3000>
    look_at <0, 0, 0>
    right <CapW, 0, 0>
    up <0, CapH, 0>
}

KeyLight ()
Studio ()

#declare Travel = Pressed * 4;

#if (Kind = 0)
    // A satin metal cap, darker than the bar it sits in, with a small lamp window along its lower edge.
    #declare W = CapW - 16;
    #declare H = CapH - 14;
    #declare Top = -22 + Travel;
    union {
        object { RoundBox (<-W / 2, -H / 2, 0>, <W / 2, H / 2, Top>, 9)
            texture {
                pigment { rgb <0.16, 0.165, 0.175> * (1 - 0.28 * Pressed) }
                finish { ambient 0 diffuse 0.5 specular 0.45 roughness 0.02 metallic 0.4 reflection { 0.18 metallic } }
            }
        }
        #if (HasLamp)
            object { RoundBox (<-W / 2 + 22, -H / 2 + 8, Top + 2>, <W / 2 - 22, -H / 2 + 14, Top - 0.6>, 2.5)
                texture {
                    #if (Lit)
                        pigment { rgb LitColour }
                        finish { ambient 0 diffuse 0.1 emission 0.95 }
                    #else
                        pigment { rgb <0.16, 0.09, 0.04> }
                        finish { ambient 0 diffuse 0.4 specular 0.6 roughness 0.01 reflection { 0.06 } }
                    #end
                }
            }
        #end
    }
#else
    // A mode key: a dark frame around a frosted lens that glows when the mode is on.
    #declare W = KeyW;
    #declare H = KeyH;
    #declare Top = -20 + Travel;
    union {
        difference {
            object { RoundBox (<-W / 2, -H / 2, 0>, <W / 2, H / 2, Top>, 8) }
            object { RoundBox (<-W / 2 + 10, -H / 2 + 10, Top + 4>, <W / 2 - 10, H / 2 - 10, Top - 4>, 5) }
            texture {
                pigment { rgb <0.12, 0.122, 0.13> }
                finish { ambient 0 diffuse 0.5 specular 0.4 roughness 0.02 reflection { 0.1 } }
            }
        }
        object { RoundBox (<-W / 2 + 10.5, -H / 2 + 10.5, Top + 4>, <W / 2 - 10.5, H / 2 - 10.5, Top + 1.2>, 4)
            texture {
                #if (Lit)
                    pigment {
                        gradient y
                        color_map { [0 rgb LitColour * 0.72] [0.55 rgb LitColour * 0.92] [1 rgb LitColour * 0.85 + 0.1] }
                        scale H translate -y * H / 2
                    }
                    finish { ambient 0 diffuse 0.1 specular 0.4 roughness 0.02 emission 0.9 }
                #else
                    pigment { rgb <0.10, 0.075, 0.055> }
                    finish { ambient 0 diffuse 0.55 specular 0.5 roughness 0.015 reflection { 0.08 } }
                #end
            }
        }
    }
#end

#if (ShadowCatcher)
plane { z, 0.5 texture { pigment { rgb 1 } finish { ambient 0 diffuse 1 } } }
#end
