// What the plug-in wrappers call to make an instance.

#include "editor/OrvEditor.h"
#include "processor/OrvProcessor.h"
#include "uiloading/DecodedImageCache.h"

namespace
{
/** The instance as the plug-in is: the processor, opening the product's editor. */
class OrvPluginInstance final : public OrvProcessor
{
public:
    using OrvProcessor::OrvProcessor;

    juce::AudioProcessorEditor* createEditor() override { return new OrvEditor (*this); }

private:
    // The editor's pictures stay decoded while any instance lives, so that opening it again finds them ready. They go
    // with the last instance, on the thread that lets it go, which the wrappers do before JUCE shuts down in the
    // module: nothing here runs on a clock.
    const std::shared_ptr<TarvikLabs::UILoading::DecodedImageCache> decodedImages =
        TarvikLabs::UILoading::DecodedImageCache::acquire();
};
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvPluginInstance (juce::File());
}
