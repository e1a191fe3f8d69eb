/*
 * Builds the float, switch and choice parameters as WithFactory objects, which carry the reset
 * value and refuse values that are not finite. The float makers share formatNumber() and
 * parseNumber() for their texts, the switch has its own two words, and a choice leaves its texts
 * to JUCE. The text lambdas capture by value, because the parameter keeps them long after the
 * maker's arguments are gone.
 */
#include "framework/processor/ParameterMakers.h"

#include <cmath>

namespace tarvik::params
{
namespace
{
/** JUCE reads "nan" as a number, and no range would then hold it. */
float parseNumber (const juce::String& text)
{
    const auto number = text.getFloatValue();
    // Text without a number already reads as 0, so "nan" is treated the same way. An infinity
    // passes, since a range can clamp it to its end.
    return std::isnan (number) ? 0.0f : number;
}

juce::String formatNumber (float value, int decimals, const juce::String& unit)
{
    // juce::String takes 0 decimals to mean as many as needed, so whole numbers are rounded to an
    // int first: 49.6 with the unit "%" gives "50 %".
    const auto number = decimals > 0 ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));
    return unit.isEmpty() ? number : number + " " + unit;
}
} // namespace

std::unique_ptr<juce::AudioParameterFloat>
percent (const juce::String& id, const juce::String& name, float defaultValue, std::optional<float> factoryValue)
{
    // The stored value runs from 0 to 1 but its text is in percent both ways: 0.5 shows as "50 %",
    // and typing "50" gives 0.5. Typing "0.5" therefore means half a percent, 0.005.
    const auto attributes =
        juce::AudioParameterFloatAttributes()
            .withLabel ("%")
            .withStringFromValueFunction ([] (float value, int) { return formatNumber (value * 100.0f, 0, "%"); })
            .withValueFromStringFunction ([] (const juce::String& text) { return parseNumber (text) / 100.0f; });

    // WithFactory takes the factory value first and forwards the rest to JUCE's constructor, so
    // the order of these arguments matters.
    return std::make_unique<WithFactory<juce::AudioParameterFloat>> (
        factoryValue.value_or (defaultValue), juce::ParameterID (id, versionHint), name,
        juce::NormalisableRange<float> (0.0f, 1.0f), defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const juce::String& id,
                                                      const juce::String& name,
                                                      const juce::NormalisableRange<float>& range,
                                                      float defaultValue,
                                                      const juce::String& unit,
                                                      int decimals,
                                                      std::optional<float> factoryValue)
{
    const auto toText = [=] (float value, int) { return formatNumber (value, decimals, unit); };

    // Cuts the text at the unit in any case, so "2.5 DB" parses as 2.5 for the unit "dB". Text
    // without the unit is parsed whole, as is any text when the unit is empty.
    const auto fromText = [=] (const juce::String& text)
    { return parseNumber (unit.isEmpty() ? text : text.upToFirstOccurrenceOf (unit, false, true)); };

    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withLabel (unit)
                                .withStringFromValueFunction (toText)
                                .withValueFromStringFunction (fromText);

    return std::make_unique<WithFactory<juce::AudioParameterFloat>> (factoryValue.value_or (defaultValue),
                                                                     juce::ParameterID (id, versionHint), name, range,
                                                                     defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterBool> toggle (const juce::String& id,
                                                  const juce::String& name,
                                                  bool defaultValue,
                                                  const juce::String& offText,
                                                  const juce::String& onText,
                                                  std::optional<bool> factoryValue)
{
    const auto toText = [=] (bool on, int) { return on ? onText : offText; };

    // offText is not compared: like other text without a number it parses to 0, which means off.
    // Of plain numbers, "1" switches on and "0.4" switches off.
    const auto fromText = [=] (const juce::String& text)
    { return text.trim().equalsIgnoreCase (onText) || parseNumber (text) >= 0.5f; };

    const auto attributes =
        juce::AudioParameterBoolAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            fromText);

    // The factory value is a float for each kind of parameter, so a switch passes 1 or 0.
    return std::make_unique<WithFactory<juce::AudioParameterBool>> (factoryValue.value_or (defaultValue) ? 1.0f : 0.0f,
                                                                    juce::ParameterID (id, versionHint), name,
                                                                    defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterChoice> choice (const juce::String& id,
                                                    const juce::String& name,
                                                    const juce::StringArray& choices,
                                                    int defaultIndex,
                                                    std::optional<int> factoryIndex)
{
    // The index goes in as it is, and WithFactory normalises it over the choices: index 2 of 5
    // becomes 0.5.
    return std::make_unique<WithFactory<juce::AudioParameterChoice>> (
        static_cast<float> (factoryIndex.value_or (defaultIndex)), juce::ParameterID (id, versionHint), name, choices,
        defaultIndex);
}
} // namespace tarvik::params
