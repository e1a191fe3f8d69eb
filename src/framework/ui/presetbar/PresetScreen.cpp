/*
 * Draws the preset strip and turns clicks, keys and screen reader actions into three callbacks:
 * previous, next and open. attach fills these callbacks with calls to the controller, and refresh
 * copies the controller's label and missing state into members that paint reads. Every horizontal
 * measure derives from the component's height, so hit zones and drawing agree at any size. The
 * menu's closing is not signalled here; it is noticed when refresh is next called.
 */
#include "framework/ui/presetbar/PresetScreen.h"

#include "framework/ui/presetbar/PresetBarController.h"
#include "framework/ui/presetbar/WarningIcon.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TextFitting.h"
#include "framework/ui/widgets/FocusVisibility.h"

namespace tarvik
{
namespace
{
enum Zone
{
    // Outside the strip. The values are also what getHoverZone reports to callers, so renumbering
    // them changes its documented results.
    noZone = 0,
    leftZone = 1,
    middleZone = 2,
    rightZone = 3
};

/** Of the height. */
constexpr float iconShare = 0.4f, iconGapShare = 0.14f, iconRaiseShare = 0.01f, chevronShare = 0.17f;

constexpr float focusRingMinThickness = 2.0f;

/** Screen readers know the strip as a combo box whose value is the label, which they cannot change. */
class PresetScreenAccessibility : public juce::AccessibilityHandler
{
public:
    // Press and show-menu run the same callback, since both mean opening the list.
    PresetScreenAccessibility (PresetScreen& screen, const std::function<void()>& open)
        : juce::AccessibilityHandler (screen,
                                      juce::AccessibilityRole::comboBox,
                                      juce::AccessibilityActions()
                                          .addAction (juce::AccessibilityActionType::press, open)
                                          .addAction (juce::AccessibilityActionType::showMenu, open),
                                      Interfaces { std::make_unique<LabelValue> (screen) })
    {
    }

private:
    // Reads the label from the screen on each query, so it keeps no copy that could go stale.
    struct LabelValue : juce::AccessibilityTextValueInterface
    {
        explicit LabelValue (PresetScreen& s) : screen (s) {}

        bool isReadOnly() const override { return true; }
        juce::String getCurrentValueAsString() const override { return screen.getLabel(); }
        void setValueAsString (const juce::String&) override {}

        PresetScreen& screen;
    };
};
} // namespace

PresetScreen::PresetScreen (const juce::String& name) : juce::Component (name)
{
    setTitle ("Preset");
    setDescription ("Current preset. Left and right step, Return opens the list.");
    setOpaque (false);
    setWantsKeyboardFocus (true);
    // A click works without taking the keyboard focus from another component; Tab can still reach
    // the strip.
    setMouseClickGrabsKeyboardFocus (false);
}

PresetScreen::~PresetScreen() = default;

// Replaces onPrevious, onNext and onOpen, so handlers that were assigned to them earlier are lost.
void PresetScreen::attach (PresetBarController& controllerToUse)
{
    controller = &controllerToUse;

    // Refreshing straight after the step shows the new name without waiting for the owner's next
    // refresh.
    const auto stepBy = [this] (int delta)
    {
        if (controller != nullptr)
            controller->step (delta);

        refresh();
    };

    onPrevious = [stepBy] { stepBy (-1); };
    onNext = [stepBy] { stepBy (1); };

    onOpen = [this]
    {
        // Set before the menu is opened: menuOpen switches the colours, and watchMenu makes
        // refresh look for the closing.
        menuOpen = true;
        watchMenu = true;
        repaint();

        if (controller != nullptr)
            controller->openMenu (*this);

        run (onMenuOpened);
    };

    refresh();
}

void PresetScreen::refresh()
{
    if (controller == nullptr)
        return;

    // The label is stored before the event is sent, because a screen reader may ask for the value
    // in response. An unchanged text causes neither event nor repaint.
    if (const auto text = controller->labelText(); text != label)
    {
        label = text;

        if (auto* const handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::valueChanged);

        repaint();
    }

    if (const auto isMissing = controller->isCurrentFileMissing(); isMissing != missing)
    {
        missing = isMissing;
        repaint();
    }

    controller->updateMissingTooltip (*this);

    // The menu is the only modal component while it is open.
    if (watchMenu && juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0)
    {
        menuOpen = false;
        watchMenu = false;
        repaint();
    }
}

// With height 20 and width 200, x below 20 is left, 20 to 180 is middle and above 180 is right. In
// a strip narrower than two heights the middle vanishes, and the left zone wins where the two
// overlap.
int PresetScreen::zoneAt (float x) const
{
    const auto h = static_cast<float> (getHeight());

    if (x < h)
        return leftZone;

    return x > static_cast<float> (getWidth()) - h ? rightZone : middleZone;
}

// Repaints only when the zone differs, so moving the mouse within one zone costs no drawing.
void PresetScreen::setHoverZone (int zone)
{
    if (std::exchange (hoverZone, zone) != zone)
        repaint();
}

void PresetScreen::mouseMove (const juce::MouseEvent& e)
{
    setHoverZone (zoneAt (e.position.x));
}

void PresetScreen::mouseEnter (const juce::MouseEvent& e)
{
    mouseMove (e);
}

void PresetScreen::mouseExit (const juce::MouseEvent&)
{
    setHoverZone (noZone);
}

void PresetScreen::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
}

// Acts on release, and only if the press began here and the pointer is still inside. The position
// of the release picks the zone; dragging off the strip cancels the click.
void PresetScreen::mouseUp (const juce::MouseEvent& e)
{
    if (! std::exchange (pressed, false) || ! getLocalBounds().toFloat().contains (e.position))
        return;

    switch (zoneAt (e.position.x))
    {
        case leftZone: run (onPrevious); break;
        case rightZone: run (onNext); break;
        default: run (onOpen); break;
    }
}

// The comparison matches only without modifier keys. Anything else returns false, so that parents
// can handle it, for example Ctrl+Left.
bool PresetScreen::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::leftKey)
        run (onPrevious);
    else if (key == juce::KeyPress::rightKey)
        run (onNext);
    else if (key == juce::KeyPress::returnKey)
        run (onOpen);
    else
        return false;

    return true;
}

void PresetScreen::focusGained (FocusChangeType cause)
{
    noteFocusCause (*this, cause);
    repaint();
}

void PresetScreen::focusLost (FocusChangeType)
{
    repaint();
}

// For height 20, width 200, a missing file and a 60 wide name, the box is 160, the icon 8 and the
// gap 2.8. The content is 70.8 wide and starts at 20 + 44.6 = 64.6, so the name begins at 75.4.
void PresetScreen::paint (juce::Graphics& g)
{
    const auto h = static_cast<float> (getHeight());
    const auto w = static_cast<float> (getWidth());

    const auto font = makeFont (typeface != nullptr ? typeface : EmbeddedTypefaces::strong(), h * fontScale);
    // One height at each side is kept for the chevrons; the floor of zero guards against a
    // negative width in a very narrow strip.
    const auto boxWidth = juce::jmax (w - 2.0f * h, 0.0f);
    const auto icon = missing ? h * iconShare : 0.0f;
    const auto gap = missing ? h * iconGapShare : 0.0f;

    const auto shown = fitTextWithEllipsis (label, font, boxWidth - icon - gap);
    auto contentWidth = juce::jmin (gap + icon + measureText (font, shown), boxWidth);

    // Icon and name are centred together.
    auto contentStart = h + (boxWidth - contentWidth) / 2.0f;

    if (missing)
    {
        // The minimum clips the icon when the box is too small for it, and the text then gets what
        // remains.
        const auto iconWidth = juce::jmin (contentWidth, icon);
        drawWarningIcon (g, { contentStart, (h - icon) / 2.0f - h * iconRaiseShare, iconWidth, icon }, warningColour);
        contentStart += iconWidth;
        contentWidth -= iconWidth;
    }

    g.setColour (menuOpen ? activeColour : hoverZone == middleZone ? hoverColour : textColour);
    g.setFont (font);

    const auto textGap = juce::jmin (contentWidth, gap);
    g.drawText (shown, juce::Rectangle<float> (contentStart + textGap, 0.0f, contentWidth - textGap, h),
                juce::Justification::centredLeft, false);

    paintChevrons (g);
    drawFocusRing (g, *this, focusColour, focusRingMinThickness);
}

void PresetScreen::paintChevrons (juce::Graphics& g)
{
    const auto h = static_cast<float> (getHeight());
    const auto a = h * chevronShare;
    const auto cy = h * 0.5f;
    const auto lx = h * leftArrowInset;
    const auto rx = static_cast<float> (getWidth()) - h * rightArrowInset;

    const juce::PathStrokeType stroke (h * strokeScale, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    // Each chevron is one stroke from back to tip to back. At height 20 the left one has its
    // centre at 7.6 and half its width is 1.7, so its tip lies at 5.9 and its back at 9.3.
    const auto drawChevron = [&] (float tipX, float backX, int zone)
    {
        juce::Path chevron;
        chevron.startNewSubPath (backX, cy - a);
        chevron.lineTo (tipX, cy);
        chevron.lineTo (backX, cy + a);

        g.setColour (menuOpen ? activeColour : hoverZone == zone ? hoverColour : textColour);
        g.strokePath (chevron, stroke);
    };

    drawChevron (lx - a / 2.0f, lx + a / 2.0f, leftZone);
    drawChevron (rx + a / 2.0f, rx - a / 2.0f, rightZone);
}

// Calling an empty std::function would throw, so an unset callback is simply skipped.
void PresetScreen::run (const std::function<void()>& action)
{
    if (action != nullptr)
        action();
}

// The lambda looks onOpen up when it is pressed, so a handler created before attach still opens
// the menu.
std::unique_ptr<juce::AccessibilityHandler> PresetScreen::createAccessibilityHandler()
{
    return std::make_unique<PresetScreenAccessibility> (*this, [this] { run (onOpen); });
}
} // namespace tarvik
