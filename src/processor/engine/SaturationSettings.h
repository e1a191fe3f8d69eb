#pragma once

/** The Rec mode's extra saturation, as the tuning values set it. The processor fills one every block. */
struct SaturationSettings
{
    enum Shaper
    {
        tanhShaper = 0,
        exponentialShaper = 1,
        softKneeShaper = 2
    };

    enum Tap
    {
        beforeNetwork = 0,
        afterNetwork = 1
    };

    int shaper = tanhShaper; ///< Any value other than 1 or 2 is tanh.
    int tap = afterNetwork;  ///< Any value other than 0 or 1 leaves the stage out.
    float driveDb = 11.0f;   ///< Gain into the shaper.
    float bias = 0.1f;       ///< Added before the shaper, so that it makes even harmonics.
    float dynBias = 0.1f;    ///< Added per unit of envelope.
    float knee = 0.35f;      ///< Half-width of the soft-knee clipper's knee; below 1e-6 it is a hard clip.
    float mix = 0.0f;        ///< Share of the distortion added, 0 to 1, from the drive.
    float attackMs = 3.0f;
    float releaseMs = 120.0f;
    float dcHz = 10.0f;      ///< Corner of the one-pole high-pass on the distortion.
    int compMode = 0;        ///< 0: a fixed gain per unit of mix; 1: from the shaper's ratio at the envelope.
    float compRatio = 0.0f;  ///< dB of gain per unit of mix, in mode 0.
    float compAmount = 0.5f; ///< Exponent of the ratio compensation, in mode 1.
};
