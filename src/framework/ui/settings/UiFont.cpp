#include "framework/ui/settings/UiFont.h"

#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"

namespace tarvik
{
juce::Font uiFont (juce::Component& c, float height, bool strong)
{
    if (auto* lf = dynamic_cast<LookAndFeel*> (&c.getLookAndFeel()))
    {
        const auto scaled = height * lf->uiScale;
        return strong ? lf->theme.strongFont (scaled) : lf->theme.regularFont (scaled);
    }

    // Another look and feel knows nothing of our faces; the embedded ones keep the card as designed.
    return makeFont (strong ? EmbeddedTypefaces::strong() : EmbeddedTypefaces::regular(), height);
}
} // namespace tarvik
