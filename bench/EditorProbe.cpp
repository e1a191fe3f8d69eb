/*
 * Measures the editor's costs in a child process and carries the figures back as text. probeEditor
 * starts this same executable with the probe argument; in that child, runEditorProbe builds the
 * processor, lets measure open and close the editor in a window, and prints five numbers on one
 * line. The parent parses them in the same order, so the printing and the reading must change
 * together. During the CPU readings a second thread feeds audio while the calling thread runs the
 * message loop. A failure on either side reaches probeEditor's caller as an empty optional.
 */
#include "EditorProbe.h"

#include "BenchInstance.h"

#include "support/Disk.h"
#include "support/Threads.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numbers>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace bench
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr size_t openings = 50;
constexpr auto measuringTime = std::chrono::seconds (3);

// User and system time summed over all threads of the process, so the audio thread's work counts
// as well as the message thread's.
double processCpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& t)
    { return static_cast<double> (t.tv_sec) + 1.0e-6 * static_cast<double> (t.tv_usec); };
    return seconds (usage.ru_utime) + seconds (usage.ru_stime);
}

/** The audio device: blocks of a sung-like tone into the instance, paced in real time, so that the meter moves. */
class AudioFeed
{
public:
    explicit AudioFeed (juce::AudioProcessor& processorToFeed) : processor (processorToFeed), thread ([this] { run(); })
    {
    }

    ~AudioFeed()
    {
        // Cleared before the join, or the loop would never end. The thread sees it after its
        // current block and sleep. The processor must outlive this object.
        running = false;
        thread.join();
    }

private:
    void run()
    {
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        const auto blockTime =
            std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (blockSize / sampleRate));
        auto due = Clock::now();
        double phase = 0.0;

        while (running)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                // A tone that swells and fades twice a second, so that the needle never rests.
                const auto swell = 0.5 + 0.5 * std::sin (phase * 2.0 / 220.0);
                const auto sample = static_cast<float> (0.4 * swell * std::sin (phase));
                block.setSample (0, i, sample);
                block.setSample (1, i, sample);
                phase += 2.0 * std::numbers::pi * 220.0 / sampleRate;
            }

            processor.processBlock (block, midi);
            // The deadline moves on by a fixed 512 / 48000 s, about 10.67 ms, and not from the
            // time of waking, so that late wake-ups don't add up to a slower stream.
            due += blockTime;
            std::this_thread::sleep_until (due);
        }
    }

    juce::AudioProcessor& processor;
    std::atomic<bool> running { true };
    // Declared last because members are initialised in this order: run() may start at once, and it
    // uses both processor and running.
    std::thread thread;
};

/** A host's window for the editor. */
class ProbeWindow final : public juce::Component
{
public:
    ProbeWindow()
    {
        setBounds (40, 40, 200, 100);
        setVisible (true);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        // Waits here, before any clock starts, so that the window's own appearance is not counted
        // in the first opening.
        test::dispatchMessagesUntil ([this] { return isShowing(); });
    }

    ~ProbeWindow() override { removeFromDesktop(); }

    /** Opens the editor and draws it once; returns the time that took, in milliseconds. */
    double open (juce::AudioProcessor& processor)
    {
        const auto start = Clock::now();
        editor.reset (processor.createEditorIfNeeded());
        addAndMakeVisible (*editor);
        setSize (editor->getWidth(), editor->getHeight());
        // Painting would otherwise wait for the message loop and fall outside the measured time;
        // the snapshot forces it to happen now.
        [[maybe_unused]] const auto drawn = editor->createComponentSnapshot (editor->getLocalBounds());
        return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
    }

    void close()
    {
        // The processor has to forget its editor before the editor is deleted. Otherwise the next
        // createEditorIfNeeded would return the old pointer.
        editor->processor.editorBeingDeleted (editor.get());
        editor.reset();
        test::dispatchPendingMessages();
    }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

/** The process's CPU time over a while of the message loop running, as a share of that while. */
double cpuShareWhileRunning()
{
    // CPU seconds divided by elapsed seconds: 0.15 s of CPU over 3 s gives 0.05. Several busy
    // threads can take it above 1.
    const auto cpuBefore = processCpuSeconds();
    const auto start = Clock::now();
    test::runMessageLoopFor (std::chrono::duration_cast<std::chrono::milliseconds> (measuringTime));
    const auto wall = std::chrono::duration<double> (Clock::now() - start).count();
    return (processCpuSeconds() - cpuBefore) / wall;
}

/** The pauses between a closing and the next opening, 0 to 150 ms, the same in every run. */
std::vector<std::chrono::milliseconds> makePauses()
{
    std::mt19937 random;
    std::uniform_int_distribution<int> pauseMs (0, 150);
    std::vector<std::chrono::milliseconds> pauses;

    // Starts at 1 because the first opening has no pause before it, which leaves 49 pauses for 49
    // reopenings.
    for (size_t i = 1; i < openings; ++i)
        pauses.emplace_back (pauseMs (random));

    return pauses;
}

// Takes a copy, since nth_element reorders the values. They must not be empty. With 49 values the
// middle is index 24, with 24 on either side.
double median (std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t> (values.size() / 2);
    std::nth_element (values.begin(), middle, values.end());
    return *middle;
}

EditorFigures measure (juce::AudioProcessor& processor, ProbeWindow& window)
{
    EditorFigures figures;
    figures.firstOpenMs = window.open (processor);
    figures.residentMb = residentMegabytes();
    window.close();

    // As a user who opens and closes the window again and again, with the message loop running in between.
    std::vector<double> reopenings;

    for (const auto pause : makePauses())
    {
        test::runMessageLoopFor (pause);
        reopenings.push_back (window.open (processor));

        // True after the 49th reopening, the 50th opening in all. It is read before the close, so
        // that both memory readings are taken with the editor open.
        if (reopenings.size() == openings - 1)
            figures.growthMb = residentMegabytes() - figures.residentMb;

        window.close();
    }

    figures.reopeningMs = median (reopenings);

    // Audio plays through both readings, so the subtraction removes its cost: 0.06 with the editor
    // and 0.04 without leave 0.02. Opening the editor falls between the two and counts in neither.
    const AudioFeed audio (processor);
    const auto withoutEditor = cpuShareWhileRunning();
    window.open (processor);
    const auto withEditor = cpuShareWhileRunning();
    window.close();
    figures.coreShare = withEditor - withoutEditor;
    return figures;
}
} // namespace

int runEditorProbe()
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
    {
        std::cerr << "the editor probe needs a display\n";
        return EXIT_FAILURE;
    }

    // The instance as the plug-in makes it, keeping its data in a home of its own.
    const test::TemporaryFolder home;
    // Set before the processor is made, so that anything it looks up through HOME already finds
    // the temporary folder.
    setenv ("HOME", home.root.getFullPathName().toRawUTF8(), 1);
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);

    EditorFigures figures;

    {
        // The inner scope takes the window down before the processor whose editor it showed is
        // destroyed.
        ProbeWindow window;
        figures = measure (*processor, window);
    }

    processor.reset();
    std::cout << figures.firstOpenMs << ' ' << figures.reopeningMs << ' ' << figures.residentMb << ' '
              << figures.growthMb << ' ' << figures.coreShare << '\n';
    return EXIT_SUCCESS;
}

std::optional<EditorFigures> probeEditor()
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    juce::StringArray command;

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        command.add (ORV_RUN_ON_DISPLAY);

    command.addArray ({ self, editorProbeArgument });

    juce::ChildProcess probe;

    if (! probe.start (command, juce::ChildProcess::wantStdOut))
        return std::nullopt;

    // The output is read to its end before the wait, since a child blocked on a full pipe would
    // never exit.
    std::istringstream output (probe.readAllProcessOutput().toStdString());

    if (! probe.waitForProcessToFinish (120000) || probe.getExitCode() != 0)
        return std::nullopt;

    EditorFigures figures;

    if (! (output >> figures.firstOpenMs >> figures.reopeningMs >> figures.residentMb >> figures.growthMb
           >> figures.coreShare))
        return std::nullopt;

    return figures;
}
} // namespace bench
