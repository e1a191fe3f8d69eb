#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace tarvik
{
/** How an overlay covers its host. A plain value. */
struct DialogOverlayOptions
{
    /** Alpha of the black that dims the host. */
    float dimAlpha = 0.65f;

    /** Whether a click on the dimmed area outside the content runs the overlay's dismiss callback. */
    bool dismissOnClickOutside = false;
};

/** Covers a host component, dims it and holds one content component centred on it, modal until it is closed. It owns
    itself: it deletes itself, and its content with it, once its modal state has ended or its host is deleted.

    The window system ends a modal state of its own accord when the window around it is hidden or replaced, as a
    plug-in host does while it opens an editor. That does not close an overlay: it stays, and becomes modal again as
    soon as it is showing. Only close(), exitModalState() while it is modal, or the host's deletion end it.

    Message thread only.
*/
class DialogOverlay : public juce::Component, private juce::ComponentListener
{
public:
    /** Shows the content over the host, which must not be null, and returns the overlay. The layout callback gives the
        content its size, on every resize, before it is centred; dismiss runs on a click outside the content when the
        options allow it.
    */
    static DialogOverlay* show (juce::Component* host,
                                std::unique_ptr<juce::Component> content,
                                DialogOverlayOptions options,
                                std::function<void()> layout,
                                std::function<void()> dismiss);

    /** Shows a panel over the host, which must not be null, and returns the overlay. A click outside the panel, when
        the options allow it, runs closeRequest, whatever that holds then; closeRequest is set to close the overlay. It
        must be a member of the panel, so that it lives as long as the overlay does. The layout callback is as for
        show(); a panel that sizes itself needs none.
    */
    static DialogOverlay* showPanel (
        juce::Component* host,
        std::unique_ptr<juce::Component> panel,
        std::function<void()>& closeRequest,
        DialogOverlayOptions options = { 0.65f, true },
        std::function<void()> layout = [] {});

    ~DialogOverlay() override;

    /** Ends the overlay. It is deleted once the message loop runs next; until then it looks as it did. */
    void close();

    juce::Component* getContent() const noexcept { return content.get(); }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;
    bool canModalEventBeSentToComponent (const juce::Component* target) override;

private:
    class WindowWatcher;

    DialogOverlay (std::unique_ptr<juce::Component> content,
                   DialogOverlayOptions options,
                   std::function<void()> layout,
                   std::function<void()> dismiss);

    void componentBeingDeleted (juce::Component&) override;

    void enterModal();
    void modalStateEnded();
    void windowChanged();
    void deleteSoon();
    void postRestore();

    /** Has every overlay of the host that lost its modal state while hidden and is showing again become modal again,
        lowest first, so that they keep their order.
    */
    static void restoreModalStates (const juce::Component::SafePointer<juce::Component>& host);

    std::unique_ptr<juce::Component> content;
    DialogOverlayOptions options;
    std::function<void()> layout;
    std::function<void()> dismiss;
    juce::Component* host = nullptr;

    std::unique_ptr<WindowWatcher> windowWatcher;
    bool closeRequested = false;
    bool hiddenWhileModal = false;
    bool waitingToBeShown = false;

    JUCE_DECLARE_NON_COPYABLE (DialogOverlay)
};

/** Stops every component in the tree, except text editors, from taking the keyboard focus when it is clicked. */
void disableClickFocusRecursive (juce::Component* root);
} // namespace tarvik
