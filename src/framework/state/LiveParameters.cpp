/*
 * Reads the host parameters into a value tree and writes such a tree back to them. The constructor
 * collects them into two lists of pointers that it does not own: changes go out in host order,
 * while trees are built in id order. capture() and complete() share createTree(), which gets its
 * numbers from a callback, and saved numbers are looked up through findValue(). Trees hold values
 * in the parameter's units, and apply() converts them to the host's 0 to 1.
 */
#include "framework/state/LiveParameters.h"

#include "framework/state/FactoryDefaultProvider.h"

#include <algorithm>
#include <cmath>

namespace tarvik
{
namespace
{
const juce::Identifier entryType ("PARAM"), idProperty ("id"), valueProperty ("value");

juce::ValueTree createEntry (const juce::String& id, double value)
{
    return { entryType, { { idProperty, id }, { valueProperty, value } } };
}

// Runs through the whole list, so the last of several entries with the same id wins. An entry
// without a value is passed over, and the result is empty if none is left.
std::optional<double> findValue (const juce::ValueTree& values, const juce::RangedAudioParameter& parameter)
{
    std::optional<double> found;

    for (const auto& entry : values)
        if (entry[idProperty].toString() == parameter.paramID && entry.hasProperty (valueProperty))
            found = static_cast<double> (entry[valueProperty]);

    return found;
}

float normalise (const juce::RangedAudioParameter& parameter, double value)
{
    const auto& range = parameter.getNormalisableRange();
    // Clamped as a double, because a huge saved number might not fit a float. In a range of 0 to
    // 10, 25 becomes 10, which converts to 1. NaN would pass through the clamp, so the caller must
    // rule it out first.
    return parameter.convertTo0to1 (static_cast<float> (std::clamp<double> (value, range.start, range.end)));
}
} // namespace

LiveParameters::LiveParameters (juce::AudioProcessorValueTreeState& source) : treeType (source.state.getType())
{
    for (auto* parameter : source.processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            inHostOrder.push_back (ranged);

    inIdOrder = inHostOrder;
    std::ranges::sort (inIdOrder, std::less {}, &juce::RangedAudioParameter::paramID);
}

juce::ValueTree LiveParameters::capture (const Filter& filter) const
{
    return createTree (filter, [] (auto& parameter) { return parameter.convertFrom0to1 (parameter.getValue()); });
}

void LiveParameters::apply (juce::ValueTree values, const Filter& filter) const
{
    for (auto* parameter : inHostOrder)
    {
        const auto value = findValue (values, *parameter);

        if (! value.has_value() || ! std::isfinite (*value) || ! filter (parameter->paramID))
            continue;

        if (const auto normalised = normalise (*parameter, *value); normalised != parameter->getValue())
            parameter->setValueNotifyingHost (normalised);
    }
}

juce::ValueTree LiveParameters::complete (const juce::ValueTree& saved, const juce::ValueTree& previous) const
{
    const auto valueOf = [&] (const juce::RangedAudioParameter& parameter)
    {
        const double defaultValue = parameter.convertFrom0to1 (parameter.getDefaultValue());
        const auto value = findValue (saved, parameter).value_or (defaultValue);
        // A missing entry has already become the default above, so it is a stored NaN or infinity
        // that falls back to `previous`.
        return std::isfinite (value) ? value : findValue (previous, parameter).value_or (defaultValue);
    };

    return withUnknownEntries (createTree (everyParameter, valueOf), saved);
}

juce::ValueTree LiveParameters::withUnknownEntries (const juce::ValueTree& values, const juce::ValueTree& source) const
{
    // An invalid tree cannot take children, so the source is kept whole instead.
    if (! values.isValid())
        return source.createCopy();

    auto result = values.createCopy();

    for (const auto& entry : source)
        if (! hasParameter (entry[idProperty].toString()))
            result.appendChild (entry.createCopy(), nullptr);

    return result;
}

// Parameters that do not implement FactoryDefaultProvider keep their value, even if the filter
// picks them.
void LiveParameters::resetToFactoryDefaults (const Filter& filter) const
{
    for (auto* parameter : inHostOrder)
        if (const auto* provider = dynamic_cast<FactoryDefaultProvider*> (parameter))
            if (filter (parameter->paramID))
                parameter->setValueNotifyingHost (provider->getFactoryDefault());
}

void LiveParameters::announce() const
{
    for (auto* parameter : inHostOrder)
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

bool LiveParameters::hasParameter (const juce::String& id) const
{
    return std::ranges::any_of (inIdOrder, [&] (const auto* parameter) { return parameter->paramID == id; });
}

juce::ValueTree LiveParameters::createTree (const Filter& filter, const ValueSource& valueOf) const
{
    if (treeType.isNull())
        return {};

    juce::ValueTree tree (treeType);

    // Id order gives two trees of the same parameters the same child order, which the
    // child-by-child comparison in isEquivalentTo() relies on.
    for (auto* parameter : inIdOrder)
        if (filter (parameter->paramID))
            tree.appendChild (createEntry (parameter->paramID, valueOf (*parameter)), nullptr);

    return tree;
}
} // namespace tarvik
