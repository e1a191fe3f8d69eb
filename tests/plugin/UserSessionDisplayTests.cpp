// A user's session in the standalone application's window, on a display, driven only by the window system's mouse and
// key events: knobs, modes, undo, the snapshots, presets and the window's size.
// Then the application starts again from what it saved, and everything must be as the user left it.

#include "StandaloneOnDisplay.h"

#include "framework/services/DevCommands.h"
#include "platform/Launcher.h"

namespace
{
using Point = juce::Point<int>;
using test::xdotool;

constexpr juce::uint32 settleMs = 400;

juce::String position (Point p)
{
    return juce::String (p.x) + " " + juce::String (p.y);
}

/** Takes messages until the condition holds and no mouse button is held any more, so that a whole gesture is in. */
bool settlesTo (const std::function<bool()>& condition)
{
    return test::dispatchMessagesUntil (
        [&] { return condition() && ! juce::Desktop::getInstance().getMainMouseSource().isDragging(); });
}

juce::Component* findIn (juce::Component& root, const std::function<bool (juce::Component&)>& matches)
{
    if (matches (root))
        return &root;

    for (auto* const child : root.getChildren())
        if (auto* const found = findIn (*child, matches))
            return found;

    return nullptr;
}

/** A showing component with this test id, in any window. */
juce::Component* findTestId (const juce::String& id)
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* const found = findIn (*desktop.getComponent (i), [&] (juce::Component& c)
                                        { return c.isShowing() && c.getProperties()["test-id"].toString() == id; }))
            return found;

    return nullptr;
}

bool isInMenu (const juce::Component& c)
{
    for (auto* parent = c.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (parent->getName() == "menu")
            return true;

    return false;
}

/** The item of an open menu that reads this text. */
juce::Component* findMenuItem (const juce::String& text)
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* const found = findIn (*desktop.getComponent (i),
                                        [&] (juce::Component& c)
                                        {
                                            if (! c.isShowing() || ! isInMenu (c))
                                                return false;

                                            auto* const handler = c.getAccessibilityHandler();
                                            return handler != nullptr && handler->getTitle() == text;
                                        }))
            return found;

    return nullptr;
}

Point centreOf (const juce::Component& c)
{
    return c.getScreenBounds().getCentre();
}

class UserSession : public test::StandaloneOnDisplay
{
protected:
    UserSession()
    {
        previousLauncher = platform::setLauncher (
            [this] (const platform::LaunchRequest& request)
            {
                launched.push_back (request);
                return true;
            });
    }

    ~UserSession() override
    {
        run.reset();
        platform::setLauncher (previousLauncher);
    }

    float parameter (const char* id) { return processor().parameters.getParameter (id)->getValue(); }

    static juce::String command (const juce::String& name, const juce::String& argument = {})
    {
        return tarvik::e2e::DevCommands::instance().run (name, argument).message;
    }

    Point centreOfTestId (const juce::String& id)
    {
        auto* const c = findTestId (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? centreOf (*c) : Point {};
    }

    void click (Point p) { xdotool ("mousemove --sync " + position (p) + " click 1"); }
    void clickTestId (const juce::String& id) { click (centreOfTestId (id)); }
    void doubleClick (Point p) { xdotool ("mousemove --sync " + position (p) + " click --repeat 2 --delay 80 1"); }

    void drag (Point from, Point to, bool fine)
    {
        const auto middle = (from + to) / 2;
        xdotool (juce::String (fine ? "keydown shift " : "") + "mousemove --sync " + position (from) + " mousedown 1"
                 + " mousemove --sync " + position (middle) + " mousemove --sync " + position (to) + " mouseup 1"
                 + (fine ? " keyup shift" : ""));
    }

    /** Lets whatever has just opened come to rest: menus and dialogs take no clicks while they appear. */
    static void letItSettle()
    {
        const auto start = juce::Time::getMillisecondCounter();
        test::dispatchMessagesUntil ([&] { return juce::Time::getMillisecondCounter() - start > settleMs; });
    }

    /** Picks an item of the open menu by its path, "Bank/Item", resting on each sub-menu's item until it opens. */
    void pickFromMenu (const juce::String& path)
    {
        const auto parts = juce::StringArray::fromTokens (path, "/", {});

        ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return command ("menu-rows").isNotEmpty(); })) << path;

        for (int i = 0; i < parts.size(); ++i)
        {
            // A menu takes no click in its first quarter of a second, which a hand is never quick enough to meet.
            letItSettle();

            ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return findMenuItem (parts[i]) != nullptr; }))
                << parts[i] << " of " << path << " in " << command ("menu-rows");
            const auto target = centreOf (*findMenuItem (parts[i]));
            xdotool ("mousemove --sync " + position (target) + (i == parts.size() - 1 ? " click 1" : ""));
        }
    }

    /** What the user can see of the session, in a form that a second start can be held to. */
    juce::StringArray snapshot (OrvEditor& editor)
    {
        juce::StringArray facts;

        for (const auto* id : { "drive", "mix", "output", "mode", "inOut" })
            facts.add (juce::String (id) + " " + juce::String (parameter (id), 3));

        facts.add ("slot " + juce::String (processor().state.getActiveSlot()));
        facts.add ("preset " + command ("preset-label"));
        facts.add ("tooltips " + juce::String (static_cast<int> (processor().state.tooltips.get())));
        facts.add ("width " + juce::String (editor.getWidth()));
        facts.add ("window " + run->window.getPosition().toString());
        return facts;
    }

    platform::Launcher previousLauncher;
    std::vector<platform::LaunchRequest> launched;
};
} // namespace

TEST_F (UserSession, WhatTheUserLeftIsThereAtTheNextStart)
{
    auto* editor = start();

    if (editor == nullptr)
        GTEST_SKIP() << "the instance has no product editor";

    constexpr float defaultLevel = 0.5f, tolerance = 1.0e-3f;

    // Drive: a drag, a reset, the same drag with Shift held, which moves it less, a reset, and the drag again.
    const auto drive = centreOfTestId ("drive");
    const auto up = drive - Point { 0, 60 };
    drag (drive, up, false);
    ASSERT_TRUE (settlesTo ([&] { return parameter ("drive") > defaultLevel + 0.02f; }));
    const auto coarse = parameter ("drive") - defaultLevel;

    doubleClick (drive);
    ASSERT_TRUE (settlesTo ([&] { return std::abs (parameter ("drive") - defaultLevel) < tolerance; }));

    drag (drive, up, true);
    ASSERT_TRUE (settlesTo ([&] { return parameter ("drive") > defaultLevel + tolerance; }));
    const auto fine = parameter ("drive") - defaultLevel;
    EXPECT_LT (fine, coarse / 2) << "coarse " << coarse;

    doubleClick (drive);
    ASSERT_TRUE (settlesTo ([&] { return std::abs (parameter ("drive") - defaultLevel) < tolerance; }));
    drag (drive, up, false);
    ASSERT_TRUE (settlesTo ([&] { return parameter ("drive") > defaultLevel + 0.02f; }));
    const auto driveLeft = parameter ("drive");

    // The mode goes to Mod, Undo takes it back, and it goes to Mod again.
    clickTestId ("modeMod");
    ASSERT_TRUE (settlesTo ([&] { return parameter ("mode") == 1.0f; }));
    clickTestId ("undo");
    ASSERT_TRUE (settlesTo ([&] { return parameter ("mode") == 0.0f; }));
    EXPECT_NEAR (parameter ("drive"), driveLeft, tolerance) << "undo went too far";
    clickTestId ("modeMod");
    ASSERT_TRUE (settlesTo ([&] { return parameter ("mode") == 1.0f; }));

    // A is copied to B; B gets a mix of its own; A still has its own, and B is left active.
    clickTestId ("copyToB");
    clickTestId ("slotB");
    ASSERT_TRUE (settlesTo ([&] { return processor().state.getActiveSlot() == 1; }));
    EXPECT_NEAR (parameter ("drive"), driveLeft, tolerance) << "B is a copy of A";
    const auto mix = centreOfTestId ("mix");
    drag (mix, mix + Point { 0, 60 }, false);
    ASSERT_TRUE (settlesTo ([&] { return parameter ("mix") < defaultLevel - 0.02f; }));
    const auto mixOfB = parameter ("mix");
    clickTestId ("slotA");
    ASSERT_TRUE (settlesTo ([&] { return processor().state.getActiveSlot() == 0; }));
    EXPECT_NEAR (parameter ("mix"), defaultLevel, tolerance);
    clickTestId ("slotB");
    ASSERT_TRUE (settlesTo ([&] { return processor().state.getActiveSlot() == 1; }));
    EXPECT_NEAR (parameter ("mix"), mixOfB, tolerance);

    // Presets: a step on, a step back, one picked from the menu, then the state saved under a typed name.
    auto* const strip = findTestId ("preset");
    ASSERT_NE (strip, nullptr);
    const auto stripArea = strip->getScreenBounds();
    const auto chevron = stripArea.getHeight() / 2;
    const auto first = command ("preset-label");
    click ({ stripArea.getRight() - chevron, stripArea.getCentreY() });
    ASSERT_TRUE (settlesTo ([&] { return command ("preset-label") != first; }));
    const auto next = command ("preset-label");
    click ({ stripArea.getX() + chevron, stripArea.getCentreY() });
    ASSERT_TRUE (settlesTo ([&] { return command ("preset-label") != next; }));

    click (stripArea.getCentre());
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return command ("menu-rows").isNotEmpty(); }));
    const auto rows = juce::StringArray::fromTokens (command ("menu-rows"), "|", {});
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const auto& r) { return r.endsWith ("/" + next); });
    ASSERT_NE (row, rows.end()) << rows.joinIntoString ("|");
    pickFromMenu (*row);
    ASSERT_TRUE (settlesTo ([&] { return command ("preset-label") == next; })) << command ("preset-label");
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return command ("menu-rows").isEmpty(); }));

    const juce::String typedName = "Evening Take";
    click (stripArea.getCentre());
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return command ("menu-rows").isNotEmpty(); }));
    pickFromMenu ("Save As...");
    ASSERT_TRUE (test::dispatchMessagesUntil (
        [&] { return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr; }))
        << "no name field to type into";
    xdotool ("key ctrl+a");
    xdotool ("type --delay 20 '" + typedName + "'");
    xdotool ("key Return");
    ASSERT_TRUE (settlesTo ([&] { return command ("preset-label") == typedName && findTestId ("dialog") == nullptr; }));
    const auto presetFile = juce::File (command ("preset-dir")).getChildFile (typedName + ".orvpreset");
    EXPECT_TRUE (presetFile.existsAsFile()) << presetFile.getFullPathName();

    // The window is made smaller by its frame, as a user drags it; the editor keeps its proportions.
    const auto widthBefore = editor->getWidth();
    const auto proportions = static_cast<double> (widthBefore) / editor->getHeight();
    xdotool ("windowsize --sync " + windowId() + " " + juce::String (widthBefore * 4 / 5) + " "
             + juce::String (editor->getHeight() * 4 / 5));
    ASSERT_TRUE (settlesTo ([&] { return editor->getWidth() < widthBefore * 9 / 10; }));
    test::dispatchPendingMessages();
    EXPECT_NEAR (static_cast<double> (editor->getWidth()) / editor->getHeight(), proportions, 0.02);

    // Quitting by the window's close button.
    const auto left = snapshot (*editor);
    xdotool ("key --window " + windowId() + " alt+F4");
    ASSERT_TRUE (test::dispatchMessagesUntil ([&] { return closeRequested; }));
    ASSERT_TRUE (run->save().wasOk());
    run.reset();

    editor = start();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (snapshot (*editor), left);
}
