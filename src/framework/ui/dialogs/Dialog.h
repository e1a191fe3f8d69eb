#pragma once

#include "framework/ui/dialogs/ButtonRole.h"
#include "framework/ui/dialogs/DialogMetrics.h"
#include "framework/ui/dialogs/DialogOverlay.h"
#include "framework/ui/dialogs/GlyphCloseButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarvik
{
/** A message box that never blocks: a card with an optional title, body text and one-line text field, and a row of
    buttons. Each button has a role (ButtonRole) that says what Return, Escape and the close glyph do and whether the
    answer accepts. The dialog is shown over a host in an overlay (showOverlay) and answers exactly once, through a
    callback, after which the overlay closes; a callback may delete the host. A dialog whose host is deleted first
    goes without answering.

    Works by keyboard alone: the text field, or else the first primary button, has the focus when it opens; Tab
    moves between the field and the buttons; Return presses the focused button, or in the field or on the dialog
    itself the first primary one; Escape cancels.

    Message thread only.
*/
class Dialog : public juce::Component
{
public:
    /** One button of the row: its text, which the answer repeats, and its ButtonRole. */
    struct ButtonSpec
    {
        juce::String label;
        int role = ButtonRole::plain;
    };

    /** The answer. Without a button: index -1, an empty label and the role plain. */
    struct Result
    {
        int buttonIndex = -1;
        juce::String buttonLabel;

        /** The text field's content, whichever button was chosen; empty without a field. */
        juce::String text;

        int role = ButtonRole::plain;

        /** The role is primary or destructive. */
        bool accepted = false;
    };

    /** fieldChars is how many characters the text field is expected to hold; it only widens the dialog. */
    Dialog (juce::String title,
            juce::String body,
            std::vector<ButtonSpec> buttons,
            bool withTextField,
            const juce::String& initialText,
            int fieldChars,
            DialogMetrics metrics);
    ~Dialog() override;

    /** Shows the dialog over the host, sized to its content, and hands its answer to onResult. With a null host
        nothing is shown and onResult is never called.
    */
    static void showOverlay (juce::Component* host,
                             std::unique_ptr<Dialog> dialog,
                             std::function<void (Result)> onResult,
                             DialogOverlayOptions options);

    /** Shows the content in a ContentPanel with the title over the host. onClose runs once, when the panel goes,
        however its overlay ended. With a null host nothing is shown and onClose is never called.
    */
    static void showContentOverlay (juce::Component* host,
                                    juce::String title,
                                    std::unique_ptr<juce::Component> content,
                                    std::function<void()> onClose,
                                    DialogOverlayOptions options);

    /** Answers with the button of that index, or with no button for an index outside the list. Only the first call
        answers; later ones, such as a second click that was already queued, do nothing.
    */
    void finish (int buttonIndex);

    /** The measuring and layout steps: the width the content asks for, the body's height when wrapped at a width, and
        the placing of everything within the bounds.
    */
    int preferredContentWidth();
    int bodyHeightFor (int width);
    void layoutContent (juce::Rectangle<int> bounds);

    /** Takes the size that the content asks for. */
    void sizeToContent();

    juce::TextButton* getButton (size_t index) const;
    juce::TextEditor* getTextField() const noexcept { return field.get(); }
    GlyphCloseButton& getCloseButton() noexcept { return closeButton; }

    /** The spacing; may be changed until the dialog is shown. */
    DialogMetrics metrics;

    /** The caller's callback, and what closes the overlay after it; each is skipped when empty. */
    std::function<void (Result)> onResult;
    std::function<void()> closeOverlay;

    void parentHierarchyChanged() override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void paintOverChildren (juce::Graphics&) override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int firstWithRole (int role) const;
    void cancel();
    void pressPrimary();
    void takeCloseGlyphColour();

    juce::Font titleFont();
    juce::Font bodyFont();
    int buttonWidth (juce::TextButton&);

    const juce::String title, body;
    const std::vector<ButtonSpec> buttons;
    const int fieldChars;

    /** Never shown: the look and feel is asked for the fonts of this label. */
    juce::Label fontSource;

    GlyphCloseButton closeButton;
    std::vector<std::unique_ptr<juce::TextButton>> buttonComponents;
    std::unique_ptr<juce::TextEditor> field;
    juce::Rectangle<int> titleArea, bodyArea;
    bool answered = false;
};

/** A dialog with the title, body and buttons, no text field, and the standard metrics. */
std::unique_ptr<Dialog> makeDialog (juce::String title, juce::String body, std::vector<Dialog::ButtonSpec> buttons);

/** A dialog with one primary button. */
std::unique_ptr<Dialog> makeAlertDialog (juce::String title, juce::String body, juce::String buttonLabel);
} // namespace tarvik
