#include "framework/ui/canvas/CanvasEditorBase.h"

#include "framework/ui/canvas/CanvasSizing.h"
#include "framework/ui/dialogs/DialogOverlay.h"

#include <vector>

namespace tarvik
{
namespace
{
/** The name that the menu library gives its menu windows. */
const juce::String menuWindowName { "menu" };

std::optional<juce::Rectangle<int>> primaryUserArea (const juce::Displays& displays)
{
    if (const auto* primary = displays.getPrimaryDisplay())
        return primary->userArea;

    return std::nullopt;
}
} // namespace

CanvasEditorBase::CanvasEditorBase (juce::AudioProcessor& processorToEdit,
                                    ParameterMap& map,
                                    CanvasSpec canvasSpec,
                                    CanvasSizeMemory* memory,
                                    juce::LookAndFeel& canvasLooks,
                                    juce::LookAndFeel& ownLooks)
    : ParameterMappedEditor (processorToEdit, map),
      spec (canvasSpec),
      sizeMemory (memory),
      canvasLookAndFeel (canvasLooks),
      ownLookAndFeel (ownLooks)
{
    setLookAndFeel (&ownLookAndFeel);
    surface.setLookAndFeel (&canvasLookAndFeel);
    surface.setSize (spec.width, spec.height);

    // The layer goes in last, so that it lies above the canvas.
    addAndMakeVisible (surface);
    addAndMakeVisible (dialogLayer);
}

CanvasEditorBase::~CanvasEditorBase()
{
    closeEverythingOpen();

    // The menus are dismissed; the windows that JUCE deletes later no longer draw through these.
    surface.setLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
    setConstrainer (nullptr);
}

void CanvasEditorBase::closeEverythingOpen()
{
    // Given away first: each focused child that goes would otherwise hand the focus on to whatever is left.
    if (hasKeyboardFocus (true))
        if (auto* const focused = getCurrentlyFocusedComponent())
            focused->giveAwayKeyboardFocus();

    dismissOwnMenus();

    for (auto* const holder : { static_cast<juce::Component*> (&dialogLayer), static_cast<juce::Component*> (this) })
    {
        std::vector<juce::Component::SafePointer<DialogOverlay>> overlays;

        for (auto* const child : holder->getChildren())
            if (auto* const overlay = dynamic_cast<DialogOverlay*> (child))
                overlays.emplace_back (overlay);

        // Topmost first; an overlay's content may take another with it.
        for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
            delete overlay->getComponent();
    }
}

void CanvasEditorBase::dismissOwnMenus()
{
    const auto isOurs = [this] (juce::Component& window)
    {
        const auto* looks = &window.getLookAndFeel();
        return looks == &canvasLookAndFeel || looks == &ownLookAndFeel || isParentOf (&window);
    };

    bool anyOpen = false;
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* const window = desktop.getComponent (i); window->getName() == menuWindowName && isOurs (*window))
            anyOpen = true;

    for (auto* const holder : { static_cast<juce::Component*> (&surface), static_cast<juce::Component*> (this) })
        for (auto* const child : holder->getChildren())
            if (child->getName() == menuWindowName)
                anyOpen = true;

    // A menu window is deleted only once the message loop runs next, and it draws through the look and feel it was
    // opened with, which goes with the editor. Dismissing it lets go of that look and feel now, and its result, which
    // arrives later, finds the control it was opened from gone and does nothing.
    if (anyOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

void CanvasEditorBase::initialiseSize()
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    std::vector<juce::Rectangle<int>> userAreas;

    for (const auto& display : displays.displays)
        userAreas.push_back (display.userArea);

    maxWidth = maxWidthForDisplays (spec, userAreas);
    updateSizeLimits();

    const auto width = sizeMemory != nullptr ? sizeMemory->restoreWidth (spec.defaultWidth(), spec.minWidth(), maxWidth,
                                                                         spec.aspectRatio())
                                             : initialWidthForDisplay (spec, primaryUserArea (displays));

    setConstrainer (&constrainer);
    setResizable (true, true);
    sizeInitialised = true;
    setScaledSize (width);
}

void CanvasEditorBase::setScaledSize (int width)
{
    const juce::ScopedValueSetter<bool> programmatic (settingSize, true);

    // setSize() alone would pass the constrainer by, and so a width beyond the limits would be taken as it is.
    constrainer.setBoundsForComponent (this, getBounds().withSize (width, heightForWidth (width)), false, false, false,
                                       false);
}

void CanvasEditorBase::updateSizeLimits()
{
    const auto minWidth = spec.minWidth();
    const auto maxAllowed = std::max (minWidth, maxWidth >= 1 ? maxWidth : spec.scaleLimitedMaxWidth());

    constrainer.setSizeLimits (minWidth, heightForWidth (minWidth), maxAllowed, heightForWidth (maxAllowed));
    constrainer.setFixedAspectRatio (spec.aspectRatio());
}

void CanvasEditorBase::Constrainer::checkBounds (juce::Rectangle<int>& bounds,
                                                 const juce::Rectangle<int>&,
                                                 const juce::Rectangle<int>&,
                                                 bool isStretchingTop,
                                                 bool isStretchingLeft,
                                                 bool isStretchingBottom,
                                                 bool isStretchingRight)
{
    // Dragging the top or bottom edge alone changes the height, and the width follows it; any other change is read
    // by its width, and so is every size the editor sets itself.
    const auto widthFollowsHeight =
        ! editor.settingSize && (isStretchingTop || isStretchingBottom) && ! (isStretchingLeft || isStretchingRight);
    const auto width = constrainedWidth (editor.spec, editor.maxWidth, bounds, widthFollowsHeight);

    bounds.setSize (width, editor.heightForWidth (width));
}

void CanvasEditorBase::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    scale = std::max (
        std::min ((float) width / (float) spec.logicalWidth(), (float) height / (float) spec.logicalHeight()), 0.01f);
    const auto offset = std::round ((float) spec.margin * scale);

    surface.setBounds (0, 0, spec.width, spec.height);
    surface.setTransform (juce::AffineTransform::scale (scale).translated (offset, offset));

    // Dialogs are drawn at 1 at the default window size, and grow and shrink with the window from there.
    const auto dialogScale = (float) spec.logicalWidth() * scale / (float) spec.defaultWidth();
    dialogLayer.fitTo (dialogScale, width, height);
    dialogLayer.toFront (false);

    // The sizes that the editor passes through before it has chosen its first are not the user's.
    if (sizeInitialised && sizeMemory != nullptr)
        sizeMemory->storeWidth (width);

    layoutOverlays();
}

void CanvasEditorBase::paint (juce::Graphics& g)
{
    g.fillAll (spec.background);
}
} // namespace tarvik
