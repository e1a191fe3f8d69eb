#pragma once

#include "framework/state/CanvasSizeMemory.h"
#include "framework/ui/canvas/CanvasSpec.h"
#include "framework/ui/canvas/ParameterMappedEditor.h"
#include "framework/ui/dialogs/DialogLayer.h"
#include "framework/ui/menus/MenuAutoDismiss.h"
#include "framework/ui/menus/MenuPresentation.h"

namespace tarvik
{
/** What a canvas editor is apart from its look and feel, which CanvasEditor adds.

    The interface is laid out on one fixed canvas, the surface, which is drawn through a scale so that it fills the
    window. The window keeps the canvas's ratio between a minimum and a maximum width, and its width is remembered
    through the size memory. A dialog layer above the canvas holds overlays, and menus opened from controls on the
    canvas become children of the surface, drawn at its scale. Closing the editor closes its menus.

    A derived editor puts its content on the surface and then calls initialiseSize(). Message thread only.
*/
class CanvasEditorBase : public ParameterMappedEditor, public MenuPresentation
{
public:
    /** The scaled canvas. It paints nothing itself. */
    class Surface final : public juce::Component
    {
    public:
        explicit Surface (CanvasEditorBase& owner) : editor (owner) {}

        CanvasEditorBase& editor;
    };

    /** Keeps every window size on the canvas's ratio and within the editor's limits. */
    class Constrainer final : public juce::ComponentBoundsConstrainer
    {
    public:
        explicit Constrainer (CanvasEditorBase& owner) : editor (owner) {}

        /** Changes only the size of the bounds, never their position. */
        void checkBounds (juce::Rectangle<int>& bounds,
                          const juce::Rectangle<int>& previousBounds,
                          const juce::Rectangle<int>& limits,
                          bool isStretchingTop,
                          bool isStretchingLeft,
                          bool isStretchingBottom,
                          bool isStretchingRight) override;

        CanvasEditorBase& editor;
    };

    ~CanvasEditorBase() override;

    /** Chooses the first size from the displays and the size memory, and makes the editor resizable. Called once. */
    void initialiseSize();

    /** Resizes the editor to the width and the height that goes with it, through the constrainer. */
    void setScaledSize (int width);

    int heightForWidth (int width) const noexcept { return spec.heightForWidth (width); }

    /** Gives the constrainer the minimum and the current maximum width, and the canvas's ratio. */
    void updateSizeLimits();

    void resized() override;
    void paint (juce::Graphics&) override;

    /** Called at the end of every layout, for a derived editor to place what lies over the canvas. */
    virtual void layoutOverlays() {}

    MenuStyle menuStyle() const override { return MenuStyle::embedded; }
    juce::Component* menuParent() override { return &surface; }
    juce::Component* overlayParent() override { return &dialogLayer; }

    const CanvasSpec& getSpec() const noexcept { return spec; }
    Surface& getSurface() noexcept { return surface; }
    DialogLayer& getDialogLayer() noexcept { return dialogLayer; }
    MenuAutoDismiss& getMenuAutoDismiss() noexcept { return menuAutoDismiss; }

    /** Closes whatever is open on the editor, while everything that a derived editor owns is still whole: the keyboard
        focus held inside the editor is given away, the menus opened from it are dismissed and its overlays (on the
        dialog layer and on the editor itself) are deleted, unanswered. A derived editor calls it first thing in its
        destructor, so that nothing open on it outlives what it shows or calls; the base calls it again, and then finds
        nothing. Whatever the overlays were answering is not answered.
    */
    void closeEverythingOpen();

    /** Window pixels per artwork pixel. */
    float getScale() const noexcept { return scale; }

    /** The widest the window may become, set by initialiseSize(). */
    int getMaxWidth() const noexcept { return maxWidth; }

protected:
    /** The look and feels are not owned and must outlive the editor; the first draws the canvas and what opens on it,
        the second the editor itself. The size memory may be null.
    */
    CanvasEditorBase (juce::AudioProcessor&,
                      ParameterMap&,
                      CanvasSpec,
                      CanvasSizeMemory* sizeMemory,
                      juce::LookAndFeel& canvasLookAndFeel,
                      juce::LookAndFeel& ownLookAndFeel);

private:
    /** Dismisses the menus that were opened from this editor. */
    void dismissOwnMenus();

    const CanvasSpec spec;
    CanvasSizeMemory* const sizeMemory;
    juce::LookAndFeel& canvasLookAndFeel;
    juce::LookAndFeel& ownLookAndFeel;

    Surface surface { *this };
    DialogLayer dialogLayer;
    Constrainer constrainer { *this };
    MenuAutoDismiss menuAutoDismiss { *this };

    int maxWidth = 0;
    float scale = 1.0f;
    bool sizeInitialised = false;
    bool settingSize = false;

    JUCE_DECLARE_NON_COPYABLE (CanvasEditorBase)
};
} // namespace tarvik
