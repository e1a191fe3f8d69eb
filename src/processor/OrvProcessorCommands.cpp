// The developer commands through which end-to-end tests poke an instance, the status text for support, and the curves
// that the engine's gains follow.

#include "processor/OrvProcessor.h"

#include "framework/services/BuildInfo.h"
#include "framework/services/DevCommands.h"

namespace
{
// Must name each command that registerCommands() adds: one left out would stay registered with its
// pointer to a destroyed processor.
constexpr const char* commandNames[] { "tone", "resampling", "engine", "drivedb" };

juce::String onOff (bool on)
{
    return on ? "on" : "off";
}
} // namespace

void OrvProcessor::registerCommands()
{
    using Reply = tarvik::e2e::DevCommands::Reply;
    // The registry is reached through a shared instance and the handlers capture this, so
    // removeCommands() has to run before the processor goes.
    auto& commands = tarvik::e2e::DevCommands::instance();

    commands.add ("tone",
                  [this] (const juce::String& argument)
                  {
                      // Text that is not a number reads as 0, which means a tone at 0 dB. The
                      // audio thread picks the level up at its next block.
                      toneLevelDb = argument == "off" ? toneOffDb : argument.getFloatValue();
                      return Reply { true, {} };
                  });

    commands.add ("resampling",
                  [this] (const juce::String&)
                  {
                      // Pairs the tier that is wanted now with the latency last set for the host;
                      // the two can disagree until a switch has been carried out.
                      return Reply { true, juce::String (isLowLatencyEngaged() ? "low-latency" : "standard")
                                               + " latency=" + juce::String (getLatencySamples()) };
                  });

    commands.add ("engine",
                  [this] (const juce::String&)
                  {
                      // Keeps a tier switch out, so that the networks, the tier and the rate all
                      // describe one configuration.
                      const juce::ScopedLock configuring (configLock);
                      const auto effective = engine.getEffective();
                      return Reply { true,
                                     "rec=" + juce::String (effective.clean) + " mod=" + juce::String (effective.mod)
                                         + " " + getEngineTierName (engine.getTier())
                                         + " rate=" + juce::String (static_cast<juce::int64> (engine.getRate())) };
                  });

    commands.add ("drivedb",
                  [this] (const juce::String&)
                  {
                      const auto mode = static_cast<int> (modeValue->load());
                      return Reply { true, juce::String (driveDbForMode (mode, driveValue->load()), 2) };
                  });
}

void OrvProcessor::removeCommands()
{
    for (const auto* command : commandNames)
        tarvik::e2e::DevCommands::instance().remove (command);
}

float OrvProcessor::driveDbForMode (int mode, float drive) const noexcept
{
    // Any mode but 1 takes the Rec curve, whereas saturationMix() gives its amount to mode 0
    // alone.
    return (mode == 1 ? state.modDriveDb : state.recDriveDb).evaluate (drive);
}

float OrvProcessor::makeupDbForMode (int mode, float drive) const noexcept
{
    return (mode == 1 ? state.modMakeupDb : state.recMakeupDb).evaluate (drive);
}

juce::String OrvProcessor::describeAudioState()
{
    // The preset's name takes the state lock, which must never be waited for under the configuration lock.
    const auto presetName = presetManager.getCurrentPreset().displayName;
    auto text = tarvik::buildInfoReport (this);

    const juce::ScopedLock configuring (configLock);
    const auto effective = engine.getEffective();

    // Both settings are read lock-free because the state's lock comes before the configuration
    // lock; taking it here would reverse that order and could deadlock.
    text << "audio: sr=" << hostRate << " block=" << maxBlockSize << " in=" << getTotalNumInputChannels()
         << " out=" << getTotalNumOutputChannels() << " latency=" << getLatencySamples()
         << " lowLatencyCpuMode=" << onOff (state.resampling.getLockFree())
         << " engaged=" << (isLowLatencyEngaged() ? "yes" : "no")
         << " fullQualityExports=" << onOff (state.fullQualityExports.getLockFree()) << "\n";
    text << "engine: rec=" << effective.clean << " mod=" << effective.mod
         << " tier=" << getEngineTierName (engine.getTier()) << " rate=" << engine.getRate() << "\n";
    text << "preset: " << (presetName.isEmpty() ? "(none)" : presetName) << "\n";
    return text;
}
