// What the plug-in wrappers call to make an instance.

#include "editor/OrvEditor.h"
#include "processor/OrvProcessor.h"

namespace
{
/** The instance as the plug-in is: the processor, opening the product's editor. */
class OrvPluginInstance final : public OrvProcessor
{
public:
    using OrvProcessor::OrvProcessor;

    juce::AudioProcessorEditor* createEditor() override { return new OrvEditor (*this); }
};
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvPluginInstance (juce::File());
}
