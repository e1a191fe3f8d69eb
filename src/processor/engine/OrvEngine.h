#pragma once

#include "processor/engine/CpuGateChannel.h"
#include "processor/engine/DcBlocker.h"
#include "processor/engine/EngineBlock.h"
#include "processor/engine/GainRamp.h"
#include "processor/engine/NetworkConfig.h"
#include "processor/engine/NetworkDescriptor.h"
#include "processor/engine/SampleDelay.h"
#include "processor/engine/SaturationStage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <functional>

/** The vocal chain at the engine rate: for each channel the CPU gate, the drive, the Rec saturation, the active
    network (crossfaded from the previous one after a mode change), the gate's gain, the makeup and the mix against
    the input delayed to match, then a high-pass that takes out any offset.

    Threads: prepare() and setCurveFunctions() on the thread that prepares the processor, never while a block runs.
    buildNetworks() on any thread: it writes nothing of the engine. Everything else on the audio thread, or under the
    processor's engine lock; those functions are noexcept and neither allocate nor lock.
*/
class OrvEngine
{
public:
    /** The gain in dB for a mode (0 Rec, 1 Mod) and a drive from 0 to 1. */
    using CurveFunction = std::function<float (int mode, float drive)>;

    static constexpr double engineRate = 96000.0;

    /** Where the engine finds its networks: the embedded tables, unless a test hands it others. */
    using DescriptorLookup = const NetworkDescriptor& (*) (int network, int index) noexcept;

    explicit OrvEngine (DescriptorLookup = networkDescriptor);

    //==================================================================================================================
    // Configuration

    /** Builds the networks for the pair last given to setNetworkChoice() and sizes every buffer. */
    void prepare (double sampleRate, int maxBlockSize, int numChannels);

    /** What the tier decision chose. The next prepare() builds it; swapConfig() brings its own. */
    void setNetworkChoice (NetworkPair requested, NetworkPair effective, EngineTier) noexcept;

    /** Whether the host runs at up to half the engine rate, in which case the input is delayed one more sample. */
    void setExtraDelay (bool extraDelayOn) noexcept { extraDelay = extraDelayOn; }

    /** Fills the holders, primed states and silence offsets of config for config.effective, for this engine's rate,
        block size, channels and maths mode. A network whose blob cannot be read or whose shape is refused gets no
        holders. Any thread but the audio thread.
    */
    void buildNetworks (NetworkConfig&) const;

    /** Settles holder 0 of each network on silence, measures what it then puts out, and starts every holder there. */
    void primeNetworks (NetworkConfig&) const;

    /** Takes the set in and gives the old one back in config, to be freed off the audio thread. Refuses, changing
        nothing, a set without one holder per channel for each network.
    */
    bool swapConfig (NetworkConfig&) noexcept;

    /** The network's own latency in samples plus 1, or below 0 for the table's. Each network's output is delayed so
        that both arrive one sample late.
    */
    void setNetworkDelay (int network, int setting) noexcept;

    void setCurveFunctions (CurveFunction driveCurve, CurveFunction makeupCurve);

    //==================================================================================================================
    // Audio thread

    /** At most the prepared block size per call is handled at once; a longer block is taken in pieces. */
    void process (const EngineBlock&) noexcept;

    /** Back to the primed networks, empty delays and filters, closed gates and values at their targets. */
    void resetState() noexcept;

    void updateGainRamps (int numSamples) noexcept;
    void resetRamps() noexcept;
    void snapCurveGains() noexcept;

    // The setters act only on a value that differs from the one last applied.
    void setNeuralMath (int mode) noexcept; ///< 1 precise, 2 fast, anything else each network's default.
    void setMode (int mode) noexcept;       ///< 0 Rec (clean network), 1 Mod.
    void setDriveTarget (float drive) noexcept;
    void setMixTarget (float mix) noexcept;
    void setSaturation (const SaturationSettings&) noexcept; ///< Runs every block.
    void setModeFadeMs (float ms) noexcept;
    void setCpuGateEnabled (bool enabled) noexcept;
    void setCpuGateLevels (float thresholdDb, float cooldownMs) noexcept;
    void setDcBlockHz (float hz) noexcept;
    void setRampTimes (float gainRampMs, float mixRampMs) noexcept;

    //==================================================================================================================
    // What the processor reads

    NetworkPair getRequested() const noexcept { return requested; }
    NetworkPair getEffective() const noexcept { return effective; }
    EngineTier getTier() const noexcept { return tier; }
    double getRate() const noexcept { return rate; }
    int getNumChannels() const noexcept { return channels; }

    /** Whether the network has one holder per channel. */
    bool hasHolders (int network) const noexcept;

    /** Both networks have their holders. When this is false the processor passes the audio dry: the engine would give
        only the dry share of the mix.
    */
    bool isRunnable() const noexcept { return hasHolders (NetworkConfig::clean) && hasHolders (NetworkConfig::mod); }

    /** Samples of the mode crossfade still to run, and its full length. */
    int getModeFadeRemaining() const noexcept { return crossfadeRemaining; }
    int getModeFadeLength() const noexcept { return crossfadeLength; }

private:
    using Linear = juce::SmoothedValue<float>;

    void processChannel (int channel, float* samples, int numSamples, bool lastChannel, int fadeAtStart) noexcept;
    bool gateSkipsNetwork (int channel, const float* input, int numSamples, int fadeAtStart) noexcept;
    void runNetworks (int channel, int numSamples, int fadeAtStart) noexcept;
    void runNetwork (int network, int channel, float* output, int numSamples) noexcept;
    void resetNetworkDelays (int network) noexcept;
    int networkDelayLength (int network) const noexcept;
    float curveGain (const CurveFunction&, float drive) const noexcept;
    void setCurveRampLength (int numSteps) noexcept;

    // Configuration
    DescriptorLookup descriptorFor;
    double rate = engineRate;
    int channels = 0;
    int maxBlock = 0;
    int activeNetwork = 0;
    int previousNetwork = 0;
    bool extraDelay = false;
    std::atomic<int> neuralMath { 0 }; // also read by buildNetworks() on another thread
    NetworkPair requested, effective;
    EngineTier tier = EngineTier::high;
    std::array<std::vector<nn::ModelHolder>, NetworkConfig::numNetworks> holders;
    std::array<nn::ModelSnapshot, NetworkConfig::numNetworks> primedState;
    std::array<float, NetworkConfig::numNetworks> silenceOffset {};
    std::array<int, NetworkConfig::numNetworks> networkDelaySetting { -1, -1 };
    std::array<std::vector<SampleDelay>, NetworkConfig::numNetworks> networkDelay;
    std::vector<float> extraDelayState;
    CurveFunction driveCurve, makeupCurve;

    // Processing
    float modeFadeMs = 10.0f;
    float dcBlockHz = 5.0f;
    float gainRampMs = 20.0f;
    float mixRampMs = 20.0f;
    GateSettings gateSettings;
    bool cpuGateEnabled = true;
    std::vector<CpuGateChannel> gateChannels;
    std::vector<std::uint8_t> gatedFlags;
    std::vector<float> gateGain, previousOutput, networkOutput, drivenInput, driveGains, makeupGains;
    int crossfadeRemaining = 0;
    int crossfadeLength = 0;
    bool hasProcessed = false;
    std::vector<SampleDelay> dryDelay;
    GainRamp driveGain { 1.0f }, makeupGain { 1.0f };
    int curveRampSteps = 0; ///< Of the drive and makeup gains, but during a mode crossfade.
    Linear mix { 0.5f }, driveValue { 0.5f };
    DcBlocker dcBlocker;
    SaturationStage saturation;
};
