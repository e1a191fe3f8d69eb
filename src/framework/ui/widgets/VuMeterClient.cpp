#include "framework/ui/widgets/VuMeterClient.h"

#include <algorithm>
#include <cmath>

namespace tarvik
{
namespace
{
/** A 2 × 2 matrix, row by row. */
using Matrix = std::array<double, 4>;

constexpr double silentAmplitude = 1.0e-7;
constexpr int taylorTerms = 12;

Matrix multiply (const Matrix& a, const Matrix& b)
{
    return { a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
             a[2] * b[1] + a[3] * b[3] };
}

/** exp (h × A) for the spring A = [[0, 1], [-ω², -2ζω]] acting on (offset from the target, speed). Scaling and
    squaring around a Taylor series: once the scaled matrix's row sums are at most 0.5, twelve terms leave an error
    far below double precision.
*/
Matrix springStep (double h, double omega, double zeta)
{
    Matrix scaled { 0.0, h, -h * omega * omega, -h * 2.0 * zeta * omega };
    int halvings = 0;

    const auto norm = [] (const Matrix& m)
    { return std::max (std::abs (m[0]) + std::abs (m[1]), std::abs (m[2]) + std::abs (m[3])); };

    while (norm (scaled) > 0.5)
    {
        for (auto& entry : scaled)
            entry *= 0.5;

        ++halvings;
    }

    Matrix sum { 1.0, 0.0, 0.0, 1.0 }, term = sum;

    for (int n = 1; n <= taylorTerms; ++n)
    {
        term = multiply (term, scaled);

        for (auto& entry : term)
            entry /= n;

        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += term[i];
    }

    for (int i = 0; i < halvings; ++i)
        sum = multiply (sum, sum);

    return sum;
}

/** When the step response of the spring with ω = 1 first comes within 1 % of its target, in seconds. The spring's
    settling time scales with 1/ω, so this sets the ω that settles in any wanted time.
*/
double unitSettlingSeconds (double zeta)
{
    constexpr double dt = 0.01, tolerance = 0.01, longest = 10000.0;
    const auto m = springStep (dt, 1.0, zeta);
    double offset = -1.0, speed = 0.0, seconds = 0.0;

    do
    {
        const auto next = m[0] * offset + m[1] * speed;
        speed = m[2] * offset + m[3] * speed;

        // Between two samples the crossing is placed by straight interpolation.
        if (next >= -tolerance)
            return seconds + (-tolerance - offset) * dt / (next - offset);

        seconds += dt;
        offset = next;
    } while (seconds < longest);

    return seconds;
}

float amplitudeToDb (float amplitude) noexcept
{
    return amplitude > silentAmplitude ? 20.0f * std::log10 (amplitude) : MeterBlock::floorDb;
}
} // namespace

VuMeterClient::VuMeterClient (MeterBlock blockToRead, const Config& configToUse)
    : block (blockToRead),
      config (configToUse)
{
    jassert (config.highestDb > config.lowestDb);

    for (auto& channel : channels)
        prepareBallistics (channel, config);
}

VuMeterClient::~VuMeterClient()
{
    stopTimer();
}

void VuMeterClient::start()
{
    if (const auto rateHz = static_cast<int> (config.refreshHz); rateHz >= 1)
        startTimerHz (rateHz);
}

void VuMeterClient::step()
{
    // Read atomically: the processor changes the count when the host changes the layout, on whatever thread it likes.
    const auto numChannels = std::min (block.numChannels.load (std::memory_order_relaxed), MeterBlock::maxChannels);
    float position = 0.0f;

    for (int c = 0; c < numChannels; ++c)
    {
        const auto index = static_cast<size_t> (c);

        // One exchange takes the peak and resets the slot, so a peak that comes in between is kept for the next step.
        const auto inputDb = block.peaksDb[index].exchange (MeterBlock::floorDb, std::memory_order_relaxed);
        const auto levelDb = advance (channels[index], inputDb);
        position = std::max (position, (levelDb - config.lowestDb) / (config.highestDb - config.lowestDb));
    }

    if (sink)
        sink (position);
}

void VuMeterClient::prepareBallistics (Channel& channel, const Config& newConfig)
{
    const auto isNeedle = newConfig.ballistics == Ballistics::needle;

    if (isNeedle && channel.config.ballistics != Ballistics::needle)
    {
        channel.position = channel.value;
        channel.velocity = 0.0;
    }

    channel.config = newConfig;

    const auto ticksToSettle = std::max (newConfig.refreshHz * newConfig.releaseSeconds, 1.0f);
    channel.keep = std::pow (0.01f, 1.0f / ticksToSettle);

    if (! isNeedle)
        return;

    // The spring is stepped exactly, in substeps of at most 1 ms, so that the end stops catch the needle in time.
    const auto tickSeconds = 1.0 / std::max (static_cast<double> (newConfig.refreshHz), 1.0);
    channel.substeps = std::max (static_cast<int> (std::ceil (tickSeconds / 0.001)), 1);

    const auto zeta = std::max (static_cast<double> (newConfig.damping), 0.01);
    const auto omega = unitSettlingSeconds (zeta) / std::max (static_cast<double> (newConfig.releaseSeconds), 0.0001);
    channel.stepMatrix = springStep (tickSeconds / channel.substeps, omega, zeta);
    channel.stopHigh = std::pow (10.0, newConfig.highestDb / 20.0);
}

float VuMeterClient::advance (Channel& channel, float inputDb) noexcept
{
    const auto& c = channel.config;

    if (c.ballistics != Ballistics::needle)
    {
        const auto d = std::min (inputDb, c.highestDb);
        const auto target = d > MeterBlock::floorDb ? std::pow (10.0f, d / 20.0f) : 0.0f;
        channel.value += (1.0f - channel.keep) * (target - channel.value);
        return amplitudeToDb (channel.value);
    }

    // The needle may be driven past its upper stop, so that it hits the stop hard, but no further than 20 dB.
    const auto d = std::min (inputDb, c.highestDb + 20.0f);
    const auto target = d > MeterBlock::floorDb ? std::pow (10.0, d / 20.0) : 0.0;
    const auto restitution = std::clamp (static_cast<double> (c.restitution), 0.0, 1.0);
    const auto& e = channel.stepMatrix;

    for (int i = 0; i < channel.substeps; ++i)
    {
        const auto offset = channel.position - target;
        channel.position = e[0] * offset + e[1] * channel.velocity + target;
        channel.velocity = e[2] * offset + e[3] * channel.velocity;

        if (channel.position > channel.stopHigh)
        {
            channel.position = channel.stopHigh;

            if (channel.velocity > 0.0)
                channel.velocity = -channel.velocity * restitution;
        }
        else if (channel.position < 0.0)
        {
            channel.position = 0.0;

            if (channel.velocity < 0.0)
                channel.velocity = -channel.velocity * restitution;
        }
    }

    channel.value = static_cast<float> (channel.position);
    return amplitudeToDb (channel.value);
}
} // namespace tarvik
