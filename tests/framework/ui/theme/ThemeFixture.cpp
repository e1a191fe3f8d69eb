/*
 * Lets UI tests run without a window system and compare what they draw. HeadlessWindow puts itself
 * on the desktop with a HeadlessPeer in place of a native window, after adding a display if JUCE
 * found none. Drawing goes through render into a software image, whose pixels near compares and
 * saveRender writes out. For tests that want real windows, displayIsThere tells whether they can
 * run and showFocused waits for the real focus.
 */
#include "ThemeFixture.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "support/Threads.h"

#include <gtest/gtest.h>
#include <OrvAssets.h>

namespace test
{
namespace
{
// Keeps only the bounds, which the coordinate conversions need. Requests to the window system are
// dropped, and queries get fixed answers.
class HeadlessPeer final : public juce::ComponentPeer
{
public:
    HeadlessPeer (juce::Component& c, int flags) : juce::ComponentPeer (c, flags) {}

    void* getNativeHandle() const override { return const_cast<HeadlessPeer*> (this); }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // Global means relative to the screen: with the window at (10, 20), the local point (5, 5)
    // becomes (15, 25), and globalToLocal undoes it.
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    // The point is local to the window, so it is tested against the bounds moved to the origin.
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    // JUCE gives a component the keyboard focus only if its peer says it is focused. Since
    // grabFocus does nothing, answering false here would make every grabKeyboardFocus in a
    // headless window fail.
    bool isFocused() const override { return true; }
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

    // From JUCE 8 on, a component asks its window whether it is on the screen.
#if JUCE_MAJOR_VERSION >= 8
    bool isShowing() const override
    {
        return true;
    }
#endif

private:
    juce::Rectangle<int> bounds;
};
} // namespace

void handInFonts()
{
    tarvik::EmbeddedTypefaces::setFontData (OrvAssets::MontserratRegular_ttf, OrvAssets::MontserratMedium_ttf);
}

juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // The software type keeps the pixels in plain memory, so they do not depend on the platform's
    // native image type.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    draw (g);
    return image;
}

void saveRender (const juce::Image& image, const juce::String& folder, const juce::String& name)
{
    const auto renders = juce::File (ORV_RENDERS_DIR).getChildFile (folder);
    renders.createDirectory();
    const auto file = renders.getChildFile (name + ".png");
    // FileOutputStream appends to a file that exists, so an older picture has to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

bool displayIsThere()
{
    const auto isThere = ! juce::Desktop::getInstance().getDisplays().displays.isEmpty();

    // With the variable set, a missing display fails the test instead of just being reported to
    // the caller.
    if (! isThere && juce::SystemStats::getEnvironmentVariable ("ON_VIRTUAL_DISPLAY", {}).isNotEmpty())
        ADD_FAILURE() << "the virtual display is missing";

    return isThere;
}

void showFocused (juce::Component& window, juce::Rectangle<int> bounds)
{
    window.setWantsKeyboardFocus (true);
    window.setBounds (bounds);
    window.setVisible (true);
    // Creates the peer, which the calls below and the wait for focus rely on.
    window.addToDesktop (0);
    window.toFront (true);
    window.grabKeyboardFocus();
    // A real window system may grant the focus later, so messages are dispatched until the peer
    // reports it.
    EXPECT_TRUE (dispatchMessagesUntil ([&window] { return window.getPeer()->isFocused(); }));
}

bool near (juce::Colour pixel, juce::Colour expected, int tolerance)
{
    // Alpha counts like the colours. With a tolerance of 2, 230 matches 232 but not 233.
    const auto close = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };
    return close (pixel.getAlpha(), expected.getAlpha()) && close (pixel.getRed(), expected.getRed())
           && close (pixel.getGreen(), expected.getGreen()) && close (pixel.getBlue(), expected.getBlue());
}

HeadlessWindow::HeadlessWindow()
{
    // Menus place themselves on the display that holds them; without a display system there is none, so one is made.
    auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());

    // The list belongs to the process-wide Desktop, so a real display, or one added by an earlier
    // window, is kept.
    if (displays.displays.isEmpty())
    {
        juce::Displays::Display display;
        display.totalArea = display.userArea = { 0, 0, 3840, 2160 };
        display.isMain = true;
        display.scale = 1.0;
        display.dpi = 96.0;
        displays.displays.add (display);
    }

    setVisible (true);
    // Calls createNewPeer. Within this constructor the call reaches HeadlessWindow's own version,
    // even if a class derived from it overrides it.
    addToDesktop (0);
}

HeadlessWindow::~HeadlessWindow()
{
    removeFromDesktop();
}

juce::ComponentPeer* HeadlessWindow::createNewPeer (int styleFlags, void*)
{
    // The component owns the peer and deletes it when it leaves the desktop.
    return new HeadlessPeer (*this, styleFlags);
}
} // namespace test
