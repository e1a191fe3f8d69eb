#pragma once

#include "framework/ui/dialogs/Dialog.h"

// The dialogs that the preset actions ask with. Each has the cancel button first and the confirming one last; its
// answer is accepted when the confirming one was chosen. Message thread only.

namespace tarvik
{
/** The title, a label above a text field that holds the text, and the two buttons; 460 pixels wide. fieldChars is how
    many characters the field is meant to show.
*/
std::unique_ptr<Dialog> makeTextEntryDialog (const juce::String& title,
                                             const juce::String& label,
                                             const juce::String& text,
                                             const juce::String& confirmLabel,
                                             const juce::String& cancelLabel,
                                             int fieldChars);

/** A question whose confirming button is the primary one. */
std::unique_ptr<Dialog> makeConfirmDialog (const juce::String& title,
                                           const juce::String& message,
                                           const juce::String& confirmLabel,
                                           const juce::String& cancelLabel);

/** A question whose confirming button destroys something, and so is not pressed by Return. */
std::unique_ptr<Dialog> makeDeleteConfirmDialog (const juce::String& title,
                                                 const juce::String& message,
                                                 const juce::String& confirmLabel,
                                                 const juce::String& cancelLabel);
} // namespace tarvik
