// The engine's block processing, its per-block setters and its reset.

#include "processor/engine/OrvEngine.h"

#include <algorithm>
#include <cmath>

namespace
{
int stepsFor (double ms, double rate) noexcept
{
    return static_cast<int> (std::floor (std::max (ms, 0.0) / 1000.0 * rate));
}

/** The knob values come from the host, which may send anything. */
float unitRange (float value) noexcept
{
    // A NaN fails the comparison and becomes 0, as a negative value does.
    return value > 0.0f ? std::min (value, 1.0f) : 0.0f;
}
} // namespace

void OrvEngine::process (const EngineBlock& block) noexcept
{
    const auto numChannels = std::min (block.numChannels, channels);

    if (block.channels == nullptr || numChannels <= 0 || block.numSamples <= 0)
        return;

    // The work buffers are filled from index 0 for each piece, so a longer block is cut up: with a
    // maxBlock of 512, 1200 samples go as 512, 512 and 176.
    for (int done = 0; done < block.numSamples; done += maxBlock)
    {
        const auto start = block.startSample + done;
        const auto numSamples = std::min (maxBlock, block.numSamples - done);

        hasProcessed = true;
        updateGainRamps (numSamples);

        // Taken before the loop, because the last channel counts crossfadeRemaining down while
        // every channel has to fade from the same place.
        const auto fadeAtStart = crossfadeRemaining;

        for (int channel = 0; channel < numChannels; ++channel)
            processChannel (channel, block.channels[channel] + start, numSamples, channel == numChannels - 1,
                            fadeAtStart);

        // Comes after the dry/wet mix, so the high-pass acts on the dry share as well, and it runs
        // when the network was skipped too.
        for (int channel = 0; channel < numChannels; ++channel)
            dcBlocker.process (channel, { block.channels[channel] + start, static_cast<size_t> (numSamples) });
    }
}

// Takes one channel through gate, drive, network and mix, in place. The channels share the work
// buffers and each overwrites what the one before left there, so nothing in them may be needed
// after the return. The mix ramp and the mode fade, common to all channels, move on only with the
// last one.
void OrvEngine::processChannel (int channel, float* samples, int numSamples, bool lastChannel, int fadeAtStart) noexcept
{
    const auto index = static_cast<size_t> (channel);

    // One sample that is not a number would stay in every recursive state it reaches, so none gets in.
    for (int i = 0; i < numSamples; ++i)
        if (! std::isfinite (samples[i]))
            samples[i] = 0.0f;

    // The swap puts out the previous sample and keeps this one, a delay of one sample. It comes
    // before the gate and the dry tap, so both paths are shifted alike.
    if (extraDelay)
        for (int i = 0; i < numSamples; ++i)
            std::swap (samples[i], extraDelayState[index]);

    // The gate hears the input before the drive, so turning the drive up does not open it.
    const auto skipped = gateSkipsNetwork (channel, samples, numSamples, fadeAtStart);
    const auto run = ! skipped && hasHolders (activeNetwork);
    const auto saturationActive = saturation.isActive();
    const auto saturationTap = saturation.getSettings().tap;

    // Goes into a buffer of its own, because the dry path below still needs the samples without
    // the drive.
    for (int i = 0; i < numSamples; ++i)
        drivenInput[static_cast<size_t> (i)] = samples[i] * driveGains[static_cast<size_t> (i)];

    if (saturationActive && saturationTap == SaturationSettings::beforeNetwork)
        saturation.process (channel, drivenInput.data(), numSamples, lastChannel);

    if (run)
    {
        runNetworks (channel, numSamples, fadeAtStart);
    }
    else
    {
        // Lets out what the alignment delay still holds of the last block that ran.
        auto& delay = networkDelay[static_cast<size_t> (activeNetwork)][index];

        for (int i = 0; i < numSamples; ++i)
            networkOutput[static_cast<size_t> (i)] =
                delay.process (0.0f) * (cpuGateEnabled ? gateGain[static_cast<size_t> (i)] : 1.0f);
    }

    if (saturationActive && saturationTap == SaturationSettings::afterNetwork)
        saturation.process (channel, networkOutput.data(), numSamples, lastChannel);

    // Each channel works on a copy of the ramp, so all of them see the same mix values; the last
    // channel's copy is written back.
    auto share = mix;
    auto& dry = dryDelay[index];

    for (int i = 0; i < numSamples; ++i)
    {
        const auto aligned = dry.process (samples[i]);
        const auto g = share.getNextValue();
        const auto at = static_cast<size_t> (i);
        samples[i] = networkOutput[at] * makeupGains[at] * g + (1.0f - g) * aligned;
    }

    if (lastChannel)
    {
        mix = share;

        if (fadeAtStart > 0)
        {
            crossfadeRemaining = std::max (crossfadeRemaining - numSamples, 0);

            if (crossfadeRemaining == 0)
                setCurveRampLength (curveRampSteps);
        }
    }
}

// Fills gateGain for this channel, even when the network will run, and returns true when the block
// can go without it. With the gate off, gateGain is not written, which is why its readers check
// cpuGateEnabled first.
bool OrvEngine::gateSkipsNetwork (int channel, const float* input, int numSamples, int fadeAtStart) noexcept
{
    if (! cpuGateEnabled)
        return false;

    const auto index = static_cast<size_t> (channel);
    const auto silentThroughout = gateChannels[index].process (input, gateGain.data(), numSamples);

    // Only a block without a sound in it may go without the network: one that ends in silence still has a tail to
    // give. Both networks run while a mode crossfade does.
    if (fadeAtStart > 0 || ! silentThroughout)
    {
        gatedFlags[index] = 0;
        return false;
    }

    // Done once, on the first skipped block, so that the network stands at its primed state when
    // sound returns and does not carry on from the old signal.
    if (gatedFlags[index] == 0 && hasHolders (activeNetwork))
        holders[static_cast<size_t> (activeNetwork)][index].setState (primedState[static_cast<size_t> (activeNetwork)]);

    gatedFlags[index] = 1;
    return true;
}

// Leaves the wet signal in networkOutput, after the mode crossfade and the gate gain. When the
// fade ends inside the block, the loop stops there and the rest is the new network alone.
void OrvEngine::runNetworks (int channel, int numSamples, int fadeAtStart) noexcept
{
    runNetwork (activeNetwork, channel, networkOutput.data(), numSamples);

    if (fadeAtStart > 0 && previousNetwork != activeNetwork)
    {
        if (hasHolders (previousNetwork))
            runNetwork (previousNetwork, channel, previousOutput.data(), numSamples);
        else
            std::fill_n (previousOutput.begin(), numSamples, 0.0f);

        const auto length = static_cast<float> (crossfadeLength);

        for (int i = 0, remaining = fadeAtStart; i < numSamples && remaining > 0; ++i, --remaining)
        {
            // A raised cosine, whose slope is zero where the fade starts and ends: the two modes' outputs differ in
            // shape, and a straight line from one to the other would bend the waveform at both ends.
            const auto position = 1.0f - static_cast<float> (remaining) / length;
            // With a length of 960 and 720 samples remaining, position is 0.25 and w about 0.146;
            // the fade starts at w = 0, where only the old network is heard.
            const auto w = 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * position);
            const auto at = static_cast<size_t> (i);
            networkOutput[at] = (1.0f - w) * previousOutput[at] + w * networkOutput[at];
        }
    }

    if (cpuGateEnabled)
        for (int i = 0; i < numSamples; ++i)
            networkOutput[static_cast<size_t> (i)] *= gateGain[static_cast<size_t> (i)];
}

// The offset is what the network puts out for silence. Taking it off before the delay makes 0 mean
// silence there, which processChannel() relies on when it feeds zeros to the delay of a skipped
// network.
void OrvEngine::runNetwork (int network, int channel, float* output, int numSamples) noexcept
{
    const auto which = static_cast<size_t> (network);
    auto& holder = holders[which][static_cast<size_t> (channel)];
    auto& delay = networkDelay[which][static_cast<size_t> (channel)];
    const auto offset = silenceOffset[which];

    holder.process (drivenInput.data(), output, numSamples);

    // A network that has blown up starts again from rest, at the cost of one silent block.
    if (! std::isfinite (output[numSamples - 1]))
    {
        holder.setState (primedState[which]);
        // Filled with the offset, so that the subtraction below leaves exactly 0.
        std::fill_n (output, numSamples, offset);
    }

    for (int i = 0; i < numSamples; ++i)
        output[i] = delay.process (output[i] - offset);
}

void OrvEngine::updateGainRamps (int numSamples) noexcept
{
    constexpr int curveInterval = 32;

    if (! driveCurve && ! makeupCurve)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            driveGains[static_cast<size_t> (i)] = driveGain.getNextValue();
            makeupGains[static_cast<size_t> (i)] = makeupGain.getNextValue();
        }

        return;
    }

    // The curves are too dear to evaluate per sample; short multiplicative ramps join their values.
    for (int start = 0; start < numSamples; start += curveInterval)
    {
        const auto count = std::min (curveInterval, numSamples - start);
        const auto drive = driveValue.skip (count);

        if (driveCurve)
            driveGain.setTargetValue (curveGain (driveCurve, drive));

        if (makeupCurve)
            makeupGain.setTargetValue (curveGain (makeupCurve, drive));

        for (int i = start; i < start + count; ++i)
        {
            driveGains[static_cast<size_t> (i)] = driveGain.getNextValue();
            makeupGains[static_cast<size_t> (i)] = makeupGain.getNextValue();
        }
    }
}

void OrvEngine::resetRamps() noexcept
{
    constexpr double curveRampMs = 2.0;
    const auto driveSteps = stepsFor (static_cast<double> (gainRampMs), rate);
    // With a drive curve, the drive value does the slow gliding and the gains only join its steps,
    // so a short ramp is enough.
    curveRampSteps = driveCurve ? stepsFor (curveRampMs, rate) : driveSteps;

    driveValue.reset (driveSteps);
    driveGain.reset (curveRampSteps);
    makeupGain.reset (curveRampSteps);
    mix.reset (stepsFor (static_cast<double> (mixRampMs), rate));
}

// Clears the history of the sound but keeps the settings: the networks return to their primed
// states and the ramps land on their targets.
void OrvEngine::resetState() noexcept
{
    for (size_t network = 0; network < holders.size(); ++network)
        for (auto& holder : holders[network])
            holder.setState (primedState[network]);

    for (auto& delay : dryDelay)
        delay.reset();

    for (auto& delays : networkDelay)
        for (auto& delay : delays)
            delay.reset();

    std::fill (extraDelayState.begin(), extraDelayState.end(), 0.0f);

    for (auto& gate : gateChannels)
        gate.reset();

    std::fill (gatedFlags.begin(), gatedFlags.end(), std::uint8_t { 0 });
    // A running mode fade is dropped, so the ramp length that setMode() may have stretched has to
    // go back too.
    crossfadeRemaining = 0;
    setCurveRampLength (curveRampSteps);
    hasProcessed = false;

    dcBlocker.reset();
    saturation.reset();

    driveValue.setCurrentAndTargetValue (driveValue.getTargetValue());
    snapCurveGains();
    driveGain.setCurrentAndTargetValue (driveGain.getTargetValue());
    makeupGain.setCurrentAndTargetValue (makeupGain.getTargetValue());
    mix.setCurrentAndTargetValue (mix.getTargetValue());
}

// Switches to the network that the mode names, a mode out of range going to the nearest one. The
// old network keeps its state and runs on in runNetworks() until the crossfade is over.
void OrvEngine::setMode (int mode) noexcept
{
    const auto network = std::clamp (mode, 0, NetworkConfig::numNetworks - 1);

    if (network == activeNetwork)
        return;

    previousNetwork = activeNetwork;
    activeNetwork = network;

    const auto which = static_cast<size_t> (network);

    // The state and the delay of the network coming in may still hold sound from an earlier use.
    for (auto& holder : holders[which])
        holder.setState (primedState[which]);

    for (auto& delay : networkDelay[which])
        delay.reset();

    // Straight after a reset there is nothing to fade from.
    crossfadeRemaining = hasProcessed ? crossfadeLength : 0;
    std::fill (gatedFlags.begin(), gatedFlags.end(), std::uint8_t { 0 });

    // Each mode has its own drive and makeup curves. Their gains move over the whole crossfade, for in a 2 ms ramp
    // the change of level would bend the waveform as much as a click.
    setCurveRampLength (crossfadeRemaining > 0 ? std::max (crossfadeLength, curveRampSteps) : curveRampSteps);
}

void OrvEngine::setCurveRampLength (int numSteps) noexcept
{
    driveGain.setRampLength (numSteps);
    makeupGain.setRampLength (numSteps);
}

void OrvEngine::setDriveTarget (float drive) noexcept
{
    driveValue.setTargetValue (unitRange (drive));
}

void OrvEngine::setMixTarget (float newMix) noexcept
{
    mix.setTargetValue (unitRange (newMix));
}

void OrvEngine::setSaturation (const SaturationSettings& settings) noexcept
{
    saturation.setSettings (settings);
}

void OrvEngine::setModeFadeMs (float ms) noexcept
{
    constexpr double longestFade = 1.0e9;

    if (ms == modeFadeMs)
        return;

    modeFadeMs = ms;
    const auto samples = static_cast<double> (ms) / 1000.0 * rate;
    // At least 1, since the fade divides by it, and a NaN ends there as well; the upper limit
    // keeps the cast within int. 10 ms at 96 kHz gives 960.
    crossfadeLength = samples >= 1.0 ? static_cast<int> (std::min (samples, longestFade)) : 1;
    // A remainder longer than the fade would put the position in runNetworks() below 0.
    crossfadeRemaining = std::min (crossfadeRemaining, crossfadeLength);
}

void OrvEngine::setCpuGateEnabled (bool enabled) noexcept
{
    if (enabled == cpuGateEnabled)
        return;

    cpuGateEnabled = enabled;

    // Switched on again, every channel starts silent.
    if (! enabled)
    {
        for (auto& gate : gateChannels)
            gate.reset();

        std::fill (gatedFlags.begin(), gatedFlags.end(), std::uint8_t { 0 });
    }
}

void OrvEngine::setCpuGateLevels (float thresholdDb, float cooldownMs) noexcept
{
    if (thresholdDb == gateSettings.thresholdDb && cooldownMs == gateSettings.cooldownMs)
        return;

    gateSettings.thresholdDb = thresholdDb;
    gateSettings.cooldownMs = cooldownMs;

    // configure() leaves the envelope, the gain and the running cooldown alone, so moving the
    // threshold makes no jump in the gate gain by itself.
    for (auto& gate : gateChannels)
        gate.configure (gateSettings, rate);
}

void OrvEngine::setDcBlockHz (float hz) noexcept
{
    if (hz == dcBlockHz)
        return;

    dcBlockHz = hz;
    dcBlocker.setCutoffHz (hz);
}

void OrvEngine::setRampTimes (float newGainRampMs, float newMixRampMs) noexcept
{
    // Without this check, a call with unchanged times would cut off the gain ramps under way,
    // since resetRamps() ends them at their targets.
    if (newGainRampMs == gainRampMs && newMixRampMs == mixRampMs)
        return;

    gainRampMs = newGainRampMs;
    mixRampMs = newMixRampMs;
    resetRamps();
}
