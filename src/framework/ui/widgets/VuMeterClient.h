#pragma once

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <span>

namespace tarvik
{
/** The peaks that the audio thread leaves for a meter, owned by the processor. Each slot holds the highest peak in dB
    that its input channel reached since the meter last took it; the audio thread raises a slot by compare-and-exchange,
    and the meter takes it by exchanging it for floorDb.
*/
struct MeterBlock
{
    static constexpr int maxChannels = 8;
    static constexpr float floorDb = -140.0f;

    std::span<std::atomic<float>, maxChannels> peaksDb;
    const std::atomic<int>& numChannels;
};

/** Turns the peaks of a meter block into one smoothed meter position in 0..1, at a steady rate, and hands it to a sink.
    The loudest channel decides the position. Message thread only; the audio thread only touches the block.
*/
class VuMeterClient final : private juce::Timer
{
public:
    enum class Ballistics
    {
        smoothedAmplitude, ///< A one-pole smoothing of the linear amplitude, the same up and down.
        needle             ///< A damped needle on a spring, with end stops at 0 and at highestDb.
    };

    struct Config
    {
        float lowestDb = -40.0f;     ///< Shown at position 0.
        float highestDb = 0.0f;      ///< Shown at position 1. Louder input is held to it.
        float releaseSeconds = 1.0f; ///< The time to close 99 % of a step.
        float refreshHz = 30.0f;
        Ballistics ballistics = Ballistics::smoothedAmplitude;
        float damping = 0.81f;    ///< The needle's damping ratio.
        float restitution = 0.3f; ///< The share of its speed that the needle keeps when it bounces off an end stop.
    };

    /** What a meter remembers of one input channel between steps. */
    struct Channel
    {
        Config config;
        float value = 0.0f; ///< The linear amplitude shown.
        float keep = 0.0f;  ///< The share of the old amplitude that a smoothing step keeps.

        // The needle: where it is and how fast it moves, its upper end stop, and the spring's exact step over one
        // substep.
        double position = 0.0;
        double velocity = 0.0;
        double stopHigh = 1.0;
        std::array<double, 4> stepMatrix { 1.0, 0.0, 0.0, 1.0 };
        int substeps = 1;
    };

    /** The block must outlive the client. highestDb must be above lowestDb. */
    VuMeterClient (MeterBlock block, const Config& config);
    ~VuMeterClient() override;

    /** Starts the steps at the whole part of refreshHz; a rate below 1 Hz leaves the meter still. */
    void start();

    /** One meter step: takes every channel's peak, advances it, and tells the sink the position. The timer calls it. */
    void step();

    /** Installs a configuration in a channel. A needle that takes over from the smoothing starts where it was. */
    static void prepareBallistics (Channel&, const Config&);

    /** Moves a channel on by one step with a new peak, and returns the level it shows in dB. */
    static float advance (Channel&, float inputDb) noexcept;

    /** Told the position on every step. */
    std::function<void (float position)> sink;

private:
    void timerCallback() override { step(); }

    const MeterBlock block;
    const Config config;
    std::array<Channel, MeterBlock::maxChannels> channels;
};
} // namespace tarvik
