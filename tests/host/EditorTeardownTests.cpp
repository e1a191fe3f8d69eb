// The editor closed by the host after the user has touched it, and the plug-in removed with a dialog open: nothing
// of the editor may be used after it has gone, and the plug-in's JUCE may not assert. Real input, a real host window
// under a window manager; the address sanitizer's build ends the test at the first freed byte read.

#include "host/EditorSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace test
{
namespace
{
enum class Ending
{
    editorClosed,  ///< The user closes the editor's window; the instance stays.
    pluginRemoved, ///< The host closes the window and releases the instance at once.
};

struct TeardownCase
{
    const char* what;
    std::function<void (EditorSession&)> steps;
    Ending ending = Ending::editorClosed;
};

void keys (const char* names)
{
    input::key (names);
    settle();
}

const TeardownCase teardownCases[] {
    { "nothing", [] (EditorSession&) {} },
    { "Tab", [] (EditorSession&) { keys ("Tab"); } },
    { "a click on an empty part of the panel", [] (EditorSession& s) { s.clickOn (panel::emptyPart); } },
    { "a click on the preset name", [] (EditorSession& s) { s.openPresetMenu(); } },
    { "the preset menu closed with Escape",
      [] (EditorSession& s)
      {
          s.openPresetMenu();
          keys ("Escape");
      } },
    { "the main menu closed with Escape",
      [] (EditorSession& s)
      {
          s.openMainMenu();
          keys ("Escape");
      } },
    { "the main menu closed by a click outside",
      [] (EditorSession& s)
      {
          s.openMainMenu();
          s.clickOn (panel::emptyPart);
      } },
    { "the settings card closed by its own button",
      [] (EditorSession& s)
      {
          s.openSettings();
          s.closeSettingsByItsButton();
      } },
    { "the settings card closed with Escape",
      [] (EditorSession& s)
      {
          s.openSettings();
          keys ("Escape");
      } },
    { "About, closed with Escape",
      [] (EditorSession& s)
      {
          s.openAbout();
          keys ("Escape");
      } },
    { "the Save As dialog cancelled",
      [] (EditorSession& s)
      {
          s.openSaveAs();
          keys ("Escape");
      } },
    { "a knob dragged",
      [] (EditorSession& s)
      {
          input::drag (s.window().toScreen (panel::mixKnob), s.window().toScreen (panel::mixKnob.translated (0, -200)));
          settle();
      } },
    { "a name typed into the Save As field and saved",
      [] (EditorSession& s)
      {
          s.openSaveAs();
          input::key ("ctrl+a");
          input::type ("Closing Take");
          keys ("Return");
          EXPECT_FALSE (s.filesNamed ("Closing Take").isEmpty()) << "the typed name was not saved";
      } },
    { "a name being typed into the Save As field",
      [] (EditorSession& s)
      {
          s.openSaveAs();
          input::type ("Half a na");
          settle();
      } },
    { "an edit undone, redone by a click, then Tab",
      [] (EditorSession& s)
      {
          input::drag (s.window().toScreen (panel::driveKnob),
                       s.window().toScreen (panel::driveKnob.translated (0, -150)));
          s.clickOn (panel::undoButton);
          s.clickOn (panel::redoButton);
          keys ("Tab");
      } },
    { "the plug-in removed with the settings card open", [] (EditorSession& s) { s.openSettings(); },
      Ending::pluginRemoved },
    { "the plug-in removed with the Save As dialog open", [] (EditorSession& s) { s.openSaveAs(); },
      Ending::pluginRemoved },
    { "the plug-in removed with the main menu open", [] (EditorSession& s) { s.openMainMenu(); },
      Ending::pluginRemoved },
};
} // namespace

TEST (HostedEditorTeardown, ClosingAfterTheUserTouchedItLeavesNothingBehind)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    for (const auto& teardownCase : teardownCases)
    {
        SCOPED_TRACE (teardownCase.what);
        std::cout << "Case: " << teardownCase.what << std::endl;

        {
            EditorSession session;
            session.window().open();
            teardownCase.steps (session);

            if (teardownCase.ending == Ending::editorClosed)
            {
                session.window().close();
                settle();

                // The instance goes on as a host's does, and takes its editor again.
                session.window().open();
                session.window().close();
            }

            session.removePlugin();
            settle();
        }

        const auto assertions = StderrWatch::instance().takeAssertions();
        EXPECT_TRUE (assertions.isEmpty()) << assertions.joinIntoString ("\n");
    }
}
} // namespace test
