#include "nn/resampler/MinimumPhase.h"

#include "nn/resampler/Fft.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace nn
{
namespace
{
using Complex = std::complex<double>;

/** Without the checks for infinities that the operator makes, which here cost more than the transforms. */
Complex multiply (Complex a, Complex b) noexcept
{
    return { a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real() };
}

/** Transforms between n real samples and bins 0 ... n / 2 of their spectrum, whose other bins are the conjugates of
    these, in one buffer. Done as complex transforms of n / 2 points: every signal that the cepstrum passes through is
    real, so this halves the work and gives what the full complex transform would, up to rounding. Bins 0 ... n / 2 - 1
    take the place of the samples, as complex values; bin n / 2 is kept apart.
*/
class RealTransforms
{
public:
    explicit RealTransforms (size_t numPoints) : n (numPoints), roots (n), signal (n) {}

    void forward()
    {
        const auto half = n / 2;
        fft::transform (signal.data(), half, roots, 2, false, scratch);

        // Bin 0 and bin n / 2 come from the first packed bin alone; every other pair of bins k and n / 2 - k from the
        // packed bins of the same numbers, so each pair is worked out before either is overwritten.
        const auto first = packedBin (0);
        nyquist = first.real() - first.imag();
        setBin (0, first.real() + first.imag());

        for (size_t k = 1; k <= half / 2; ++k)
        {
            const auto z = packedBin (k), mirror = packedBin (half - k);
            const auto bin = unpack (z, mirror, k), mirrorBin = unpack (mirror, z, half - k);
            setBin (k, bin);
            setBin (half - k, mirrorBin);
        }
    }

    void inverse()
    {
        const auto half = n / 2;
        setBin (0, pack (bin (0), nyquist, 0));

        for (size_t k = 1; k <= half / 2; ++k)
        {
            const auto x = bin (k), mirror = bin (half - k);
            setBin (k, pack (x, mirror, k));
            setBin (half - k, pack (mirror, x, half - k));
        }

        fft::transform (signal.data(), half, roots, 2, true, scratch);
    }

    /** f (bin) for every bin, 0 ... n / 2. */
    template <typename Function>
    void forEachBin (Function&& f)
    {
        for (size_t k = 0; k < n / 2; ++k)
            setBin (k, f (bin (k)));

        nyquist = f (nyquist);
    }

    const size_t n;

private:
    fft::RootsOfUnity roots;

public:
    std::vector<double> signal;

private:
    Complex nyquist;
    std::vector<double> scratch;

    Complex bin (size_t k) const noexcept { return { signal[2 * k], signal[2 * k + 1] }; }

    void setBin (size_t k, Complex value) noexcept
    {
        signal[2 * k] = value.real();
        signal[2 * k + 1] = value.imag();
    }

    /** The even samples as real parts and the odd ones as imaginary parts: what the complex transform works on. */
    Complex packedBin (size_t k) const noexcept { return bin (k); }

    /** Bin k of the real signal from bins k and n / 2 - k of its packed transform. */
    Complex unpack (Complex z, Complex mirrorZ, size_t k) const noexcept
    {
        const auto mirrored = std::conj (mirrorZ);
        const auto even = 0.5 * (z + mirrored);
        const auto difference = z - mirrored;
        const Complex odd { 0.5 * difference.imag(), -0.5 * difference.real() }; // the difference / 2i
        return even + multiply (twiddle (k, -1.0), odd);
    }

    /** Bin k of the packed transform from bins k and n / 2 - k of the real signal's spectrum. */
    Complex pack (Complex x, Complex mirrorX, size_t k) const noexcept
    {
        const auto mirrored = std::conj (mirrorX);
        const auto even = 0.5 * (x + mirrored);
        const auto odd = multiply (0.5 * (x - mirrored), twiddle (k, 1.0));
        return { even.real() - odd.imag(), even.imag() + odd.real() };
    }

    /** e^(sign 2 pi i k / n) for 0 <= k <= n / 2. */
    Complex twiddle (size_t k, double sign) const noexcept
    {
        const auto root = roots[k];
        return { root.real(), sign * root.imag() };
    }
};

/** The real part of b / a, scaled by the larger part of a so that nothing overflows; NaN for a zero or NaN divisor. */
double realPartOfQuotient (Complex b, Complex a) noexcept
{
    if (std::isnan (a.real()) || std::isnan (a.imag()) || a == 0.0)
        return std::numeric_limits<double>::quiet_NaN();

    if (std::abs (a.real()) >= std::abs (a.imag()))
    {
        const auto r = a.imag() / a.real();
        return (b.real() + b.imag() * r) / (a.real() + a.imag() * r);
    }

    const auto r = a.real() / a.imag();
    return (b.real() * r + b.imag()) / (a.imag() + a.real() * r);
}
} // namespace

std::vector<double> toMinimumPhase (const std::vector<double>& h)
{
    RealTransforms transforms (std::max<size_t> (std::bit_ceil (8 * h.size()), 4));
    auto& signal = transforms.signal;
    const auto half = transforms.n / 2;

    std::ranges::copy (h, signal.begin());
    transforms.forward();

    // Not std::abs, whose care for overflow costs more than the transforms here.
    double peak = 0.0;

    transforms.forEachBin (
        [&] (Complex bin)
        {
            const auto magnitude = std::sqrt (bin.real() * bin.real() + bin.imag() * bin.imag());
            peak = std::max (peak, magnitude);
            return Complex (magnitude);
        });

    // The stop band of a long prototype reaches far below any use; the floor keeps its logarithm finite.
    const auto floor = peak * 1.0e-10;
    transforms.forEachBin ([=] (Complex magnitude) { return Complex (std::log (std::max (floor, magnitude.real()))); });
    transforms.inverse();

    // Folding the anticausal half of the cepstrum onto the causal half leaves the magnitude and makes the phase
    // minimum.
    for (size_t k = 1; k < half; ++k)
        signal[k] *= 2.0;

    std::fill (signal.begin() + static_cast<std::ptrdiff_t> (half) + 1, signal.end(), 0.0);

    transforms.forward();
    transforms.forEachBin (
        [] (Complex bin)
        {
            const auto magnitude = std::exp (bin.real());
            return Complex (magnitude * std::cos (bin.imag()), magnitude * std::sin (bin.imag()));
        });
    transforms.inverse();

    return { signal.begin(), signal.begin() + static_cast<std::ptrdiff_t> (h.size()) };
}

double meanGroupDelay (const std::vector<double>& h, double bandEdge)
{
    constexpr size_t numFrequencies = 32;

    // e^(-i w n) for all 32 frequencies advances by one rotation per tap, started afresh from the library's sine and
    // cosine every resyncInterval taps so that its error never builds up. The frequencies run side by side, which
    // the compiler can vectorise without changing any sum.
    constexpr size_t resyncInterval = 128;
    std::array<double, numFrequencies> omega {}, stepRe {}, stepIm {}, wRe {}, wIm {}, aRe {}, aIm {}, bRe {}, bIm {};

    for (size_t k = 0; k < numFrequencies; ++k)
    {
        omega[k] = 2.0 * std::numbers::pi * static_cast<double> (k) * bandEdge / 31.0;
        stepRe[k] = std::cos (omega[k]);
        stepIm[k] = -std::sin (omega[k]);
    }

    for (size_t n = 0; n < h.size(); ++n)
    {
        if (n % resyncInterval == 0)
        {
            for (size_t k = 0; k < numFrequencies; ++k)
            {
                const auto angle = omega[k] * static_cast<double> (n);
                wRe[k] = std::cos (angle);
                wIm[k] = -std::sin (angle);
            }
        }

        const auto tap = h[n], weightedTap = static_cast<double> (n) * h[n];

        for (size_t k = 0; k < numFrequencies; ++k)
        {
            aRe[k] += tap * wRe[k];
            aIm[k] += tap * wIm[k];
            bRe[k] += weightedTap * wRe[k];
            bIm[k] += weightedTap * wIm[k];

            const auto nextRe = wRe[k] * stepRe[k] - wIm[k] * stepIm[k];
            wIm[k] = wRe[k] * stepIm[k] + wIm[k] * stepRe[k];
            wRe[k] = nextRe;
        }
    }

    double sum = 0.0;

    for (size_t k = 0; k < numFrequencies; ++k)
        sum += realPartOfQuotient ({ bRe[k], bIm[k] }, { aRe[k], aIm[k] });

    return sum / static_cast<double> (numFrequencies);
}
} // namespace nn
