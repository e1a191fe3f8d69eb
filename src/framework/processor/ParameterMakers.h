#pragma once

#include "framework/state/FactoryDefaultProvider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>

// Host parameters that show and parse their values the same way in every product. Each maker's last argument is the
// value that a reset gives, if that is not the default.

namespace tarvik::params
{
/** One of JUCE's parameter classes, with a factory default. */
template <typename Parameter>
class WithFactory final : public Parameter, public FactoryDefaultProvider
{
public:
    /** The factory default is in the parameter's own units. The other arguments are those of JUCE's class. */
    template <typename... Args>
    explicit WithFactory (float factoryValue, Args&&... args)
        : Parameter (std::forward<Args> (args)...),
          factoryDefault (juce::RangedAudioParameter::convertTo0to1 (factoryValue))
    {
    }

    float getFactoryDefault() const override { return factoryDefault; }

private:
    const float factoryDefault;
};

/** The version hint that goes with every id. */
inline constexpr int versionHint = 1;

/** From 0 to 1, shown as "50 %". */
std::unique_ptr<juce::AudioParameterFloat>
percent (const juce::String& id, const juce::String& name, float defaultValue, std::optional<float> factoryValue = {});

/** Shown as "2.5 dB", given one decimal and that unit. The unit may be empty. */
std::unique_ptr<juce::AudioParameterFloat> makeFloat (const juce::String& id,
                                                      const juce::String& name,
                                                      const juce::NormalisableRange<float>& range,
                                                      float defaultValue,
                                                      const juce::String& unit,
                                                      int decimals,
                                                      std::optional<float> factoryValue = {});

/** Switched on by typing its on text in any case, or a number from 0.5 up. */
std::unique_ptr<juce::AudioParameterBool> toggle (const juce::String& id,
                                                  const juce::String& name,
                                                  bool defaultValue,
                                                  const juce::String& offText,
                                                  const juce::String& onText,
                                                  std::optional<bool> factoryValue = {});

std::unique_ptr<juce::AudioParameterChoice> choice (const juce::String& id,
                                                    const juce::String& name,
                                                    const juce::StringArray& choices,
                                                    int defaultIndex,
                                                    std::optional<int> factoryIndex = {});
} // namespace tarvik::params
