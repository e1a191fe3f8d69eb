#pragma once

#include "nn/resampler/ResamplerSpec.h"

#include <cstdint>
#include <utility>
#include <vector>

// The rational polyphase low-pass that each stage of the resampler filters with. All of it is free functions without
// shared state, so several designs may run at once on any threads; none belongs inside block processing, as a design
// can take tens of thousands of taps and, for minimum phase, several large FFTs. The maths runs in double precision;
// only the final taps are single precision.

namespace nn
{
/** A low-pass split into up factor L branches, for a stage that upsamples by L and keeps every M-th sample.

    The design that this default constructs is the empty one. A design without taps is a failed one.
*/
struct PolyphaseDesign
{
    std::int64_t upFactor = 1;   ///< L
    std::int64_t downFactor = 1; ///< M
    std::int32_t tapsPerPhase = 0;

    /** The filter's delay in samples of the upsampled rate, any extra delay included. */
    double delay = 0.0;

    /** L * tapsPerPhase values. Branch p starts at p * tapsPerPhase and holds its coefficients in reverse order, so
        that it lines up with the input oldest sample first. Each branch sums to 1, up to float rounding.
    */
    std::vector<float> taps;
};

/** Rates at or above this, and anything that is not a number, are refused before they are rounded to whole Hz. */
constexpr double maxUsableRateHz = 1.0e7;

/** The longest prototype that a design takes on; anything longer (from a very narrow transition band at a large up
    or down factor) fails. The engine's two designs stay below about 480,000 taps for every pair of rates whose up
    factors pass maxUpFactor in both directions.
*/
constexpr int maxPrototypeLength = 1 << 19;

/** The largest up factor L that a design takes on. */
constexpr std::int64_t maxUpFactor = 4096;

/** True for a rate that rounds to at least 1 Hz and stays below maxUsableRateHz. NaN and infinities are false. */
bool isUsableRate (double rateHz) noexcept;

/** True for a spec within the ranges that the design takes on: 20 ... 200 dB, and above 0 up to 99 percent. */
bool isUsableSpec (const ResamplerSpec&) noexcept;

/** {L, M}: the rates rounded to whole Hz, as the ratio out / in in lowest terms. Both rates must be usable. */
std::pair<std::int64_t, std::int64_t> reduceRateRatio (double inRate, double outRate) noexcept;

/** Kaiser's window shape parameter for a stop-band attenuation in dB. */
double kaiserBeta (double attenuationDb) noexcept;

/** Kaiser's estimate of the taps needed, at least 3. A count that would not fit an int comes out as the largest int.
    @param normalisedTransitionWidth  in cycles per sample
*/
int kaiserLength (double attenuationDb, double normalisedTransitionWidth) noexcept;

/** The odd prototype length that designKaiserLowpass() takes for these arguments. The rates must be usable. */
int kaiserLengthFor (double inRate, double outRate, const ResamplerSpec&) noexcept;

/** The modified Bessel function of the first kind and order 0, from its power series: at most 63 terms after the
    leading 1, stopping once a term falls below 1e-21 of the sum. Within 5e-15 of the true value, relatively, from 0 to
    21.2, which covers the Kaiser windows up to 200 dB.
*/
double besselI0 (double x) noexcept;

/** A linear-phase low-pass of the given odd length, centred on (length - 1) / 2, with the cutoff in cycles per sample.
    Its taps sum to about 1.
*/
std::vector<double> kaiserWindowedSinc (int length, double cutoff, double beta);

/** What a prototype is designed from, in cycles per upsampled sample. The two stages of a round trip, between the same
    rates in opposite directions and with the same spec, have the same shape, so it designs the prototype once.
*/
struct PrototypeShape
{
    int length = 0; ///< Odd.
    double cutoff = 0.0, transitionWidth = 0.0, beta = 0.0;
    bool minimumPhase = false;

    bool operator== (const PrototypeShape&) const = default;
};

/** The rates must be usable and the ResamplerSpec within its ranges. */
PrototypeShape prototypeShapeFor (double inRate, double outRate, const ResamplerSpec&) noexcept;

/** The low-pass before it is delayed and split, and its own delay in upsampled samples. */
struct KaiserPrototype
{
    PrototypeShape shape;
    std::vector<double> taps; ///< Empty for a shape longer than maxPrototypeLength.
    double delay = 0.0;
};

/** A Kaiser-windowed sinc, made minimum phase when the shape says so (its delay then measured over the lower half of
    the pass band).
*/
KaiserPrototype designKaiserPrototype (const PrototypeShape&);

/** The whole design, once per prepare: the rate ratio, a Kaiser-windowed sinc at the upsampled rate whose transition
    band ends at the lower Nyquist frequency, made minimum phase when the ResamplerSpec says so, delayed by extraDelay
    zero taps, and split into branches of unity DC gain. The empty design apart from L and M, when L is above
    maxUpFactor or the prototype would be longer than maxPrototypeLength. The rates must be usable and the ResamplerSpec
    within its ranges.
*/
PolyphaseDesign designKaiserLowpass (double inRate, double outRate, const ResamplerSpec& spec, int extraDelay);

/** The same, with the prototype taken from the one given when it has the shape that these arguments ask for. */
PolyphaseDesign designKaiserLowpass (
    double inRate, double outRate, const ResamplerSpec& spec, int extraDelay, const KaiserPrototype& prototype);
} // namespace nn
