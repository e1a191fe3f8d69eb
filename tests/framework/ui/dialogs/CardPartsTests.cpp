/*
 * Checks the parts that dialog cards are made of by painting them into images and reading single
 * pixels. Buttons are painted directly with a chosen highlighted and pressed state, so no mouse is
 * simulated. Sample points are picked where one layer shows alone, such as a fill away from the
 * middle or a ring clear of its cross. Comparisons of blended colours allow a small tolerance,
 * because the channels are stored in 8 bits.
 */
#include "DialogFixture.h"

#include "framework/ui/dialogs/CardPainting.h"
#include "framework/ui/dialogs/GlyphCloseButton.h"
#include "framework/ui/dialogs/RoleButton.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;

namespace
{
// A template, because paintButton is protected in juce::Button and can be called only through a
// type that makes it public. The button needs a size beforehand, as the image takes its width and
// height.
template <typename ButtonType>
juce::Image paintedButton (ButtonType& b, bool isHighlighted, bool isDown)
{
    return test::render (b.getWidth(), b.getHeight(),
                         [&] (juce::Graphics& g) { b.paintButton (g, isHighlighted, isDown); });
}
} // namespace

class CardParts : public test::DialogTest
{
};

TEST_F (CardParts, ARoleButtonTakesItsColoursFromItsOwnerAndItsFontsFromTheLookAndFeel)
{
    tarvik::LookAndFeel large (2.0f);
    juce::Component owner;
    owner.setLookAndFeel (&large);
    owner.setColour (juce::Label::textColourId, juce::Colour (0xff102030));

    tarvik::RoleButton button;
    button.applyTheme (owner);
    // The owner sets no fill colours, so these two come from its look and feel, while the accent
    // follows the colour set on the owner itself.
    EXPECT_EQ (button.primaryFill, juce::Colour (0xff467450));
    EXPECT_EQ (button.cancelFill, juce::Colour (0xffa83b34));
    EXPECT_EQ (button.accent, juce::Colour (0xff102030)) << "the owner's own colour";
    EXPECT_EQ (button.textColour, juce::Colour (0xff467450).contrasting (0.95f));
    // The look and feel was built with a scale of 2, so the 14 high font seen below without it
    // becomes 28.
    EXPECT_FLOAT_EQ (button.strongFont.getHeight(), 28.0f);
    EXPECT_EQ (button.strongFont.getTypefacePtr(), tarvik::EmbeddedTypefaces::strong());
    EXPECT_EQ (button.regularFont.getTypefacePtr(), tarvik::EmbeddedTypefaces::regular());

    juce::Component plainOwner;
    // The theme is applied a second time to the same button, so this also shows that the earlier,
    // larger font is replaced.
    button.applyTheme (plainOwner);
    EXPECT_FLOAT_EQ (button.strongFont.getHeight(), 14.0f) << "without the framework's look and feel";
    owner.setLookAndFeel (nullptr);
}

TEST_F (CardParts, ARoleButtonIsFilledAsItsRoleAndStateSay)
{
    tarvik::RoleButton button;
    button.setSize (100, 30);
    button.primaryFill = juce::Colour (0xff467450);
    button.cancelFill = juce::Colour (0xffa83b34);
    button.accent = juce::Colour (0xffd6d7da);

    const auto fillAt = [&] (int role, bool enabled, bool isHighlighted, bool isDown)
    {
        button.role = role;
        button.setEnabled (enabled);
        // Half way down the 30 high button and 8 in from its left edge, the pixel lies past the
        // rounded corner and clear of the middle.
        return paintedButton (button, isHighlighted, isDown).getPixelAt (8, 15);
    };

    const juce::Colour primary (0xff467450), cancel (0xffa83b34);
    EXPECT_TRUE (test::near (fillAt (ButtonRole::primary, true, false, false), primary));
    EXPECT_TRUE (test::near (fillAt (ButtonRole::cancel, true, false, false), cancel));
    // The next three checks fix the precedence of the states: pressed wins over highlighted, and
    // disabled wins over both.
    EXPECT_TRUE (test::near (fillAt (ButtonRole::primary, true, true, false), primary.brighter (0.12f)));
    EXPECT_TRUE (test::near (fillAt (ButtonRole::primary, true, true, true), primary.darker (0.14f)));
    EXPECT_TRUE (test::near (fillAt (ButtonRole::primary, false, true, true),
                             primary.withMultipliedSaturation (0.4f).withMultipliedBrightness (0.75f)));

    // This fill is translucent, so its state is read from the alpha over an image that starts out
    // transparent. The last row is disabled yet highlighted and pressed, and still expects the
    // faintest value.
    for (const auto& [enabled, isHighlighted, isDown, alpha] : { std::tuple { true, false, false, 0.15f },
                                                                 { true, true, false, 0.2f },
                                                                 { true, true, true, 0.26f },
                                                                 { false, true, true, 0.08f } })
        EXPECT_NEAR (fillAt (ButtonRole::destructive, enabled, isHighlighted, isDown).getFloatAlpha(), alpha, 0.01f);

    EXPECT_EQ (fillAt (ButtonRole::plain, true, true, true).getAlpha(), 0) << "plain text has no fill";
}

TEST_F (CardParts, TheCloseGlyphShowsItsStateInTheStrengthOfItsCrossAndRing)
{
    tarvik::GlyphCloseButton glyph;
    glyph.setSize (100, 100);
    glyph.setGlyphColour (juce::Colours::white);
    EXPECT_EQ (glyph.getName(), "Close");

    // The cross passes through the centre; the ring, 71 wide, reaches 30 out where the cross does not.
    for (const auto& [isHighlighted, isDown, cross, ring] :
         { std::tuple { false, false, 0.5f, 0.0f }, { true, false, 0.9f, 0.1f }, { false, true, 1.0f, 0.16f } })
    {
        const auto image = paintedButton (glyph, isHighlighted, isDown);
        // At the centre the stronger layer decides. Where both are drawn the blend adds little:
        // 0.9 over 0.1 is 0.91, inside the tolerance of 0.03.
        EXPECT_NEAR (image.getPixelAt (50, 50).getFloatAlpha(), juce::jmax (cross, ring), 0.03f);
        // This point is 30 above the centre and the ring's radius is 35.5, so it lies within the
        // ring, between the arms of the cross.
        EXPECT_NEAR (image.getPixelAt (50, 20).getFloatAlpha(), ring, 0.01f);
    }
}

TEST_F (CardParts, ACardIsARoundedFillWithAnOutlineFadingFromTopRightToBottomLeft)
{
    juce::Component card;
    card.setSize (200, 100);
    const juce::Colour background (0xff202020);
    const auto image = test::render (
        200, 100, [&] (juce::Graphics& g) { tarvik::paintCard (g, card, background, juce::Colours::white); });

    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0) << "the corner is rounded";
    EXPECT_EQ (image.getPixelAt (100, 50), background);

    const auto outlineBrightness = [&] (int x, int y) { return image.getPixelAt (x, y).getBrightness(); };
    // The points lie on the right edge near the top and the left edge near the bottom. The
    // background's brightness is 32 / 255, about 0.125, so the faint end must exceed 0.175 and the
    // bright end must be another 0.2 above that.
    EXPECT_GT (outlineBrightness (198, 20), outlineBrightness (1, 80) + 0.2f);
    EXPECT_GT (outlineBrightness (1, 80), background.getBrightness() + 0.05f);
}
