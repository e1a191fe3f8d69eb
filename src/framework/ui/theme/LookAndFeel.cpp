/*
 * Turns the active theme into the colours and default typeface of a JUCE look and feel, and paints
 * a few shared shapes: outlined panels, level bars, rules and a ring glyph. Construction applies
 * the theme once. The colour ids hold copies, so after a change to the theme applyTheme() has to
 * run again before the new colours show. Except for the panel, which is handed its colours, the
 * drawing methods look theirs up by id at the moment of painting, so they rely on what
 * applyTheme() stored.
 */
#include "framework/ui/theme/LookAndFeel.h"

#include "framework/ui/theme/ColourMaths.h"

namespace tarvik
{
namespace
{
// Sizes multiply by the scale, so a scale of zero or less would make everything vanish.
constexpr float smallestUiScale = 0.01f;
} // namespace

LookAndFeel::LookAndFeel (float scale) : LookAndFeel (scale, Metrics {}) {}

LookAndFeel::LookAndFeel (float scale, Metrics designSizes)
    : metrics (designSizes),
      uiScale (std::max (scale, smallestUiScale))
{
    // The theme still has its initial value here, so the ids are filled from that until a caller
    // changes the theme and applies it again.
    applyTheme();
}

// The typeface given to JUCE's default look and feel is not taken back here; it stays in use there
// after this object has gone.
LookAndFeel::~LookAndFeel() = default;

// Can be called again at any time on the message thread, and overwrites colours that were set by
// hand on the ids it covers. It only stores values: components already on screen are not told, so
// they need a look-and-feel change or a repaint afterwards.
void LookAndFeel::applyTheme()
{
    const auto& c = theme.activeColours();
    // Only tooltips and menus use this edge colour; other outlines take the outline colour
    // directly. The palette's border is forced opaque, whatever alpha it came with.
    const auto border = theme.hasPalette ? theme.palette.border.withAlpha (1.0f) : c.outline;

    // The default look and feel too: a component that was never given one then still draws in the theme's typeface.
    const auto regular = theme.regularTypeface();
    setDefaultSansSerifTypeface (regular);
    // The default look and feel is shared by the whole process, so with several instances the last
    // one to apply its theme decides this typeface.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (regular);

    // The scheme sets every id to a sensible colour first; the ids below then say what differs.
    setColourScheme ({ c.windowBackground, c.widgetBackground, c.widgetBackground, c.outline, c.text, c.accent,
                       c.windowBackground, c.accent, c.text });

    // Text editors are filled with the widget background, so the contrast search must be made
    // against that same colour to hold on screen.
    const auto [selectionFill, selectedText] =
        selectionColours (c.widgetBackground, c.accent, c.text, c.windowBackground);

    // JUCE makes a popup menu's window opaque when its background colour is, so the alpha of 0.99
    // keeps the window see-through where rounded corners leave it unpainted. The highlighted row
    // is the accent at 43% laid over the widget background: channels of 40 and 200 give about 109.
    // The empty colour leaves a slider's text box without a frame.
    const std::pair<int, juce::Colour> libraryColours[] = {
        { juce::ResizableWindow::backgroundColourId, c.windowBackground },
        { juce::PopupMenu::backgroundColourId, c.widgetBackground.withAlpha (0.99f) },
        { juce::PopupMenu::textColourId, c.text },
        { juce::PopupMenu::highlightedBackgroundColourId,
          c.widgetBackground.overlaidWith (c.accent.withAlpha (0.43f)) },
        { juce::PopupMenu::highlightedTextColourId, c.highlightedText },
        { juce::Slider::rotarySliderFillColourId, c.accent },
        { juce::Slider::rotarySliderOutlineColourId, c.outline },
        { juce::Slider::thumbColourId, c.highlightedText },
        { juce::Slider::trackColourId, c.accent },
        { juce::Slider::backgroundColourId, c.outline },
        { juce::Slider::textBoxTextColourId, c.text },
        { juce::Slider::textBoxBackgroundColourId, c.widgetBackground },
        { juce::Slider::textBoxOutlineColourId, juce::Colour() },
        { juce::Label::textWhenEditingColourId, c.text },
        { juce::Label::backgroundWhenEditingColourId, c.widgetBackground },
        { juce::TextEditor::textColourId, c.text },
        { juce::TextEditor::backgroundColourId, c.widgetBackground },
        { juce::TextEditor::highlightColourId, selectionFill },
        { juce::TextEditor::highlightedTextColourId, selectedText },
        { juce::CaretComponent::caretColourId, c.text },
        { juce::Label::textColourId, c.text },
        { juce::HyperlinkButton::textColourId, c.accent },
        { juce::TextButton::buttonColourId, c.widgetBackground },
        { juce::TextButton::buttonOnColourId, c.accent },
        { juce::TextButton::textColourOffId, c.text },
        { juce::TextButton::textColourOnId, c.windowBackground },
        { juce::ToggleButton::textColourId, c.text },
        { juce::ToggleButton::tickColourId, c.accent },
        { juce::ToggleButton::tickDisabledColourId, c.outline },
        { juce::ComboBox::backgroundColourId, c.widgetBackground },
        { juce::ComboBox::textColourId, c.text },
        { juce::ComboBox::outlineColourId, c.outline },
        { juce::ComboBox::arrowColourId, c.secondaryText },
        { juce::TooltipWindow::backgroundColourId, c.widgetBackground },
        { juce::TooltipWindow::textColourId, c.text },
        { juce::TooltipWindow::outlineColourId, border },
        { juce::BubbleComponent::backgroundColourId, c.widgetBackground },
        { juce::BubbleComponent::outlineColourId, c.outline },
    };

    // JUCE's scheme knows nothing of these ids; one that is looked up without being set trips an
    // assertion and comes back black, so a new id needs an entry here. Lime, black and the glyph
    // grey are fixed and do not follow the theme.
    const std::pair<int, juce::Colour> ownColours[] = {
        { accentColourId, c.accent },
        { levelColourId, c.good },
        { cautionColourId, c.caution },
        { alertColourId, c.alert },
        { levelCautionColourId, c.levelCaution },
        { levelAlertColourId, c.levelAlert },
        { limeColourId, juce::Colour (0xff32cd32) },
        { blackColourId, juce::Colour (0xff000000) },
        { glyphColourId, juce::Colour (0xff5a5a5a) },
        { levelAccentColourId, c.accent },
        { deepBackgroundColourId, c.windowBackground.darker (0.35f) },
        { menuOutlineColourId, border },
        { separatorColourId, c.text.withAlpha (0.2f) },
        { accentFillColourId, c.accent },
        { dimTextColourId, c.secondaryText.withAlpha (0.4f) },
        { scrimColourId, c.windowBackground.withAlpha (0.25f) },
        { markedItemColourId, c.text.withAlpha (0.16f) },
        { activateColourId, c.activate },
        { deactivateColourId, c.deactivate },
    };

    for (const auto& [id, colour] : libraryColours)
        setColour (id, colour);

    for (const auto& [id, colour] : ownColours)
        setColour (id, colour);
}

void LookAndFeel::paintOutlinedPanel (juce::Graphics& g, int width, int height, juce::Colour fill, juce::Colour outline)
{
    const auto corner = scaled (metrics.menuCornerRadius);
    const auto t = scaled (metrics.borderThickness);
    const juce::Rectangle<float> all (0.0f, 0.0f, (float) width, (float) height);

    g.setColour (fill);
    g.fillRoundedRectangle (all, corner);

    // Inset by half the stroke, so that the whole outline falls inside the window.
    g.setColour (outline);
    // With a stroke of 2 and a width of 100 the line runs from 1 to 99 and its ink covers 0 to
    // 100. The lower limit of 0 keeps a panel thinner than its stroke from getting a negative
    // size.
    g.drawRoundedRectangle (
        { t / 2.0f, t / 2.0f, std::max (all.getWidth() - t, 0.0f), std::max (all.getHeight() - t, 0.0f) }, corner, t);
}

void LookAndFeel::drawFilledArea (juce::Graphics& g, const juce::Rectangle<float>& area, bool alert)
{
    // The ordinary fill is the slider background id, which applyTheme() sets to the theme's
    // outline colour.
    g.setColour (findColour (alert ? (int) alertColourId : (int) juce::Slider::backgroundColourId));
    g.fillRect (area);
}

void LookAndFeel::drawRule (juce::Graphics& g, const juce::Rectangle<float>& area, float proportion, bool vertical)
{
    g.setColour (findColour (juce::Label::textColourId).withAlpha (0.25f));

    // A vertical scale is read from the bottom up, so its rule is a horizontal line at that height.
    if (vertical)
    {
        // For a top of 10, a height of 200 and a proportion of 0.25, the line lies at 210 - 50 =
        // 160.
        const auto y = area.getBottom() - area.getHeight() * proportion;
        g.drawLine (area.getX(), y, area.getRight(), y, 1.0f);
    }
    else
    {
        const auto x = area.getX() + area.getWidth() * proportion;
        g.drawLine (x, area.getY(), x, area.getBottom(), 1.0f);
    }
}

// The direction comes from the vertical argument, not from the method's name. This differs from
// drawSegmentsVertical() only in the colour below the first threshold.
void LookAndFeel::drawSegmentsHorizontal (juce::Graphics& g,
                                          const juce::Rectangle<float>& area,
                                          float level,
                                          const SegmentThresholds& thresholds,
                                          bool vertical)
{
    drawLevelBar (g, area, level, thresholds, vertical, findColour (levelColourId));
}

void LookAndFeel::drawSegmentsVertical (juce::Graphics& g,
                                        const juce::Rectangle<float>& area,
                                        float level,
                                        const SegmentThresholds& thresholds,
                                        bool vertical)
{
    drawLevelBar (g, area, level, thresholds, vertical, findColour (levelAccentColourId));
}

// The level and both thresholds are proportions of the area, with lower no greater than upper; the
// level is not clamped here. For thresholds 0.6 and 0.8, a level of 0.9 paints 0 to 0.6 in the
// base colour, 0.6 to 0.8 as caution and 0.8 to 0.9 as alert.
void LookAndFeel::drawLevelBar (juce::Graphics& g,
                                const juce::Rectangle<float>& area,
                                float level,
                                const SegmentThresholds& thresholds,
                                bool vertical,
                                juce::Colour baseColour)
{
    const auto drawSegment = [&] (float from, float to, juce::Colour colour)
    {
        // Written as a negation, the test drops a NaN end as well as an empty or reversed segment;
        // from >= to would let NaN through.
        if (! (from < to))
            return;

        g.setColour (colour);

        // y grows downwards, so a vertical segment's top edge comes from its far end: 0.6 to 0.8
        // of a 100-high area starts 20 below the top and is 20 high.
        if (vertical)
            g.fillRect (juce::Rectangle<float> (area.getX(), area.getBottom() - area.getHeight() * to, area.getWidth(),
                                                area.getHeight() * (to - from)));
        else
            g.fillRect (juce::Rectangle<float> (area.getX() + area.getWidth() * from, area.getY(),
                                                area.getWidth() * (to - from), area.getHeight()));
    };

    if (thresholds.segmented == 0)
    {
        drawSegment (0.0f, level, baseColour);
        return;
    }

    drawSegment (0.0f, std::min (thresholds.lower, level), baseColour);

    // A level exactly on a threshold keeps the calmer colour.
    if (level > thresholds.lower)
        drawSegment (thresholds.lower, std::min (thresholds.upper, level), findColour (levelCautionColourId));

    if (level > thresholds.upper)
        drawSegment (thresholds.upper, level, findColour (levelAlertColourId));
}

void LookAndFeel::drawRingGlyph (juce::Graphics& g, const juce::Rectangle<float>& area)
{
    const auto centre = area.getCentre();
    // The extra 1 leaves room for the outer half of the stroke: a 20 by 30 area gives a radius of
    // 9, and ink out to 9.5.
    const auto radius = std::min (area.getWidth(), area.getHeight()) / 2.0f - 1.0f;
    const auto glyph = findColour (glyphColourId);

    g.setColour (glyph.withAlpha (0.35f));
    g.drawEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre), 1.0f);
    g.drawLine (centre.x, centre.y - radius, centre.x, centre.y + radius, 1.0f);
    g.drawLine (centre.x - radius, centre.y, centre.x + radius, centre.y, 1.0f);

    // The diagonals end on the circle: cos 45 degrees of the radius along each axis.
    const auto d = radius * 0.707107f;
    g.setColour (glyph.withAlpha (0.2f));
    g.drawLine (centre.x - d, centre.y - d, centre.x + d, centre.y + d, 1.0f);
    g.drawLine (centre.x - d, centre.y + d, centre.x + d, centre.y - d, 1.0f);
}
} // namespace tarvik
