#pragma once

#include "framework/presets/PresetManager.h"
#include "framework/processor/Processor.h"
#include "framework/services/DiagLog.h"
#include "framework/services/LifetimeToken.h"
#include "framework/services/MessageCenter.h"
#include "nn/resampler/RoundTripResampler.h"
#include "processor/engine/OrvEngageFader.h"
#include "processor/engine/OrvEngine.h"
#include "processor/OrvState.h"

#include <array>
#include <atomic>

/** The resampler's design in the standard tier, and in the low-latency/CPU tier. */
inline constexpr nn::ResamplerSpec standardDesign { 96.0f, 15.0f, 0 }, lowLatencyDesign { 85.0f, 9.0f, 1 };

/** What the resampler was last prepared for. */
struct ResamplerSettings
{
    double hostRate = 0.0;
    int maxBlock = 0;
    int channels = 0;
    double modelRate = 0.0; ///< 0 or less stands for twice the host rate.
    nn::ResamplerSpec up = standardDesign, down = standardDesign;
};

/** The plug-in instance. It owns all that an instance has, and runs the vocal chain: the engine at 96 kHz between the
    resampler's two stages, inside the engage fader, followed by the output gain.

    Construction, destruction, the editor and the state's listeners belong to the message thread; the state may also be
    saved and restored from the host's other threads. prepareToPlay() runs where the host prepares, processAudio() on
   the audio thread. Configuration changes are serialised by a lock of their own, which comes after the state's lock and
    before the engine lock; the audio thread only ever tries the engine lock.

    The product's editor lies above the processor, so the plug-in's entry points make a derived instance that opens
    it; on its own the processor opens JUCE's generic editor.
*/
class OrvProcessor : public tarvik::Processor
{
public:
    /** An empty folder stands for the user's own data folder. */
    explicit OrvProcessor (const juce::File& dataFolderOverride);
    ~OrvProcessor() override;

    /** The buses that the product offers and the layouts that it takes, stereo first. */
    static tarvik::BusSpec busSpec();

    //==============================================================================
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    bool acceptsMidi() const override { return true; }
    juce::AudioProcessorParameter* getBypassParameter() const override { return bypassParameter; }
    void setNonRealtime (bool isNonRealtime) noexcept override;
    juce::AudioProcessorEditor* createEditor() override;
    void getStateInformation (juce::MemoryBlock&) override;
    bool restoreState (const void* data, int sizeInBytes) override;
    void processAudio (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    /** Whether the low-latency/CPU tier applies now: it is switched on, unless the host renders offline and full
        quality is wanted for exports. Any thread.
    */
    bool isLowLatencyEngaged() const noexcept;

    /** The machine report, then a line each on the audio set-up, the engine and the preset. Message thread. */
    juce::String describeAudioState();

    //==============================================================================
    OrvState state;
    tarvik::PresetManager presetManager;
    tarvik::MessageCenter messageCenter;
    tarvik::DiagLog diagLog;

    static constexpr int maxMeters = 8;
    static constexpr float meterFloorDb = -140.0f;

    /** Each input channel's peak in dB since the meter last took it, by exchanging it for meterFloorDb. */
    std::array<std::atomic<float>, maxMeters> inputMeters;
    std::atomic<int> meterCount { 0 };

    OrvEngine engine;

private:
    // OrvProcessorConfig.cpp
    // These return the latency to report to the host, which their callers do once the configuration lock is released.
    void selectNetworks();
    int estimateLatency();
    int updateLatency (double rate);
    int reconfigureEngine();
    void applyLowLatencyCpuMode();
    bool prepareResampler (nn::RoundTripResampler&, const ResamplerSettings&);
    void noteEngineAvailability (bool resamplerReady);
    int latencyFor (double rate, const nn::ResamplerSpec&) const;
    void logEngineConfiguration (int latency);
    void reportLatency();

    // OrvProcessorAudio.cpp
    void applyTestTone (juce::AudioBuffer<float>&) noexcept;
    void feedInputMeters (const juce::AudioBuffer<float>&, float drive) noexcept;
    void updateEngineSettings (float drive, int mode) noexcept;
    void runEngine (juce::AudioBuffer<float>&, int numChannels) noexcept;
    void applyOutputGain (juce::AudioBuffer<float>&, int numChannels) noexcept;

    // OrvProcessorCommands.cpp
    void registerCommands();
    void removeCommands();
    float driveDbForMode (int mode, float drive) const noexcept;
    float makeupDbForMode (int mode, float drive) const noexcept;

    juce::AudioBuffer<float> meterBuffer;
    nn::RoundTripResampler resampler;
    std::vector<float*> resamplerChannels;
    ResamplerSettings resamplerSettings;
    juce::SpinLock engineLock;
    OrvEngageFader engageFader;

    std::atomic<float>* bypassValue = nullptr;
    juce::RangedAudioParameter* bypassParameter = nullptr;
    std::atomic<float>* inOutValue = nullptr;
    std::atomic<float>* modeValue = nullptr;
    std::atomic<float>* driveValue = nullptr;
    std::atomic<float>* mixValue = nullptr;
    std::atomic<float>* outputValue = nullptr;

    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative> outputGain { 1.0f };
    float outputRampMs = 20.0f;
    std::atomic<float> toneLevelDb { toneOffDb };
    double tonePhase = 0.0;

    static constexpr float toneOffDb = -1000.0f;
    static constexpr double engineRate = 96000.0;

    double hostRate = 48000.0;
    int maxBlockSize = 512;
    int numChannels = 1;
    bool prepared = false;
    bool monoInput = false;
    std::atomic<bool> lowCpuApplied { false };
    double lastLockHoldMs = 0.0;

    /** False when the resampler or a network could not be made: audio then passes unprocessed. */
    bool engineAvailable = false;

    /** Serialises the configuration: prepares, tier switches and latency estimates. */
    juce::CriticalSection configLock;

    /** The latency of the newest configuration, and the lock under which it is told to the host. */
    std::atomic<int> latestLatency { 0 };
    juce::CriticalSection latencyReportLock;

    /** Last, so that it is revoked before anything that a posted switch would touch is destroyed. */
    tarvik::LifetimeToken lifetimeToken;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvProcessor)
};
