#pragma once

/** What the CPU gate listens for. Only the threshold and the cooldown are tuning values; the times are fixed. */
struct GateSettings
{
    float thresholdDb = -120.0f;
    float cooldownMs = 50.0f;
    float envelopeFallMs = 2.0f;
    float gainReleaseMs = 5.0f;
};

/** Tells, for one channel, whether its input is silent, so that the engine may skip the network, and gives the gain
    that fades the wet signal out once the input has fallen below the threshold. A channel is silent once its input
    has stayed below the threshold for the cooldown and the gain has fallen to 1e-4 or less; the first sample above
    the threshold ends that at once.

    Audio thread only; configure() may also run on the thread that prepares the engine.
*/
class CpuGateChannel
{
public:
    /** Keeps the gate's state: a new threshold applies from the next sample. */
    void configure (const GateSettings&, double sampleRate) noexcept;

    /** Closed, silent, gain 0. */
    void reset() noexcept;

    /** Writes the gate gain of each sample into gains. Returns true only when the channel was silent before the first
        sample and stayed silent through the last, so that the block as a whole may go without the network.
    */
    bool process (const float* input, float* gains, int numSamples) noexcept;

    bool isSilent() const noexcept { return silent; }
    bool isOpen() const noexcept { return open; }

private:
    float threshold = 1.0e-6f;
    float fallCoefficient = 0.0f;
    float releaseFactor = 0.0f;
    int cooldownSamples = 0;

    float envelope = 0.0f;
    float gain = 0.0f;
    int cooldownLeft = 0;
    bool open = false;
    bool silent = true;
};
