#pragma once

#include "SettingsFixture.h"

#include "framework/ui/settings/SettingsCard.h"

namespace test
{
/** The model behind a settings card like the product's: two display switches, a window size that can remember its
    default, and two processing switches that can remember theirs. Plain values that the rows read and write.
*/
struct SettingsModel
{
    bool tooltips = true;
    bool showValues = false;
    int width = 972;
    int rememberedWidth = 0;
    bool lowLatency = false;
    bool lowLatencyDefault = false;
    bool fullQuality = true;
    bool fullQualityDefault = true;
    int resets = 0;
    int audioPagesOpened = 0;

    /** Called as the audio action runs. */
    std::function<void()> onAudioPage;

    /** The spec that shows this model, with a tooltip text for every key but the display switches'. */
    tarvik::SettingsSpec spec (bool withAudioAction = true);
};

/** The tooltip texts of SettingsModel's spec. */
juce::String tooltipText (const juce::String& key);

/** A dialog window with a host for the card, and the mouse and keys of the window system. */
class SettingsCardTest : public DialogTest
{
public:
    tarvik::SettingsCard& showOverHost (tarvik::SettingsSpec spec);

    /** Moves the pointer, no button held, to the centre of the component. */
    void hover (juce::Component& c);

    /** The card's row of that label. */
    static tarvik::SettingsCard::Row& rowOf (tarvik::SettingsCard& card, const juce::String& label);

    SettingsModel model;

private:
    juce::int64 moveTime = 0;
};
} // namespace test
