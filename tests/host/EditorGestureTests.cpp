// Every change gesture that the editor begins for the host, it ends, whatever cuts the drag short: a host that heard a
// begin without an end keeps an automation lane in touch mode touched, and goes on writing it.

#include "host/EditorSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace test
{
namespace
{
/** How the test sees that the interruption took place. */
enum class Seen
{
    inTheHost,      ///< The host did it to the editor itself.
    onTheScreen,    ///< Something opened over the panel.
    inTheDriveKnob, ///< The state changed under the drag: Drive, edited before, took another value.
};

/** What happens while the user holds the Mix knob down, part way through a drag. */
struct Interruption
{
    const char* what;

    /** Tab presses from the preset name to the control that the keys below act on. */
    int tabs;
    std::function<void (EditorSession&)> duringDrag;
    Seen seen;
};

void keys (const char* keys)
{
    input::key (keys);
    settle (std::chrono::milliseconds (400));
}

// The panel's keyboard order, once an earlier edit has made undo possible: the preset name, undo, snapshot A, copy to
// B, snapshot B, the main menu's button.
constexpr int undoTabs = 1, slotBTabs = 4, mainMenuTabs = 5;

const Interruption interruptions[] {
    { "the editor closed", 0, [] (EditorSession& s) { s.window().close(); }, Seen::inTheHost },
    { "the editor closed and opened again", 0,
      [] (EditorSession& s)
      {
          s.window().close();
          settle();
          s.window().open();
      },
      Seen::inTheHost },
    { "the editor resized", 0,
      [] (EditorSession& s) { s.window().resize (s.window().screenBounds().getWidth() + 160); }, Seen::inTheHost },
    { "the main menu opened by its key", mainMenuTabs, [] (EditorSession&) { keys ("Return"); }, Seen::onTheScreen },
    { "the settings card opened from the main menu", mainMenuTabs, [] (EditorSession&) { keys ("Return Up Return"); },
      Seen::onTheScreen },
    { "a switch to snapshot B", slotBTabs, [] (EditorSession&) { keys ("Return"); }, Seen::inTheDriveKnob },
    { "the next preset loaded", 0, [] (EditorSession&) { keys ("Right"); }, Seen::inTheDriveKnob },
    { "an undo", undoTabs, [] (EditorSession&) { keys ("Return"); }, Seen::inTheDriveKnob },
};

int indexOf (HostedPlugin& plugin, const char* id)
{
    return plugin.parameter (id).getParameterIndex();
}
} // namespace

TEST (HostedEditorGestures, EveryGestureBegunIsEndedWhateverInterruptsTheDrag)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    for (const auto& interruption : interruptions)
    {
        SCOPED_TRACE (interruption.what);
        std::cout << "Case: " << interruption.what << std::endl;
        EditorSession session;
        auto& window = session.window();
        window.open();

        // An edit of another knob first, done and over, for undo to have something to take back, and made in snapshot
        // A only, for a switch to B to change it.
        session.clickOn (panel::slotBButton);
        session.clickOn (panel::slotAButton);
        input::drag (window.toScreen (panel::driveKnob), window.toScreen (panel::driveKnob.translated (0, -120)));
        settle();

        {
            const GestureCount gestures (session.plugin().instance());

            // The keyboard focus goes to the preset name after a click on the panel, and is taken on from there.
            session.clickOn (panel::emptyPart);

            for (int i = 0; i < interruption.tabs; ++i)
                keys ("Tab");

            const auto knob = window.toScreen (panel::mixKnob);
            input::moveTo (knob);
            settle (std::chrono::milliseconds (60));
            input::press();

            for (int step = 1; step <= 3; ++step)
            {
                settle (std::chrono::milliseconds (40));
                input::moveTo (knob.translated (0, -30 * step));
            }

            settle();
            const auto screenBefore = window.grab();
            interruption.duringDrag (session);

            if (interruption.seen == Seen::onTheScreen)
            {
                EXPECT_GT (changedShare (screenBefore, window.grab()), 0.01f) << "nothing opened";
            }

            if (interruption.seen == Seen::inTheDriveKnob)
            {
                EXPECT_GE (gestures.valueChanges (indexOf (session.plugin(), "drive")), 1) << "the state stayed";
            }

            input::moveTo (knob.translated (0, -120));
            settle (std::chrono::milliseconds (60));
            input::release();
            settle (std::chrono::milliseconds (300));
            window.close();
            settle();

            const auto mix = indexOf (session.plugin(), "mix");
            EXPECT_GE (gestures.begun (mix), 1) << "the drag never reached the knob";
            EXPECT_TRUE (gestures.balanced()) << gestures.describe();
        }

        session.removePlugin();
        const auto assertions = session.takeAssertions();
        EXPECT_TRUE (assertions.isEmpty()) << assertions.joinIntoString ("\n");
    }
}
} // namespace test
