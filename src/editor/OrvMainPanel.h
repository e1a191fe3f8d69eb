#pragma once

#include "editor/ExplicitFocusOrder.h"
#include "editor/OrvHeader.h"
#include "editor/OrvTooltipArea.h"
#include "editor/ValueReadout.h"
#include "framework/ui/canvas/ParameterMap.h"
#include "framework/ui/widgets/VuMeterClient.h"
#include "uiloading/LayeredChildren.h"
#include "uiloading/PackedAssetImageLoader.h"
#include "uiloading/RadioButtonGroup.h"
#include "uiloading/UILoader.h"

#include <array>
#include <memory>

class OrvProcessor;

namespace orv
{
class OrvNeedle;
class TooltipStore;

/** What the user sees and turns: the product's panel at its design size, built from the packed layout. It binds the
    three knobs and the three mode buttons to the instance's parameters, shows a value readout under the knob that is
    hovered or held, drives the VU needle from the input meters, carries the header and the help text area, and sets
    the keyboard focus order and the drawing layers. While it exists it offers the "alt-click" and "readouts" developer
    commands.

    The processor and the tooltip table must outlive it. Message thread only.
*/
class OrvMainPanel : public juce::Component, private juce::Timer
{
public:
    static constexpr int designWidth = 2430, designHeight = 950;
    static constexpr int numKnobs = 3;
    static constexpr int readoutIntervalMs = 60;

    OrvMainPanel (OrvProcessor&, const TooltipStore&);
    ~OrvMainPanel() override;

    /** The user's choice of showing values under the knobs. Off hides a shown readout at once; on shows nothing until
        the next readout step.
    */
    void setShowValues (bool shouldShowValues);
    bool getShowValues() const noexcept { return showValues; }

    /** The needle's place, 0 at rest to 1 at full scale; 0 when the layout has no needle. */
    float getNeedleLevel() const;

    OrvHeader& getHeader() noexcept { return *header; }
    OrvTooltipArea& getTooltipArea() noexcept { return tooltipArea; }
    tarvik::ParameterMap& getParameterMap() noexcept { return parameterMap; }
    TarvikLabs::UILoading::UILoader& getLayout() noexcept { return uiLoader; }
    tarvik::VuMeterClient& getMeter() noexcept { return meter; }

    /** The knob of index 0 (drive), 1 (mix) or 2 (output), or nullptr when the layout has none. */
    juce::Slider* getKnob (int index) const;

    /** The readout under that knob; nullptr for an index out of range. */
    ValueReadout* getReadout (int index) const;

    /** One readout step: works out which readout the hover or press calls for and shows only that one. The readout
        timer runs it every 60 ms.
    */
    void stepReadouts();

    /** While a dialog or a menu holds the panel blocked, a knob's drag is over as far as the host can tell: the
        readout timer ends every gesture that a knob holds open then. A drag that goes on once the block is gone
        begins a new one.
    */
    void endBlockedGestures();

    /** Where a needle level goes on its travel: a piecewise-linear curve through (0, 0), (0.5, 0.235),
        (2/3, 0.5), (5/6, 0.721) and (1, 1), the level held to 0..1 first.
    */
    static float needleTravelFor (float meterLevel);

    void resized() override;

private:
    class ModeButtonLookAndFeel;
    class SpaceFires;
    class HostChordGuard;
    class KnobPress;
    class ParamWatcher;

    void timerCallback() override;
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
    std::unique_ptr<juce::ComponentTraverser> createFocusTraverser() override;

    static tarvik::VuMeterClient::Config meterConfigFor (const OrvProcessor&);
    void wireKnobs();
    void wireButtons();
    void wireMeterParts();
    void orderFocus();
    void stopOrderingFocus();
    void orderLayers();
    void addTooltipArea();
    void addReadouts();
    void registerCommands();
    void removeCommands();

    void syncModeButtons();
    void toggleInOut();
    void setModeFromIndex (int buttonIndex);
    void setParameter (const juce::String& id, float value);
    bool takeSwallowedClick();
    float rawValue (const juce::String& id) const;

    void updateReadout (int index);
    void showOnlyReadout (int index);
    juce::String formatValueText (int index, float normalisedValue) const;
    int componentUnderMouse() const;
    void driveNeedle (float meterLevel);

    OrvProcessor& processor;
    const TooltipStore& tooltips;

    // Declared before every component that it ranks, so that it outlives them all; the destructor lets it go first
    // anyway (see stopOrderingFocus).
    std::shared_ptr<ExplicitFocusOrder::Order> focusOrder = std::make_shared<ExplicitFocusOrder::Order>();

    std::unique_ptr<ModeButtonLookAndFeel> modeButtonLookAndFeel;
    std::unique_ptr<SpaceFires> spaceFires;
    std::unique_ptr<HostChordGuard> hostChordGuard;
    std::unique_ptr<TarvikLabs::UILoading::PackedAssetImageLoader> imageLoader;
    TarvikLabs::UILoading::UILoader uiLoader;
    TarvikLabs::UILoading::LayeredChildren layers;
    std::unique_ptr<OrvHeader> header;
    OrvTooltipArea tooltipArea;
    tarvik::ParameterMap parameterMap;
    TarvikLabs::UILoading::RadioButtonGroup* modeGroup = nullptr;
    OrvNeedle* needle = nullptr;
    tarvik::VuMeterClient meter;
    std::unique_ptr<ParamWatcher> inOutWatcher, modeWatcher;
    std::array<juce::Slider*, numKnobs> knobs {};
    std::array<std::unique_ptr<ValueReadout>, numKnobs> readouts;
    std::array<std::unique_ptr<ParamWatcher>, numKnobs> readoutWatchers;
    std::array<std::unique_ptr<KnobPress>, numKnobs> knobPress;

    bool showValues = false;
    int pressedKnob = -1;
    std::array<bool, numKnobs> readoutVisible {};
    int hoverKnob = -1;
    int hoverMs = 0;
    int hoverShownKnob = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvMainPanel)
};
} // namespace orv
