/*
 * Decodes mono WAV recordings, splits them into training and held-out lists, and turns them, with
 * synthetic signals, into an endless input paired with the reference sound's output. When next
 * runs out of samples, startSegment draws a kind, has a render method overwrite the shared segment
 * buffer, and then sets level and fades for most kinds. The draws share one generator, so adding
 * or reordering one changes what follows for a given seed. The reference sound is not reset
 * between segments, so its state carries over.
 */
#include "Material.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace trainer
{
namespace
{
namespace fs = std::filesystem;

constexpr double fadeSeconds = 0.002;
constexpr double abuseLowestDb = -6.0, abuseHighestDb = 26.0;

// Starts at the highest byte, so the bytes 10 27 become 0x27 and then 0x2710. The bounds-checked
// at() makes a truncated header throw.
std::uint32_t readLittleEndian (const std::vector<char>& bytes, size_t offset, int numBytes)
{
    std::uint32_t value = 0;

    for (int i = numBytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t> (bytes.at (offset + static_cast<size_t> (i)));

    return value;
}

/** A two-pole resonance at frequency f with bandwidth b, normalised to unit gain at its peak. */
struct Resonator
{
    double a1 = 0.0, a2 = 0.0, gain = 1.0, y1 = 0.0, y2 = 0.0;

    Resonator (double frequencyHz, double bandwidthHz)
    {
        // The pole radius is below 1 for a positive bandwidth, so the ringing dies away, and
        // faster for a wider band. 100 Hz gives about 0.9967.
        const auto radius = std::exp (-std::numbers::pi * bandwidthHz / trainingRate);
        a1 = 2.0 * radius * std::cos (2.0 * std::numbers::pi * frequencyHz / trainingRate);
        a2 = -radius * radius;
        gain = 1.0 - radius;
    }

    double process (double x) noexcept
    {
        const auto y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};
} // namespace

// Finds the peak first, then averages only what lies above a hundredth of it, so pauses do not
// lower the level. Of 1, 0.5 and 0.001 the last is left out, which gives about 0.79. Empty or
// all-zero input gives 0.
double activeRmsOf (std::span<const float> samples)
{
    auto peak = 0.0f;

    for (const auto sample : samples)
        peak = std::max (peak, std::abs (sample));

    auto sum = 0.0;
    size_t count = 0;

    for (const auto sample : samples)
        if (std::abs (sample) > peak * 0.01f)
        {
            sum += static_cast<double> (sample) * sample;
            ++count;
        }

    return count > 0 ? std::sqrt (sum / static_cast<double> (count)) : 0.0;
}

double dbToGain (double db) noexcept
{
    return std::pow (10.0, db / 20.0);
}

double rmsOf (std::span<const float> samples) noexcept
{
    auto sum = 0.0;

    for (const auto sample : samples)
        sum += static_cast<double> (sample) * sample;

    return samples.empty() ? 0.0 : std::sqrt (sum / static_cast<double> (samples.size()));
}

// Walks the chunks and returns at the first data chunk, passing over kinds it does not know. A
// file that cannot be opened reads as no bytes and fails the first check.
std::vector<float> readWav (const fs::path& path)
{
    std::ifstream file (path, std::ios::binary);
    const std::vector<char> bytes { std::istreambuf_iterator (file), {} };

    if (bytes.size() < 12 || std::string (bytes.data(), 4) != "RIFF" || std::string (bytes.data() + 8, 4) != "WAVE")
        throw std::runtime_error (path.string() + " is no WAV file");

    int format = 0, channels = 0, bits = 0;

    for (size_t offset = 12; offset + 8 <= bytes.size();)
    {
        const std::string id (bytes.data() + offset, 4);
        const auto size = readLittleEndian (bytes, offset + 4, 4);
        const auto body = offset + 8;

        if (id == "fmt ")
        {
            format = static_cast<int> (readLittleEndian (bytes, body, 2));
            channels = static_cast<int> (readLittleEndian (bytes, body + 2, 2));
            bits = static_cast<int> (readLittleEndian (bytes, body + 14, 2));

            // In the extensible format the real format code is in the first two bytes of the
            // sub-format field, 24 bytes into the chunk.
            if (format == 0xfffe && size >= 40)
                format = static_cast<int> (readLittleEndian (bytes, body + 24, 2));
        }
        else if (id == "data")
        {
            // The format fields are still 0 if no fmt chunk came before the data, so such a file
            // is refused here too.
            if (channels != 1 || ! ((format == 3 && bits == 32) || (format == 1 && bits == 16)))
                throw std::runtime_error (path.string() + " is not mono 16-bit or float");

            // The stated size may exceed what the file holds, so the smaller one counts. The
            // division drops an incomplete last sample.
            const auto numSamples = std::min<size_t> (size, bytes.size() - body) / static_cast<size_t> (bits / 8);
            std::vector<float> samples (numSamples);

            for (size_t i = 0; i < numSamples; ++i)
            {
                if (bits == 32)
                    std::memcpy (&samples[i], bytes.data() + body + 4 * i, 4);
                else
                    samples[i] =
                        static_cast<float> (static_cast<std::int16_t> (readLittleEndian (bytes, body + 2 * i, 2)))
                        / 32768.0f;
            }

            return samples;
        }

        // Chunks are padded to an even length: a size of 5 takes up 6 bytes.
        offset = body + size + (size & 1);
    }

    throw std::runtime_error (path.string() + " has no samples");
}

// A path that is no directory gives an empty corpus, whereas a file that readWav refuses ends the
// load with its exception. The speaker is the name of the folder directly holding the file and
// must match a held-out name exactly.
Corpus Corpus::load (const fs::path& folder, const std::vector<std::string>& heldOutSpeakers)
{
    Corpus corpus;
    std::vector<fs::path> files;

    if (fs::is_directory (folder))
        for (const auto& entry : fs::recursive_directory_iterator (folder))
            if (entry.is_regular_file() && entry.path().extension() == ".wav")
                files.push_back (entry.path());

    // The directory order is the file system's; sorted, a run is the same everywhere.
    std::sort (files.begin(), files.end());

    for (const auto& file : files)
    {
        Recording recording { .speaker = file.parent_path().filename().string(), .samples = readWav (file) };
        recording.activeRms = activeRmsOf (recording.samples);

        // renderVoice divides by this level, so a silent or empty recording must not get in.
        if (recording.activeRms <= 0.0)
            continue;

        const auto keptBack =
            std::find (heldOutSpeakers.begin(), heldOutSpeakers.end(), recording.speaker) != heldOutSpeakers.end();
        (keptBack ? corpus.heldOut : corpus.training).push_back (std::move (recording));
    }

    return corpus;
}

// The corpus is kept by reference and must outlive the stream.
TrainingStream::TrainingStream (const Corpus& material,
                                const SoundSettings& sound,
                                std::uint64_t seed,
                                const MaterialMix& materialMix)
    : corpus (material),
      mix (materialMix),
      reference (sound, trainingRate),
      random (seed)
{
    startSegment();
}

void TrainingStream::next (std::span<float> input, std::span<float> target)
{
    for (size_t i = 0; i < input.size(); ++i)
    {
        // One refill is enough, as no segment is empty: synthetic ones last at least 0.02 s, and
        // load drops empty recordings.
        if (position >= segment.size())
            startSegment();

        input[i] = segment[position++];
        target[i] = reference.process (input[i]);
    }
}

// Gives each octave the same chance; both bounds must be above 0. Between 20 and 20000 Hz, half
// the draws fall below about 632 Hz.
double TrainingStream::logUniform (double low, double high)
{
    return std::exp (uniform (std::log (low), std::log (high)));
}

int TrainingStream::samplesFor (double lowSeconds, double highSeconds)
{
    return static_cast<int> (uniform (lowSeconds, highSeconds) * trainingRate);
}

void TrainingStream::startSegment()
{
    position = 0;

    // Drawn as one uniform number against the running sum of the shares, so that a seed gives the run it always has.
    auto choice = uniform (0.0, 1.0) * std::accumulate (mix.shares.begin(), mix.shares.end(), 0.0);
    auto kind = SegmentKind::voice;

    for (size_t candidate = 0; candidate < mix.shares.size(); ++candidate)
    {
        // A kind that the mix leaves out is never the one chosen, not even by what rounding leaves of the sum.
        if (mix.shares[candidate] <= 0.0)
            continue;

        kind = static_cast<SegmentKind> (candidate);

        // With the default shares, a choice of 0.6 leaves 0.05 after voice and drops below 0 at
        // vowel, which is taken.
        if ((choice -= mix.shares[candidate]) < 0.0)
            break;
    }

    if (kind == SegmentKind::voice && corpus.training.empty())
        kind = SegmentKind::vowel;

    // Silence and abuse return from the switch, past the scaling and fades: silence has no level
    // to set, and abuse keeps its own peak and hard edges.
    switch (kind)
    {
        case SegmentKind::voice: renderVoice(); break;
        case SegmentKind::vowel: renderVowel(); break;
        case SegmentKind::tone: renderTone(); break;
        case SegmentKind::noise: renderNoise(); break;
        case SegmentKind::silence: segment.assign (static_cast<size_t> (samplesFor (0.02, 0.4)), 0.0f); return;
        case SegmentKind::abuse: renderAbuse(); return;
    }

    // Scaled to its level by its RMS, and faded in and out so that no segment starts with a click of its own.
    const auto rms = kind == SegmentKind::voice ? 0.0 : rmsOf (segment);
    // Voice gets a divisor of 1, since renderVoice has already divided by the level of the whole
    // recording. An excerpt that is mostly pause thus stays quiet instead of being raised to full
    // level.
    const auto scale = dbToGain (uniform (mix.lowestDb, mix.highestDb)) / (rms > 0.0 ? rms : 1.0);
    // 192 samples, or half of a shorter segment, so that the two fades never overlap.
    const auto fade = std::min (static_cast<size_t> (fadeSeconds * trainingRate), segment.size() / 2);

    for (size_t i = 0; i < segment.size(); ++i)
    {
        const auto edge = std::min (i, segment.size() - 1 - i);
        const auto ramp =
            edge < fade
                ? 0.5 - 0.5 * std::cos (std::numbers::pi * static_cast<double> (edge) / static_cast<double> (fade))
                : 1.0;
        segment[i] = static_cast<float> (segment[i] * scale * ramp);
    }
}

void TrainingStream::renderVoice()
{
    const auto& recording =
        corpus.training[std::uniform_int_distribution<size_t> (0, corpus.training.size() - 1) (random)];
    // Capping the length keeps the subtraction below from wrapping; a short recording is used
    // whole, from its first sample.
    const auto length = std::min (static_cast<size_t> (samplesFor (0.15, 1.5)), recording.samples.size());
    const auto start = std::uniform_int_distribution<size_t> (0, recording.samples.size() - length) (random);

    segment.assign (recording.samples.begin() + static_cast<std::ptrdiff_t> (start),
                    recording.samples.begin() + static_cast<std::ptrdiff_t> (start + length));

    for (auto& sample : segment)
        sample = static_cast<float> (sample / recording.activeRms);
}

// Sends a pulse train with some breath noise through four resonators in series. The raw level does
// not matter, because startSegment divides by the RMS.
void TrainingStream::renderVowel()
{
    segment.resize (static_cast<size_t> (samplesFor (0.05, 1.0)));

    const auto pitchHz = logUniform (70.0, 500.0);
    const auto vibratoHz = uniform (4.0, 7.0), vibratoDepth = uniform (0.0, 0.03);
    const auto openShare = uniform (0.4, 0.7);
    std::array<Resonator, 4> formants { Resonator (uniform (250.0, 900.0), uniform (50.0, 150.0)),
                                        Resonator (uniform (700.0, 2500.0), uniform (60.0, 200.0)),
                                        Resonator (uniform (2200.0, 3300.0), uniform (80.0, 250.0)),
                                        Resonator (uniform (3300.0, 5000.0), uniform (100.0, 300.0)) };
    const auto breath = uniform (0.0, 0.1);
    std::normal_distribution<double> noise;
    auto phase = uniform (0.0, 1.0);

    for (size_t i = 0; i < segment.size(); ++i)
    {
        const auto time = static_cast<double> (i) / trainingRate;
        // The phase counts periods and is accumulated, so the wave stays continuous while the
        // vibrato bends the pitch, by at most 3 percent. The next line keeps it in 0 to 1.
        phase += pitchHz * (1.0 + vibratoDepth * std::sin (2.0 * std::numbers::pi * vibratoHz * time)) / trainingRate;
        phase -= std::floor (phase);

        // A smooth glottal pulse: a raised cosine over the open part of each period, which has little energy at the
        // top of the band, as a voice has.
        auto source = phase < openShare ? 0.5 - 0.5 * std::cos (2.0 * std::numbers::pi * phase / openShare) : 0.0;
        source += breath * noise (random);

        auto y = source;

        // Each stage adds a twentieth of its own input, so that what lies away from its resonance
        // is not lost to the later stages.
        for (auto& formant : formants)
            y = formant.process (y) * 4.0 + 0.05 * y;

        segment[i] = static_cast<float> (y);
    }
}

void TrainingStream::renderTone()
{
    segment.resize (static_cast<size_t> (samplesFor (0.05, 1.0)));

    const auto startHz = logUniform (mix.lowestToneHz, mix.highestToneHz);
    const auto endHz = uniform (0.0, 1.0) < 0.5 ? startHz : logUniform (mix.lowestToneHz, mix.highestToneHz);
    // A constant factor per sample makes the glide even in octaves: from 100 to 400 Hz it passes
    // 200 Hz halfway. A steady tone has a ratio of 1.
    const auto ratio = std::pow (endHz / startHz, 1.0 / static_cast<double> (segment.size()));
    auto frequency = startHz, phase = uniform (0.0, 2.0 * std::numbers::pi);

    for (auto& sample : segment)
    {
        sample = static_cast<float> (std::sin (phase));
        phase += 2.0 * std::numbers::pi * frequency / trainingRate;
        frequency *= ratio;
    }
}

// White noise passes two equal one-pole low-passes; subtracting a slower average of the result
// then takes out the low end.
void TrainingStream::renderNoise()
{
    segment.resize (static_cast<size_t> (samplesFor (0.05, 1.0)));

    const auto coefficientFor = [] (double hz) { return 1.0 - std::exp (-2.0 * std::numbers::pi * hz / trainingRate); };
    const auto lowPass = coefficientFor (logUniform (300.0, 20000.0));
    const auto highPass = coefficientFor (logUniform (10.0, 2000.0));
    std::normal_distribution<double> noise;
    double first = 0.0, second = 0.0, low = 0.0;

    for (auto& sample : segment)
    {
        first += (noise (random) - first) * lowPass;
        second += (first - second) * lowPass;
        low += (second - low) * highPass;
        sample = static_cast<float> (second - low);
    }
}

void TrainingStream::renderAbuse()
{
    segment.resize (static_cast<size_t> (samplesFor (0.02, 0.5)));

    const auto peak = dbToGain (uniform (abuseLowestDb, abuseHighestDb));
    const auto sign = uniform (0.0, 1.0) < 0.5 ? -1.0 : 1.0;

    if (uniform (0.0, 1.0) < 0.5)
    {
        std::fill (segment.begin(), segment.end(), static_cast<float> (sign * peak));
        return;
    }

    // The period may be fractional: 5000 Hz gives 19.2 samples, and the remainder makes
    // half-periods of 9 or 10 samples that keep the right pitch on average.
    const auto period = trainingRate / logUniform (20.0, 5000.0);

    for (size_t i = 0; i < segment.size(); ++i)
        segment[i] = static_cast<float> (std::fmod (static_cast<double> (i), period) < period / 2.0 ? peak : -peak);
}
} // namespace trainer
