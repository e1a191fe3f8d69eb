#pragma once

#include "../framework/ui/widgets/WidgetFixture.h"
#include "../processor/ProcessorFixture.h"

#include "editor/OrvMainPanel.h"
#include "editor/TooltipStore.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <memory>

namespace test
{
/** An instance with a data folder of its own and the main panel on it, built from the embedded art, in a window of
    the panel's design size that takes mouse and key events.
*/
class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
    {
        handInFonts();
        widgetWindow.window.setBounds (0, 0, orv::OrvMainPanel::designWidth, orv::OrvMainPanel::designHeight);
    }

    OrvProcessor& processor() { return instance.processor; }

    juce::Component* element (const juce::String& name) { return panel->getLayout().getComponent (name); }

    /** The centre of a component, in the window's coordinates. */
    juce::Point<float> centreOf (juce::Component& c)
    {
        return widgetWindow.window.getLocalPoint (&c, c.getLocalBounds().getCentre()).toFloat();
    }

    float raw (const juce::String& id) { return processor().parameters.getRawParameterValue (id)->load(); }

    ProcessorFixture instance;
    orv::TooltipStore tooltips;
    std::unique_ptr<orv::OrvMainPanel> panel = std::make_unique<orv::OrvMainPanel> (instance.processor, tooltips);
    WidgetWindow widgetWindow { *panel };
};
} // namespace test
