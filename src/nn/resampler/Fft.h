#pragma once

#include <complex>
#include <vector>

namespace nn
{
/** The discrete Fourier transform in place, X[k] = sum over j of x[j] e^(-2 pi i j k / n), or for inverse its inverse,
    which also divides by n. n must be a power of two; below 2 nothing happens.

    Radix 2 over twiddle factors that are each exact to a unit or two in the last place, so the error stays near the
    rounding of the butterflies instead of growing with the length: a forward and an inverse transform give back
    random values within 2e-15 at 8192 points. Any thread; it allocates.
*/
void fftInPlace (std::vector<std::complex<double>>& x, bool inverse);

namespace fft
{
/** e^(2 pi i j / n) for j = 0 ... n / 2, each to within a couple of units in the last place. Only the first eighth
    of the circle is stored, and the rest is mirrored from it exactly.
*/
class RootsOfUnity
{
public:
    /** @param n  a power of two */
    explicit RootsOfUnity (size_t n);

    std::complex<double> operator[] (size_t j) const noexcept
    {
        // The second eighth mirrors the first about 45 degrees, the second quarter the first about 90.
        if (j > quarter)
        {
            const auto mirrored = (*this)[2 * quarter - j];
            return { -mirrored.real(), mirrored.imag() };
        }

        if (j > eighth)
        {
            const auto mirrored = octant[quarter - j];
            return { mirrored.imag(), mirrored.real() };
        }

        return octant[j];
    }

private:
    size_t quarter, eighth;
    std::vector<std::complex<double>> octant;
};

/** The transform of n complex values, stored as interleaved pairs, in place. roots[j * rootStride] must be
    e^(2 pi i j / n), which lets transforms of several sizes share one table. scratch is working space that can be
    handed to one call after another.
*/
void transform (
    double* x, size_t n, const RootsOfUnity& roots, size_t rootStride, bool inverse, std::vector<double>& scratch);
} // namespace fft
} // namespace nn
