// The editor as a host shows it, on a display: opened, closed and opened again, in two instances at once, while a
// thread of the host's plays audio through each of them.

#include "host/FreshHome.h"
#include "host/HostedEditor.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace test
{
namespace
{
/** A host's audio thread, paced as a device would pace it: blocks of a tone through the instance, one after another,
    so that the meter has something to show.
*/
class AudioThread
{
public:
    explicit AudioThread (HostedPlugin& pluginToPlay)
        : plugin (pluginToPlay),
          signal (sine (plugin.setup.channels, 48000, plugin.setup.sampleRate, 220.0, 0.3f)),
          thread ([this] { run(); })
    {
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

    int blocksPlayed() const { return played.load(); }

private:
    void run()
    {
        const auto blockSize = plugin.setup.maxBlockSize;
        const auto blockTime = std::chrono::duration<double> (blockSize / plugin.setup.sampleRate);
        juce::AudioBuffer<float> block (signal.getNumChannels(), blockSize);
        juce::MidiBuffer midi;
        auto due = std::chrono::steady_clock::now();

        for (int start = 0; running; start = (start + blockSize) % (signal.getNumSamples() - blockSize))
        {
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.copyFrom (channel, 0, signal, channel, start, blockSize);

            plugin.instance().processBlock (block, midi);
            ++played;

            due += std::chrono::duration_cast<std::chrono::steady_clock::duration> (blockTime);
            std::this_thread::sleep_until (due);
        }
    }

    HostedPlugin& plugin;
    const juce::AudioBuffer<float> signal;
    std::atomic<bool> running { true };
    std::atomic<int> played { 0 };
    std::thread thread;
};

/** A host's window for one instance's editor. */
class HostWindow : public juce::Component
{
public:
    explicit HostWindow (juce::Point<int> position)
    {
        setBounds (position.x, position.y, 200, 100);
        setVisible (true);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);

        if (! dispatchMessagesUntil ([this] { return isShowing(); }))
            ADD_FAILURE() << "the window never showed";
    }

    ~HostWindow() override
    {
        EXPECT_EQ (editor, nullptr) << "an editor left open";
        removeFromDesktop();
    }

    juce::AudioProcessorEditor* open (HostedPlugin& plugin)
    {
        editor.reset (plugin.instance().createEditorIfNeeded());

        if (editor != nullptr)
        {
            addAndMakeVisible (*editor);
            setSize (editor->getWidth(), editor->getHeight());
        }

        return editor.get();
    }

    void close()
    {
        if (editor == nullptr)
            return;

        editor->processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

TEST (HostedEditor, OpensClosesAndReopensInTwoInstancesWhileAudioPlays)
{
    if (! displayIsThere())
        GTEST_SKIP() << "no display";

    constexpr int rounds = 6, blocksWithEditorsOpen = 24;
    const FreshHome home;
    HostedPlugin first, second;
    AudioThread firstAudio (first), secondAudio (second);
    HostWindow firstWindow ({ 40, 40 }), secondWindow ({ 140, 240 });

    // Playing on until both threads have played so many more blocks shows that neither waits for the editors.
    const auto playOn = [&] (int blocks)
    {
        const auto firstTarget = firstAudio.blocksPlayed() + blocks;
        const auto secondTarget = secondAudio.blocksPlayed() + blocks;
        return dispatchMessagesUntil (
            [&] { return firstAudio.blocksPlayed() >= firstTarget && secondAudio.blocksPlayed() >= secondTarget; });
    };

    for (int round = 0; round < rounds; ++round)
    {
        for (auto [window, plugin] : { std::pair { &firstWindow, &first }, { &secondWindow, &second } })
        {
            auto* const editor = window->open (*plugin);
            ASSERT_NE (editor, nullptr) << "round " << round;
            EXPECT_GT (editor->getWidth(), 0) << "round " << round;
            EXPECT_GT (editor->getHeight(), 0) << "round " << round;
        }

        ASSERT_TRUE (playOn (blocksWithEditorsOpen)) << "round " << round;

        // By turns, the first goes first, or the second closes and reopens while the first stays open.
        if (round % 2 == 0)
        {
            firstWindow.close();
            ASSERT_TRUE (playOn (4)) << "round " << round;
            secondWindow.close();
        }
        else
        {
            secondWindow.close();
            ASSERT_NE (secondWindow.open (second), nullptr);
            ASSERT_TRUE (playOn (4)) << "round " << round;
            secondWindow.close();
            firstWindow.close();
        }

        ASSERT_TRUE (playOn (2)) << "round " << round;
    }
}
} // namespace test
