#pragma once

/** What the saturation remembers of one channel. */
struct SaturationChannel
{
    static constexpr double positiveScale = 1.0, negativeScale = 0.6; ///< Of the exponential shaper.

    double envelope = 0.0;
    double dcInput = 0.0;
    double dcOutput = 0.0;
    double knee = 0.35;

    void clear() noexcept { envelope = dcInput = dcOutput = 0.0; }
};
