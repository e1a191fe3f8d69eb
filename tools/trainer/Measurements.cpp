/*
 * Measures a network or the reference sound by sending test signals through a Process and
 * analysing what comes back. Sine tests let the output settle for 0.3 s and hand the last 0.1 s to
 * componentAt, which is exact for multiples of 10 Hz. Voice tests compare loudness, with the drive
 * and makeup gains of a knob position placed around the network. Recovery and random-start tests
 * take the network itself, because they handle its state directly.
 */
#include "Measurements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace trainer
{
namespace
{
constexpr double pi = std::numbers::pi;
constexpr int settleSamples = static_cast<int> (0.3 * trainingRate);
constexpr int windowSamples = static_cast<int> (0.1 * trainingRate); ///< Whole periods of every multiple of 10 Hz.
// 96000 / 9600 gives bins 10 Hz apart.
constexpr double binHz = trainingRate / windowSamples;
constexpr double highestAudibleHz = 20000.0;
constexpr float restLevel = 1.0e-5f; ///< -100 dBFS.

// The signal must hold at least one window, which the callers ensure by making their sines
// settleSamples longer.
std::span<const float> lastWindow (const std::vector<float>& signal)
{
    return std::span (signal).last (static_cast<size_t> (windowSamples));
}

// Runs the process once and reads every frequency from that one output. The results keep the order
// of the frequencies, and callers pair them by index.
std::vector<std::complex<double>>
settledComponents (const Process& process, double frequencyHz, double peakDb, const std::vector<double>& frequencies)
{
    const auto input = sine (frequencyHz, peakDb, settleSamples + windowSamples);
    const auto output = process (input);
    std::vector<std::complex<double>> components;

    for (const auto frequency : frequencies)
        components.push_back (componentAt (lastWindow (output), frequency));

    return components;
}

/** One biquad section in direct form I, coefficients normalised by a0. */
struct Biquad
{
    double b0, b1, b2, a1, a2;

    // The state starts at zero on each call, so a whole signal has to be passed at once.
    std::vector<double> run (const std::vector<double>& x) const
    {
        std::vector<double> y (x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        for (size_t i = 0; i < x.size(); ++i)
        {
            y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x[i];
            y2 = y1;
            y1 = y[i];
        }

        return y;
    }
};

/** The two stages of the K-weighting, designed for the sample rate from their analogue prototypes. */
std::array<Biquad, 2> kWeighting (double sampleRate)
{
    // The tangent makes up for the frequency warping of the bilinear transform, so that the corner
    // lands where the analogue prototype has it.
    const auto shelfK = std::tan (pi * 1681.974450955533 / sampleRate);
    const auto shelfQ = 0.7071752369554196;
    const auto vh = std::pow (10.0, 3.999843853973347 / 20.0);
    const auto vb = std::pow (vh, 0.4996667741545416);
    const auto shelfA0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;

    const auto passK = std::tan (pi * 38.13547087602444 / sampleRate);
    const auto passQ = 0.5003270373238773;
    const auto passA0 = 1.0 + passK / passQ + passK * passK;

    // The shelf comes first, then the high-pass, whose numerator 1, -2, 1 adds up to 0 and so
    // removes DC entirely.
    return { Biquad { (vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2.0 * (shelfK * shelfK - vh) / shelfA0,
                      (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2.0 * (shelfK * shelfK - 1.0) / shelfA0,
                      (1.0 - shelfK / shelfQ + shelfK * shelfK) / shelfA0 },
             Biquad { 1.0, -2.0, 1.0, 2.0 * (passK * passK - 1.0) / passA0,
                      (1.0 - passK / passQ + passK * passK) / passA0 } };
}

/** The monotone cubic through five points at 0, 0.25, 0.5, 0.75 and 1, flat where the points turn. */
double pointsCurve (const std::array<double, 5>& v, double x)
{
    std::array<double, 4> d {};
    std::array<double, 5> t {};

    // Slopes between neighbours; the factor 4 is one over the spacing of 0.25.
    for (size_t k = 0; k < 4; ++k)
        d[k] = 4.0 * (v[k + 1] - v[k]);

    t[0] = d[0];
    t[4] = d[3];

    // The harmonic mean leans to the flatter side, which prevents overshoot: slopes 2 and 6 give
    // 3. Where the slopes differ in sign or one is 0, the tangent is 0, which also avoids dividing
    // by zero.
    for (size_t k = 1; k < 4; ++k)
        t[k] = d[k - 1] * d[k] > 0.0 ? 2.0 / (1.0 / d[k - 1] + 1.0 / d[k]) : 0.0;

    const auto xc = std::clamp (x, 0.0, 1.0);
    // The limit of 3 is for x = 1, which would otherwise select a fifth interval. For x = 0.6, s
    // is 2 and u is 0.4.
    const auto s = std::min (static_cast<size_t> (4.0 * xc), size_t { 3 });
    const auto u = 4.0 * (xc - 0.25 * static_cast<double> (s));
    const auto u2 = u * u, u3 = u2 * u;

    // Cubic Hermite form; the tangents are multiplied by 0.25 because u covers a quarter of the
    // range of x.
    return (2 * u3 - 3 * u2 + 1) * v[s] + (u3 - 2 * u2 + u) * 0.25 * t[s] + (3 * u2 - 2 * u3) * v[s + 1]
           + (u3 - u2) * 0.25 * t[s + 1];
}

std::vector<float> scaled (std::span<const float> signal, double gain)
{
    std::vector<float> result (signal.begin(), signal.end());

    for (auto& sample : result)
        sample = static_cast<float> (sample * gain);

    return result;
}
} // namespace

// Holds the network by reference, so it must outlive the returned function. The reset before each
// run keeps one measurement from affecting the next.
Process processOf (ProductNetwork& network)
{
    return [&network] (std::span<const float> input)
    {
        network.reset();
        return network.process (input);
    };
}

// Copies the settings and builds a new sound for each call, so no state passes between
// measurements.
Process processOf (const SoundSettings& settings)
{
    return [settings] (std::span<const float> input)
    {
        ReferenceSound sound (settings, trainingRate);
        std::vector<float> output (input.size());
        std::transform (input.begin(), input.end(), output.begin(), [&] (float x) { return sound.process (x); });
        return output;
    };
}

std::vector<float> sine (double frequencyHz, double peakDb, int numSamples)
{
    std::vector<float> signal (static_cast<size_t> (numSamples));
    const auto amplitude = dbToGain (peakDb);

    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] =
            static_cast<float> (amplitude * std::sin (2.0 * pi * frequencyHz * static_cast<double> (i) / trainingRate));

    return signal;
}

// Correlates the signal with one frequency. The factor 2 / N makes the magnitude the peak
// amplitude, so a sine of peak 0.5 gives 0.5, provided the signal holds whole periods; otherwise
// neighbouring frequencies leak in.
std::complex<double> componentAt (std::span<const float> signal, double frequencyHz)
{
    // A rotating phasor, renormalised now and then, in place of a sine and a cosine per sample.
    const auto step = std::polar (1.0, -2.0 * pi * frequencyHz / trainingRate);
    std::complex<double> phasor = 1.0, sum = 0.0;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        sum += static_cast<double> (signal[i]) * phasor;
        phasor *= step;

        // Rounding slowly changes the phasor's length, which would weight later samples
        // differently.
        if (i % 1024 == 1023)
            phasor /= std::abs (phasor);
    }

    return sum * (2.0 / static_cast<double> (signal.size()));
}

// Input and output are measured over the same window, so the ratio needs no knowledge of the
// nominal level. A silent output gives minus infinity.
double sineGainDb (const Process& process, double frequencyHz, double peakDb)
{
    const auto input = sine (frequencyHz, peakDb, settleSamples + windowSamples);
    const auto output = process (input);
    return 20.0
           * std::log10 (std::abs (componentAt (lastWindow (output), frequencyHz))
                         / std::abs (componentAt (lastWindow (input), frequencyHz)));
}

double harmonicDistortionPercent (const Process& process, double frequencyHz, double peakDb)
{
    std::vector<double> frequencies;

    // Entry 0 is the fundamental and the rest its harmonics below half the sample rate. The
    // frequency must be above 0, or the loop would not end, and below 48 kHz, or the list would be
    // empty.
    for (auto harmonic = frequencyHz; harmonic < trainingRate / 2.0; harmonic += frequencyHz)
        frequencies.push_back (harmonic);

    const auto components = settledComponents (process, frequencyHz, peakDb, frequencies);
    auto power = 0.0;

    for (size_t k = 1; k < components.size(); ++k)
        power += std::norm (components[k]);

    return 100.0 * std::sqrt (power) / std::abs (components[0]);
}

// Adds up the power in the audible bins that are not multiples of the tone. With 7000 Hz, the 13th
// harmonic at 91000 Hz folds to 5000 Hz and counts. With 1000 Hz, folded harmonics land on true
// ones and go unseen, so the tone should be a multiple of 10 Hz that does not divide the sample
// rate.
double aliasingDb (const Process& process, double frequencyHz, double peakDb)
{
    std::vector<double> frequencies;

    for (auto bin = binHz; bin <= highestAudibleHz; bin += binHz)
        frequencies.push_back (bin);

    const auto components = settledComponents (process, frequencyHz, peakDb, frequencies);
    auto fundamental = 0.0, other = 0.0;

    for (size_t i = 0; i < frequencies.size(); ++i)
    {
        const auto harmonicNumber = frequencies[i] / frequencyHz;
        const auto isHarmonic = std::abs (harmonicNumber - std::round (harmonicNumber)) < 1.0e-6;

        if (std::abs (frequencies[i] - frequencyHz) < binHz / 2)
            fundamental = std::norm (components[i]);
        else if (! isHarmonic)
            other += std::norm (components[i]);
    }

    // The floor keeps the logarithm finite when no other component is present.
    return 10.0 * std::log10 (std::max (other, 1.0e-30) / fundamental);
}

double loudnessLufs (std::span<const float> signal)
{
    std::vector<double> x (signal.begin(), signal.end());

    for (const auto& stage : kWeighting (trainingRate))
        x = stage.run (x);

    const auto blockLength = static_cast<size_t> (0.4 * trainingRate);
    const auto hop = blockLength / 4;
    std::vector<double> blocks;

    // Blocks of 0.4 s overlap by three quarters: one second gives 7. An incomplete last block is
    // dropped, so a signal under 0.4 s has none and measures minus infinity.
    for (size_t start = 0; start + blockLength <= x.size(); start += hop)
    {
        auto sum = 0.0;

        for (size_t i = start; i < start + blockLength; ++i)
            sum += x[i] * x[i];

        blocks.push_back (sum / static_cast<double> (blockLength));
    }

    const auto loudnessOf = [] (double meanSquare) { return -0.691 + 10.0 * std::log10 (meanSquare); };
    // Averages power, not decibels, over the blocks above the gate. Zero blocks are skipped before
    // the logarithm, and 0 is returned if nothing passes.
    const auto gatedMean = [&] (double gateLufs)
    {
        auto sum = 0.0;
        auto count = 0;

        for (const auto block : blocks)
            if (block > 0.0 && loudnessOf (block) > gateLufs)
            {
                sum += block;
                ++count;
            }

        return count > 0 ? sum / count : 0.0;
    };

    // The first pass only sets the second gate, 10 dB below its result: a mean of -20 gives a gate
    // of -30, which shuts out pauses at -40.
    const auto absolutelyGated = gatedMean (-70.0);
    return loudnessOf (gatedMean (loudnessOf (absolutelyGated) - 10.0));
}

// Linear in dB over the knob's travel: halfway gives -11.374 dB with mod and -14.546 dB without.
double driveDb (bool mod, double knob)
{
    const auto [low, high] = mod ? std::pair { -25.024, 2.276 } : std::pair { -28.612, -0.48 };
    return low + (high - low) * std::clamp (knob, 0.0, 1.0);
}

// Falls as the knob rises, against the rising drive. The middle of the knob meets the third point
// exactly, 3.708 dB with mod.
double makeupDb (bool mod, double knob)
{
    return pointsCurve (mod ? std::array { 12.99, 8.118, 3.708, 1.02, -0.408 }
                            : std::array { 21.39, 16.728, 12.234, 7.488, 2.616 },
                        knob);
}

// Brings each chosen recording to the same active level, so that no loud one dominates, then sets
// the level of the whole. 300 s of material with a limit of 60 s takes every fifth recording; the
// lengths vary, so the limit is approximate.
std::vector<float> voicePassage (const std::vector<Recording>& recordings, double rmsDb, double maxSeconds)
{
    auto total = 0.0;

    for (const auto& recording : recordings)
        total += static_cast<double> (recording.samples.size()) / trainingRate;

    // Every n-th recording, so that each speaker has a share of the passage.
    const auto stride = std::max<size_t> (1, static_cast<size_t> (std::ceil (total / maxSeconds)));
    std::vector<float> passage;

    for (size_t i = 0; i < recordings.size(); i += stride)
    {
        const auto& samples = recordings[i].samples;
        const auto level = recordings[i].activeRms;

        for (const auto sample : samples)
            passage.push_back (static_cast<float> (sample / level));
    }

    return scaled (passage, dbToGain (rmsDb) / activeRmsOf (passage));
}

// Error energy relative to the target's: -20 dB means 1 percent. The target must be at least as
// long as the output and not silent.
double esrDb (std::span<const float> output, std::span<const float> target)
{
    auto error = 0.0, energy = 0.0;

    for (size_t i = 0; i < output.size(); ++i)
    {
        const auto difference = static_cast<double> (output[i]) - target[i];
        error += difference * difference;
        energy += static_cast<double> (target[i]) * target[i];
    }

    return 10.0 * std::log10 (error / energy);
}

// Sets the voice to -18 LUFS before the drive, so that the result is the change through the whole
// chain: a wet signal at -16.5 gives 1.5.
double wetLoudnessChangeDb (const Process& network, bool mod, std::span<const float> voice, double knob)
{
    constexpr double voiceLufs = -18.0;
    const auto atLevel = scaled (voice, dbToGain (voiceLufs - loudnessLufs (voice)));
    const auto wet =
        scaled (network (scaled (atLevel, dbToGain (driveDb (mod, knob)))), dbToGain (makeupDb (mod, knob)));
    return loudnessLufs (wet) - voiceLufs;
}

// Compares an equal blend of dry and wet with what the same magnitudes would give in phase. Two
// responses of magnitude 1 that are 90 degrees apart sum to 0.707, a dip of about 3 dB.
double deepestMixDipDb (const Process& network, bool mod, int delaySamples)
{
    constexpr double middleKnob = 0.5, inputDb = -18.0;
    const auto drive = dbToGain (driveDb (mod, middleKnob)), makeup = dbToGain (makeupDb (mod, middleKnob));
    auto deepest = 0.0;

    for (int point = 0; point <= 48; ++point)
    {
        // 49 frequencies, evenly spaced in octaves from 30 Hz to 20 kHz, are rounded to whole bins
        // so that the window holds full periods.
        const auto frequency =
            std::max (binHz, std::round (30.0 * std::pow (20000.0 / 30.0, point / 48.0) / binHz) * binHz);
        const auto input = sine (frequency, inputDb, settleSamples + windowSamples);
        const auto wet = network (scaled (input, drive));
        const auto wetResponse =
            makeup * componentAt (lastWindow (wet), frequency) / componentAt (lastWindow (input), frequency);
        // The dry path's delay is pure phase, so it is calculated instead of run: 24 samples at
        // 1000 Hz are a quarter turn.
        const auto dryResponse = std::polar (1.0, -2.0 * pi * frequency * delaySamples / trainingRate);
        const auto mixed = 0.5 * (dryResponse + wetResponse);
        deepest = std::max (deepest, 20.0 * std::log10 ((0.5 + 0.5 * std::abs (wetResponse)) / std::abs (mixed)));
    }

    return deepest;
}

// Plays four harsh signals of 0.5 s, each followed by 2 s of silence, and returns the longest time
// the output takes to stay below restLevel, or -1 if one does not come to rest.
double recoverySeconds (ProductNetwork& network)
{
    const auto abuseSamples = static_cast<size_t> (0.5 * trainingRate);
    const auto quietSamples = static_cast<size_t> (2.0 * trainingRate);
    std::vector<std::vector<float>> abuses (4, std::vector<float> (abuseSamples));

    for (size_t i = 0; i < abuseSamples; ++i)
    {
        abuses[0][i] = 1.0f;
        // Changes sign every 480 samples, a 100 Hz square; the next line alternates every sample,
        // at half the sample rate.
        abuses[1][i] = (i / 480) % 2 == 0 ? 1.0f : -1.0f;
        abuses[2][i] = i % 2 == 0 ? 1.0f : -1.0f;
    }

    abuses[3] = sine (1000.0, 24.0, static_cast<int> (abuseSamples));
    auto worst = 0.0;

    for (auto signal : abuses)
    {
        signal.resize (abuseSamples + quietSamples, 0.0f);
        network.reset();
        const auto output = network.process (signal);
        size_t lastLoud = 0;

        // Written as not below the limit, so that a NaN counts as loud.
        for (size_t i = 0; i < output.size(); ++i)
            if (! (std::abs (output[i]) < restLevel))
                lastLoud = i;

        // At least about 0.1 s of quiet must remain at the end to count as settled.
        if (lastLoud + static_cast<size_t> (0.1 * trainingRate) > output.size())
            return -1.0;

        // The inner minimum keeps the unsigned difference from wrapping when the output went quiet
        // before the abuse ended, which counts as 0. A last loud sample at 48959 gives 960
        // samples, or 0.01 s.
        worst =
            std::max (worst, static_cast<double> (lastLoud + 1 - std::min (lastLoud + 1, abuseSamples)) / trainingRate);
    }

    return worst;
}

// Looks at the state and the last output sample only after 2 s of silence, so a large result means
// that some start did not die away. One generator serves all the starts, and the seed makes them
// repeatable.
float largestStateAfterRandomStarts (ProductNetwork& network, int numStarts, std::uint64_t seed)
{
    std::mt19937_64 random (seed);
    const std::vector<float> silence (static_cast<size_t> (2.0 * trainingRate));
    auto largest = 0.0f;

    for (int start = 0; start < numStarts; ++start)
    {
        network.randomiseState (random, 4.0f);
        const auto output = network.process (silence);
        largest = std::max ({ largest, network.largestStateValue(), std::abs (output.back()) });
    }

    return largest;
}
} // namespace trainer
