// A seeded random session on the hosted editor: clicks, drags, wheel turns and keys where a user would put them, with
// the editor closed and opened again, resized, and the instance reloaded at random moments. A failed JUCE assertion in
// the plug-in, or under the address sanitizer a freed byte read, ends it; the seed replays the same actions.
//
// ORV_EDITOR_SESSION_ROUNDS sets the number of rounds (by default about a minute's worth under the address
// sanitizer); ORV_TEST_SEED replays a seed. A longer run by hand:
//   ORV_EDITOR_SESSION_ROUNDS=300 tests/support/run-on-display build/asan/tests/host/host_editor_session_tests

#include "host/EditorSession.h"
#include "support/RandomSeed.h"

#include <gtest/gtest.h>

#include <random>

namespace test
{
namespace
{
constexpr int defaultRounds = 11;

int roundsToRun()
{
    const auto given = juce::SystemStats::getEnvironmentVariable ("ORV_EDITOR_SESSION_ROUNDS", {});
    return given.isNotEmpty() ? juce::jmax (1, given.getIntValue()) : defaultRounds;
}

/** What a user aims at: every control of the panel, and a place where there is none. */
constexpr juce::Point<float> targets[] {
    panel::presetName,
    panel::presetName.translated (-250, 0),
    panel::presetName.translated (250, 0),
    panel::undoButton,
    panel::redoButton,
    panel::slotAButton,
    { 1741, 148 },
    panel::slotBButton,
    panel::mainMenuButton,
    { 875, 854 },
    panel::modeButtons,
    { 1267, 854 },
    panel::driveKnob,
    panel::mixKnob,
    panel::outputKnob,
    panel::emptyPart,
};

/** Keys as a user presses them; none that a window manager would act on. */
constexpr const char* keyChoices[] { "Tab",    "shift+Tab",   "Return", "space",  "Escape",       "Up",
                                     "Down",   "Left",        "Right",  "Home",   "End",          "BackSpace",
                                     "Delete", "a",           "ctrl+a", "ctrl+z", "ctrl+shift+z", "ctrl+c",
                                     "ctrl+v", "shift+Right", "F1" };

constexpr const char* words[] { "Verse", "a b", "Ünïcode", "12345678901234567890123456789012345", "x/y", "..", "" };

class RandomSession
{
public:
    RandomSession (EditorSession& sessionToDrive, std::uint64_t seed) : session (sessionToDrive), random (seed) {}

    /** One action, chosen by chance; returns its description for the log. */
    juce::String act()
    {
        auto& window = session.window();

        if (! window.isOpen())
            window.open();

        const auto roll = pick (100);

        if (roll < 30)
        {
            const auto at = aimAt();
            const auto button = pick (10) == 0 ? 3 : 1;
            input::click (at, button);
            return "click " + juce::String (button) + " at " + at.toString();
        }

        if (roll < 42)
        {
            const auto at = anywhere();
            input::click (at);
            return "click at " + at.toString();
        }

        if (roll < 56)
        {
            const auto from = pick (2) == 0 ? aimAt() : anywhere(), to = anywhere();
            input::drag (from, to);
            return "drag " + from.toString() + " to " + to.toString();
        }

        if (roll < 66)
        {
            const auto at = pick (2) == 0 ? aimAt() : anywhere();
            const auto notches = pick (2) == 0 ? 1 + pick (5) : -1 - pick (5);
            input::wheel (at, notches);
            return "wheel " + juce::String (notches) + " at " + at.toString();
        }

        if (roll < 86)
        {
            const auto* const keys = keyChoices[pick ((int) std::size (keyChoices))];
            input::key (keys);
            return juce::String ("key ") + keys;
        }

        if (roll < 90)
        {
            const auto text = juce::String::fromUTF8 (words[pick ((int) std::size (words))]);
            input::type (text);
            return "type " + text;
        }

        if (roll < 94)
        {
            const auto width = 729 + pick (1150 - 729);
            window.resize (width);
            return "resize to " + juce::String (width);
        }

        if (roll < 97)
        {
            window.close();
            settle();
            window.open();
            return "close and reopen";
        }

        // Held down while the editor goes or changes under the pointer.
        const auto at = window.toScreen (pick (2) == 0 ? panel::mixKnob : panel::driveKnob);
        input::moveTo (at);
        settle (std::chrono::milliseconds (40));
        input::press();
        input::moveTo (at.translated (0, -40));
        settle (std::chrono::milliseconds (60));
        const auto resize = pick (2) == 0;

        if (resize)
            window.resize (729 + pick (1150 - 729));
        else
            window.close();

        input::release();
        return resize ? "knob held through a resize" : "knob held through closing";
    }

private:
    int pick (int count) { return std::uniform_int_distribution<int> (0, count - 1) (random); }

    juce::Point<int> aimAt()
    {
        const auto target = targets[pick ((int) std::size (targets))];
        return session.window().toScreen (target.translated ((float) (pick (41) - 20), (float) (pick (41) - 20)));
    }

    juce::Point<int> anywhere()
    {
        const auto bounds = session.window().screenBounds().reduced (2);
        return { bounds.getX() + pick (bounds.getWidth()), bounds.getY() + pick (bounds.getHeight()) };
    }

    EditorSession& session;
    std::mt19937_64 random;
};
} // namespace

TEST (HostedEditorRandomSession, NoRoundOfRandomInputFaultsOrAsserts)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    const auto seed = randomSeed();
    const auto rounds = roundsToRun();
    std::mt19937_64 dice (seed + 1);
    EditorSession session;
    RandomSession user (session, seed);
    int actions = 0;

    for (int round = 0; round < rounds; ++round)
    {
        const auto where = "seed " + juce::String (seed) + ", round " + juce::String (round);
        StderrWatch::instance().setContext (where);
        SCOPED_TRACE (where.toStdString());

        const auto roundActions = 6 + (int) (dice() % 20);

        for (int i = 0; i < roundActions; ++i, ++actions)
        {
            const auto done = user.act();
            settle (std::chrono::milliseconds (80));
            std::cout << "  " << done << std::endl;
        }

        // Now and then the host removes the instance, with whatever is open, and loads a new one.
        if (dice() % 4 == 0)
            session.reloadPlugin();
        else
            session.window().close();

        settle();
        const auto assertions = session.takeAssertions();
        ASSERT_TRUE (assertions.isEmpty()) << where << ": " << assertions.joinIntoString ("\n");
        std::cout << "Round " << round << " done, " << actions << " actions so far (" << where << ")" << std::endl;
    }

    StderrWatch::instance().setContext ("seed " + juce::String (seed) + ", after the last round");
    session.removePlugin();
    const auto assertions = session.takeAssertions();
    EXPECT_TRUE (assertions.isEmpty()) << "seed " << seed << ", at the end: " << assertions.joinIntoString ("\n");
    std::cout << rounds << " rounds, " << actions << " actions, seed " << seed << std::endl;
}
} // namespace test
