#pragma once

#include "../dialogs/DialogFixture.h"

#include "framework/ui/dialogs/DialogLayer.h"
#include "support/BareProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

namespace test
{
/** The maker's word mark, as the product hands it in. */
std::string_view wordMark();

/** The overlays that the component holds, lowest first. */
std::vector<tarvik::DialogOverlay*> overlaysOf (juce::Component& host);

/** Stands in for an editor at a width: a striped canvas, so that the dimming shows, under a dialog layer that it fits
    as an editor does.
*/
class EditorStandIn : public juce::Component
{
public:
    static constexpr int defaultWidth = 972;
    static constexpr int defaultHeight = 380;

    explicit EditorStandIn (int width);

    void resized() override;
    void paint (juce::Graphics& g) override;

    /** The component's bounds in the editor's pixels. */
    juce::Rectangle<int> boundsOf (juce::Component& c);

    tarvik::DialogLayer layer;
};
} // namespace test
