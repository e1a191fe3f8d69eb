/*
 * Sets up a window with a host component inside it for the dialog tests, and sends keys and mouse
 * events to the window's peer, so that input reaches the components by JUCE's own route. Each
 * answer comes back through the callback given to showOverlay and is appended to one vector that
 * the tests read.
 */
#include "DialogFixture.h"

#include "support/Threads.h"

namespace test
{
DialogTest::DialogTest()
{
    window.setLookAndFeel (&lookAndFeel);
    window.setBounds (0, 0, 972, 380);
    host = std::make_unique<juce::Component>();
    host->setBounds (window.getLocalBounds());
    window.addAndMakeVisible (*host);
}

DialogTest::~DialogTest()
{
    // The host goes before the messages run, so work posted by its overlays is done while the
    // window and the answers still exist.
    host.reset();
    dispatchPendingMessages();
    window.setLookAndFeel (nullptr);
}

tarvik::Dialog& DialogTest::show (std::unique_ptr<tarvik::Dialog> dialog, tarvik::DialogOverlayOptions options)
{
    // Taken before the move, which leaves the pointer empty.
    auto& d = *dialog;
    tarvik::Dialog::showOverlay (
        host.get(), std::move (dialog), [this] (tarvik::Dialog::Result r) { answers.push_back (r); }, options);
    return d;
}

tarvik::DialogOverlay* DialogTest::topOverlay() const
{
    if (host == nullptr)
        return nullptr;

    // Later children lie in front, so the search starts at the last one.
    for (auto i = host->getNumChildComponents(); --i >= 0;)
        if (auto* overlay = dynamic_cast<tarvik::DialogOverlay*> (host->getChildComponent (i)))
            return overlay;

    return nullptr;
}

bool DialogTest::press (const juce::KeyPress& key)
{
    return window.getPeer()->handleKeyPress (key);
}

void DialogTest::click (juce::Component& c)
{
    clickAt (window.getLocalPoint (&c, c.getLocalBounds().getCentre().toFloat()));
}

void DialogTest::clickAt (juce::Point<float> windowPoint)
{
    auto& peer = *window.getPeer();
    const auto send = [&] (juce::ModifierKeys mods)
    {
        // The time grows by 100 ms per event and across calls, so it never runs backwards.
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, windowPoint, mods,
                               juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                               eventTime += 100);
    };

    // A move without buttons puts the mouse at the point before the press and release.
    send ({});
    send (juce::ModifierKeys::leftButtonModifier);
    send ({});
}

std::unique_ptr<tarvik::Dialog> makeEveryRoleDialog()
{
    using tarvik::ButtonRole;
    return std::make_unique<tarvik::Dialog> (
        "Save changes?", "The preset has changes that are not saved.",
        std::vector<tarvik::Dialog::ButtonSpec> { { "Later", ButtonRole::plain },
                                                  { "Cancel", ButtonRole::cancel },
                                                  { "Delete", ButtonRole::destructive },
                                                  { "Save", ButtonRole::primary } },
        true, "draft", 0, tarvik::DialogMetrics {});
}
} // namespace test
