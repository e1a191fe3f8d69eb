// The way of a block: the engine lock, the input fix-ups, the meters, the engine's settings, the engage fader around
// the resampler and the engine, the output gain. Audio thread only: nothing here allocates or waits.

#include "processor/OrvProcessor.h"

#include <cmath>

namespace
{
// At a host rate of 48 kHz this gives a step of about 0.0576 rad per sample, so one cycle lasts
// about 109 samples.
constexpr double toneFrequencyHz = 440.0;
// A silent block still reports -100 dB, which lies above the -140 dB that a taken slot is left at,
// so measured silence differs from no measurement.
constexpr float meterSilenceDb = -100.0f;

// Takes -100 dB and anything lower as exactly zero. 0 dB gives 1 and -20 dB gives 0.1.
float decibelsToGain (float decibels) noexcept
{
    return decibels > -100.0f ? std::pow (10.0f, decibels / 20.0f) : 0.0f;
}

/** One bad sample would poison the networks and filters until the next reset. */
void replaceNonFiniteSamples (float* samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        if (! std::isfinite (samples[i]))
            samples[i] = 0.0f;
}

/** Raises a meter slot to a new peak. The meter resets the slot by exchanging it, so a plain store could lose a peak.
 */
void raiseMeter (std::atomic<float>& slot, float levelDb) noexcept
{
    auto current = slot.load (std::memory_order_relaxed);

    // A failed exchange reloads current, so the comparison is made again with the slot's newest
    // value. The loop ends once the slot holds this peak or a higher one.
    while (current < levelDb && ! slot.compare_exchange_weak (current, levelDb, std::memory_order_relaxed))
    {
    }
}

void copyFirstChannelToTheOthers (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int channel = 1; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, 0, buffer, 0, 0, buffer.getNumSamples());
}

/** The saturation's amount for a drive position: none in Mod, and in Rec a power law between two drive positions. */
float saturationMix (const OrvState& state, float drive, int mode) noexcept
{
    if (mode != 0)
        return 0.0f;

    const auto percent = 100.0f * drive;

    // These two returns also protect the division below: were the end position at or under the
    // start, one of them would be taken for every drive.
    if (percent <= state.recSatMixFromPct)
        return 0.0f;

    if (percent >= state.recSatMixToPct)
        return state.recSatMixMax;

    // With the default range of 50 to 100 percent, a drive of 0.75 gives position 0.5, and with
    // shape 1 and a maximum of 0.3 the mix is 0.15.
    const auto position = (percent - state.recSatMixFromPct) / (state.recSatMixToPct - state.recSatMixFromPct);
    // The least exponent of 0.05 keeps the curve rising. An exponent of 0 would jump to the full
    // mix just past the start, and a negative one would exceed it.
    return state.recSatMixMax * std::pow (position, std::max (state.recSatMixShape, 0.05f));
}
} // namespace

void OrvProcessor::processAudio (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Held until the function returns, so a swap waits for the block to end and cannot change the
    // engine or resampler in the middle of it.
    const juce::SpinLock::ScopedTryLockType engineLocked (engineLock);

    // A tier switch is swapping the engine: this one block is silent, and nothing advances.
    if (! engineLocked.isLocked())
    {
        buffer.clear();
        return;
    }

    // A buffer marked as cleared is silent on its other channels already, so the copy is skipped.
    if (monoInput && ! buffer.hasBeenCleared())
        copyFirstChannelToTheOthers (buffer);

    // The tone replaces the input ahead of the meters and the engine, so it takes the whole path
    // that the host's audio takes.
    applyTestTone (buffer);

    // The smallest count bounds everything below. resamplerChannels holds numChannels pointers, so
    // runEngine() can fill it without growing it.
    const auto processed = std::min ({ numChannels, buffer.getNumChannels(), engageFader.getNumChannels() });

    // Before the meters, so that they read what the engine reads.
    for (int channel = 0; channel < processed; ++channel)
        replaceNonFiniteSamples (buffer.getWritePointer (channel), buffer.getNumSamples());

    const auto drive = driveValue->load (std::memory_order_relaxed);
    const auto mode = static_cast<int> (modeValue->load (std::memory_order_relaxed));
    const auto bypassed = bypassValue->load (std::memory_order_relaxed) > 0.5f;
    const auto engaged = inOutValue->load (std::memory_order_relaxed) > 0.5f;

    // While the unit is out or bypassed no slot is raised, and a meter that takes its slot keeps
    // finding meterFloorDb.
    if (engaged && ! bypassed)
        feedInputMeters (buffer, drive);

    // Also runs when bypassed or out, so the engine's targets already follow the controls when it
    // is engaged again.
    updateEngineSettings (drive, mode);

    if (processed > 0)
    {
        runEngine (buffer, processed);
        applyOutputGain (buffer, processed);
    }

    // Gives the other channels the first one's finished result, including those beyond the
    // processed count.
    if (monoInput && buffer.getNumChannels() > 1)
        copyFirstChannelToTheOthers (buffer);
}

void OrvProcessor::applyTestTone (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto levelDb = toneLevelDb.load (std::memory_order_relaxed);

    // The off value of -1000 dB falls under this limit and leaves the host's input alone. A level
    // between it and -100 dB replaces the input with silence.
    if (levelDb <= -999.0f)
        return;

    const auto amplitude = static_cast<double> (decibelsToGain (levelDb));
    const auto phaseStep = juce::MathConstants<double>::twoPi * toneFrequencyHz / hostRate;

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto sample = static_cast<float> (std::sin (tonePhase) * amplitude);
        // The phase carries over between blocks, so the sine has no jump at their edges. Wrapping
        // keeps it small, so precision does not fade over a long run.
        tonePhase = std::fmod (tonePhase + phaseStep, juce::MathConstants<double>::twoPi);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            buffer.setSample (channel, i, sample);
    }
}

void OrvProcessor::feedInputMeters (const juce::AudioBuffer<float>& buffer, float drive) noexcept
{
    // A block longer than the meter's buffer is measured over its first part only.
    const auto numSamples = std::min (meterBuffer.getNumSamples(), buffer.getNumSamples());
    const auto channels = std::min (meterBuffer.getNumChannels(), buffer.getNumChannels());
    const auto metered = std::min (channels, meterCount.load (std::memory_order_relaxed));

    // The meters show the level that the drive will bring to the network.
    const auto gain = decibelsToGain ((drive - 0.5f) * state.meterDriveCompDb);

    // Equal start and end gains make this a scaled copy. Scaling the buffer itself would change
    // what the engine hears.
    for (int channel = 0; channel < channels; ++channel)
        meterBuffer.copyFromWithRamp (channel, 0, buffer.getReadPointer (channel), numSamples, gain, gain);

    for (int channel = 0; channel < metered; ++channel)
    {
        const auto peak = numSamples > 0 ? meterBuffer.getMagnitude (channel, 0, numSamples) : 0.0f;
        // The logarithm of a zero peak would be minus infinity, so silence and an empty block take
        // the silence level directly.
        const auto levelDb = peak > 0.0f ? std::max (20.0f * std::log10 (peak), meterSilenceDb) : meterSilenceDb;
        raiseMeter (inputMeters[static_cast<size_t> (channel)], levelDb);
    }
}

void OrvProcessor::updateEngineSettings (float drive, int mode) noexcept
{
    engine.setNeuralMath (state.neuralMath);
    engine.setNetworkDelay (0, state.cleanDelay - 1);
    engine.setNetworkDelay (1, state.modDelay - 1);
    engine.setMode (mode);
    engine.setDriveTarget (drive);
    engine.setMixTarget (mixValue->load (std::memory_order_relaxed));

    // Compensation per unit of mix: the defaults give 0.4 / 0.3, about 1.33, which times the full
    // mix of 0.3 is 0.4 dB again. A mix maximum near zero gives 0 instead of a huge quotient.
    const auto compensatedMix = state.recSatMixMax > 0.0001f ? state.recSatCompDb / state.recSatMixMax : 0.0f;
    engine.setSaturation ({ .shaper = state.recSatShaper,
                            .tap = state.recSatTap,
                            .driveDb = state.recSatDriveDb,
                            .bias = state.recSatBias,
                            .dynBias = state.recSatDynBias,
                            .knee = state.recSatKnee,
                            .mix = saturationMix (state, drive, mode),
                            .attackMs = state.recSatAttackMs,
                            .releaseMs = state.recSatReleaseMs,
                            .dcHz = state.recSatDcHz,
                            .compMode = state.recSatCompMode,
                            .compRatio = compensatedMix,
                            .compAmount = state.recSatCompAmount });

    engine.setModeFadeMs (state.modeFadeMs);
    engine.setCpuGateEnabled (state.cpuGate);
    engine.setCpuGateLevels (state.cpuGateDb, state.cpuGateCooldownMs);
    engine.setDcBlockHz (state.dcBlockHz);
    engine.setRampTimes (state.gainRampMs, state.mixRampMs);

    // Only on a change, because reset() jumps to the target value and would cut off a running ramp
    // in every block.
    if (state.gainRampMs != outputRampMs)
    {
        outputRampMs = state.gainRampMs;
        // Converts milliseconds to seconds, so 20 ms at 48 kHz ramps over about 960 samples. A
        // negative time counts as none.
        outputGain.reset (hostRate, std::max (outputRampMs, 0.0f) * 0.001);
    }
}

void OrvProcessor::runEngine (juce::AudioBuffer<float>& buffer, int channels) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    auto* const* host = buffer.getArrayOfWritePointers();

    // Bit 1 of the fader's flags is Out; the framework keeps bit 0 for the host's bypass.
    engageFader.flags = (engageFader.flags & ~2u) | (inOutValue->load (std::memory_order_relaxed) > 0.5f ? 0u : 2u);

    // Must come before the engine, which writes its result over the dry input in the same host
    // buffer.
    const auto [reset, run] = engageFader.update (host, channels, numSamples, isStalled());

    if (engineAvailable)
    {
        if (reset)
        {
            // Both are cleared together, so that neither the filters nor the FIFO bring back audio
            // from before the reset.
            resampler.reset();
            engine.resetState();
        }

        if (run)
        {
            // Copies pointers and not samples, so whatever is written through them lands in the
            // host's buffer.
            std::copy (host, host + channels, resamplerChannels.begin());

            if (resampler.identity)
            {
                engine.process ({ resamplerChannels.data(), channels, 0, numSamples });
            }
            else
            {
                // The number of engine samples can differ from block to block. At 44.1 kHz, 512
                // host samples correspond to about 1114.6 engine samples, which no fixed whole
                // count can match.
                const auto engineSamples =
                    resampler.stage1.process (resamplerChannels.data(), numSamples, resampler.engineBuffers.data());
                engine.process ({ resampler.engineBuffers.data(), channels, 0, engineSamples });
                const auto hostSamples = resampler.stage2.process (resampler.stage2Inputs.data(), engineSamples,
                                                                   resampler.stage2Buffers.data());
                // The FIFO evens out the varying count, so that the host gets numSamples back.
                // Writing first lets this block's own output serve the read.
                resampler.writeFifo (hostSamples);
                resampler.readFifo (resamplerChannels.data(), numSamples);
            }
        }
    }

    // Runs in every block, also when the engine was skipped or is unavailable.
    engageFader.mix (host, channels, numSamples);
}

void OrvProcessor::applyOutputGain (juce::AudioBuffer<float>& buffer, int channels) noexcept
{
    // Only the host's bypass forces unity gain; with the unit merely out, the output control still
    // applies.
    const auto hostBypass = (engageFader.flags & 1u) != 0;
    outputGain.setTargetValue (hostBypass ? 1.0f : decibelsToGain (outputValue->load (std::memory_order_relaxed)));

    if (! outputGain.isSmoothing())
    {
        if (const auto gain = outputGain.getTargetValue(); gain != 1.0f)
            for (int channel = 0; channel < channels; ++channel)
                buffer.applyGain (channel, 0, buffer.getNumSamples(), gain);

        return;
    }

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        // Taken once per sample and shared by the channels. Taken once per channel, the ramp would
        // run too fast and the channels would differ in gain.
        const auto gain = outputGain.getNextValue();

        for (int channel = 0; channel < channels; ++channel)
            buffer.getWritePointer (channel)[i] *= gain;
    }
}
