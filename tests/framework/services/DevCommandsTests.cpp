/*
 * Registers, runs and removes named handlers in the one registry that the process shares. Since
 * the tests use the same instance, each removes the name it added.
 */
#include "framework/services/DevCommands.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::e2e::DevCommands;

TEST (DevCommands, TheLastRegistrationAnswersUntilTheNameIsRemoved)
{
    auto& commands = DevCommands::instance();

    for (const juce::String prefix : { "first ", "second " })
        commands.add ("echo", [=] (const juce::String& text) { return DevCommands::Reply { true, prefix + text }; });

    const auto reply = commands.run ("echo", "words");
    EXPECT_TRUE (reply.ok);
    EXPECT_EQ (reply.message, "second words");

    commands.remove ("echo");
    // Removing a name that is already gone has to be harmless.
    commands.remove ("echo");
    EXPECT_FALSE (commands.run ("echo").ok);
}

TEST (DevCommands, NoHandlerRunsOnceItsRemovalHasReturned)
{
    auto& commands = DevCommands::instance();
    std::atomic<bool> done { false };

    const auto comeAndGo = [&]
    {
        for (int i = 0; i < 2000; ++i)
        {
            const auto owned = std::make_unique<juce::String> ("alive");
            // The handler keeps a bare pointer to a string that dies at the end of this round, so
            // a call still running after remove returned would read freed memory.
            commands.add ("poke", [text = owned.get()] (const auto&) { return DevCommands::Reply { true, *text }; });
            commands.remove ("poke");
        }

        done = true;
    };

    const auto poke = [&]
    {
        while (! done)
        {
            const auto reply = commands.run ("poke");
            // Either the handler answered "alive", or none was registered and the run failed with
            // some other message.
            EXPECT_EQ (reply.ok, reply.message == "alive");
        }
    };

    test::runConcurrently ({ comeAndGo, poke });
}
