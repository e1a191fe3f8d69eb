#pragma once

#include "framework/ui/dialogs/GlyphCloseButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace tarvik
{
/** A titled card around any component, which it owns and scrolls vertically when the card cannot be tall enough for
    it, with a close glyph and a "Done" button. Either of them, or Escape, runs closeRequest. The card sizes itself to
    its content with fitToContent(), and again whenever the content is resized. Message thread only.
*/
class ContentPanel : public juce::Component, private juce::ComponentListener
{
public:
    ContentPanel (juce::String title, std::unique_ptr<juce::Component> content);
    ~ContentPanel() override;

    /** Takes the size the content needs, as far as the parent's height allows, and centres itself on the parent. */
    void fitToContent();

    /** Run by the close glyph, the Done button and Escape. */
    std::function<void()> closeRequest;

    /** Run when the panel is destroyed, however its overlay ended. */
    std::function<void()> onDestroyed;

    juce::Component* getContent() const noexcept { return content.get(); }
    juce::Viewport& getViewport() noexcept { return viewport; }
    GlyphCloseButton& getCloseButton() noexcept { return closeButton; }
    juce::TextButton& getDoneButton() noexcept { return doneButton; }

    void parentHierarchyChanged() override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void paintOverChildren (juce::Graphics&) override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void requestClose();

    juce::String title;
    juce::Label fontSource;
    GlyphCloseButton closeButton;
    std::unique_ptr<juce::Component> content;
    juce::Viewport viewport;
    juce::Rectangle<int> titleArea;
    juce::TextButton doneButton { "Done" };
};
} // namespace tarvik
