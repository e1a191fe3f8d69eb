/*
 * Paints a button whose look follows its role, from colours and fonts cached in its fields.
 * applyTheme() fills that cache from the owner, and paintButton() only reads it, so a theme change
 * shows only after applyTheme() has run again. Primary and cancel share one filled path,
 * destructive tints the accent, and any other role value falls through to bare text.
 */
#include "framework/ui/dialogs/RoleButton.h"

#include "framework/ui/dialogs/ButtonAccessibility.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"

namespace tarvik
{
namespace
{
constexpr float fontHeight = 14.0f;
constexpr float cornerRadius = 6.0f;

juce::Colour filled (juce::Colour fill, const juce::Button& b, bool isHighlighted, bool isDown)
{
    // Disabled is tested first, so a button that cannot be used shows no hover or press shade.
    if (! b.isEnabled())
        return fill.withMultipliedSaturation (0.4f).withMultipliedBrightness (0.75f);

    if (isDown)
        return fill.darker (0.14f);

    return isHighlighted ? fill.brighter (0.12f) : fill;
}
} // namespace

RoleButton::RoleButton()
    : juce::Button ({}),
      regularFont (makeFont (nullptr, fontHeight)),
      strongFont (makeFont (EmbeddedTypefaces::strong(), fontHeight))
{
}

void RoleButton::applyTheme (juce::Component& owner)
{
    // A look and feel other than the framework's knows no fills: the button then keeps those it has.
    const auto ownColour = [&owner] (int id, juce::Colour current)
    {
        // A colour set on the owner itself counts as well as one from its look and feel;
        // findColour() then prefers the owner's.
        const auto known = owner.isColourSpecified (id) || owner.getLookAndFeel().isColourSpecified (id);
        return known ? owner.findColour (id, false) : current;
    };

    primaryFill = ownColour (LookAndFeel::activateColourId, primaryFill);
    cancelFill = ownColour (LookAndFeel::deactivateColourId, cancelFill);
    accent = ownColour (juce::Label::textColourId, accent);
    // Derived from the primary fill, so it must follow that assignment. The cancel button's text
    // uses it too.
    textColour = primaryFill.contrasting (0.95f);
    repaint();

    if (auto* lf = dynamic_cast<LookAndFeel*> (&owner.getLookAndFeel()))
    {
        // At a uiScale of 1.5 the text is 21 high. The corner radius does not scale with it.
        const auto height = fontHeight * lf->uiScale;
        regularFont = lf->theme.regularFont (height);
        strongFont = lf->theme.strongFont (height);
    }
    else
    {
        regularFont = makeFont (EmbeddedTypefaces::regular(), fontHeight);
        strongFont = makeFont (EmbeddedTypefaces::strong(), fontHeight);
    }

    repaint();
}

void RoleButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto enabled = isEnabled();

    if (role == ButtonRole::primary || role == ButtonRole::cancel)
    {
        g.setColour (filled (role == ButtonRole::primary ? primaryFill : cancelFill, *this, isHighlighted, isDown));
        g.fillRoundedRectangle (bounds, cornerRadius);
        g.setColour (textColour.withAlpha (enabled ? 1.0f : 0.6f));
        g.setFont (strongFont);
    }
    else if (role == ButtonRole::destructive)
    {
        // The accent's own alpha is replaced, not multiplied, so the tint is equally strong
        // whatever opacity the theme gave it.
        const auto alpha = ! enabled ? 0.08f : isDown ? 0.26f : isHighlighted ? 0.2f : 0.15f;
        g.setColour (accent.withAlpha (alpha));
        g.fillRoundedRectangle (bounds, cornerRadius);
        g.setColour (accent.withAlpha (enabled ? 0.95f : 0.5f));
        g.setFont (strongFont);
    }
    else
    {
        g.setColour (accent.withAlpha (! enabled ? 0.35f : isDown ? 1.0f : isHighlighted ? 0.95f : 0.68f));
        g.setFont (regularFont);
    }

    g.drawText (getButtonText(), bounds, juce::Justification::centred, false);
}

std::unique_ptr<juce::AccessibilityHandler> RoleButton::createAccessibilityHandler()
{
    return std::make_unique<ButtonAccessibilityHandler> (*this, juce::AccessibilityRole::button);
}
} // namespace tarvik
