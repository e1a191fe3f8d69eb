/*
 * Builds the preset dialogs and hands each to the caller as a unique_ptr, not yet shown. A shared
 * helper fixes the button pair, so the two questions differ only in the role of their confirming
 * button, while the text entry dialog adds a field and a fixed width.
 */
#include "framework/ui/presetbar/PresetDialogs.h"

namespace tarvik
{
namespace
{
constexpr int textEntryWidth = 460;

// Only the confirming button's role varies; the other one has the cancel role whatever the caller
// passes.
std::vector<Dialog::ButtonSpec>
buttonsFor (const juce::String& confirmLabel, const juce::String& cancelLabel, int confirmRole)
{
    return { { cancelLabel, ButtonRole::cancel }, { confirmLabel, confirmRole } };
}
} // namespace

std::unique_ptr<Dialog> makeTextEntryDialog (const juce::String& title,
                                             const juce::String& label,
                                             const juce::String& text,
                                             const juce::String& confirmLabel,
                                             const juce::String& cancelLabel,
                                             int fieldChars)
{
    // Equal minimum and maximum pin the width, so a long title or text cannot stretch the dialog.
    DialogMetrics metrics;
    metrics.minWidth = textEntryWidth;
    metrics.maxWidth = textEntryWidth;

    return std::make_unique<Dialog> (title, label, buttonsFor (confirmLabel, cancelLabel, ButtonRole::primary), true,
                                     text, fieldChars, metrics);
}

std::unique_ptr<Dialog> makeConfirmDialog (const juce::String& title,
                                           const juce::String& message,
                                           const juce::String& confirmLabel,
                                           const juce::String& cancelLabel)
{
    return makeDialog (title, message, buttonsFor (confirmLabel, cancelLabel, ButtonRole::primary));
}

std::unique_ptr<Dialog> makeDeleteConfirmDialog (const juce::String& title,
                                                 const juce::String& message,
                                                 const juce::String& confirmLabel,
                                                 const juce::String& cancelLabel)
{
    // The destructive role is the sole difference from makeConfirmDialog.
    return makeDialog (title, message, buttonsFor (confirmLabel, cancelLabel, ButtonRole::destructive));
}
} // namespace tarvik
