/*
 * Supplies typefaces from embedded font data: the text faces through the framework's shared store,
 * the display face made directly.
 */
#include "editor/OrvFonts.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"

#include <OrvAssets.h>

namespace orv
{
void installEmbeddedFonts()
{
    tarvik::EmbeddedTypefaces::setFontData (OrvAssets::MontserratRegular_ttf, OrvAssets::MontserratMedium_ttf);
}

juce::Typeface::Ptr regularTypeface()
{
    // Done on every request, so no caller has to install the fonts first.
    installEmbeddedFonts();
    return tarvik::EmbeddedTypefaces::regular();
}

juce::Typeface::Ptr strongTypeface()
{
    installEmbeddedFonts();
    return tarvik::EmbeddedTypefaces::strong();
}

juce::Typeface::Ptr createDisplayTypeface()
{
    const auto& ttf = OrvAssets::OswaldMedium_ttf;
    // Each call makes another typeface; callers that want to share one must keep it.
    return juce::Typeface::createSystemTypefaceFor (ttf.data(), ttf.size());
}
} // namespace orv
