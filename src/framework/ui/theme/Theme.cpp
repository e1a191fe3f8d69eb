/*
 * Picks the typefaces of a theme, its own before the embedded ones, and makes fonts of a given
 * pixel height from them.
 */
#include "framework/ui/theme/Theme.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"

namespace tarvik
{
juce::Typeface::Ptr Theme::regularTypeface() const
{
    return ownRegularTypeface != nullptr ? ownRegularTypeface : EmbeddedTypefaces::regular();
}

juce::Typeface::Ptr Theme::strongTypeface() const
{
    if (ownStrongTypeface != nullptr)
        return ownStrongTypeface;

    const auto regular = regularTypeface();

    // Without the null check, two missing regular faces would compare equal and the embedded
    // strong one would be returned.
    if (regular != nullptr && regular == EmbeddedTypefaces::regular())
        return EmbeddedTypefaces::strong();

    return regular;
}

juce::Font Theme::regularFont (float heightPx) const
{
    return makeFont (regularTypeface(), heightPx);
}

juce::Font Theme::strongFont (float heightPx) const
{
    return makeFont (strongTypeface(), heightPx);
}
} // namespace tarvik
