#include "processor/OrvProcessor.h"

#include "framework/services/BuildInfo.h"
#include "processor/OrvPresets.h"
#include "processor/Parameters.h"

namespace
{
constexpr int configPollRateHz = 4;

/** The resampler and the networks take blocks of one sample and up. */
constexpr int smallestBlock = 1;
} // namespace

tarvik::BusSpec OrvProcessor::busSpec()
{
    using Set = juce::AudioChannelSet;
    return { .supportedLayouts = { { Set::stereo(), Set::stereo() }, { Set::mono(), Set::mono() } } };
}

OrvProcessor::OrvProcessor (const juce::File& dataFolderOverride)
    : tarvik::Processor ("Orumel Rivod", busSpec(), createParameterLayout(), "PARAMS", nullptr),
      presetManager (state, makePresetSpec (dataFolderOverride)),
      messageCenter (presetManager.spec.dataDirectory().getChildFile ("notices.xml"))
{
    for (auto& meter : inputMeters)
        meter = meterFloorDb;

    registerCommands();

    bypassValue = parameters.getRawParameterValue (ParameterIds::bypass);
    bypassParameter = parameters.getParameter (ParameterIds::bypass);
    bypassFlags = &engageFader.flags;
    inOutValue = parameters.getRawParameterValue (ParameterIds::inOut);
    modeValue = parameters.getRawParameterValue (ParameterIds::mode);
    driveValue = parameters.getRawParameterValue (ParameterIds::drive);
    mixValue = parameters.getRawParameterValue (ParameterIds::mix);
    outputValue = parameters.getRawParameterValue (ParameterIds::output);

    state.attachParameters (parameters);
    registerParameterTraits (state);

    engine.setCurveFunctions ([this] (int mode, float drive) { return driveDbForMode (mode, drive); },
                              [this] (int mode, float drive) { return makeupDbForMode (mode, drive); });

    state.setAppConfigFile (presetManager.spec.dataDirectory().getChildFile ("config.xml"), configPollRateHz);
    state.resampling.set (state.lowLatencyModeDefault.get());
    state.fullQualityExports.set (state.fullQualityOffline.get());

    messageCenter.offlineQuery = [this] { return isNonRealtime(); };
    messageCenter.logger = [this] (const tarvik::Notice& notice)
    {
        diagLog.log ("notice sev=%d [%s] %s", static_cast<int> (notice.severity), notice.key.toRawUTF8(),
                     notice.title.toRawUTF8());
    };
    state.onAppConfigWriteError = [this] (const juce::String& error)
    {
        messageCenter.report ({ .severity = tarvik::Notice::Severity::warning,
                                .key = "appconfig-write",
                                .title = "Settings not saved",
                                .text = error,
                                .policy = tarvik::Notice::Policy::oncePerProcess });
    };

    diagLog.log ("instance created v%s (%s)", tarvik::getBuildInfo().version.toRawUTF8(),
                 juce::AudioProcessor::getWrapperTypeDescription (wrapperType));

    presetManager.catalog.registerBank (makeFactoryPresets());
    presetManager.catalog.registerBank (makeArtistPresets());
    presetManager.spec.userPresetFolder().createDirectory();

    if (wrapperType != wrapperType_AAX)
        presetManager.loadDefaultPreset();

    // The preset that an instance starts from is where its history begins, not a step in it.
    state.clearHistory();

    state.resampling.onChange = [this] (bool) { applyLowLatencyCpuMode(); };
    state.fullQualityExports.onChange = [this] (bool) { applyLowLatencyCpuMode(); };
    state.quality.onChange = [this] (bool on)
    {
        // A request, not a setting: it asks for the low-latency/CPU mode and is cleared at once.
        if (on)
        {
            state.quality.set (false);
            state.resampling.set (true);
        }
    };

    selectNetworks();
    latestLatency = estimateLatency();
    reportLatency();
}

OrvProcessor::~OrvProcessor()
{
    removeCommands();
    lifetimeToken.revoke();
    state.stopCallbacks();
}

//==============================================================================
void OrvProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    {
        const juce::ScopedLock configuring (configLock);

        // Some hosts prepare for no samples at all. The framework cuts a longer block to the prepared size, so the
        // smallest block the engine takes serves any that comes.
        const auto preparedSize = std::max (samplesPerBlock, smallestBlock);
        tarvik::Processor::prepareToPlay (sampleRate, preparedSize);

        const auto changed = ! prepared || sampleRate != hostRate || preparedSize != maxBlockSize;
        maxBlockSize = preparedSize;
        hostRate = sampleRate;
        prepared = true;
        numChannels = std::max ({ getTotalNumInputChannels(), getTotalNumOutputChannels(), 1 });

        const auto* input = getBus (true, 0);
        const auto* output = getBus (false, 0);
        monoInput = input != nullptr && output != nullptr && input->getNumberOfChannels() == 1
                    && output->getNumberOfChannels() > 1;

        const auto latency = reconfigureEngine();
        latestLatency = latency;

        outputGain.reset (sampleRate, std::max (outputRampMs, 0.0f) * 0.001);
        outputGain.setCurrentAndTargetValue (outputGain.getTargetValue());

        meterCount = std::min (std::max (getTotalNumInputChannels(), 1), maxMeters);

        for (auto& meter : inputMeters)
            meter = meterFloorDb;

        if (meterBuffer.getNumChannels() != numChannels || meterBuffer.getNumSamples() != preparedSize)
            meterBuffer.setSize (numChannels, preparedSize);

        if (changed)
            diagLog.log ("prepare sr=%.0f block=%d in=%d out=%d latency=%d", sampleRate, samplesPerBlock,
                         getTotalNumInputChannels(), getTotalNumOutputChannels(), latency);

        if (preparedSize != samplesPerBlock)
            diagLog.log ("prepare: block size %d taken as %d, the smallest the engine takes", samplesPerBlock,
                         preparedSize);
    }

    reportLatency();
}

void OrvProcessor::reportLatency()
{
    // Outside the configuration lock, since a host may prepare again from inside this call; and always the latest
    // figure, whichever of two configurations gets here last.
    const juce::ScopedLock reporting (latencyReportLock);
    setLatencySamples (latestLatency);
}

void OrvProcessor::setNonRealtime (bool isNonRealtime) noexcept
{
    const auto wasNonRealtime = isRenderingNonRealtime();
    tarvik::Processor::setNonRealtime (isNonRealtime);

    if (isNonRealtime == wasNonRealtime || ! state.resampling.getLockFree())
        return;

    // Hosts tell us from inside the audio callback. Going offline switches at once, so that the bounce is right from
    // its first sample and nobody waits for it; the way back is left to the message thread, since building networks
    // here would hold up real-time audio.
    if (isNonRealtime)
        applyLowLatencyCpuMode();
    else
        lifetimeToken.post ([this] { applyLowLatencyCpuMode(); });
}

bool OrvProcessor::isLowLatencyEngaged() const noexcept
{
    return state.resampling.getLockFree() && ! (isRenderingNonRealtime() && state.fullQualityExports.getLockFree());
}

juce::AudioProcessorEditor* OrvProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

void OrvProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    state.writeSession (destination);
}

bool OrvProcessor::restoreState (const void* data, int sizeInBytes)
{
    return state.readSession (data, sizeInBytes);
}
