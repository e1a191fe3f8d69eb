#include "framework/ui/notices/NoticeDisplay.h"

namespace tarvik
{
/** Tells the display when the host may have come onto the screen: its window was made, replaced or shown. */
class NoticeDisplay::HostWatcher final : public juce::ComponentMovementWatcher
{
public:
    HostWatcher (NoticeDisplay& d, juce::Component& host) : juce::ComponentMovementWatcher (&host), display (d) {}

    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { display.triggerAsyncUpdate(); }
    void componentVisibilityChanged() override { display.triggerAsyncUpdate(); }

private:
    NoticeDisplay& display;
};

NoticeDisplay::NoticeDisplay (MessageCenter& messageCenter, juce::Component& hostComponent)
    : center (messageCenter),
      host (&hostComponent),
      hostWatcher (std::make_unique<HostWatcher> (*this, hostComponent))
{
    center.presenter = [this] (const Notice& n) { return accept (n); };
    center.deliver();
}

NoticeDisplay::~NoticeDisplay()
{
    center.presenter = nullptr;
    cancelPendingUpdate();
    hostWatcher.reset();

    // The open dialog goes with the display, unanswered, so its notice waits for the next editor like the rest.
    if (open.has_value())
    {
        if (auto* dialog = dynamic_cast<Dialog*> (open->dialog.getComponent()))
        {
            dialog->removeComponentListener (this);
            dialog->onResult = nullptr;

            if (const auto close = std::exchange (dialog->closeOverlay, nullptr))
                close();
        }

        queue.push_front (std::move (open->notice));
        open.reset();
    }

    for (auto& notice : queue)
        center.report (std::move (notice));
}

bool NoticeDisplay::accept (const Notice& notice)
{
    if (host == nullptr)
        return false;

    // The center holds back a second notice of a key only while the first waits there; here it may be open already.
    if (! isWaitingOrOpen (notice.key))
        queue.push_back (notice);

    showNext();
    return true;
}

void NoticeDisplay::showNext()
{
    if (open.has_value() || queue.empty() || host == nullptr || ! host->isShowing())
        return;

    open.emplace (OpenNotice { std::move (queue.front()), {} });
    queue.pop_front();

    auto dialog = makeAlertDialog (open->notice.title, open->notice.text, "OK");
    dialog->metrics.centred = 1;
    dialog->addComponentListener (this);
    open->dialog = dialog.get();

    Dialog::showOverlay (host.getComponent(), std::move (dialog),
                         [display = juce::WeakReference<NoticeDisplay> (this)] (const Dialog::Result&)
                         {
                             if (display != nullptr)
                                 display->answered();
                         },
                         { 0.65f, false });
}

void NoticeDisplay::answered()
{
    if (! open.has_value())
        return;

    if (auto* dialog = open->dialog.getComponent())
        dialog->removeComponentListener (this);

    center.markShown (open->notice);
    open.reset();
    showNext();
}

void NoticeDisplay::componentBeingDeleted (juce::Component& c)
{
    // Compared as a plain component: by now the dialog is no more than that.
    if (! open.has_value() || &c != open->dialog.getComponent())
        return;

    // Gone without an answer, as when the window system takes a dialog away with its window. The notice is shown
    // again, later: the host may be going too, and nothing may be added to it now.
    c.removeComponentListener (this);
    queue.push_front (std::move (open->notice));
    open.reset();
    triggerAsyncUpdate();
}

void NoticeDisplay::handleAsyncUpdate()
{
    showNext();
}

bool NoticeDisplay::isWaitingOrOpen (const juce::String& key) const
{
    return (open.has_value() && open->notice.key == key) || std::ranges::find (queue, key, &Notice::key) != queue.end();
}
} // namespace tarvik
