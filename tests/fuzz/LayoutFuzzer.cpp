// The panel's layout, metadata.xml, read from a container as the editor reads it, with its reader and factories, then
// placed at two sizes and drawn.

#include "FuzzInputs.h"
#include "FuzzSupport.h"

#include "editor/LayoutReader.h"
#include "editor/ProductFactories.h"
#include "packedassets/PackWriter.h"
#include "uiloading/PackedAssetImageLoader.h"
#include "uiloading/UILoader.h"

namespace
{
/** The layout and a few pictures under the names that layouts use. */
std::vector<tarvik::packedassets::PackInput> containerInputs (std::string_view layout)
{
    std::vector<tarvik::packedassets::PackInput> inputs { { "metadata.xml", { layout.begin(), layout.end() } } };

    for (const auto* name :
         { "background.png", "glass.png", "glass_.png", "knob_0.png", "knob_1.png", "mode_0.png", "mode_1.png",
           "mode_2.png", "needle_0.png", "needle_1.png", "button1_0.png", "button1_1.png" })
        inputs.push_back ({ name, fuzz::tinyPng() });

    return inputs;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    static const auto key = fuzz::containerKey();

    const auto container = tarvik::packedassets::writePack (containerInputs (fuzz::bytesOf (data, size)), key);
    TarvikLabs::UILoading::PackedAssetImageLoader loader (
        std::make_shared<tarvik::packedassets::PackedAssetSource> (container, key));

    juce::Component parent;
    parent.setSize (400, 160);

    TarvikLabs::UILoading::UILoader layout (parent, &loader);
    orv::registerProductFactories (layout.getRegistry());
    layout.parseLayout = orv::readLayout;
    layout.loadLayout ("metadata.xml");

    for (const auto width : { 243, 600 })
    {
        parent.setSize (width, 95);
        layout.updateBounds();
    }

    juce::Image image (juce::Image::ARGB, 64, 32, true);
    juce::Graphics graphics (image);
    parent.paintEntireComponent (graphics, false);
    return 0;
}
