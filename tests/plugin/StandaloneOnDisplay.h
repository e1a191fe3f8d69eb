#pragma once

// The standalone application as it starts on a display, in a home folder of its own, driven by the window system's
// own events.

#include "editor/OrvEditor.h"
#include "plugin/StandaloneRun.h"
#include "processor/OrvProcessor.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace test
{
/** Runs xdotool. Its events are queued by the window system; the program sees them when it next takes messages. */
inline void xdotool (const juce::String& arguments)
{
    const auto command = "xdotool " + arguments;
    ASSERT_EQ (std::system (command.toRawUTF8()), 0) << command;
}

class StandaloneOnDisplay : public testing::Test
{
protected:
    ~StandaloneOnDisplay() override { run.reset(); }

    /** Starts the application and waits until its editor shows, with the keyboard focus in its window. */
    OrvEditor* start()
    {
        closeRequested = false;
        run = std::make_unique<StandaloneRun> (settingsFile, [this] { closeRequested = true; });
        auto* const editor = dynamic_cast<OrvEditor*> (run->window.getContentComponent());

        if (editor == nullptr)
            return nullptr;

        if (! dispatchMessagesUntil ([&] { return editor->isShowing(); }))
            ADD_FAILURE() << "the editor never showed";

        xdotool ("windowactivate --sync " + windowId());
        dispatchPendingMessages();
        return editor;
    }

    OrvProcessor& processor() { return dynamic_cast<OrvProcessor&> (run->session.getProcessor()); }

    /** The window system's number for the application's window. */
    juce::String windowId() const
    {
        return juce::String (static_cast<juce::uint64> (
            reinterpret_cast<juce::pointer_sized_uint> (run->window.getPeer()->getNativeHandle())));
    }

    TemporaryFolder home;
    const juce::File settingsFile = home / ".config/Tarvik/Orumel Rivod/standalone.xml";
    const ScopedVariable homeFolder { "HOME", home.root.getFullPathName() };
    std::unique_ptr<StandaloneRun> run;
    bool closeRequested = false;
};
} // namespace test
