#pragma once

#include "framework/state/State.h"

#include <array>

/** A tuning curve: a function of a knob's position, in one of three shapes. It holds the values of all three, so that
    trying another is a matter of changing the selection.

    It never changes, so any thread may evaluate it, the audio thread included.
*/
class CurveField
{
public:
    enum class Shape
    {
        points,
        skew,
        linear
    };

    /** The values at 0, 25, 50, 75 and 100 %, joined by cubics that never overshoot them. */
    using Points = std::array<float, 5>;

    /** A power law from min to max that passes through mid at 50 %. */
    struct Skew
    {
        float min, max, mid;
    };

    struct Linear
    {
        float min, max;
    };

    /** Registers the selection and every value with the state, under keys that begin with this one. */
    CurveField (tarvik::State&, const juce::String& key, Shape, Points, Skew, Linear);

    /** The position is clamped to the range from 0 to 1, and NaN counts as 0. */
    float evaluate (float position) const noexcept;

private:
    Shape selected;
    Points points;
    Skew skew;
    Linear linear;
};
