#pragma once

#include "Material.h"
#include "ProductNetwork.h"
#include "ReferenceSound.h"

#include <complex>
#include <functional>
#include <span>
#include <vector>

namespace trainer
{
/** Something that turns a signal into another from its state of rest: a network or a reference sound. */
using Process = std::function<std::vector<float> (std::span<const float>)>;

Process processOf (ProductNetwork&);
Process processOf (const SoundSettings&);

/** A sine of the given frequency, peak level in dBFS and length in samples, at the training rate. */
std::vector<float> sine (double frequencyHz, double peakDb, int numSamples);

/** The complex amplitude of the component at frequencyHz, over a stretch that holds whole periods of it. */
std::complex<double> componentAt (std::span<const float> signal, double frequencyHz);

/** The gain in dB of a process for a sine, once it has settled, against the sine itself. */
double sineGainDb (const Process&, double frequencyHz, double peakDb);

/** The harmonics' RMS over the fundamental's, in percent, for a sine. */
double harmonicDistortionPercent (const Process&, double frequencyHz, double peakDb);

/** Everything below 20 kHz that is neither the sine nor one of its harmonics, over the fundamental, in dB. */
double aliasingDb (const Process&, double frequencyHz, double peakDb);

/** The integrated loudness of a mono signal at the training rate in LUFS, with the K-weighting and the gates of
    ITU-R BS.1770. */
double loudnessLufs (std::span<const float>);

/** The product's drive and makeup curves for the two sounds, with their default settings, in dB for a knob
    position from 0 to 1. */
double driveDb (bool mod, double knob);
double makeupDb (bool mod, double knob);

/** The held-out voice, joined into one passage, scaled so that its voiced part has the given RMS level. */
std::vector<float> voicePassage (const std::vector<Recording>&, double rmsDb, double maxSeconds = 20.0);

/** The ESR in dB of a process against another on the same signal. */
double esrDb (std::span<const float> output, std::span<const float> target);

/** The wet path's loudness against the input's, in dB, for a passage at -18 LUFS and a drive knob position. */
double wetLoudnessChangeDb (const Process& network, bool mod, std::span<const float> voice, double knob);

/** The deepest dip, in dB, of a 50 % mix of the dry signal with the wet path at the middle drive, against the sum of
    their magnitudes, for sines from 30 Hz to 20 kHz at -18 dBFS. The dry signal is late by the network's delay. */
double deepestMixDipDb (const Process& network, bool mod, int delaySamples);

/** How long after a stretch of abuse the output stays below -100 dBFS, in seconds, for the worst of: DC, a square,
    a tone at Nyquist and a sine at +24 dBFS. Negative if it never does within two seconds. */
double recoverySeconds (ProductNetwork&);

/** From the given number of random states, in silence for two seconds: the largest state value, or output, left
    at the end. A network that has a second state of rest stays near it, far from zero. */
float largestStateAfterRandomStarts (ProductNetwork&, int numStarts, std::uint64_t seed);
} // namespace trainer
