/*
 * Keeps a lookup from control to host parameter index, filled by map() and by bind(), which also
 * creates the slider's binding. findParameterIndex() reads it by climbing the parent chain, and
 * endGestures() runs over the bindings alone.
 */
#include "framework/ui/canvas/ParameterMap.h"

#include "framework/ui/theme/TestId.h"

namespace tarvik
{
namespace
{
constexpr int maxNameLength = 256;
const juce::Identifier testIdProperty { "test-id" };
} // namespace

ParameterMap::ParameterMap (juce::AudioProcessorValueTreeState& parameterState) : state (parameterState) {}

void ParameterMap::map (juce::Component* control, const juce::String& parameterId)
{
    auto* const parameter = state.getParameter (parameterId);

    if (control == nullptr || parameter == nullptr)
        return;

    // Mapping a control a second time replaces its index, while a title or test id that is already
    // set stays.
    componentIndices[control] = parameter->getParameterIndex();

    if (control->getTitle().isEmpty())
        control->setTitle (parameter->getName (maxNameLength));

    if (control->getProperties()[testIdProperty].toString().isEmpty())
        setTestId (*control, parameterId);
}

void ParameterMap::bind (juce::Slider& slider, const juce::String& parameterId)
{
    auto* const parameter = state.getParameter (parameterId);

    if (parameter == nullptr)
        return;

    sliderBindings.push_back (std::make_unique<SliderBinding> (*parameter, slider));
    map (&slider, parameterId);
}

void ParameterMap::endGestures()
{
    for (auto& binding : sliderBindings)
        binding->endGesture();
}

int ParameterMap::findParameterIndex (const juce::Component& component) const
{
    // The search starts at the component itself, so a mapped child wins over a mapped panel around
    // it.
    for (const auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (const auto found = componentIndices.find (c); found != componentIndices.end())
            return found->second;

    return -1;
}
} // namespace tarvik
