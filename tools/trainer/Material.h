#pragma once

#include "ReferenceSound.h"

#include <array>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace trainer
{
constexpr double trainingRate = 96000.0;

/** Recordings at the training rate, each with the level of its voiced part. */
struct Recording
{
    std::string speaker;
    std::vector<float> samples;
    double activeRms = 0.0; ///< The RMS of the samples within 40 dB of the peak.
};

/** Reads a mono WAV file of 16-bit or 32-bit float samples. Throws if it cannot. */
std::vector<float> readWav (const std::filesystem::path&);

/** Every WAV file below folder/<speaker>/, sorted by path, split into the speakers that may be learnt from and those
 * kept back. */
struct Corpus
{
    std::vector<Recording> training, heldOut;

    static Corpus load (const std::filesystem::path& folder, const std::vector<std::string>& heldOutSpeakers);
};

/** What a segment of a training sequence is made of. */
enum class SegmentKind
{
    voice,
    vowel,
    tone,
    noise,
    silence,
    abuse
};

/** What the training sequences are made of. The defaults are those of a full run; a later round may lean on the
    levels or the kinds of segment where the network is weakest. */
struct MaterialMix
{
    double lowestDb = -80.0, highestDb = 3.0; ///< The RMS level of a segment, uniform in dB between these.
    double lowestToneHz = 20.0, highestToneHz = 20000.0;

    /** How often each kind of segment comes, in the order of SegmentKind. They need not add up to 1. */
    std::array<double, 6> shares { 0.55, 0.15, 0.12, 0.12, 0.04, 0.02 };
};

/** An endless training sequence for one lane: segments of voice, synthetic vowels, tones and noise at the levels of
    its mix (by default -80 to +3 dBFS RMS), with a little silence and a little abuse (DC, squares, up to +26 dBFS),
    and the reference sound's answer to it. Each stream has its own random generator, so a seed gives one run.
    One thread per stream; the corpus is only read. */
class TrainingStream
{
public:
    TrainingStream (const Corpus&, const SoundSettings&, std::uint64_t seed, const MaterialMix& = {});

    /** The next samples of input and target. */
    void next (std::span<float> input, std::span<float> target);

private:
    void startSegment();
    void renderVoice();
    void renderVowel();
    void renderTone();
    void renderNoise();
    void renderAbuse();
    double uniform (double low, double high) { return std::uniform_real_distribution (low, high) (random); }
    double logUniform (double low, double high);
    int samplesFor (double lowSeconds, double highSeconds);

    const Corpus& corpus;
    MaterialMix mix;
    ReferenceSound reference;
    std::mt19937_64 random;
    std::vector<float> segment; ///< The segment under way, at its level.
    size_t position = 0;
};

/** The RMS of the samples within 40 dB of the peak: the level of a recording that has pauses. */
double activeRmsOf (std::span<const float>);

double dbToGain (double db) noexcept;
double rmsOf (std::span<const float>) noexcept;
} // namespace trainer
