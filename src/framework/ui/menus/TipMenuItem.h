#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik::detail
{
/** The tip id of the menu item that is highlighted now, for the tooltip display to show its help; empty when none is.
    Message thread only.
*/
juce::String& highlightedTipItemId();

/** A menu item that carries a help text, named by its tip id, or that opens something outside the plug-in and then
    shows a glyph that says so. It draws itself as a plain item of its look and feel, and publishes its tip id while it
    is highlighted. Message thread only.
*/
class TipMenuItem final : public juce::PopupMenu::CustomComponent
{
public:
    TipMenuItem (const juce::String& text, const juce::String& tipId, bool ticked, bool enabled, bool external);
    ~TipMenuItem() override;

    void paint (juce::Graphics&) override;
    void getIdealSize (int& idealWidth, int& idealHeight) override;

    /** Empties the highlighted tip id if it is this item's. */
    void clearHighlightId();

    const juce::String text;
    const bool ticked, enabled, external;

private:
    juce::String ownTestId() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TipMenuItem)
};
} // namespace tarvik::detail
