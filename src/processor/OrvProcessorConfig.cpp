// How the processor chooses, builds and swaps in the engine's configuration, and what latency that gives.

#include "processor/OrvProcessor.h"

namespace
{
const nn::ResamplerSpec& designFor (bool lowCpu) noexcept
{
    return lowCpu ? lowLatencyDesign : standardDesign;
}

EngineTier tierFor (bool lowCpu) noexcept
{
    return lowCpu ? EngineTier::lowCpu : EngineTier::high;
}

/** The engine delays by one engine sample, and by one more where the host rate is at most half of the engine's. */
bool needsExtraDelay (double hostRate, double engineRate) noexcept
{
    // The 1 Hz of tolerance keeps a rate that is a fraction above half in the same class: 44100
    // and 48000 Hz need the extra sample, 88200 Hz does not.
    return hostRate <= engineRate * 0.5 + 1.0;
}

int engineDelay (double hostRate, double engineRate) noexcept
{
    const auto engineSamples = needsExtraDelay (hostRate, engineRate) ? 2.0 : 1.0;
    // Converts engine samples to whole host samples. 48000 Hz gives 2 * 0.5 = 1, 44100 Hz gives
    // 0.92 and so 1, and 192000 Hz gives 1 * 2 = 2.
    return static_cast<int> (std::lround (engineSamples * hostRate / engineRate));
}

/** Some rates, among them the pull-down rates such as 44056 Hz, have no design of a sensible size. The rate rounded to
    100 Hz then stands in, a pitch error of a tenth of a percent at most. Gives the rate designed for, or 0.
*/
double prepareFor (nn::RoundTripResampler& resampler, const ResamplerSettings& settings)
{
    // Fixed before any rounding, so a second try changes the host rate of the design but not the
    // model rate.
    const auto modelRate = settings.modelRate > 0.0 ? settings.modelRate : 2.0 * settings.hostRate;
    const auto tryRate = [&] (double rate)
    { return resampler.prepare (rate, modelRate, settings.maxBlock, settings.channels, settings.up, settings.down); };

    if (tryRate (settings.hostRate))
        return settings.hostRate;

    // For example 44056 / 100 = 440.56 rounds to 441, which gives 44100 Hz.
    const auto rounded = std::round (settings.hostRate / 100.0) * 100.0;

    // A rate that is already a multiple of 100 Hz is not tried again, as the same request has just
    // failed.
    if (rounded != settings.hostRate && tryRate (rounded))
        return rounded;

    return 0.0;
}
} // namespace

//==============================================================================
void OrvProcessor::selectNetworks()
{
    // Read once, so that the networks, the resampler's design and lowCpuApplied agree even if the
    // setting changes meanwhile. This step only records the choice; reconfigureEngine() prepares
    // from it.
    const auto lowCpu = isLowLatencyEngaged();
    const NetworkPair requested { state.cleanNetwork, state.modNetwork };
    const auto tier = tierFor (lowCpu);

    engine.setNetworkChoice (requested, effectiveNetworksFor (requested, tier), tier);
    resamplerSettings.modelRate = engineRate;
    resamplerSettings.up = resamplerSettings.down = designFor (lowCpu);
    lowCpuApplied = lowCpu;
}

int OrvProcessor::latencyFor (double rate, const nn::ResamplerSpec& design) const
{
    // A throwaway resampler with one channel finds a tier's latency without disturbing the one in
    // use. If no design exists, only the engine's own delay is counted.
    nn::RoundTripResampler probe;
    const ResamplerSettings settings { rate, std::max (maxBlockSize, 1), 1, engineRate, design, design };
    const auto designed = prepareFor (probe, settings) > 0.0;
    return engineDelay (rate, engineRate) + (designed ? probe.latencySamples : 0);
}

int OrvProcessor::estimateLatency()
{
    // Before the host has given a rate, the member's value stands in, 48 kHz at first.
    const auto rate = getSampleRate() > 0.0 ? getSampleRate() : hostRate;
    return latencyFor (rate, designFor (isLowLatencyEngaged()));
}

int OrvProcessor::updateLatency (double rate)
{
    // Sets the engine's delay as well as computing the sum, so it must follow the engine's
    // preparation or swap.
    engine.setExtraDelay (needsExtraDelay (rate, engineRate));
    // Unprocessed audio is not delayed, so the latency is then 0. This relies on
    // noteEngineAvailability() having run first.
    return engineAvailable ? engineDelay (rate, engineRate) + resampler.latencySamples : 0;
}

bool OrvProcessor::prepareResampler (nn::RoundTripResampler& target, const ResamplerSettings& settings)
{
    const auto designedRate = prepareFor (target, settings);

    if (designedRate <= 0.0)
    {
        diagLog.log ("resampler: no design for %.2f Hz, so audio passes unprocessed", settings.hostRate);
        return false;
    }

    if (designedRate != settings.hostRate)
        diagLog.log ("resampler: no design for %.2f Hz, designed for %.0f Hz", settings.hostRate, designedRate);

    return true;
}

void OrvProcessor::noteEngineAvailability (bool resamplerReady)
{
    // Asks the networks that the engine holds now, so it is called after they have been prepared
    // or swapped in.
    engineAvailable = resamplerReady && engine.isRunnable();

    if (resamplerReady && ! engine.isRunnable())
        diagLog.log ("engine: a network could not be built, so audio passes unprocessed");
}

int OrvProcessor::reconfigureEngine()
{
    // Comes first because the engine's preparation and the resampler settings below both build on
    // its choice.
    selectNetworks();

    resamplerSettings = {
        hostRate, maxBlockSize, numChannels, engineRate, resamplerSettings.up, resamplerSettings.down
    };
    // Sized here so that the audio thread only has to overwrite the pointers.
    resamplerChannels.assign (static_cast<size_t> (numChannels), nullptr);

    const auto resamplerReady = prepareResampler (resampler, resamplerSettings);
    // The engine gets either a converted block or, when the resampler is an identity, the host's
    // own, so it is prepared for the longer of the two.
    engine.prepare (engineRate, std::max (resampler.maxModelBlock, maxBlockSize), numChannels);
    noteEngineAvailability (resamplerReady);

    const auto latency = updateLatency (hostRate);

    // The dry signal must keep in time with either tier, and the standard tier's delay is the longer.
    const auto longestLatency = lowCpuApplied && engineAvailable ? latencyFor (hostRate, standardDesign) : latency;

    // Prepared for the longer delay, so that a later tier switch can simply call setDelay() while
    // it holds the engine lock.
    engageFader.prepare (OrvEngageFader::raisedCosine, hostRate, numChannels, maxBlockSize,
                         std::max (longestLatency, latency), 10.0f);
    engageFader.setDelay (latency);

    const auto bypassed = bypassValue->load() > 0.5f ? 1u : 0u;
    const auto out = inOutValue->load() <= 0.5f ? 2u : 0u;
    // The same bits as in runEngine(): 1 for bypass, 2 for Out, 3 for both.
    engageFader.start (bypassed | out);

    logEngineConfiguration (latency);
    return latency;
}

void OrvProcessor::applyLowLatencyCpuMode()
{
    // Stays -1 if the wanted tier is already applied, and the host is then told nothing.
    auto latencyToReport = -1;

    // What the swap takes out is freed after the locks are released.
    NetworkConfig config;
    nn::RoundTripResampler freshResampler;

    {
        const juce::ScopedLock configuring (configLock);
        const auto lowCpu = isLowLatencyEngaged();

        // Nothing has been prepared that could be swapped, so the choice is recorded and the
        // latency estimated from the design alone.
        if (! prepared)
        {
            selectNetworks();
            latencyToReport = latestLatency = estimateLatency();
        }
        else if (lowCpu != lowCpuApplied)
        {
            config.requested = engine.getRequested();
            config.tier = tierFor (lowCpu);
            config.effective = effectiveNetworksFor (config.requested, config.tier);
            // The slow work, building networks and designing the resampler, is done before the
            // engine lock is taken, so that audio keeps running meanwhile.
            engine.buildNetworks (config);

            // Worked on as a copy, so resamplerSettings goes on describing the resampler in use
            // until the swap succeeds.
            auto settings = resamplerSettings;
            settings.modelRate = engineRate;
            settings.up = settings.down = designFor (lowCpu);
            const auto resamplerReady = prepareResampler (freshResampler, settings);

            const auto start = juce::Time::getMillisecondCounterHiRes();

            {
                const juce::SpinLock::ScopedLockType swapping (engineLock);

                if (engine.swapConfig (config))
                {
                    // From here the order matters: availability depends on the new networks, the
                    // latency on availability and the new resampler, and the fader's delay on that
                    // latency.
                    std::swap (resampler, freshResampler);
                    resamplerSettings = settings;
                    lowCpuApplied = lowCpu;
                    noteEngineAvailability (resamplerReady);
                    latencyToReport = latestLatency = updateLatency (hostRate);
                    engageFader.setDelay (latencyToReport);
                    logEngineConfiguration (latencyToReport);
                }
                else
                {
                    // The set was built for another layout than the engine now has.
                    latencyToReport = latestLatency = reconfigureEngine();
                }
            }

            lastLockHoldMs = juce::Time::getMillisecondCounterHiRes() - start;
            diagLog.log ("low latency/cpu mode %s rate=%.0f latency=%d locked=%.2fms", lowCpu ? "on" : "off", hostRate,
                         latencyToReport, lastLockHoldMs);
        }
    }

    // Done after the configuration lock is released, since a host may answer a latency change by
    // calling back into the processor.
    if (latencyToReport >= 0)
        reportLatency();
}

void OrvProcessor::logEngineConfiguration (int latency)
{
    const auto effective = engine.getEffective();
    diagLog.log ("engine rec=%d mod=%d tier=%s rate=%.0f latency=%d", effective.clean, effective.mod,
                 getEngineTierName (engine.getTier()), engine.getRate(), latency);
}
