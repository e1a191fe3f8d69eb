#include "framework/ui/dialogs/DialogOverlay.h"

namespace tarvik
{
/** Tells the overlay when the window around it is shown, hidden or replaced: the moments at which the window system
    ends a modal state of its own accord.
*/
class DialogOverlay::WindowWatcher final : public juce::ComponentMovementWatcher
{
public:
    explicit WindowWatcher (DialogOverlay& o) : juce::ComponentMovementWatcher (&o), overlay (o) {}

    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { overlay.windowChanged(); }
    void componentVisibilityChanged() override { overlay.windowChanged(); }

private:
    DialogOverlay& overlay;
};

DialogOverlay* DialogOverlay::show (juce::Component* host,
                                    std::unique_ptr<juce::Component> content,
                                    DialogOverlayOptions options,
                                    std::function<void()> layout,
                                    std::function<void()> dismiss)
{
    if (host == nullptr)
    {
        jassertfalse;
        return nullptr;
    }

    auto* overlay = new DialogOverlay (std::move (content), options, std::move (layout), std::move (dismiss));
    disableClickFocusRecursive (overlay);

    host->addAndMakeVisible (overlay);
    overlay->host = host;
    host->addComponentListener (overlay);

    overlay->setBounds (host->getLocalBounds());
    overlay->enterModal();
    return overlay;
}

DialogOverlay::DialogOverlay (std::unique_ptr<juce::Component> c,
                              DialogOverlayOptions o,
                              std::function<void()> layoutCallback,
                              std::function<void()> dismissCallback)
    : content (std::move (c)),
      options (o),
      layout (std::move (layoutCallback)),
      dismiss (std::move (dismissCallback)),
      windowWatcher (std::make_unique<WindowWatcher> (*this))
{
    setInterceptsMouseClicks (true, true);

    if (content != nullptr)
        addAndMakeVisible (*content);
}

DialogOverlay* DialogOverlay::showPanel (juce::Component* host,
                                         std::unique_ptr<juce::Component> panel,
                                         std::function<void()>& closeRequest,
                                         DialogOverlayOptions options,
                                         std::function<void()> layout)
{
    auto* overlay = show (host, std::move (panel), options, std::move (layout),
                          [&closeRequest]
                          {
                              if (closeRequest != nullptr)
                                  closeRequest();
                          });

    // Without a host the panel, and closeRequest with it, is gone already.
    if (overlay == nullptr)
        return nullptr;

    // close() rather than ending the modal state alone: an overlay that lost it while its window was hidden still goes.
    closeRequest = [o = juce::Component::SafePointer<DialogOverlay> (overlay)]
    {
        if (o != nullptr)
            o->close();
    };

    return overlay;
}

DialogOverlay::~DialogOverlay()
{
    windowWatcher.reset();

    if (host != nullptr)
        host->removeComponentListener (this);

    layout = nullptr;
    dismiss = nullptr;
    content.reset();
}

void DialogOverlay::close()
{
    closeRequested = true;

    if (isCurrentlyModal (false))
        exitModalState (0);
    else
        deleteSoon();
}

void DialogOverlay::mouseDown (const juce::MouseEvent& e)
{
    if (! options.dismissOnClickOutside || dismiss == nullptr)
        return;

    if (content == nullptr || ! content->getBounds().contains (e.getPosition()))
        dismiss();
}

void DialogOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (options.dimAlpha));
}

void DialogOverlay::resized()
{
    if (layout != nullptr)
        layout();

    if (content != nullptr)
        content->setCentrePosition (getLocalBounds().getCentre());
}

void DialogOverlay::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

bool DialogOverlay::canModalEventBeSentToComponent (const juce::Component* target)
{
    // The window's resize corner and border keep working while an overlay is modal.
    if (target == nullptr || target->getTopLevelComponent() != getTopLevelComponent())
        return false;

    return dynamic_cast<const juce::ResizableCornerComponent*> (target) != nullptr
           || dynamic_cast<const juce::ResizableBorderComponent*> (target) != nullptr;
}

void DialogOverlay::componentBeingDeleted (juce::Component& c)
{
    if (&c != host)
        return;

    // The window watcher listens to the host as well. Once the host has told it of its deletion it no longer takes
    // itself off the host, and whether the host has yet depends on the order in which JUCE calls listeners: take it
    // off here, so that the host, which goes on to tell it of more, never reaches it once it is deleted.
    host->removeComponentListener (windowWatcher.get());
    host->removeComponentListener (this);
    host = nullptr;
    delete this;
}

void DialogOverlay::enterModal()
{
    waitingToBeShown = false;
    hiddenWhileModal = ! isShowing();

    // Only a component on the screen can take the keyboard focus; one that is not yet there takes it when it returns.
    enterModalState (isShowing(),
                     juce::ModalCallbackFunction::create (
                         [overlay = juce::Component::SafePointer<DialogOverlay> (this)] (int)
                         {
                             if (overlay != nullptr)
                                 overlay->modalStateEnded();
                         }),
                     false);
}

void DialogOverlay::modalStateEnded()
{
    if (! closeRequested && hiddenWhileModal)
    {
        waitingToBeShown = true;

        if (isShowing())
            postRestore();

        return;
    }

    delete this;
}

void DialogOverlay::windowChanged()
{
    if (! isShowing())
        hiddenWhileModal = true;
    else if (isCurrentlyModal (false))
        hiddenWhileModal = false;
    else if (waitingToBeShown)
        postRestore();
}

void DialogOverlay::postRestore()
{
    // Later, so that every overlay of the host has heard that it lost its modal state before any regains it.
    juce::MessageManager::callAsync ([h = juce::Component::SafePointer<juce::Component> (host)]
                                     { restoreModalStates (h); });
}

void DialogOverlay::deleteSoon()
{
    // Deleting at once would pull the overlay from under the click or key press that closed it.
    setInterceptsMouseClicks (false, false);
    juce::MessageManager::callAsync ([overlay = juce::Component::SafePointer<DialogOverlay> (this)]
                                     { delete overlay.getComponent(); });
}

void DialogOverlay::restoreModalStates (const juce::Component::SafePointer<juce::Component>& host)
{
    if (host == nullptr)
        return;

    for (auto* child : host->getChildren())
        if (auto* overlay = dynamic_cast<DialogOverlay*> (child))
            if (overlay->waitingToBeShown && ! overlay->closeRequested && overlay->isShowing())
                overlay->enterModal();
}

void disableClickFocusRecursive (juce::Component* root)
{
    if (root == nullptr)
        return;

    if (dynamic_cast<juce::TextEditor*> (root) == nullptr)
        root->setMouseClickGrabsKeyboardFocus (false);

    for (auto* child : root->getChildren())
        disableClickFocusRecursive (child);
}
} // namespace tarvik
