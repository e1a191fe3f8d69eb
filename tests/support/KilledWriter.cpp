/*
 * Tests crash safety with real crashes: a forked child writes in an endless loop until the parent
 * kills it after a random delay. The parent then checks what is on disk, and counts and removes
 * the temporary files left there. The delays come from the shared random seed, so a replayed run
 * draws the same ones.
 */
#include "support/KilledWriter.h"

#include "support/RandomSeed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace test
{
namespace
{
// True only if the child reported that it had started and SIGKILL is what ended it.
bool killWhileWriting (const std::function<void (int round)>& write, std::chrono::microseconds delay)
{
    // The child says when it starts writing, so that the time that a fork takes on a busy machine does not count.
    int started[2];

    if (pipe (started) != 0)
        return false;

    const auto child = fork();

    if (child == 0)
    {
        close (started[0]);
        const char ready = 1;
        (void) ::write (started[1], &ready, 1);

        // Never leaves the loop, so the child cannot run on into the parent's test code.
        for (int round = 1;; ++round)
            write (round);
    }

    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // before it reports, rather than waiting forever.
    close (started[1]);
    char ready = 0;
    const auto heard = child != -1 && read (started[0], &ready, 1) == 1;
    close (started[0]);

    // Must come before the kill: a process ID of -1 would send SIGKILL to every process that this
    // one may signal.
    if (child == -1)
        return false;

    // The moment itself is what is tested, so this waits rather than stepping a timer.
    if (heard)
        std::this_thread::sleep_for (delay);

    kill (child, SIGKILL);

    int status = 0;
    // Once this returns the child is gone, so nothing writes while the caller checks the files. A
    // child that had already ended by itself shows its own status here, not SIGKILL.
    waitpid (child, &status, 0);
    return heard && WIFSIGNALED (status) && WTERMSIG (status) == SIGKILL;
}

int deleteTemporaryFiles (const juce::File& folder)
{
    int deleted = 0;

    // Only hidden files count: ".a.tmp" is deleted, "a.tmp" is left alone.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, "*.tmp"))
        deleted += file.getFileName().startsWithChar ('.') && file.deleteFile() ? 1 : 0;

    return deleted;
}
} // namespace

int killAtRandomMoments (int numKills,
                         const juce::File& folder,
                         const std::function<void (int round)>& write,
                         const std::function<void()>& check)
{
    std::mt19937_64 random (randomSeed());
    int killsWithinAWrite = 0;

    for (int kill = 0; kill < numKills && ! testing::Test::HasFailure(); ++kill)
    {
        // From 0 to 9999 microseconds.
        const auto delay = std::chrono::microseconds (random() % 10000);
        const auto killed = killWhileWriting (write, delay);
        EXPECT_TRUE (killed) << "the writer died of something else";

        SCOPED_TRACE (testing::Message() << "killed " << delay.count() << " us after it started");
        // Runs before the clean-up, so that it sees the folder just as the kill left it.
        check();
        killsWithinAWrite += deleteTemporaryFiles (folder);
    }

    return killsWithinAWrite;
}
} // namespace test
