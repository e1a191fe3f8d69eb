/*
 * Checks which typeface a theme and a look and feel hand out. Faces are compared as pointers, so a
 * match means the very same typeface object and not merely an equal name. Each test hands in the
 * font data before it asks for an embedded face.
 */
#include "ThemeFixture.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"

#include <gtest/gtest.h>
#include <OrvAssets.h>

TEST (ThemeTypefaces, TheStrongFaceFollowsTheRegularOnesFamily)
{
    test::handInFonts();
    const auto embeddedRegular = tarvik::EmbeddedTypefaces::regular();
    const auto embeddedStrong = tarvik::EmbeddedTypefaces::strong();
    ASSERT_NE (embeddedRegular, nullptr);
    ASSERT_NE (embeddedStrong, nullptr);
    EXPECT_NE (embeddedRegular, embeddedStrong);

    const auto& other = OrvAssets::OswaldMedium_ttf;
    const auto otherFace = juce::Typeface::createSystemTypefaceFor (other.data(), other.size());

    tarvik::Theme embedded, ownRegular, ownBoth;
    // With only a regular face of its own, the theme must use that face for strong text too, not
    // the embedded strong one of another family.
    ownRegular.ownRegularTypeface = otherFace;
    ownBoth.ownRegularTypeface = otherFace;
    // The embedded regular face differs from both the other face and the embedded strong one, so
    // getting it back proves that this field was read.
    ownBoth.ownStrongTypeface = embeddedRegular;

    const std::tuple<const char*, const tarvik::Theme*, juce::Typeface::Ptr, juce::Typeface::Ptr> cases[] = {
        { "embedded", &embedded, embeddedRegular, embeddedStrong },
        { "own regular face", &ownRegular, otherFace, otherFace },
        { "own regular and strong faces", &ownBoth, otherFace, embeddedRegular },
    };

    for (const auto& [name, theme, regular, strong] : cases)
    {
        EXPECT_EQ (theme->regularTypeface(), regular) << name;
        EXPECT_EQ (theme->strongTypeface(), strong) << name;
        EXPECT_EQ (theme->strongFont (15.0f).getTypefacePtr(), strong) << name;
        EXPECT_FLOAT_EQ (theme->regularFont (15.0f).getHeight(), 15.0f) << name;
    }
}

TEST (ThemeTypefaces, TheRegularFaceBecomesTheDefaultOfEveryLookAndFeel)
{
    test::handInFonts();
    tarvik::LookAndFeel lookAndFeel (1.0f);
    const auto regular = tarvik::EmbeddedTypefaces::regular();

    // A font made without a typeface leaves the choice to the look and feel that is asked.
    EXPECT_EQ (lookAndFeel.getTypefaceForFont (tarvik::makeFont (nullptr, 14.0f)), regular);
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (tarvik::makeFont (nullptr, 14.0f)),
               regular);
}
