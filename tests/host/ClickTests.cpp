#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace
{
using test::FreshHome;
using test::HostedPlugin;

constexpr double sampleRate = 48000.0;
constexpr int second = 48000;

// A control moves at the half second. Its fades and ramps are over within 0.3 s; the output is steady before the move
// from 0.1 s on, once the start has passed, and after it until the end at 1.5 s.
constexpr int moveAt = second / 2, settledAt = second * 8 / 10, length = second * 3 / 2;

struct Move
{
    const char* id;
    float from, to;
};

/** The largest bend of the output while a control moves, and the largest of the steady output before and after. */
struct Bends
{
    float moving, steady;
};

/** In stereo, whose channels differ. */
Bends bendsAroundMove (const Move& move)
{
    constexpr int channels = 2;
    const FreshHome home;
    HostedPlugin plugin ({ .sampleRate = sampleRate, .channels = channels });
    plugin.set (move.id, move.from);

    const auto output = plugin.render (test::sine (channels, length, sampleRate, 220.0, 0.3f), 240,
                                       [&] (int firstSample)
                                       {
                                           if (firstSample == moveAt)
                                               plugin.set (move.id, move.to);
                                       });

    Bends bends { 0.0f, 0.0f };

    for (int c = 0; c < channels; ++c)
    {
        bends.moving = std::max (bends.moving, test::largestBend (output, c, moveAt, settledAt));
        bends.steady = std::max ({ bends.steady, test::largestBend (output, c, second / 10, moveAt),
                                   test::largestBend (output, c, settledAt, length) });
    }

    return bends;
}
} // namespace

TEST (Clicks, NoSwitchOrKnobMakesAStep)
{
    const Move moves[] {
        { "mode", 0.0f, 1.0f },   { "mode", 1.0f, 0.0f },   { "inOut", 1.0f, 0.0f },  { "inOut", 0.0f, 1.0f },
        { "bypass", 0.0f, 1.0f }, { "bypass", 1.0f, 0.0f }, { "drive", 0.5f, 1.0f },  { "drive", 0.5f, 0.0f },
        { "mix", 0.5f, 1.0f },    { "mix", 0.5f, 0.0f },    { "output", 0.5f, 1.0f }, { "output", 0.5f, 0.0f },
    };

    // A steady sine comes out as a sine, whose bend is its amplitude times the square of its step in radians; the
    // bound leaves room for the sound's own small changes. Two steady outputs spliced together without a fade bend
    // up to 36 times as much as the steady one for the mode, 76 for the drive, 120 for the mix, 156 for In/Out and
    // 880 for the output gain, depending on where the splice falls.
    for (const auto& move : moves)
    {
        const auto [moving, steady] = bendsAroundMove (move);
        EXPECT_LE (moving, 2.0f * steady) << move.id << " from " << move.from << " to " << move.to;
    }
}
