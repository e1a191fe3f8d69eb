#pragma once

#include "framework/state/FactoryDefaultProvider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

// Host parameters that show and parse their values the same way in every product. Each maker's last argument is the
// value that a reset gives, if that is not the default.

namespace tarvik::params
{
/** The type in which one of JUCE's parameter classes hands its new value to valueChanged(). */
template <typename Parameter>
using ChangedValue =
    std::conditional_t<std::is_same_v<Parameter, juce::AudioParameterFloat>,
                       float,
                       std::conditional_t<std::is_same_v<Parameter, juce::AudioParameterBool>, bool, int>>;

/** What every FiniteOnly has, whichever of JUCE's classes it extends. */
class KeepsFiniteValue
{
public:
    virtual ~KeepsFiniteValue() = default;

    /** If a value has been put back since the last call, tells the listeners, and through them the host, the value
        that was kept. Message thread only.
    */
    virtual void announceIfKept() = 0;
};

/** One of JUCE's parameter classes that keeps the value it has when it is given one that is not finite, as a careless
    host may send. JUCE's own classes store NaN, which a float or a switch then reads, the session saves and the sound
    takes up.

    They keep setValue() to themselves and store a value before they tell valueChanged(), so that is where the value is
    put back, before any listener hears of it. An infinity never gets that far in a float or a choice, which clamp it to
    the end of their range, nor does NaN in a choice, which rounds it to the first choice; a switch stores whatever it
    is given, and so is put back for an infinity too. Any thread.

    The listeners are told the value that was refused all the same, once the value is back: a knob then shows it, and
    the VST3 wrapper keeps it as what the host reads. announceIfKept() puts that right, later and on the message thread,
    as the host may send the value from its audio thread and expects an announcement only once its call has returned.
*/
template <typename Parameter>
class FiniteOnly : public Parameter, public KeepsFiniteValue
{
public:
    using Parameter::Parameter;

    void announceIfKept() override
    {
        if (kept.exchange (false, std::memory_order_relaxed))
            asParameter().sendValueChangedMessageToListeners (asParameter().getValue());
    }

protected:
    void valueChanged (ChangedValue<Parameter>) override
    {
        auto& parameter = asParameter();

        if (const auto normalised = parameter.getValue(); std::isfinite (normalised))
        {
            lastFiniteValue.store (normalised, std::memory_order_relaxed);
            return;
        }

        parameter.setValue (lastFiniteValue.load (std::memory_order_relaxed));
        kept.store (true, std::memory_order_relaxed);
    }

private:
    /** JUCE's classes make their value functions private; the base class declares them public. */
    juce::AudioProcessorParameter& asParameter() { return *this; }

    /** Normalised, from 0 to 1. */
    std::atomic<float> lastFiniteValue { asParameter().getValue() };

    /** Whether a value has been put back that the listeners have not yet been told of. */
    std::atomic<bool> kept { false };
};

/** One of JUCE's parameter classes, with a factory default, that keeps its value when given one that is not finite. */
template <typename Parameter>
class WithFactory final : public FiniteOnly<Parameter>, public FactoryDefaultProvider
{
public:
    /** The factory default is in the parameter's own units. The other arguments are those of JUCE's class. */
    template <typename... Args>
    explicit WithFactory (float factoryValue, Args&&... args)
        : FiniteOnly<Parameter> (std::forward<Args> (args)...),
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
