#pragma once

#include "framework/ui/canvas/CanvasEditorBase.h"

namespace tarvik
{
namespace detail
{
/** The two look and feels of a canvas editor, made before the editor's components and gone only after them. */
template <typename LnF>
struct CanvasLooks
{
    explicit CanvasLooks (const CanvasSpec& spec) : menuLookAndFeel (spec.canvasUiScale()), editorLookAndFeel (1.0f) {}

    LnF menuLookAndFeel;
    LnF editorLookAndFeel;
};
} // namespace detail

/** The plug-in editor base of a product whose interface lies on a scaled canvas (see CanvasEditorBase), drawn in the
    product's look and feel LnF, which is made from a UI scale. What is on the canvas, menus included, is drawn at the
    canvas's scale and then shrunk with it; the editor itself is drawn at scale 1. Message thread only.
*/
template <typename LnF>
class CanvasEditor : private detail::CanvasLooks<LnF>, public CanvasEditorBase
{
public:
    /** The parameter map and the size memory, which may be null, are not owned and must outlive the editor. */
    CanvasEditor (juce::AudioProcessor& processorToEdit,
                  ParameterMap& map,
                  CanvasSpec canvasSpec,
                  CanvasSizeMemory* memory)
        : detail::CanvasLooks<LnF> (canvasSpec),
          CanvasEditorBase (processorToEdit,
                            map,
                            canvasSpec,
                            memory,
                            detail::CanvasLooks<LnF>::menuLookAndFeel,
                            detail::CanvasLooks<LnF>::editorLookAndFeel)
    {
    }

    /** Draws the canvas and the menus and overlays on it. */
    LnF& getMenuLookAndFeel() noexcept { return detail::CanvasLooks<LnF>::menuLookAndFeel; }

    /** Draws the editor itself. */
    LnF& getEditorLookAndFeel() noexcept { return detail::CanvasLooks<LnF>::editorLookAndFeel; }
};
} // namespace tarvik
