#pragma once

#include "processor/engine/SaturationChannel.h"
#include "processor/engine/SaturationSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** The Rec mode's extra saturation: adds the DC-free distortion of a driven, biased waveshaper to the signal, by a
   share that follows the drive knob, with a bias that rises with the envelope and an optional level compensation. Every
    channel runs the same 20 ms ramp of the share.

    Audio thread only, except prepare().
*/
class SaturationStage
{
public:
    void prepare (double sampleRate, int numChannels);

    /** Runs every block. A new shaper or tap clears the envelopes and memories, so the bias starts from its static
        value again.
    */
    void setSettings (const SaturationSettings&) noexcept;
    const SaturationSettings& getSettings() const noexcept { return settings; }

    /** Clears the channels and puts the share at its target. */
    void reset() noexcept;

    /** Whether the stage changes anything: its share, or the share it moves to, is above 1e-6. */
    bool isActive() const noexcept;

    /** In place. Only the last channel's call moves the share's ramp on, so give every channel the same count. */
    void process (int channel, float* samples, int numSamples, bool lastChannel) noexcept;

    /** The shaper's output for v above the bias, less its output at the bias. */
    double shapeAt (int channel, double v, double bias) const noexcept;

private:
    double shape (const SaturationChannel&, double u) const noexcept;
    void updateCoefficients() noexcept;

    SaturationSettings settings;
    std::vector<SaturationChannel> channels;
    double rate = 96000.0;
    double attackCoef = 0.0, releaseCoef = 0.0, dcR = 0.0, driveLin = 1.0;
    juce::SmoothedValue<float> mix { 0.0f };
};
