#pragma once

#include <algorithm>
#include <cmath>

/** A gain that moves to its target by a constant factor per sample and lands on it exactly, as
    juce::SmoothedValue<float, Multiplicative> does, except that it can also reach and leave 0: below -100 dB it moves
    as if from or to -100 dB, and then lands on 0. Gains are never negative.

    Audio thread only, except on the thread that prepares the engine.
*/
class GainRamp
{
public:
    explicit GainRamp (float initial = 1.0f) noexcept : current (initial), target (initial) {}

    /** The length of later ramps; stops the one running, at its target. */
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    /** The length of later ramps, leaving the one that is running as it is. */
    void setRampLength (int numSteps) noexcept { stepsToTarget = numSteps; }

    void setCurrentAndTargetValue (float value) noexcept
    {
        current = target = value;
        countdown = 0;
    }

    void setTargetValue (float value) noexcept
    {
        if (value == target)
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (value);
            return;
        }

        target = value;
        countdown = stepsToTarget;
        current = std::max (current, floorGain);
        factor =
            std::exp ((std::log (std::max (target, floorGain)) - std::log (current)) / static_cast<float> (countdown));
    }

    float getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;

        if (--countdown > 0)
            current *= factor;
        else
            current = target;

        return current;
    }

    float getCurrentValue() const noexcept { return current; }
    float getTargetValue() const noexcept { return target; }
    bool isSmoothing() const noexcept { return countdown > 0; }

private:
    static constexpr float floorGain = 1.0e-5f;

    float current, target, factor = 1.0f;
    int countdown = 0, stepsToTarget = 0;
};
