// The panel's making from the packed layout and its taking apart, its layers and its help text area.

#include "editor/OrvMainPanelParts.h"

#include "editor/LayoutReader.h"
#include "editor/OrvFonts.h"
#include "editor/ProductFactories.h"
#include "framework/ui/theme/Fonts.h"
#include "packedassets/EmbeddedSource.h"
#include "processor/OrvProcessor.h"

namespace orv
{
using mainpanel::backgroundLayer;
using mainpanel::controlLayer;
using mainpanel::glassLayer;
using mainpanel::modeRows;
using mainpanel::textLayer;
using mainpanel::tooltipBounds;

OrvMainPanel::OrvMainPanel (OrvProcessor& processorToUse, const TooltipStore& tooltipStore)
    : processor (processorToUse),
      tooltips (tooltipStore),
      modeButtonLookAndFeel (std::make_unique<ModeButtonLookAndFeel>()),
      spaceFires (std::make_unique<SpaceFires>()),
      hostChordGuard (std::make_unique<HostChordGuard>()),
      imageLoader (
          std::make_unique<TarvikLabs::UILoading::PackedAssetImageLoader> (tarvik::packedassets::getEmbeddedSource())),
      uiLoader (*this, imageLoader.get()),
      layers (*this),
      parameterMap (processor.parameters),
      meter (tarvik::MeterBlock { processor.inputMeters, processor.meterCount }, meterConfigFor (processor))
{
    setOpaque (false);
    // This runs resized() at once, before the layout is loaded, so resized() and what it calls
    // must cope with knobs and readouts that are still null.
    setSize (designWidth, designHeight);

    // The factories and the parser have to be in place before loadLayout, which builds the
    // elements through them.
    registerProductFactories (uiLoader.getRegistry());
    uiLoader.parseLayout = readLayout;
    uiLoader.loadLayout ("metadata.xml");

    // The header looks up its buttons in the loaded layout, and orderFocus and orderLayers below
    // both use its preset screen, so it is made between the two.
    header = std::make_unique<OrvHeader> (processor, *this, uiLoader, tooltips);

    wireKnobs();
    wireButtons();
    wireMeterParts();
    orderFocus();
    orderLayers();
    addTooltipArea();
    addReadouts();

    startTimer (readoutIntervalMs);

    // The sink goes in before the meter starts, so that no level arrives without a receiver.
    meter.sink = [this] (float level) { driveNeedle (level); };
    meter.start();

    registerCommands();
}

OrvMainPanel::~OrvMainPanel()
{
    stopOrderingFocus();
    stopTimer();

    // Each knob holds its press listener by raw pointer, and knobPress is declared after uiLoader
    // and so is destroyed before it. The listeners therefore come off here, while both sides
    // exist.
    for (size_t i = 0; i < knobs.size(); ++i)
        if (knobs[i] != nullptr && knobPress[i] != nullptr)
            knobs[i]->removeMouseListener (knobPress[i].get());

    removeCommands();

    if (modeGroup != nullptr)
    {
        for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
        {
            if (auto* const button = modeGroup->getButton (i))
            {
                // These helpers are only lent to the button, so it lets go of them before the
                // members are destroyed; a null look and feel returns it to the inherited one.
                button->removeKeyListener (spaceFires.get());
                button->removeMouseListener (hostChordGuard.get());
                button->setLookAndFeel (nullptr);
            }
        }
    }

    // The watchers go before anything that their callbacks touch.
    for (auto& watcher : readoutWatchers)
        watcher.reset();

    inOutWatcher.reset();
    modeWatcher.reset();
    meter.sink = nullptr;
}

void OrvMainPanel::orderLayers()
{
    for (const auto& [name, component] : uiLoader.getComponentsByName())
    {
        // An element with any other name falls into the control layer, so renaming either of these
        // two in the layout changes where it is drawn.
        const auto layer = name == "Background" ? backgroundLayer : name == "Glass VU" ? glassLayer : controlLayer;
        layers.setLayer (*component, layer);
    }

    // The header adds the preset screen to the panel itself rather than through the layout, so the
    // loop above does not cover it.
    layers.setLayer (header->getPresetScreen(), controlLayer);
}

void OrvMainPanel::addTooltipArea()
{
    tooltipArea.setFont (tarvik::makeFont (strongTypeface(), 46.0f));
    tooltipArea.setTextColour (juce::Colour (0xff101010));
    tooltipArea.setLineSpacing (-5.0f);
    tooltipArea.setBounds (tooltipBounds);
    layers.addAndMakeVisible (tooltipArea, textLayer);
}

void OrvMainPanel::resized()
{
    uiLoader.updateBounds();
    tooltipArea.setBounds (tooltipBounds);

    // Readouts come last because each sits under a knob that updateBounds may just have moved.
    for (int i = 0; i < numKnobs; ++i)
        updateReadout (i);
}
} // namespace orv
