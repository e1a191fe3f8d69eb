#pragma once

#include "framework/processor/BusSpec.h"
#include "framework/processor/BypassDelayLine.h"
#include "framework/processor/ParameterMakers.h"
#include "framework/services/GuardedTimer.h"

#include <atomic>

namespace tarvik
{
/** The base of a product's audio processor. It owns the host parameters, offers the buses of a BusSpec and accepts
    only its layouts, and wraps every host block before handing it to processAudio(): denormals off, stalls of the host
    noted, the bypass parameter copied into the product's flags word, and blocks longer than the prepared size cut into
    pieces of that size. A bypass by the host is answered with the input delayed by the reported latency. A parameter
    that has kept its value against one that is not finite is announced again, a moment later, on the message thread.

    The block functions run on the audio thread, prepareToPlay() where the host prepares, setNonRealtime() wherever the
    host calls it.
*/
class Processor : public juce::AudioProcessor
{
public:
    Processor (juce::String name,
               BusSpec,
               juce::AudioProcessorValueTreeState::ParameterLayout,
               const juce::Identifier& valueTreeType,
               juce::UndoManager*);

    //==============================================================================
    const juce::String getName() const override { return name; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    void setNonRealtime (bool isNonRealtime) noexcept override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The one program, which the VST3 lists for hosts; a host's check of the programs fails on one without a name. */
    const juce::String getProgramName (int) override { return "Default Preset"; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override;

    /** Hands the state to restoreState(), and reports its answer to the RestoreVerdict of this thread, if any. */
    void setStateInformation (const void* data, int sizeInBytes) final;

    /** Restores what getStateInformation() wrote. Returns false, having changed nothing, for a state that it refuses.
        Called wherever the host restores.
    */
    virtual bool restoreState (const void* data, int sizeInBytes);
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    /** The product's work on one block, of at most the prepared size once the instance has been prepared. */
    virtual void processAudio (juce::AudioBuffer<float>&, juce::MidiBuffer&) = 0;

    static bool matchesSupportedLayout (const BusSpec&, const BusesLayout&);

    //==============================================================================
    juce::AudioProcessorValueTreeState parameters;

protected:
    /** Sizes the bypass delay lines: this many lines of up to maxDelay samples. Not for the audio thread. */
    void prepareBypassDelays (int lines, int maxDelay);

    /** Whether the host renders offline. Any thread. */
    bool isRenderingNonRealtime() const noexcept { return nonRealtime.load (std::memory_order_relaxed); }

    /** Whether the host left a gap of more than stallThresholdMs before the current block. Audio thread only. */
    bool isStalled() const noexcept { return stalled; }

    /** Receives the bypass parameter in bit 0 at the start of every block; its other bits are the product's. */
    juce::uint32* bypassFlags = nullptr;

    static constexpr double stallThresholdMs = 150.0;

private:
    /** The main output "Out", the main input "In" unless the default layout has no input, then the optional buses. */
    static BusesProperties makeBusesProperties (const BusSpec&);

    /** The high-resolution clock, in milliseconds. Tests step their own. */
    virtual double currentTimeMs() const noexcept { return juce::Time::getMillisecondCounterHiRes(); }

    void noteBlockTiming (int numSamples) noexcept;

    std::atomic<bool> nonRealtime { false };
    const juce::String name;
    const BusSpec busSpec;
    std::vector<BypassDelayLine> bypassDelays;
    bool hostPrepared = false;
    bool bypassDelaysPrimed = false;
    bool stalled = false;

    /** The largest block that processAudio() may be given; 0 until the first prepare. */
    std::atomic<int> preparedBlockSize { 0 };
    double preparedSampleRate = 0.0;

    /** When the previous block's audio ran out, in the high-resolution clock's milliseconds; noBlockYet before it. */
    std::atomic<double> previousBlockEndMs { noBlockYet };
    static constexpr double noBlockYet = -1.0e18;

    static std::vector<params::KeepsFiniteValue*> findFiniteOnly (const juce::Array<juce::AudioProcessorParameter*>&);

    /** The parameters that keep their values against ones that are not finite. */
    const std::vector<params::KeepsFiniteValue*> finiteOnlyParameters;

    /** Stopped before the parameters go. */
    GuardedTimer keptValueAnnouncer;
    static constexpr int keptValueAnnouncementHz = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Processor)
};
} // namespace tarvik
