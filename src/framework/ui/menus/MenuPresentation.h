#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** How a popup menu is shown. */
enum class MenuStyle : int
{
    separateWindow = 0, ///< A desktop window of its own.
    embedded = 1        ///< A child of a component inside the plug-in window, drawn at that component's scale.
};

/** What an editor tells the menus and overlays opened for its controls: how a menu is shown and where, and which
    component holds overlays. Code that opens one for a component asks the first of the component's ancestors that
    implements this. Message thread only.
*/
class MenuPresentation
{
public:
    virtual ~MenuPresentation() = default;

    virtual MenuStyle menuStyle() const = 0;

    /** The component that embedded menus become children of. */
    virtual juce::Component* menuParent() = 0;

    /** The component that dialogs and overlays opened for a control go into. */
    virtual juce::Component* overlayParent() = 0;
};

/** The first of the component and its ancestors that is a MenuPresentation, or null. */
MenuPresentation* findMenuPresentation (juce::Component* c);

/** Where a menu opened from the component is attached when no presentation says: the outermost of it and its ancestors
    that is drawn through a transform, so that the menu is drawn at the same scale; else the nearest that is a plug-in
    editor; else its top-level component. Null for null.
*/
juce::Component* findMenuParent (juce::Component* c);
} // namespace tarvik
