/*
 * Checks that a ProcessGate keeps audio blocks and reconfigurations apart, first step by step on
 * one thread, then with one thread playing blocks against two that reconfigure. enterBlock answers
 * false instead of waiting, and each true is paired with a leaveBlock. A Reconfiguration holds the
 * gate shut for as long as it is in scope.
 */
#include "plugin/ProcessGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace test
{
using orv::vst3::ProcessGate;

TEST (ProcessGate, ABlockIsLetInOnlyWhileNoOtherBlockOrReconfigurationIsUnderWay)
{
    ProcessGate gate;
    ASSERT_TRUE (gate.enterBlock());
    EXPECT_FALSE (gate.enterBlock()) << "a second block at once";
    gate.leaveBlock();

    {
        const ProcessGate::Reconfiguration shut (gate);
        EXPECT_FALSE (gate.enterBlock()) << "during a reconfiguration";

        {
            // Made on the thread that already holds the outer one, so nesting must neither
            // deadlock nor open the gate when the inner one ends.
            const ProcessGate::Reconfiguration inner (gate);
            EXPECT_FALSE (gate.enterBlock()) << "during one made inside it";
        }

        EXPECT_FALSE (gate.enterBlock()) << "after the inner one, during the outer";
    }

    EXPECT_TRUE (gate.enterBlock()) << "after it";
    gate.leaveBlock();
}

TEST (ProcessGate, AReconfigurationNeverOverlapsABlock)
{
    // What a block and a reconfiguration both touch, without a lock of its own: the thread sanitizer sees any overlap
    // that the counters miss.
    int shared = 0;
    std::atomic<int> inside { 0 }, overlaps { 0 }, blocksPlayed { 0 };
    std::atomic<bool> done { false };
    ProcessGate gate;

    std::thread audio (
        [&]
        {
            // Goes on after done until one block has got in, as the reconfigurations may have kept
            // the gate shut until then.
            while (! done.load() || blocksPlayed.load() == 0)
            {
                if (! gate.enterBlock())
                    continue;

                // fetch_add returns the count before the addition, so anything but 0 means that
                // somebody else is inside.
                if (inside.fetch_add (1) != 0)
                    ++overlaps;

                shared += 1;
                inside.fetch_sub (1);
                gate.leaveBlock();
                ++blocksPlayed;
            }
        });

    constexpr int reconfigurations = 2000;

    const auto reconfigure = [&]
    {
        for (int i = 0; i < reconfigurations; ++i)
        {
            const ProcessGate::Reconfiguration shut (gate);

            if (inside.fetch_add (1) != 0)
                ++overlaps;

            shared += 1000;
            inside.fetch_sub (1);
        }
    };

    // Two reconfiguring threads take turns.
    std::thread host (reconfigure);
    reconfigure();

    host.join();
    done = true;
    audio.join();

    EXPECT_EQ (overlaps.load(), 0);
    EXPECT_GT (blocksPlayed.load(), 0);
    // Two threads add 2000 times 1000 each, which makes 4000000, plus 1 for each block. An update
    // lost to an overlap would leave the sum short.
    EXPECT_EQ (shared, 2 * reconfigurations * 1000 + blocksPlayed.load());
}
} // namespace test
