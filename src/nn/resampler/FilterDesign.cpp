#include "nn/resampler/FilterDesign.h"

#include "nn/resampler/MinimumPhase.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <numbers>
#include <numeric>

namespace nn
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;

/** Where the prototype's transition band lies, in cycles per upsampled sample. */
struct PrototypeBand
{
    double transitionWidth, cutoff;
};

/** kaiserLengthFor() and the design must agree to the last bit, so both take the band from here. */
PrototypeBand prototypeBand (double inRate, double outRate, std::int64_t upFactor, const ResamplerSpec& spec)
{
    const auto nyquist = 0.5 * std::min (inRate, outRate);
    const auto transition = static_cast<double> (spec.transitionWidthPercent) / 100.0 * nyquist;
    const auto upsampledRate = static_cast<double> (upFactor) * inRate;

    // The transition band ends at the lower Nyquist frequency, with the cutoff in its middle.
    return { transition / upsampledRate, (nyquist - 0.5 * transition) / upsampledRate };
}

/** extraDelay zeros, the prototype, then zeros up to a whole number of branches. */
std::vector<double> padForBranches (const std::vector<double>& prototype, int extraDelay, std::int64_t upFactor)
{
    const auto length = static_cast<std::int64_t> (prototype.size()) + extraDelay;
    std::vector<double> padded (static_cast<size_t> ((length + upFactor - 1) / upFactor * upFactor), 0.0);
    std::ranges::copy (prototype, padded.begin() + extraDelay);
    return padded;
}

/** Each branch reversed, and scaled to sum to 1 so that a constant passes at unity gain whatever the phase. */
std::vector<float> splitIntoBranches (const std::vector<double>& padded, std::int64_t upFactor, int tapsPerPhase)
{
    std::vector<float> taps (padded.size());
    const auto taps64 = static_cast<std::int64_t> (tapsPerPhase);

    for (std::int64_t p = 0; p < upFactor; ++p)
    {
        double sum = 0.0;

        for (std::int64_t k = 0; k < taps64; ++k)
            sum += padded[static_cast<size_t> (p + k * upFactor)];

        // A branch without gain is left as it is rather than blown up.
        if (std::abs (sum) < 1.0e-12)
            sum = 1.0;

        for (std::int64_t k = 0; k < taps64; ++k)
            taps[static_cast<size_t> (p * taps64 + taps64 - 1 - k)] =
                static_cast<float> (padded[static_cast<size_t> (k * upFactor + p)] / sum);
    }

    return taps;
}
} // namespace

bool isUsableRate (double rateHz) noexcept
{
    // Written so that NaN fails; llround (0.5) is 1, and anything that rounds to 0 Hz would divide by zero later.
    return rateHz >= 0.5 && rateHz < maxUsableRateHz;
}

bool isUsableSpec (const ResamplerSpec& spec) noexcept
{
    // Written so that NaN fails.
    return spec.attenuationDb >= 20.0f && spec.attenuationDb <= 200.0f && spec.transitionWidthPercent > 0.0f
           && spec.transitionWidthPercent <= 99.0f;
}

std::pair<std::int64_t, std::int64_t> reduceRateRatio (double inRate, double outRate) noexcept
{
    assert (isUsableRate (inRate) && isUsableRate (outRate));

    const auto a = static_cast<std::int64_t> (std::llround (inRate));
    const auto b = static_cast<std::int64_t> (std::llround (outRate));
    const auto divisor = std::gcd (a, b);
    return { b / divisor, a / divisor };
}

double kaiserBeta (double attenuationDb) noexcept
{
    if (attenuationDb > 50.0)
        return 0.1102 * (attenuationDb - 8.7);

    if (attenuationDb >= 21.0)
        return 0.5842 * std::pow (attenuationDb - 21.0, 0.4) + 0.07886 * (attenuationDb - 21.0);

    return 0.0;
}

int kaiserLength (double attenuationDb, double normalisedTransitionWidth) noexcept
{
    const auto length = std::ceil ((attenuationDb - 7.95) / (2.285 * twoPi * normalisedTransitionWidth)) + 1.0;

    // Also catches NaN, which a width of 0 or a spec out of range can give.
    if (! (length < static_cast<double> (INT_MAX)))
        return INT_MAX;

    return std::max (3, static_cast<int> (length));
}

int kaiserLengthFor (double inRate, double outRate, const ResamplerSpec& spec) noexcept
{
    const auto upFactor = reduceRateRatio (inRate, outRate).first;
    return kaiserLength (spec.attenuationDb, prototypeBand (inRate, outRate, upFactor, spec).transitionWidth) | 1;
}

double besselI0 (double x) noexcept
{
    double sum = 1.0, term = 1.0;

    for (int k = 1; k <= 63; ++k)
    {
        const auto ratio = x / (2.0 * k);
        term *= ratio * ratio;
        sum += term;

        if (sum * 1.0e-21 > term)
            break;
    }

    return sum;
}

std::vector<double> kaiserWindowedSinc (int length, double cutoff, double beta)
{
    std::vector<double> h (static_cast<size_t> (length));
    const auto centre = (length - 1) * 0.5;
    const auto windowScale = 1.0 / besselI0 (beta);

    for (int n = 0; n < length; ++n)
    {
        const auto m = n - centre;
        const auto argument = twoPi * cutoff * m;
        const auto sinc = m == 0.0 ? 1.0 : std::sin (argument) / argument;
        const auto r = 2.0 * n / (length - 1) - 1.0;
        const auto window = besselI0 (beta * std::sqrt (std::max (0.0, 1.0 - r * r))) * windowScale;
        h[static_cast<size_t> (n)] = window * 2.0 * cutoff * sinc;
    }

    return h;
}

PrototypeShape prototypeShapeFor (double inRate, double outRate, const ResamplerSpec& spec) noexcept
{
    const auto band = prototypeBand (inRate, outRate, reduceRateRatio (inRate, outRate).first, spec);
    return { kaiserLength (spec.attenuationDb, band.transitionWidth) | 1, band.cutoff, band.transitionWidth,
             kaiserBeta (spec.attenuationDb), spec.minimumPhase == 1 };
}

KaiserPrototype designKaiserPrototype (const PrototypeShape& shape)
{
    KaiserPrototype prototype { shape, {}, 0.0 };

    if (shape.length > maxPrototypeLength)
        return prototype;

    prototype.taps = kaiserWindowedSinc (shape.length, shape.cutoff, shape.beta);

    if (shape.minimumPhase)
    {
        prototype.taps = toMinimumPhase (prototype.taps);
        // Averaged over the lower half of the pass band, where what is sung mostly lies.
        prototype.delay = meanGroupDelay (prototype.taps, 0.5 * (shape.cutoff - 0.5 * shape.transitionWidth));
    }
    else
    {
        prototype.delay = (shape.length - 1) * 0.5;
    }

    return prototype;
}

PolyphaseDesign designKaiserLowpass (double inRate, double outRate, const ResamplerSpec& spec, int extraDelay)
{
    return designKaiserLowpass (inRate, outRate, spec, extraDelay, {});
}

PolyphaseDesign designKaiserLowpass (
    double inRate, double outRate, const ResamplerSpec& spec, int extraDelay, const KaiserPrototype& prototype)
{
    PolyphaseDesign design;
    const auto [upFactor, downFactor] = reduceRateRatio (inRate, outRate);
    design.upFactor = upFactor;
    design.downFactor = downFactor;

    if (upFactor > maxUpFactor)
        return design;

    const auto shape = prototypeShapeFor (inRate, outRate, spec);
    const auto ownPrototype = prototype.shape == shape ? KaiserPrototype {} : designKaiserPrototype (shape);
    const auto& h = prototype.shape == shape ? prototype : ownPrototype;

    if (h.taps.empty())
        return design;

    design.delay = h.delay + extraDelay;
    const auto padded = padForBranches (h.taps, extraDelay, upFactor);
    design.tapsPerPhase = static_cast<std::int32_t> (static_cast<std::int64_t> (padded.size()) / upFactor);
    design.taps = splitIntoBranches (padded, upFactor, design.tapsPerPhase);
    return design;
}
} // namespace nn
