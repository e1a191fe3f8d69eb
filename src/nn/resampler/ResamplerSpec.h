#pragma once

#include <cstdint>

namespace nn
{
/** What a resampling filter has to achieve. A plain value, passed to the design by value or const reference. */
struct ResamplerSpec
{
    /** Rejection of images and aliases, 20 ... 200 dB. */
    float attenuationDb = 96.0f;

    /** Width of the transition band, in percent of the lower Nyquist frequency; above 0, up to 99. The band ends at
        that frequency, so the pass band keeps the rest.
    */
    float transitionWidthPercent = 15.0f;

    /** 1 for a minimum-phase filter, 0 for linear phase. The filter design takes only 1 for minimum phase, while the
        round-trip alignment of RoundTripResampler takes anything other than 0 as not linear.
    */
    std::uint32_t minimumPhase = 0;
};
} // namespace nn
