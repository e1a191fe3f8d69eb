// The engine's networks: building and priming a set, handing it over, and the delays that align the two.

#include "processor/engine/NetworkDescriptor.h"
#include "processor/engine/OrvEngine.h"

#include "nn/model/ModelBlobKey.h"
#include "nn/model/ModelFactory.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int preciseMath = 1, fastMath = 2;

// Mode 1 or 2 overrides both descriptors; with any other value, such as 0, the two networks may
// run different maths.
bool preciseMathFor (const NetworkDescriptor& descriptor, int neuralMath) noexcept
{
    if (neuralMath == preciseMath)
        return true;

    if (neuralMath == fastMath)
        return false;

    return descriptor.preciseMathDefault;
}
} // namespace

OrvEngine::OrvEngine (DescriptorLookup lookup) : descriptorFor (lookup) {}

void OrvEngine::setNetworkChoice (NetworkPair newRequested, NetworkPair newEffective, EngineTier newTier) noexcept
{
    requested = newRequested;
    effective = newEffective;
    tier = newTier;
}

// Channel count, block size and rate are stored first because buildNetworks() reads them to size
// the holders. resetState() comes last, once the buffers, gates and filters it works on exist.
void OrvEngine::prepare (double sampleRate, int maxBlockSize, int numChannels)
{
    const auto perChannel = [] (auto& items, int count, const auto& value)
    { items.assign (static_cast<size_t> (count), value); };

    channels = std::max (numChannels, 0);
    maxBlock = std::max (maxBlockSize, 1);
    rate = sampleRate;

    // A local set is filled and then moved in, since buildNetworks() is const and writes to its
    // argument alone.
    NetworkConfig config;
    config.requested = requested;
    config.effective = effective;
    config.tier = tier;
    buildNetworks (config);
    holders = std::move (config.holders);
    primedState = std::move (config.primedState);
    silenceOffset = config.silenceOffset;

    for (auto* buffer : { &networkOutput, &drivenInput, &driveGains, &makeupGains, &gateGain, &previousOutput })
        buffer->assign (static_cast<size_t> (maxBlock), 0.0f);

    // The dry path is one sample late to line up with the networks, whose delays are chosen in
    // networkDelayLength() to arrive equally late.
    SampleDelay oneSample;
    oneSample.setLength (1);
    perChannel (dryDelay, channels, oneSample);

    for (int network = 0; network < NetworkConfig::numNetworks; ++network)
    {
        perChannel (networkDelay[static_cast<size_t> (network)], channels, SampleDelay {});
        resetNetworkDelays (network);
    }

    perChannel (extraDelayState, channels, 0.0f);

    CpuGateChannel gate;
    gate.configure (gateSettings, rate);
    perChannel (gateChannels, channels, gate);
    perChannel (gatedFlags, channels, std::uint8_t { 0 });

    // 10 ms at 96000 Hz gives 960 samples. Even a fade time of 0 leaves a length of 1.
    crossfadeLength = std::max (static_cast<int> (static_cast<double> (modeFadeMs) / 1000.0 * rate), 1);
    crossfadeRemaining = 0;
    // With both indices equal and nothing remaining, no mode fade is pending when processing
    // starts.
    previousNetwork = activeNetwork;
    resetRamps();

    dcBlocker.prepare (rate, channels);
    dcBlocker.setCutoffHz (dcBlockHz);
    saturation.prepare (rate, channels);

    resetState();
}

// May run while the audio thread calls setNeuralMath(), so the mode is read once, atomically.
// Relaxed order is enough because no other data is published through it, and swapConfig() applies
// the current mode again if this one has gone stale.
void OrvEngine::buildNetworks (NetworkConfig& config) const
{
    const auto key = nn::makeModelBlobKey();
    const auto math = neuralMath.load (std::memory_order_relaxed);

    for (int network = 0; network < NetworkConfig::numNetworks; ++network)
    {
        const auto& descriptor = descriptorFor (network, config.effective[network]);
        const auto data = nn::readModelBlob (descriptor.getBlob(), key).value_or (nn::ModelBlobData {});
        auto& built = config.holders[static_cast<size_t> (network)];
        // A config that comes back from swapConfig() still carries the old holders; without this
        // the new ones would be appended to them.
        built.clear();

        for (int channel = 0; channel < channels; ++channel)
        {
            // Each channel gets a holder of its own because the model carries state from one
            // sample to the next.
            auto holder = nn::createLstmModel (data.descriptor, data.weights);

            if (! holder)
                break;

            // Offsets are handled by the engine itself: it measures the output on silence and has
            // a high-pass at the end of its chain.
            holder->setDcBlockerEnabled (false);
            holder->prepare (maxBlock, rate);
            holder->setPreciseMath (preciseMathFor (descriptor, math));
            built.push_back (std::move (*holder));
        }

        // Half a set is no set: the engine runs a network on every channel or on none.
        if (static_cast<int> (built.size()) != channels)
            built.clear();
    }

    primeNetworks (config);
}

// The state is saved before the measuring run, because that run moves the first holder on. All
// holders, the first included, are then set to the saved state, so the channels start out
// identical. A network without holders keeps whatever state and offset the config already held.
void OrvEngine::primeNetworks (NetworkConfig& config) const
{
    constexpr int primingSamples = 64;
    const std::vector<float> silence (primingSamples, 0.0f);
    std::vector<float> output (primingSamples, 0.0f);

    for (size_t network = 0; network < config.holders.size(); ++network)
    {
        auto& set = config.holders[network];

        if (set.empty())
            continue;

        auto& first = set.front();
        first.settle (0.0f);
        config.primedState[network] = first.getState();

        // A holder takes no more than the block it was prepared for.
        const auto piece = std::clamp (maxBlock, 1, primingSamples);

        // With a block size of 48 the 64 samples go through as 48 and then 16; with 512 they go
        // through in one call.
        for (int start = 0; start < primingSamples; start += piece)
            first.process (silence.data() + start, output.data() + start, std::min (piece, primingSamples - start));

        // The last sample is taken, after the output has had the whole run to come to rest.
        config.silenceOffset[network] = output.back();

        for (auto& holder : set)
            holder.setState (config.primedState[network]);
    }
}

bool OrvEngine::swapConfig (NetworkConfig& config) noexcept
{
    // Both sets are checked before anything is exchanged, so a refusal leaves the engine and the
    // config as they were.
    for (const auto& set : config.holders)
        if (static_cast<int> (set.size()) != channels)
            return false;

    std::swap (requested, config.requested);
    std::swap (effective, config.effective);
    std::swap (tier, config.tier);
    // Swapping exchanges the vectors' storage without allocating or freeing, so the old holders
    // die with the caller's config and not here.
    std::swap (holders, config.holders);
    std::swap (primedState, config.primedState);
    std::swap (silenceOffset, config.silenceOffset);

    // The set was built with the maths mode of its time, which may have changed since.
    const auto math = neuralMath.load (std::memory_order_relaxed);

    for (int network = 0; network < NetworkConfig::numNetworks; ++network)
    {
        // Must follow the swap of effective, which decides the table latency. It also clears the
        // stored sample, so nothing from the old network comes out after the change.
        resetNetworkDelays (network);

        const auto precise = preciseMathFor (descriptorFor (network, effective[network]), math);

        for (auto& holder : holders[static_cast<size_t> (network)])
            holder.setPreciseMath (precise);
    }

    std::fill (gatedFlags.begin(), gatedFlags.end(), std::uint8_t { 0 });
    // Ends a running mode fade, whose outgoing network has just been replaced, and gives the drive
    // and makeup gains back their normal ramp length.
    crossfadeRemaining = 0;
    setCurveRampLength (curveRampSteps);
    return true;
}

// The check for channels above 0 matters: with no channels an empty set would match the count and
// pass as complete.
bool OrvEngine::hasHolders (int network) const noexcept
{
    return network >= 0 && network < NetworkConfig::numNetworks && channels > 0
           && static_cast<int> (holders[static_cast<size_t> (network)].size()) == channels;
}

void OrvEngine::setNeuralMath (int mode) noexcept
{
    if (mode == neuralMath.load (std::memory_order_relaxed))
        return;

    neuralMath.store (mode, std::memory_order_relaxed);

    for (int network = 0; network < NetworkConfig::numNetworks; ++network)
    {
        const auto precise = preciseMathFor (descriptorFor (network, effective[network]), mode);

        for (auto& holder : holders[static_cast<size_t> (network)])
            holder.setPreciseMath (precise);
    }
}

void OrvEngine::setNetworkDelay (int network, int setting) noexcept
{
    if (network < 0 || network >= NetworkConfig::numNetworks)
        return;

    auto& stored = networkDelaySetting[static_cast<size_t> (network)];

    // Setting the length clears the delays, so repeating the same value must not get that far or
    // it would drop a sample from the signal.
    if (setting == stored)
        return;

    stored = setting;
    resetNetworkDelays (network);
}

// A setting of 0 or more is used directly as the latency. Latency 0 gives a delay of 1, latency 1
// gives 0, and larger values also give 0 because a delay cannot be negative.
int OrvEngine::networkDelayLength (int network) const noexcept
{
    const auto setting = networkDelaySetting[static_cast<size_t> (network)];
    const auto ownLatency = setting >= 0 ? setting : descriptorFor (network, effective[network]).latencySamples;

    // Whatever the network's own latency, its output reaches the mix one sample late.
    return std::clamp (1 - ownLatency, 0, 1);
}

void OrvEngine::resetNetworkDelays (int network) noexcept
{
    const auto length = networkDelayLength (network);

    for (auto& delay : networkDelay[static_cast<size_t> (network)])
        delay.setLength (length);
}

void OrvEngine::setCurveFunctions (CurveFunction newDriveCurve, CurveFunction newMakeupCurve)
{
    driveCurve = std::move (newDriveCurve);
    makeupCurve = std::move (newMakeupCurve);
    resetRamps();
    snapCurveGains();
}

// The curve must not be empty: calling an empty std::function throws, which ends the program in a
// noexcept function. A curve value of 6 dB gives about 1.995, and -100 dB or less gives exactly 0.
float OrvEngine::curveGain (const CurveFunction& curve, float drive) const noexcept
{
    constexpr float silentDb = -100.0f;
    const auto db = curve (activeNetwork, drive);

    // Also takes a NaN to silence.
    return db > silentDb ? std::pow (10.0f, db / 20.0f) : 0.0f;
}

// Uses the drive's target, not its current value, so the gains land where the drive is heading
// instead of ramping there. A curve that is not set leaves its gain untouched.
void OrvEngine::snapCurveGains() noexcept
{
    if (driveCurve)
        driveGain.setCurrentAndTargetValue (curveGain (driveCurve, driveValue.getTargetValue()));

    if (makeupCurve)
        makeupGain.setCurrentAndTargetValue (curveGain (makeupCurve, driveValue.getTargetValue()));
}
