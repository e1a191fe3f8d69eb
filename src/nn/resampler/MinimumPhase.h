#pragma once

#include <vector>

// Turning the linear-phase prototype into a minimum-phase one, and measuring what that did to its delay. Free
// functions without shared state, for any thread but never inside block processing: at a 44.1 kHz host rate they
// transform half a million points.

namespace nn
{
/** The minimum-phase filter with the same number of taps and (up to the cepstrum's aliasing) the same magnitude
    response, by the real-cepstrum method: transforms of the smallest power of two at least 8 times the length, the
    magnitude floored at -200 dB below its peak.
*/
std::vector<double> toMinimumPhase (const std::vector<double>& h);

/** The group delay in samples, averaged over 32 frequencies evenly spread from 0 to bandEdge (in cycles per sample)
    inclusive. NaN when the response vanishes at one of them.
*/
double meanGroupDelay (const std::vector<double>& h, double bandEdge);
} // namespace nn
