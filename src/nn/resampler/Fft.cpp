#include "nn/resampler/Fft.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <emmintrin.h>
#include <numbers>
#include <utility>

namespace nn
{
namespace fft
{
namespace
{
size_t reverseBits (size_t index, int numBits) noexcept
{
    size_t reversed = 0;

    for (int bit = 0; bit < numBits; ++bit, index >>= 1)
        reversed = (reversed << 1) | (index & 1);

    return reversed;
}

/** Swaps tile against tile: with the index split into high, middle and low bits (h, m, l), the values of one m form
    a few short runs, and so do those of its partner (rev l, rev m, rev h). Swapping one pair at a time across the
    whole array instead spends most of its time waiting for memory.
*/
void reorderByBitReversedIndex (double* x, size_t n) noexcept
{
    constexpr int edgeBits = 4;
    constexpr size_t edge = size_t (1) << edgeBits;
    const auto numBits = std::countr_zero (n);
    const auto middleBits = numBits - 2 * edgeBits;

    const auto swapValues = [x] (size_t i, size_t j)
    {
        std::swap (x[2 * i], x[2 * j]);
        std::swap (x[2 * i + 1], x[2 * j + 1]);
    };

    if (middleBits < 0)
    {
        for (size_t i = 0; i < n; ++i)
            if (const auto j = reverseBits (i, numBits); i < j)
                swapValues (i, j);

        return;
    }

    std::array<size_t, edge> edgeReversed {};

    for (size_t i = 0; i < edge; ++i)
        edgeReversed[i] = reverseBits (i, edgeBits);

    const auto highShift = middleBits + edgeBits;

    for (size_t middle = 0; middle < (size_t (1) << middleBits); ++middle)
    {
        const auto middleReversed = reverseBits (middle, middleBits);

        // Each pair of tiles once, from the one with the smaller middle bits.
        if (middleReversed < middle)
            continue;

        // Within a tile that is its own partner, each pair comes up twice.
        for (size_t high = 0; high < edge; ++high)
            for (size_t low = 0; low < edge; ++low)
                if (const auto i = (high << highShift) | (middle << edgeBits) | low,
                    j = (edgeReversed[low] << highShift) | (middleReversed << edgeBits) | edgeReversed[high];
                    middleReversed != middle || i < j)
                    swapValues (i, j);
    }
}

/** The first two passes at once: their twiddles are 1 and -i (or i), which need no multiplies. */
void firstTwoPasses (double* x, size_t n, double sign) noexcept
{
    for (size_t i = 0; i < 2 * n; i += 8)
    {
        const auto ar = x[i] + x[i + 2], ai = x[i + 1] + x[i + 3];
        const auto br = x[i] - x[i + 2], bi = x[i + 1] - x[i + 3];
        const auto cr = x[i + 4] + x[i + 6], ci = x[i + 5] + x[i + 7];
        const auto dr = x[i + 4] - x[i + 6], di = x[i + 5] - x[i + 7];

        // d times -i for the forward transform, i for the inverse.
        const auto er = -sign * di, ei = sign * dr;

        x[i] = ar + cr;
        x[i + 1] = ai + ci;
        x[i + 2] = br + er;
        x[i + 3] = bi + ei;
        x[i + 4] = ar - cr;
        x[i + 5] = ai - ci;
        x[i + 6] = br - er;
        x[i + 7] = bi - ei;
    }
}

/** u + w v and u - w v, in place. A complex value is one vector of two doubles; signMask gives the twiddle's
    imaginary part the signs that the product needs: (-wi, wi) for the table's own direction, (wi, -wi) for the other.
*/
[[gnu::always_inline]] inline void butterfly (double* u, double* v, const double* twiddle, __m128d signMask) noexcept
{
    const auto w = _mm_loadu_pd (twiddle);
    const auto wr = _mm_unpacklo_pd (w, w);
    const auto wi = _mm_xor_pd (_mm_unpackhi_pd (w, w), signMask);
    const auto h = _mm_loadu_pd (v);
    const auto swapped = _mm_shuffle_pd (h, h, 1);

    // (hr wr - hi wi, hi wr + hr wi): the product with the twiddle.
    const auto product = _mm_add_pd (_mm_mul_pd (h, wr), _mm_mul_pd (swapped, wi));
    const auto low = _mm_loadu_pd (u);
    _mm_storeu_pd (u, _mm_add_pd (low, product));
    _mm_storeu_pd (v, _mm_sub_pd (low, product));
}

/** One radix-2 pass over the groups of span values in [begin, end), with the span's twiddles in order as
    interleaved pairs.
*/
void pass (double* x, size_t begin, size_t end, size_t span, const double* twiddles, __m128d signMask) noexcept
{
    const auto half = span / 2;

    for (auto group = begin; group < end; group += span)
        for (size_t j = 0; j < half; ++j)
            butterfly (x + 2 * (group + j), x + 2 * (group + j + half), twiddles + 2 * j, signMask);
}

/** The passes of span and 2 span at once, each value loaded and stored once for both: the same butterflies in the
    same order for each value, so the same results, with half the trips through memory that separate passes take.
*/
void twoPasses (
    double* x, size_t n, size_t span, const double* twiddles, const double* nextTwiddles, __m128d signMask) noexcept
{
    const auto quarter = span / 2;

    for (size_t group = 0; group < n; group += 2 * span)
    {
        auto* a = x + 2 * group;
        auto* b = a + 2 * quarter;
        auto* c = b + 2 * quarter;
        auto* d = c + 2 * quarter;

        for (size_t j = 0; j < quarter; ++j)
        {
            butterfly (a + 2 * j, b + 2 * j, twiddles + 2 * j, signMask);
            butterfly (c + 2 * j, d + 2 * j, twiddles + 2 * j, signMask);
            butterfly (a + 2 * j, c + 2 * j, nextTwiddles + 2 * j, signMask);
            butterfly (b + 2 * j, d + 2 * j, nextTwiddles + 2 * (j + quarter), signMask);
        }
    }
}

/** A span's twiddles, gathered from the table into consecutive pairs: read in place, far apart, they would cost a
    trip to memory each time a group comes round.
*/
void gatherTwiddles (const RootsOfUnity& roots, size_t stride, size_t span, double* twiddles) noexcept
{
    for (size_t j = 0; j < span / 2; ++j)
    {
        twiddles[2 * j] = roots[j * stride].real();
        twiddles[2 * j + 1] = roots[j * stride].imag();
    }
}
} // namespace

RootsOfUnity::RootsOfUnity (size_t n) : quarter (n / 4), eighth (n / 8), octant (n / 8 + 1)
{
    assert (std::has_single_bit (n));

    // Below 8 points the mirroring would need roots that are not stored; these few come straight from the library.
    if (n < 8)
    {
        quarter = eighth = n / 2;
        octant.resize (n / 2 + 1);
    }

    // Each root is a coarse one times a fine one, both from the library: a sixty-fourth of the calls that one pair
    // per root would take, for an error of a unit or two in the last place.
    constexpr size_t fineSteps = 64;
    const auto angle = [n] (size_t j)
    { return 2.0 * std::numbers::pi * static_cast<double> (j) / static_cast<double> (n); };

    std::array<std::complex<double>, fineSteps> fine;

    for (size_t j = 0; j < fineSteps; ++j)
        fine[j] = { std::cos (angle (j)), std::sin (angle (j)) };

    for (size_t coarse = 0; coarse < octant.size(); coarse += fineSteps)
    {
        const std::complex<double> base { std::cos (angle (coarse)), std::sin (angle (coarse)) };

        for (size_t j = 0; j < fineSteps && coarse + j < octant.size(); ++j)
            octant[coarse + j] = { base.real() * fine[j].real() - base.imag() * fine[j].imag(),
                                   base.real() * fine[j].imag() + base.imag() * fine[j].real() };
    }
}

void transform (
    double* x, size_t n, const RootsOfUnity& roots, size_t rootStride, bool inverse, std::vector<double>& scratch)
{
    if (n < 2)
        return;

    assert (std::has_single_bit (n));

    // The table turns the way of the inverse transform; the forward one turns the other way.
    const auto sign = inverse ? 1.0 : -1.0;
    const auto signMask = inverse ? _mm_set_pd (0.0, -0.0) : _mm_set_pd (-0.0, 0.0);

    reorderByBitReversedIndex (x, n);

    if (n == 2)
    {
        const auto ur = x[0], ui = x[1];
        x[0] = ur + x[2];
        x[1] = ui + x[3];
        x[2] = ur - x[2];
        x[3] = ui - x[3];
    }
    else
    {
        firstTwoPasses (x, n, sign);
    }

    // The smaller spans run block after block, each block staying in the cache for all of them; their twiddles sit
    // one span after another at the start of scratch, the span of the current larger pass after them.
    constexpr size_t blockSize = 2048;
    const auto blockEnd = std::min (n, blockSize);
    scratch.resize (std::max<size_t> (2 * blockEnd + 3 * n / 2, scratch.size()));
    const auto smallSpans = [&] (size_t span) { return scratch.data() + 2 * (span / 2 - 4); };
    auto* largeSpan = scratch.data() + 2 * blockEnd;

    for (size_t span = 8; span <= blockEnd; span *= 2)
        gatherTwiddles (roots, rootStride * (n / span), span, smallSpans (span));

    for (size_t block = 0; block < n; block += blockEnd)
        for (size_t span = 8; span <= blockEnd; span *= 2)
            pass (x, block, block + blockEnd, span, smallSpans (span), signMask);

    auto span = blockEnd * 2;

    for (; 2 * span <= n; span *= 4)
    {
        auto* nextTwiddles = largeSpan + span;
        gatherTwiddles (roots, rootStride * (n / span), span, largeSpan);
        gatherTwiddles (roots, rootStride * (n / (2 * span)), 2 * span, nextTwiddles);
        twoPasses (x, n, span, largeSpan, nextTwiddles, signMask);
    }

    if (span <= n)
    {
        gatherTwiddles (roots, rootStride * (n / span), span, largeSpan);
        pass (x, 0, n, span, largeSpan, signMask);
    }

    if (inverse)
    {
        // n is a power of two, so this product is exactly the division by n.
        const auto scale = 1.0 / static_cast<double> (n);

        for (size_t i = 0; i < 2 * n; ++i)
            x[i] *= scale;
    }
}
} // namespace fft

void fftInPlace (std::vector<std::complex<double>>& x, bool inverse)
{
    if (x.size() < 2)
        return;

    const fft::RootsOfUnity roots (x.size());
    std::vector<double> scratch;
    // std::complex is laid out as an array of its two parts.
    fft::transform (reinterpret_cast<double*> (x.data()), x.size(), roots, 1, inverse, scratch);
}
} // namespace nn
