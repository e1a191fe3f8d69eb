#pragma once

#include <array>

namespace trainer
{
/** The settings of one sound: a dry share, three bands lifted more the quieter they are, and an asymmetric soft clip.

    Each band's lift is divided by (1 + envelope / knee), so a band far below its knee is lifted by its full gain and
    one far above it is held near a constant level. The clip is y = t / (k (1 + t tanh bias)) with t = tanh (k u), which
    is u itself for small u and bends the two half-waves differently, so it adds even harmonics as well as odd ones.
*/
struct SoundSettings
{
    static constexpr int numBands = 3;

    float dryGain;                         ///< g0: the share of the input that is not split into bands.
    std::array<float, numBands> bandGain;  ///< G: the lift of each band far below its knee.
    std::array<float, numBands> kneeLevel; ///< T: the envelope level at which a band's lift is halved.
    float clipDrive;                       ///< k: larger values bend earlier and harder.
    float clipBias;                        ///< b: the asymmetry of the clip.
    int delaySamples;                      ///< How late the output is; the network has that much time to answer.
};

/** The two sounds. Rec is the clean one with a sheen on top; Mod clips harder and is asymmetric, for more harmonics. */
SoundSettings recSound() noexcept;
SoundSettings modSound() noexcept;

/** The three bands: below 3 kHz, above 3 kHz and above 9 kHz, each of first order, with attack and release times of
    the envelope follower of each. */
struct BandLayout
{
    static constexpr std::array<double, SoundSettings::numBands> cornerHz { 3000.0, 3000.0, 9000.0 };
    static constexpr std::array<bool, SoundSettings::numBands> isHighPass { false, true, true };
    static constexpr std::array<double, SoundSettings::numBands> attackMs { 2.0, 1.0, 1.0 };
    static constexpr std::array<double, SoundSettings::numBands> releaseMs { 40.0, 20.0, 20.0 };
};

/** One channel of a sound, sample by sample, in double precision, starting from rest. The networks learn to be this.
    One thread per instance. */
class ReferenceSound
{
public:
    ReferenceSound (const SoundSettings&, double sampleRate);

    float process (float input) noexcept;

    const SoundSettings& getSettings() const noexcept { return settings; }

private:
    SoundSettings settings;
    std::array<double, SoundSettings::numBands> filterGain {}, attackCoefficient {}, releaseCoefficient {};
    std::array<double, SoundSettings::numBands> filterState {}, envelope {};
    double tanhBias = 0.0;
    float delayed = 0.0f;
};
} // namespace trainer
