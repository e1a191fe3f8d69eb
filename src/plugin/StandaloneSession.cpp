#include "plugin/StandaloneSession.h"

#include "framework/ui/settings/InputMuteState.h"

namespace
{
/** Where the holder keeps its own mute switch among the settings. */
constexpr auto muteKey = "shouldMuteInput";

/** A live input is one that delivers samples: a device with at least one input channel switched on. */
juce::String liveInputOf (const juce::AudioDeviceManager& deviceManager)
{
    auto* const device = deviceManager.getCurrentAudioDevice();

    if (device == nullptr || device->getActiveInputChannels().isZero())
        return {};

    return device->getTypeName() + "/" + deviceManager.getAudioDeviceSetup().inputDeviceName;
}

StandaloneSettings& settingsMutedAtStart (StandaloneSettings& settings)
{
    // The holder starts the device as soon as it exists, with the mute switch of the settings; whatever the last run
    // left there, nothing may pass before the session has looked at the input.
    settings.setValue (muteKey, true);
    return settings;
}
} // namespace

StandaloneSession::StandaloneSession (juce::File settingsFile)
    : settings (std::move (settingsFile)),
      holder (&settingsMutedAtStart (settings),
              false,
              {},
              nullptr,
              juce::Array { juce::StandalonePluginHolder::PluginInOuts { static_cast<short> (maxInputChannels),
                                                                         static_cast<short> (maxOutputChannels) } })
{
    liveInput = liveInputOf (holder.deviceManager);
    setInputMuted (liveInput.isNotEmpty());
    holder.deviceManager.addChangeListener (this);
    publishAudioContext();
}

StandaloneSession::~StandaloneSession()
{
    holder.deviceManager.removeChangeListener (this);
    withdrawAudioContext();
}

juce::Result StandaloneSession::save()
{
    holder.savePluginState();
    holder.saveAudioDeviceState();
    return settings.save();
}

void StandaloneSession::changeListenerCallback (juce::ChangeBroadcaster*)
{
    muteAnyNewLiveInput();
}

void StandaloneSession::muteAnyNewLiveInput()
{
    const auto nowLive = liveInputOf (holder.deviceManager);

    if (nowLive.isNotEmpty() && nowLive != liveInput)
        setInputMuted (true);

    liveInput = nowLive;
}

void StandaloneSession::setInputMuted (bool muted)
{
    holder.getMuteInputValue() = muted;

    // The holder hears of the value only on a later turn of the message loop; the audio thread is told now.
    holder.muteInput = muted;
}

void StandaloneSession::publishAudioContext()
{
    auto& context = tarvik::getInputMuteState();
    context.deviceManager = &holder.deviceManager;
    context.inputMuted.referTo (holder.getMuteInputValue());
    context.maxInputChannels = maxInputChannels;
    context.maxOutputChannels = maxOutputChannels;
    context.showMidiOutput = false;
    context.showMuteToggle = true;
}

void StandaloneSession::withdrawAudioContext()
{
    auto& context = tarvik::getInputMuteState();
    context.deviceManager = nullptr;
    context.inputMuted.referTo (juce::Value (false));
    context.maxInputChannels = 0;
    context.maxOutputChannels = 0;
    context.showMidiOutput = false;
    context.showMuteToggle = false;
}
