// The buttons, toggles, combo boxes, labels and sliders of tarvik::LookAndFeel.

#include "framework/ui/theme/ColourMaths.h"
#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/SliderDrawingOptions.h"

namespace tarvik
{
namespace
{
// Paints buttons, toggles, combo boxes, labels and sliders in whatever state their component is
// in. Each draw method first puts a DisabledFade on the stack, so the rest of its painting can
// ignore whether the component is enabled. Colours are looked up on the component or handed in by
// the caller, and text defaults to the theme's regular face at a height that follows the UI scale,
// whereas box, track and corner sizes are plain pixels or follow the component's size. Both slider
// methods also consult SliderDrawingOptions, which a slider class can inherit to reverse its
// direction or, for rotary sliders, to set an origin.
constexpr float controlFontHeight = 13.0f;
constexpr float disabledOpacity = 0.4f;

/** Draws a disabled control as its enabled self, faded as a whole so that overlapping parts do not show through. */
class DisabledFade
{
public:
    // The enabled state is read once and kept, so the destructor ends a layer exactly when one was
    // begun, whatever happens to the component in between.
    DisabledFade (juce::Graphics& graphics, const juce::Component& c) : g (graphics), faded (! c.isEnabled())
    {
        if (faded)
            g.beginTransparencyLayer (disabledOpacity);
    }

    // Ending the layer here covers every way out of a draw method, such as the early return in
    // drawLabel(). The object has to be a named local declared before the first drawing call,
    // since anything painted outside its lifetime is not faded.
    ~DisabledFade()
    {
        if (faded)
            g.endTransparencyLayer();
    }

private:
    juce::Graphics& g;
    const bool faded;
};

const SliderDrawingOptions* drawingOptionsOf (const juce::Slider& slider)
{
    // A cross-cast: it succeeds only when the slider's own class also derives from
    // SliderDrawingOptions, and gives null for a plain juce::Slider, so callers must check.
    return dynamic_cast<const SliderDrawingOptions*> (&slider);
}

bool isReversed (const juce::Slider& slider)
{
    const auto* const options = drawingOptionsOf (slider);
    return options != nullptr && options->reversed;
}

juce::Rectangle<float> shrunkBy (juce::Rectangle<float> r, float amount)
{
    // The amount is the total taken off each dimension, half from either side. With an amount of
    // 1, a width of 100 becomes 99 starting at 0.5, which keeps a centred one-pixel outline wholly
    // inside the component and on whole pixels. Sizes stop at zero for components smaller than the
    // amount.
    return { r.getX() + amount / 2.0f, r.getY() + amount / 2.0f, std::max (r.getWidth() - amount, 0.0f),
             std::max (r.getHeight() - amount, 0.0f) };
}

void strokeArc (juce::Graphics& g,
                juce::Point<float> centre,
                float radius,
                float fromAngle,
                float toAngle,
                float thickness,
                juce::Colour colour)
{
    juce::Path arc;
    // Angles are in radians, clockwise from twelve o'clock. The stroke is centred on the radius,
    // so it reaches half the thickness to either side, and its round caps extend a little past
    // both angles.
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    g.setColour (colour);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

/** A rounded bar of the rotary slider's face, turned to the angle about the centre. */
void fillRotatedBar (juce::Graphics& g,
                     juce::Rectangle<float> bar,
                     float cornerSize,
                     float angle,
                     juce::Point<float> centre,
                     juce::Colour colour)
{
    juce::Path path;
    path.addRoundedRectangle (bar, cornerSize);
    g.setColour (colour);
    // The bar is given relative to the centre, with negative y pointing up, so it must be rotated
    // about the origin first and moved to the centre afterwards. The other order would swing it
    // around the component's corner.
    g.fillPath (path, juce::AffineTransform::rotation (angle).translated (centre));
}
} // namespace

void LookAndFeel::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown)
{
    const DisabledFade fade (g, button);
    const auto r = shrunkBy (button.getLocalBounds().toFloat(), 1.0f);

    g.setColour (interactionColour (backgroundColour, isDown, isHighlighted));
    g.fillRoundedRectangle (r, 4.0f);
    g.setColour (button.findColour (juce::ComboBox::outlineColourId).withAlpha (0.4f));
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // The button height is ignored, so buttons of different heights share one text size.
    return theme.regularFont (scaled (controlFontHeight));
}

void LookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown)
{
    const DisabledFade fade (g, button);

    // Judged against the fill that the button is drawn in, which is the "on" colour while it is toggled on.
    const auto isOn = button.getToggleState();
    const auto background = interactionColour (
        button.findColour (isOn ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId), isDown,
        isHighlighted);
    // Perceived brightness runs from 0 to 1. Text at 0.5 on a fill at 0.3 differs by 0.2, under
    // the 0.4 required below, so it gives way to black or white, whichever contrasts with the
    // fill.
    auto textColour = button.findColour (isOn ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);

    // A text colour picked for another background can vanish on this one.
    if (std::abs (textColour.getPerceivedBrightness() - background.getPerceivedBrightness()) < 0.4f)
        textColour = background.contrasting (1.0f);

    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (textColour);

    const auto yIndent = std::min (4, button.proportionOfHeight (0.3f));
    const auto cornerSize = std::min (button.getHeight(), button.getWidth()) / 2;
    const auto fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    // A side joined to another button needs less room for its corner. For a button of 80 by 24
    // with a font 13 high, the corner size is 12 and the font limit 8: a free side is indented by
    // 2 + 12 / 2 = 8, a joined one by 2 + 12 / 4 = 5.
    const auto leftIndent = std::min (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = std::min (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const auto textWidth = button.getWidth() - leftIndent - rightIndent;

    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, button.getHeight() - 2 * yIndent,
                          juce::Justification::centred, 2);
}

void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool)
{
    const DisabledFade fade (g, button);
    // The box is at most 18 pixels and shrinks with a lower button, so that it never leaves the
    // bounds.
    const auto boxSize = std::min (18, button.getHeight());
    const auto box = juce::Rectangle<int> (0, (button.getHeight() - boxSize) / 2, boxSize, boxSize).toFloat();
    const auto tick = button.findColour (juce::ToggleButton::tickColourId);

    g.setColour (button.findColour (juce::ToggleButton::tickDisabledColourId));
    g.fillRoundedRectangle (box, 3.0f);

    if (button.getToggleState())
    {
        // Leaves a margin of 3 pixels all round, so a box of 18 gets a mark of 12. The limit keeps
        // a box under 6 pixels from giving a negative size.
        const auto inner = (float) std::max (boxSize - 6, 0);
        g.setColour (tick);
        g.fillRoundedRectangle ({ box.getX() + 3.0f, box.getY() + 3.0f, inner, inner }, 1.8f);
    }

    if (isHighlighted)
    {
        g.setColour (tick.withAlpha (0.3f));
        g.drawRoundedRectangle (box, 3.0f, 1.0f);
    }

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (theme.regularFont (scaled (controlFontHeight)));

    auto textArea = button.getLocalBounds();
    // The text starts 6 pixels after the box, at 24 for a full-sized one. On a button narrower
    // than that the left edge stops at the right edge, which leaves an empty area.
    textArea.setLeft (std::min (textArea.getX() + boxSize + 6, textArea.getRight()));
    g.drawFittedText (button.getButtonText(), textArea, juce::Justification::centredLeft, 1);
}

void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const DisabledFade fade (g, box);
    // Inset by half a pixel, as shrunkBy() does, so that the outline is not cut off at the edges.
    const juce::Rectangle<float> r (0.5f, 0.5f, (float) std::max (width - 1, 0), (float) std::max (height - 1, 0));

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (r, 4.0f);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (r, 4.0f, 1.0f);

    const auto w = (float) width;
    const auto midY = (float) height / 2.0f;
    juce::Path arrow;
    // Points down, 8 pixels in from the right edge: in a box 100 wide it spans 84 to 92 with its
    // tip at 88.
    arrow.addTriangle (w - 16.0f, midY - 2.5f, w - 8.0f, midY - 2.5f, w - 12.0f, midY + 3.0f);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    g.fillPath (arrow);
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return theme.regularFont (scaled (controlFontHeight));
}

void LookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const DisabledFade fade (g, label);
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // During editing the text editor shows the text, so drawing the label's own text as well would
    // double it.
    if (label.isBeingEdited())
    {
        juce::LookAndFeel_V2::drawLabel (g, label);
        return;
    }

    // A heading is 2 pixels taller than this, so 15 at scale 1.
    auto font = theme.regularFont (scaled (controlFontHeight));

    // A label may ask to be a heading, or to keep the font that its owner gave it.
    if ((bool) label.getProperties()["lcHeading"])
        font = theme.strongFont (font.getHeight() + 2.0f);

    // Tested after the heading, so it wins when a label has both properties. A property that was
    // never set converts to false.
    if ((bool) label.getProperties()["lcOwnFont"])
        font = label.getFont();

    g.setColour (label.findColour (juce::Label::textColourId));
    g.setFont (font);
    // Text that is too long is squeezed horizontally, down to a tenth of its width if need be,
    // before it is shortened.
    g.drawFittedText (label.getText(), label.getLocalBounds(), label.getJustificationType(), 1, 0.1f);
}

juce::Font LookAndFeel::getLabelFont (juce::Label&)
{
    return theme.regularFont (scaled (controlFontHeight));
}

void LookAndFeel::drawLinearSlider (juce::Graphics& g,
                                    int x,
                                    int y,
                                    int width,
                                    int height,
                                    float sliderPos,
                                    float,
                                    float,
                                    juce::Slider::SliderStyle style,
                                    juce::Slider& slider)
{
    const DisabledFade fade (g, slider);
    // Any other style is laid out horizontally with a single thumb, and the minimum and maximum
    // positions are not used.
    const auto vertical = style == juce::Slider::LinearVertical || style == juce::Slider::LinearBarVertical;
    const auto reversed = isReversed (slider);
    const auto [left, top, w, h] = std::tuple ((float) x, (float) y, (float) width, (float) height);

    juce::Rectangle<float> track, fill, thumb;

    if (vertical)
    {
        // Mirrors the position within the track: with a top of 10 and a height of 100, a position
        // of 30 becomes 110 - 20 = 90. The fill has to change ends along with it. It normally
        // rises from the bottom to the thumb, and when reversed hangs from the top, so it still
        // grows from the minimum.
        const auto p = reversed ? (top + h) - (sliderPos - top) : sliderPos;
        const auto cx = left + w / 2.0f;
        track = { cx - 2.0f, top, 4.0f, h };
        fill = reversed ? juce::Rectangle<float> (cx - 2.0f, top, 4.0f, p - top)
                        : juce::Rectangle<float> (cx - 2.0f, p, 4.0f, (top + h) - p);
        thumb = { cx - 7.0f, p - 7.0f, 14.0f, 14.0f };
    }
    else
    {
        // The same mirroring from left to right: on a track from 0 to 100, a position of 30
        // becomes 70, and the fill covers 70 to 100, still 30 long.
        const auto p = reversed ? (left + w) - (sliderPos - left) : sliderPos;
        const auto cy = top + h / 2.0f;
        track = { left, cy - 2.0f, w, 4.0f };
        fill = reversed ? juce::Rectangle<float> (p, cy - 2.0f, (left + w) - p, 4.0f)
                        : juce::Rectangle<float> (left, cy - 2.0f, p - left, 4.0f);
        thumb = { p - 7.0f, cy - 7.0f, 14.0f, 14.0f };
    }

    // Painted from back to front: the fill covers the track, and the thumb hides the end of the
    // fill.
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.fillRoundedRectangle (track, 2.0f);
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.fillRoundedRectangle (fill, 2.0f);
    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.fillEllipse (thumb);
}

void LookAndFeel::drawRotarySlider (juce::Graphics& g,
                                    int x,
                                    int y,
                                    int width,
                                    int height,
                                    float proportion,
                                    float startAngle,
                                    float endAngle,
                                    juce::Slider& slider)
{
    const DisabledFade fade (g, slider);
    const auto area = juce::Rectangle<int> (x + 4, y + 4, std::max (width - 8, 0), std::max (height - 8, 0)).toFloat();
    const auto radius = std::min (area.getWidth(), area.getHeight()) / 2.0f;
    const auto centre = area.getCentre();
    const auto* const options = drawingOptionsOf (slider);
    const auto reversed = options != nullptr && options->reversed;

    // Only the value is flipped, not the angles, so the outline arc stays the same and 0.75 is
    // drawn where 0.25 would be.
    if (reversed)
        proportion = 1.0f - proportion;

    const auto valueAngle = startAngle + proportion * (endAngle - startAngle);
    const auto lineWidth = std::max (0.12f * radius, 2.0f);
    // Pulls the stroke's centre line in by half its width, so that the ring's outer edge lies on
    // the radius. With a radius of 32 the ring is 3.84 thick and centred on 30.08.
    const auto arcRadius = radius - lineWidth / 2.0f;
    const auto fillColour = slider.findColour (juce::Slider::rotarySliderFillColourId);
    const auto thumbColour = slider.findColour (juce::Slider::thumbColourId);

    // The disc ends where the ring's inner edge begins, at 28.16 for a radius of 32.
    const auto discDiameter = 2.0f * (radius - lineWidth);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.fillEllipse (juce::Rectangle<float> (discDiameter, discDiameter).withCentre (centre));

    strokeArc (g, centre, arcRadius, startAngle, endAngle, lineWidth,
               slider.findColour (juce::Slider::rotarySliderOutlineColourId));

    // With an origin the arc shows how far the value lies from it, on either side; without, from the start.
    const auto hasOrigin = options != nullptr && options->origin >= 0.0f;
    // A negative origin means none. It is mirrored like the value, so that both stay on the same
    // scale. Without one, the origin angle equals the value angle, and the solid arc below runs
    // from the start right up to the value.
    const auto origin = hasOrigin ? (reversed ? 1.0f - options->origin : options->origin) : 0.0f;
    const auto originAngle = hasOrigin ? startAngle + origin * (endAngle - startAngle) : valueAngle;
    const auto nearer = std::min (originAngle, valueAngle);

    // Solid up to whichever of origin and value comes first, then faint between the two. With
    // angles from -2 to 2 and an origin of 0.5, a value of 0.75 gives a solid arc from -2 to 0 and
    // a faint one from 0 to 1; a value of 0.25 gives solid from -2 to -1 and faint from -1 to 0.
    // At the start nothing is stroked, as the round caps would leave a dot.
    if (nearer > startAngle)
        strokeArc (g, centre, arcRadius, startAngle, nearer, lineWidth, fillColour);

    if (hasOrigin)
    {
        if (std::abs (originAngle - valueAngle) > 0.001f)
            strokeArc (g, centre, arcRadius, nearer, std::max (originAngle, valueAngle), lineWidth,
                       fillColour.withAlpha (0.45f));

        // Marks the origin with a bar exactly as long as the ring is thick, from the outer edge to
        // the inner one. It comes after the arcs so that they do not cover it.
        fillRotatedBar (g, { -0.35f * lineWidth, -arcRadius - lineWidth / 2.0f, 0.7f * lineWidth, lineWidth },
                        0.35f * lineWidth, originAngle, centre, thumbColour);
    }

    const auto pointerWidth = std::max (0.1f * radius, 2.0f);
    // The pointer starts at the ring's inner edge and runs half a radius towards the centre: for a
    // radius of 32, from 28.16 to 12.16 away from it.
    fillRotatedBar (g, { -pointerWidth / 2.0f, lineWidth - radius, pointerWidth, radius / 2.0f }, pointerWidth / 2.0f,
                    valueAngle, centre, thumbColour);
}
} // namespace tarvik
