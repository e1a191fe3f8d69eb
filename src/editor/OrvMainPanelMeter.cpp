// The VU meter: the input meters' ballistics, the needle's travel and the glass that carries its help text.

#include "editor/OrvMainPanelParts.h"

#include "editor/OrvNeedle.h"
#include "editor/TooltipStore.h"
#include "framework/ui/theme/TestId.h"
#include "processor/OrvProcessor.h"

namespace orv
{
namespace
{
/** The needle's travel at the meter levels of -30, -12, -6, 0 and +6 dB from the reference level. */
constexpr std::array<std::pair<float, float>, 5> needleCurve { {
    { 0.0f, 0.0f },
    { 0.5f, 0.235f },
    { 0.6666667f, 0.5f },
    { 0.8333333f, 0.721f },
    { 1.0f, 1.0f },
} };
} // namespace

using mainpanel::language;

// Turns the state's levels into decibels from the reference level, and milliseconds into seconds.
// For example, a range of -48 to -12 with a reference offset of -18 becomes -30 to +6, and 300 ms
// becomes 0.3 s.
tarvik::VuMeterClient::Config OrvMainPanel::meterConfigFor (const OrvProcessor& p)
{
    tarvik::VuMeterClient::Config config;
    config.lowestDb = p.state.meterMinDb - p.state.meterRefOffsetDb;
    config.highestDb = p.state.meterMaxDb - p.state.meterRefOffsetDb;
    config.releaseSeconds = p.state.meterIntegrationMs * 0.001f;
    config.refreshHz = p.state.meterRefreshHz;
    config.ballistics = tarvik::VuMeterClient::Ballistics::smoothedAmplitude;
    return config;
}

void OrvMainPanel::wireMeterParts()
{
    needle = dynamic_cast<OrvNeedle*> (uiLoader.getComponent ("Needle VU"));

    if (needle != nullptr)
        needle->setLevel (0.0f);

    if (auto* const background = uiLoader.getComponent ("Background"))
        background->setAccessible (false);

    if (auto* const glass = uiLoader.getComponent ("Glass VU"))
    {
        // The glass takes the mouse for the whole meter and speaks for it to screen readers, as
        // the needle does neither.
        glass->setInterceptsMouseClicks (true, false);
        glass->setAccessible (true);
        glass->setTitle ("Input level");
        glass->setDescription (tooltips.get ("meter", language));
        tarvik::setTestId (*glass, "meter");
    }
}

float OrvMainPanel::getNeedleLevel() const
{
    return needle != nullptr ? needle->getLevel() : 0.0f;
}

// Interpolates in a straight line between the two curve points around the level. 0.75 is halfway
// from 0.6667 to 0.8333, so the travel is halfway from 0.5 to 0.721, about 0.61.
float OrvMainPanel::needleTravelFor (float meterLevel)
{
    const auto level = juce::jlimit (0.0f, 1.0f, meterLevel);

    // The points must rise strictly in x, for the search and for the division below. The last x is
    // 1, so a level held to 0 to 1 finds its segment here.
    for (size_t i = 1; i < needleCurve.size(); ++i)
    {
        const auto [x1, y1] = needleCurve[i];

        if (x1 >= level)
        {
            const auto [x0, y0] = needleCurve[i - 1];
            return juce::jlimit (0.0f, 1.0f, y0 + (level - x0) * (y1 - y0) / (x1 - x0));
        }
    }

    return 1.0f;
}

void OrvMainPanel::driveNeedle (float meterLevel)
{
    if (needle != nullptr)
        needle->setLevel (needleTravelFor (meterLevel));
}
} // namespace orv
