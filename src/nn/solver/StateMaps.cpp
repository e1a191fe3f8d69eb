#include "nn/solver/StateMaps.h"

#include <algorithm>

namespace nn
{
namespace
{
constexpr float smallestLeak = 1.0e-6f;

/** Steps from h and from whatever the layer's c holds. */
void stepFrom (const StateMapContext& context, std::span<const float> h) noexcept
{
    std::ranges::copy (h, context.layer.h);
    context.step (context.layer, context.x);
}
} // namespace

void evalStepMap (const StateMapContext& context, std::span<const float> state, std::span<float> next) noexcept
{
    const auto hiddenSize = context.layer.hiddenSize;

    std::ranges::copy (state.last (hiddenSize), context.layer.c);
    stepFrom (context, state.first (hiddenSize));

    std::ranges::copy (context.h(), next.begin());
    std::ranges::copy (context.c(), next.last (hiddenSize).begin());
}

bool evalReducedMap (const StateMapContext& context,
                     std::span<const float> h,
                     std::span<float> hNext,
                     std::span<float> cStar) noexcept
{
    // The gates do not depend on c, so a step takes c to forget * c + inflow. Steps from 0 and from 1 reveal both.
    const auto c = context.c();

    std::ranges::fill (c, 0.0f);
    stepFrom (context, h);
    std::ranges::copy (c, cStar.begin());

    std::ranges::fill (c, 1.0f);
    stepFrom (context, h);

    for (size_t unit = 0; unit < c.size(); ++unit)
    {
        const auto inflow = cStar[unit];
        const auto leak = 1.0f - (c[unit] - inflow);

        // Written so that NaN fails too.
        if (! (leak > smallestLeak))
            return false;

        c[unit] = cStar[unit] = inflow / leak;
    }

    stepFrom (context, h);
    std::ranges::copy (context.h(), hNext.begin());
    return true;
}
} // namespace nn
