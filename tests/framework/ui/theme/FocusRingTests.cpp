/*
 * Checks when a focus ring shows and where its pixels lie, by painting components into images and
 * reading single pixels back. A headless window hosts each component, because only a component on
 * the desktop can take the keyboard focus. Each test grabs focus first and then sets the property
 * or thickness that the next painting reads, so no repaint or message loop is involved.
 */
#include "ThemeFixture.h"

#include "framework/ui/theme/FocusRing.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour gold (0xffe8c15a);

// Paints nothing but the ring, so an opaque pixel in its image can only be ring. The height of 100
// makes the 3% thickness come out at a whole 3 px.
class Ringed : public juce::Component
{
public:
    Ringed()
    {
        setWantsKeyboardFocus (true);
        setBounds (0, 0, 200, 100);
    }

    void paint (juce::Graphics& g) override { tarvik::drawFocusRing (g, *this, gold, minThickness); }

    float minThickness = 2.0f;
};

juce::Image paintOf (juce::Component& c)
{
    // Paints children as well, straight into an image of the component's own size, so pixel
    // coordinates equal local ones.
    return test::render (c.getWidth(), c.getHeight(), [&] (juce::Graphics& g) { c.paintEntireComponent (g, false); });
}

bool hasRing (juce::Component& c)
{
    const auto image = paintOf (c);
    // Half-way down the left edge, one pixel in: inside a ring of 2 px or more and far from the
    // rounded corners.
    return image.getPixelAt (1, 50).getAlpha() > 0;
}
} // namespace

TEST (FocusRing, ShowsOnAFocusedComponentAsItsPropertyOrItsClickRuleSays)
{
    test::HeadlessWindow window;
    window.setBounds (0, 0, 400, 300);
    Ringed ringed;
    window.addAndMakeVisible (ringed);
    ringed.grabKeyboardFocus();
    // Without focus the two cases that expect no ring would pass for the wrong reason. The
    // argument false leaves out focus held by a child.
    ASSERT_TRUE (ringed.hasKeyboardFocus (false));

    struct Case
    {
        const char* name;
        // Empty means the property is absent, so the click rule decides.
        std::optional<bool> visibleProperty;
        bool clickGrabsFocus;
        bool ring;
    };

    const Case cases[] = {
        { "focus by Tab", true, true, true },
        { "focus by a click", false, false, false },
        { "untold, a click would take focus", std::nullopt, true, false },
        { "untold, a click would not", std::nullopt, false, true },
    };

    for (const auto& c : cases)
    {
        // The component is shared by the cases: a value left from the one before would answer for
        // the untold ones.
        ringed.getProperties().remove (tarvik::focusVisibleId());

        if (c.visibleProperty)
            ringed.getProperties().set (tarvik::focusVisibleId(), *c.visibleProperty);

        ringed.setMouseClickGrabsKeyboardFocus (c.clickGrabsFocus);
        EXPECT_EQ (hasRing (ringed), c.ring) << c.name;
    }

    // The last case left the ring showing, so losing the focus is the only change.
    ringed.giveAwayKeyboardFocus();
    EXPECT_FALSE (hasRing (ringed)) << "without focus";
}

TEST (FocusRing, LiesInsideTheBoundsAtThreePercentOfTheHeight)
{
    test::HeadlessWindow window;
    window.setBounds (0, 0, 400, 300);
    Ringed ringed;
    ringed.getProperties().set (tarvik::focusVisibleId(), true);
    window.addAndMakeVisible (ringed);
    ringed.grabKeyboardFocus();

    // 3% of 100 px is 3, above the minimum of 2; with a minimum of 5 the minimum wins.
    for (const auto& [minThickness, thickness] : { std::pair { 2.0f, 3 }, { 5.0f, 5 } })
    {
        ringed.minThickness = minThickness;
        const auto image = paintOf (ringed);

        for (int x = 0; x < thickness; ++x)
            EXPECT_TRUE (test::near (image.getPixelAt (x, 50), gold)) << minThickness << " at " << x;

        // With a thickness of 3, columns 0 to 2 are gold and column 4 is clear; column 3 is left
        // open for a blended edge.
        EXPECT_EQ (image.getPixelAt (thickness + 1, 50).getAlpha(), 0) << minThickness;
        // The bottom row is ring too, so the ring is not cut off by the bounds.
        EXPECT_TRUE (test::near (image.getPixelAt (100, 99), gold)) << minThickness;
        EXPECT_EQ (image.getPixelAt (100, 50).getAlpha(), 0) << minThickness;

        // The corners are rounded by twice the thickness: the corner pixel itself stays clear.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << minThickness;
    }
}

TEST (FocusRing, AContainerShowsItWhileAChildHasFocus)
{
    test::HeadlessWindow window;
    window.setBounds (0, 0, 400, 300);
    Ringed container;
    container.getProperties().set (tarvik::focusVisibleId(), true);
    juce::Component child;
    child.setWantsKeyboardFocus (true);
    // Covers x 50 to 69 and y 30 to 49, clear of the pixel that hasRing probes.
    child.setBounds (50, 30, 20, 20);
    container.addAndMakeVisible (child);
    window.addAndMakeVisible (container);

    child.grabKeyboardFocus();
    ASSERT_TRUE (child.hasKeyboardFocus (false));
    EXPECT_TRUE (hasRing (container));
}
