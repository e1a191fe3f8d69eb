/*
 * Checks the mathematics behind the resampler's filters, from the Kaiser formulas and the FFT up
 * to finished polyphase designs. Expected values come from closed formulas, direct sums or
 * integrals computed here. A design starts with the reduced ratio of the rates, which fixes the
 * common higher rate; from it follow the prototype's length and cutoff, then optionally its
 * minimum-phase version, and last the split into upFactor branches. Frequencies are in cycles per
 * sample of the common rate, and delays count its samples.
 */
#include "nn/resampler/Fft.h"
#include "nn/resampler/FilterDesign.h"
#include "nn/resampler/MinimumPhase.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <random>

namespace
{
using Complex = std::complex<double>;
using std::numbers::pi;

// Stop-band attenuation in dB, transition width in percent of the lower rate's Nyquist frequency,
// and 0 for linear or 1 for minimum phase.
constexpr nn::ResamplerSpec standard { 96.0f, 15.0f, 0 }, lowLatency { 85.0f, 9.0f, 1 };

/** The response of a filter at f cycles per sample, summed directly. */
Complex responseAt (const std::vector<double>& h, double f)
{
    Complex sum;

    for (size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::polar (1.0, -2.0 * pi * f * static_cast<double> (n));

    return sum;
}

/** Branch p of a design in the prototype's own order, in double. */
std::vector<double> branch (const nn::PolyphaseDesign& design, std::int64_t p)
{
    // The taps of a branch are stored back to front, so the reverse iterators restore the
    // prototype's order.
    const auto begin = design.taps.begin() + p * design.tapsPerPhase;
    return { std::make_reverse_iterator (begin + design.tapsPerPhase), std::make_reverse_iterator (begin) };
}

void expectUnityDcGainInEveryBranch (const nn::PolyphaseDesign& design)
{
    // Successive output samples use different branches, so unequal sums would turn a constant
    // input into a repeating ripple.
    for (std::int64_t p = 0; p < design.upFactor; ++p)
    {
        const auto taps = branch (design, p);
        ASSERT_NEAR (std::accumulate (taps.begin(), taps.end(), 0.0), 1.0, 2.0e-6) << "branch " << p;
    }
}
} // namespace

TEST (FilterDesign, KaiserBetaFollowsEachOfItsThreeRanges)
{
    // Above 50 dB beta is 0.1102 * (A - 8.7), so 96 dB gives 9.62046. From 21 to 50 dB it is
    // 0.5842 * (A - 21)^0.4 + 0.07886 * (A - 21), so 40 dB gives 3.39532. Below that it is 0, a
    // rectangular window.
    for (const auto& [attenuation, beta] :
         { std::pair { 96.0, 9.62046 }, { 85.0, 8.40826 }, { 40.0, 3.39532 }, { 21.0, 0.0 }, { 20.0, 0.0 } })
        EXPECT_NEAR (nn::kaiserBeta (attenuation), beta, 5.0e-6) << attenuation << " dB";
}

TEST (FilterDesign, BesselI0MatchesItsIntegralFromZeroTo21)
{
    // (1 / pi) times the integral of e^(x cos t) over 0 ... pi, by the midpoint rule, which for this smooth periodic
    // integrand is exact to the last few bits with 256 points.
    for (double x = 0.0; x <= 21.2; x += 0.05)
    {
        double integral = 0.0;

        for (int j = 0; j < 256; ++j)
            integral += std::exp (x * std::cos (pi * (j + 0.5) / 256.0)) / 256.0;

        // I0 reaches about 1e8 at 21, so the error is measured as a ratio and not as a difference.
        ASSERT_NEAR (nn::besselI0 (x) / integral, 1.0, 5.0e-15) << x;
    }
}

TEST (FilterDesign, RatesAreReducedToLowestTermsOfTheirRoundedValues)
{
    using Ratio = std::pair<std::int64_t, std::int64_t>;

    // The ratio is up factor, then down factor. 44100 and 96000 share the divisor 300, which gives
    // 320 / 147. 44100.4 rounds to the same rate, whereas 44100.5 rounds to 44101 and barely
    // reduces.
    for (const auto& [in, out, ratio] : { std::tuple { 48000.0, 96000.0, Ratio { 2, 1 } },
                                          { 44100.0, 96000.0, Ratio { 320, 147 } },
                                          { 96000.0, 44100.0, Ratio { 147, 320 } },
                                          { 44100.4, 96000.0, Ratio { 320, 147 } },
                                          { 44100.5, 96000.0, Ratio { 96000, 44101 } },
                                          { 96000.0, 96000.0, Ratio { 1, 1 } } })
        EXPECT_EQ (nn::reduceRateRatio (in, out), ratio) << in << " to " << out;

    // 0.49 would round to a rate of 0, while 0.5 rounds up to 1 and is accepted below.
    for (const auto rate : { 0.0, 0.49, -48000.0, 1.0e7, std::nan (""), HUGE_VAL })
        EXPECT_FALSE (nn::isUsableRate (rate)) << rate;

    EXPECT_TRUE (nn::isUsableRate (0.5));
}

TEST (FilterDesign, KaiserLengthIsOddAndAtLeastThree)
{
    // The lengths agree with Kaiser's estimate (A - 7.95) / (2.285 * 2 * pi * width) + 1, raised
    // to the next odd integer: 96 dB and 0.0375 give 164.5, hence 165. A width of 0 has no finite
    // length and yields INT_MAX.
    EXPECT_EQ (nn::kaiserLength (20.0, 0.5), 3);
    EXPECT_EQ (nn::kaiserLength (96.0, 0.0375), 165);
    EXPECT_EQ (nn::kaiserLength (96.0, 0.0), INT_MAX);
    EXPECT_EQ (nn::kaiserLengthFor (48000.0, 96000.0, { 96.0f, 99.0f, 0 }), 27);
    EXPECT_EQ (nn::kaiserLengthFor (44100.0, 96000.0, standard), 26169);
    EXPECT_EQ (nn::kaiserLengthFor (96000.0, 44100.0, lowLatency), 38165);
}

TEST (FilterDesign, LinearPhaseDesignsSplitTheirPrototypeIntoNormalisedBranches)
{
    struct Case
    {
        double in, out;
        int extraDelay;
        std::int64_t up, down;
        int tapsPerPhase;
        double delay;
    };

    // The prototype of the 48 / 96 kHz pair has 165 taps and thus a delay of 82. Two branches need
    // 83 taps each, one tap of the 166 being padding. An extra delay adds to both numbers: 165 + 5
    // = 170 taps and 82 + 5 = 87. For 44.1 kHz, 26169 taps over 320 branches round up to 82.
    for (const auto& c :
         { Case { 48000.0, 96000.0, 0, 2, 1, 83, 82.0 }, Case { 96000.0, 48000.0, 0, 1, 2, 165, 82.0 },
           Case { 96000.0, 48000.0, 5, 1, 2, 170, 87.0 }, Case { 44100.0, 96000.0, 0, 320, 147, 82, 13084.0 },
           Case { 96000.0, 44100.0, 72, 147, 320, 179, 13156.0 } })
    {
        SCOPED_TRACE (testing::Message() << c.in << " to " << c.out << ", extra delay " << c.extraDelay);
        const auto design = nn::designKaiserLowpass (c.in, c.out, standard, c.extraDelay);

        EXPECT_EQ (design.upFactor, c.up);
        EXPECT_EQ (design.downFactor, c.down);
        EXPECT_EQ (design.tapsPerPhase, c.tapsPerPhase);
        EXPECT_EQ (design.delay, c.delay);
        ASSERT_EQ (std::ssize (design.taps), c.up * c.tapsPerPhase);
        expectUnityDcGainInEveryBranch (design);

        // The extra delay is whole zero taps ahead of the prototype: the oldest coefficient of the first branches.
        for (std::int64_t p = 0; p < c.up; ++p)
            EXPECT_EQ (branch (design, p).front() == 0.0, p < c.extraDelay) << "branch " << p;
    }
}

TEST (FilterDesign, BothDirectionsOfARatePairShareTheirPrototype)
{
    // The common rate and the lower Nyquist frequency are the same in both directions, so the
    // prototype must be too.
    for (const auto rate : { 44100.0, 48000.0, 192000.0 })
        for (const auto& spec : { standard, lowLatency })
            EXPECT_EQ (nn::prototypeShapeFor (rate, 96000.0, spec), nn::prototypeShapeFor (96000.0, rate, spec))
                << rate;

    // At the common rate of 96 kHz the Nyquist frequency of 48 kHz is 0.25. The width is 15
    // percent of that, 0.0375, and the cutoff lies half a width below, at 0.23125.
    const auto shape = nn::prototypeShapeFor (48000.0, 96000.0, standard);
    EXPECT_EQ (shape.length, 165);
    EXPECT_DOUBLE_EQ (shape.transitionWidth, 0.0375);
    EXPECT_DOUBLE_EQ (shape.cutoff, 0.23125);
}

TEST (FilterDesign, AnUpFactorAbove4096GivesNoTaps)
{
    // 44101 and 96000 have no common divisor, so 96000 branches would be needed. The ratio is
    // still reported; empty taps are how a caller recognises the refusal.
    const auto design = nn::designKaiserLowpass (44101.0, 96000.0, standard, 0);
    EXPECT_EQ (design.upFactor, 96000);
    EXPECT_EQ (design.downFactor, 44101);
    EXPECT_TRUE (design.taps.empty());
    EXPECT_EQ (design.tapsPerPhase, 0);
}

TEST (FilterDesign, KaiserWindowedSincIsASymmetricLowpassOfUnityGain)
{
    const auto h = nn::kaiserWindowedSinc (165, 0.23125, nn::kaiserBeta (96.0));
    ASSERT_EQ (h.size(), 165u);

    for (size_t n = 0; n < h.size(); ++n)
        ASSERT_NEAR (h[n], h[h.size() - 1 - n], 1.0e-16) << n;

    // At the centre the window is 1, which leaves the sinc's peak of twice the cutoff.
    EXPECT_DOUBLE_EQ (h[82], 2.0 * 0.23125);
    EXPECT_NEAR (std::abs (responseAt (h, 0.0)), 1.0, 1.0e-4);
    EXPECT_NEAR (std::abs (responseAt (h, 0.2125)), 1.0, 1.0e-4); // the pass band's edge
    // The transition ends at 0.25. From there on the response must be down by 95 dB, one less than
    // was asked for.
    EXPECT_LT (std::abs (responseAt (h, 0.25)), std::pow (10.0, -95.0 / 20.0));
}

TEST (Fft, MatchesTheDirectTransformAndInvertsIt)
{
    // The fixed seed makes each run transform the same numbers.
    std::mt19937 generator (7);
    std::uniform_real_distribution<double> uniform (-1.0, 1.0);

    for (const size_t n : { 1, 2, 4, 8, 32, 1024, 8192 })
    {
        std::vector<Complex> x (n);

        for (auto& value : x)
            value = { uniform (generator), uniform (generator) };

        auto transformed = x;
        nn::fftInPlace (transformed, false);

        // Only where the direct sum is affordable.
        for (size_t k = 0; k < std::min<size_t> (n, 1024); k += std::max<size_t> (1, n / 64))
        {
            Complex direct;

            // Taking j * k modulo n keeps the angle within one turn, so the direct sum does not
            // lose accuracy to large arguments.
            for (size_t j = 0; j < n; ++j)
                direct +=
                    x[j] * std::polar (1.0, -2.0 * pi * static_cast<double> (j * k % n) / static_cast<double> (n));

            ASSERT_LT (std::abs (transformed[k] - direct), 1.0e-12 * std::sqrt (static_cast<double> (n)))
                << "bin " << k << " of " << n;
        }

        nn::fftInPlace (transformed, true);

        // No scaling is applied before the comparison, so the inverse has to include the factor 1
        // / n itself.
        for (size_t j = 0; j < n; ++j)
            ASSERT_LT (std::abs (transformed[j] - x[j]), 1.0e-14) << "sample " << j << " of " << n;
    }
}

TEST (MinimumPhase, KeepsTheMagnitudeAndMovesTheEnergyForward)
{
    const auto shape = nn::prototypeShapeFor (48000.0, 96000.0, lowLatency);
    EXPECT_EQ (shape.length, 241);
    EXPECT_DOUBLE_EQ (shape.cutoff, 0.23875);

    const auto linear = nn::kaiserWindowedSinc (shape.length, shape.cutoff, shape.beta);
    const auto minimum = nn::toMinimumPhase (linear);
    ASSERT_EQ (minimum.size(), linear.size());

    // The magnitude within 0.01 dB over the pass band, which ends at 0.2275; the stop band from 0.25 on as deep as
    // its ResamplerSpec asks, less what the cepstrum's aliasing and the truncation to the same length cost.
    for (double f = 0.0; f <= 0.5; f += 1.0 / 512.0)
    {
        // Between 0.2275 and 0.25 lies the transition band, where neither bound applies.
        const auto magnitude = std::abs (responseAt (minimum, f));

        if (f <= 0.2275)
        {
            ASSERT_NEAR (magnitude, std::abs (responseAt (linear, f)), 1.2e-3) << f;
        }
        else if (f >= 0.25)
        {
            ASSERT_LT (20.0 * std::log10 (magnitude), -83.5) << f;
        }
    }

    // Of all filters with this magnitude, the minimum-phase one has the most energy up to every tap; by the linear
    // one's centre that is nearly all of it, and a tenth of the taps already holds nine tenths.
    const auto energyUpTo = [] (const std::vector<double>& h, size_t end)
    { return std::inner_product (h.begin(), h.begin() + static_cast<std::ptrdiff_t> (end), h.begin(), 0.0); };

    for (size_t n = 1; n <= linear.size() / 2; ++n)
        ASSERT_GE (energyUpTo (minimum, n), energyUpTo (linear, n)) << n;

    EXPECT_GT (energyUpTo (minimum, 24), 0.9 * energyUpTo (minimum, minimum.size()));

    // 0.11375 is half the pass band. The linear-phase filter delays by (241 - 1) / 2 = 120 samples
    // at any frequency, the minimum-phase one by about 4.4.
    EXPECT_NEAR (nn::meanGroupDelay (minimum, 0.11375), 4.43, 0.005);
    EXPECT_NEAR (nn::meanGroupDelay (linear, 0.11375), 120.0, 1.0e-6);
}

TEST (MinimumPhase, GroupDelayOfAPureDelayIsTheDelayAndOfNothingNaN)
{
    // A single tap at 13 delays all frequencies by 13 samples, and its height of 0.5 must not
    // matter. A filter of zeros has no phase, so there is no delay to report.
    std::vector<double> h (40, 0.0);
    h[13] = 0.5;
    EXPECT_NEAR (nn::meanGroupDelay (h, 0.4), 13.0, 1.0e-12);
    EXPECT_TRUE (std::isnan (nn::meanGroupDelay (std::vector<double> (40, 0.0), 0.4)));
}

TEST (FilterDesign, MinimumPhaseDesignsKeepTheirTapsAndUnityGainWithAFractionOfTheDelay)
{
    struct Case
    {
        double in, out, delay;
        int tapsPerPhase;
    };

    // The prototypes have 241 and 38165 taps: 241 over 2 branches round up to 121, and 38165 over
    // 320 to 120. With linear phase the delays would be 120 and 19082.
    for (const auto& c : { Case { 48000.0, 96000.0, 4.43, 121 }, Case { 96000.0, 48000.0, 4.43, 241 },
                           Case { 44100.0, 96000.0, 995.8, 120 } })
    {
        SCOPED_TRACE (testing::Message() << c.in << " to " << c.out);
        const auto design = nn::designKaiserLowpass (c.in, c.out, lowLatency, 0);
        EXPECT_NEAR (design.delay, c.delay, 0.05);
        EXPECT_EQ (design.tapsPerPhase, c.tapsPerPhase);
        expectUnityDcGainInEveryBranch (design);
    }
}
