#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace test
{
/** Runs a write in a child process over and over, its round number counting up from 1, and kills the child with
    SIGKILL at a random moment within 10 ms of its start; as many times as asked, calling the check after each kill.
    The child does nothing else, so a kill lands within a write, or between two, as it would in a real crash.

    Returns how many kills landed within a write, as the temporary files that they left behind in the folder show,
    and deletes those. A child that dies of anything but the kill fails the test. Message thread.
*/
int killAtRandomMoments (int numKills,
                         const juce::File& folder,
                         const std::function<void (int round)>& write,
                         const std::function<void()>& check);
} // namespace test
