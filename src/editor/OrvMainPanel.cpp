#include "editor/OrvMainPanel.h"

#include "editor/LayoutReader.h"
#include "editor/OrvColours.h"
#include "editor/OrvFonts.h"
#include "editor/OrvMenuLookAndFeel.h"
#include "editor/OrvNeedle.h"
#include "editor/ProductFactories.h"
#include "editor/TooltipStore.h"
#include "framework/services/DevCommands.h"
#include "framework/ui/theme/FocusRing.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/TestId.h"
#include "framework/ui/widgets/ModifierRules.h"
#include "packedassets/EmbeddedSource.h"
#include "processor/OrvProcessor.h"

#include <algorithm>
#include <utility>

namespace orv
{
namespace
{
constexpr auto language = "en";
constexpr float focusRingThickness = 2.0f;
constexpr int inOutRadioGroupId = 222;
constexpr int hoverDelayMs = 400;
constexpr int readoutFontDesignHeight = 24;
constexpr int readoutRaise = 14;
const juce::Rectangle<int> tooltipBounds { 776, 293, 590, 166 };

enum Layer
{
    backgroundLayer = 0,
    controlLayer = 100,
    glassLayer = 101,
    textLayer = 102
};

struct KnobRow
{
    const char* element;
    const char* parameterId;
    const char* title;
    int readoutNudge;
};

constexpr std::array<KnobRow, OrvMainPanel::numKnobs> knobRows { {
    { "Drive Knobs", "drive", "Drive", 1 },
    { "Mix Knobs", "mix", "Mix", 8 },
    { "Output Knobs", "output", "Output", 13 },
} };

struct ModeRow
{
    const char* title;
    const char* tooltipId;
    int modeValue; ///< The "mode" that the button selects; -1 for the In/Out button.
    const char* undoLabel;
};

constexpr std::array<ModeRow, 3> modeRows { {
    { "In/Out", "inOut", -1, "" },
    { "Rec", "modeRec", 0, "Set mode to Rec" },
    { "Mod", "modeMod", 1, "Set mode to Mod" },
} };

constexpr auto headerButtons = { "Button1 Buttons", "Button2 Buttons", "Button3 Buttons", "Button4 Buttons",
                                 "Button5 Buttons", "Button6 Buttons", "Button7 Buttons" };

/** The needle's travel at the meter levels of -30, -12, -6, 0 and +6 dB from the reference level. */
constexpr std::array<std::pair<float, float>, 5> needleCurve { {
    { 0.0f, 0.0f },
    { 0.5f, 0.235f },
    { 0.6666667f, 0.5f },
    { 0.8333333f, 0.721f },
    { 1.0f, 1.0f },
} };
} // namespace

//==============================================================================
class OrvMainPanel::ModeButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** The mode buttons are hit areas over the background art: all they show is the focus ring. */
    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool) override
    {
        tarvik::drawFocusRing (g, button, goldAccentColour, focusRingThickness);
    }
};

class OrvMainPanel::SpaceFires : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        auto* const button = dynamic_cast<juce::Button*> (origin);

        if (button == nullptr || ! button->isEnabled())
            return false;

        if (key.getKeyCode() != juce::KeyPress::returnKey && key.getKeyCode() != juce::KeyPress::spaceKey)
            return false;

        button->triggerClick();
        return true;
    }
};

class OrvMainPanel::HostChordGuard : public juce::MouseListener
{
public:
    void mouseDown (const juce::MouseEvent& e) override { swallowed = tarvik::isHostChord (e.mods); }
    void mouseUp (const juce::MouseEvent&) override { swallowed = false; }

    /** The press that led to this click was the host's chord. */
    bool swallowed = false;
};

class OrvMainPanel::KnobPress : public juce::MouseListener
{
public:
    void mouseDown (const juce::MouseEvent&) override { run (onDown); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { run (onDown); }
    void mouseUp (const juce::MouseEvent&) override { run (onUp); }

    std::function<void()> onDown, onUp;

private:
    static void run (const std::function<void()>& f)
    {
        if (f)
            f();
    }
};

/** Hands a parameter's changes, from whichever thread, to the message thread once, coalesced. */
class OrvMainPanel::ParamWatcher : public juce::AudioProcessorParameter::Listener, private juce::AsyncUpdater
{
public:
    ParamWatcher (juce::AudioProcessorParameter* parameterToWatch, std::function<void()> onChange)
        : parameter (parameterToWatch),
          callback (std::move (onChange))
    {
        if (parameter != nullptr)
            parameter->addListener (this);
    }

    ~ParamWatcher() override
    {
        if (parameter != nullptr)
            parameter->removeListener (this);

        cancelPendingUpdate();
    }

    void parameterValueChanged (int, float) override { triggerAsyncUpdate(); }
    void parameterGestureChanged (int, bool) override {}

private:
    void handleAsyncUpdate() override
    {
        if (callback)
            callback();
    }

    juce::AudioProcessorParameter* const parameter;
    const std::function<void()> callback;
};

//==============================================================================
tarvik::VuMeterClient::Config OrvMainPanel::meterConfigFor (const OrvProcessor& p)
{
    tarvik::VuMeterClient::Config config;
    config.lowestDb = p.state.meterMinDb - p.state.meterRefOffsetDb;
    config.highestDb = p.state.meterMaxDb - p.state.meterRefOffsetDb;
    config.releaseSeconds = p.state.meterIntegrationMs * 0.001f;
    config.refreshHz = p.state.meterRefreshHz;
    config.ballistics = tarvik::VuMeterClient::Ballistics::smoothedAmplitude;
    return config;
}

OrvMainPanel::OrvMainPanel (OrvProcessor& processorToUse, const TooltipStore& tooltipStore)
    : processor (processorToUse),
      tooltips (tooltipStore),
      modeButtonLookAndFeel (std::make_unique<ModeButtonLookAndFeel>()),
      spaceFires (std::make_unique<SpaceFires>()),
      hostChordGuard (std::make_unique<HostChordGuard>()),
      imageLoader (
          std::make_unique<TarvikLabs::UILoading::PackedAssetImageLoader> (tarvik::packedassets::getEmbeddedSource())),
      uiLoader (*this, imageLoader.get()),
      layers (*this),
      parameterMap (processor.parameters),
      meter (tarvik::MeterBlock { processor.inputMeters, processor.meterCount }, meterConfigFor (processor))
{
    setOpaque (false);
    setSize (designWidth, designHeight);

    registerProductFactories (uiLoader.getRegistry());
    uiLoader.parseLayout = readLayout;
    uiLoader.loadLayout ("metadata.xml");

    header = std::make_unique<OrvHeader> (processor, *this, uiLoader, tooltips);

    wireKnobs();
    wireButtons();
    wireMeterParts();
    orderFocus();
    orderLayers();
    addTooltipArea();
    addReadouts();

    startTimer (readoutIntervalMs);

    meter.sink = [this] (float level) { driveNeedle (level); };
    meter.start();

    registerCommands();
}

OrvMainPanel::~OrvMainPanel()
{
    stopTimer();

    for (size_t i = 0; i < knobs.size(); ++i)
        if (knobs[i] != nullptr && knobPress[i] != nullptr)
            knobs[i]->removeMouseListener (knobPress[i].get());

    removeCommands();

    if (modeGroup != nullptr)
    {
        for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
        {
            if (auto* const button = modeGroup->getButton (i))
            {
                button->removeKeyListener (spaceFires.get());
                button->removeMouseListener (hostChordGuard.get());
                button->setLookAndFeel (nullptr);
            }
        }
    }

    // The watchers go before anything that their callbacks touch.
    for (auto& watcher : readoutWatchers)
        watcher.reset();

    inOutWatcher.reset();
    modeWatcher.reset();
    meter.sink = nullptr;
}

//==============================================================================
void OrvMainPanel::wireKnobs()
{
    auto& parameters = processor.parameters;

    for (size_t i = 0; i < knobRows.size(); ++i)
    {
        const auto& row = knobRows[i];
        auto* const knob = dynamic_cast<juce::Slider*> (uiLoader.getComponent (row.element));

        if (knob == nullptr)
            continue;

        knobs[i] = knob;
        const auto index = static_cast<int> (i);

        auto press = std::make_unique<KnobPress>();
        press->onDown = [this, index]
        {
            pressedKnob = index;

            if (showValues)
            {
                hoverShownKnob = hoverKnob = index;
                hoverMs = 0;
                stepReadouts();
            }
        };
        press->onUp = [this]
        {
            pressedKnob = -1;
            stepReadouts();
        };
        knob->addMouseListener (press.get(), true);
        knobPress[i] = std::move (press);

        // An attachment to a parameter that is not there would only complain; the knob then stays unbound.
        if (auto* const parameter = parameters.getParameter (row.parameterId))
        {
            parameterMap.sliderAttachments.push_back (
                std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, row.parameterId,
                                                                                        *knob));
            parameterMap.map (knob, row.parameterId);
            knob->setDoubleClickReturnValue (true, knob->proportionOfLengthToValue (parameter->getDefaultValue()),
                                             juce::ModifierKeys::altModifier);
        }

        const auto text = tooltips.get (row.parameterId, language);
        knob->getProperties().set ("Tooltip", text);
        knob->setTooltip (text);
        knob->setMouseClickGrabsKeyboardFocus (false);
        knob->setTitle (row.title);
        knob->setDescription (text);
        tarvik::setTestId (*knob, row.parameterId);
    }
}

void OrvMainPanel::wireButtons()
{
    modeGroup = dynamic_cast<TarvikLabs::UILoading::RadioButtonGroup*> (
        uiLoader.getComponent (OrvButtonsFactory::radioGroupName));

    if (modeGroup == nullptr)
        return;

    tarvik::setTestId (*modeGroup, "modeButtons");

    for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
    {
        auto* const button = modeGroup->getButton (i);

        if (button == nullptr)
            continue;

        const auto& row = modeRows[static_cast<size_t> (i)];
        const auto text = tooltips.get (row.tooltipId, language);

        button->setTitle (row.title);
        button->setDescription (text);
        button->setWantsKeyboardFocus (true);
        button->setMouseClickGrabsKeyboardFocus (false);
        button->setLookAndFeel (modeButtonLookAndFeel.get());
        button->addKeyListener (spaceFires.get());
        button->addMouseListener (hostChordGuard.get(), false);
        button->getProperties().set ("Tooltip", text);
        button->setTooltip (text);
        tarvik::setTestId (*button, row.tooltipId);

        if (row.modeValue < 0)
        {
            button->setRadioGroupId (inOutRadioGroupId, juce::sendNotification);
            button->setClickingTogglesState (true);
            button->onClick = [this] { toggleInOut(); };
            parameterMap.map (button, "inOut");
        }
        else
        {
            button->onClick = [this, i] { setModeFromIndex (i); };
            parameterMap.map (button, "mode");
        }
    }

    auto& parameters = processor.parameters;
    inOutWatcher = std::make_unique<ParamWatcher> (parameters.getParameter ("inOut"), [this] { syncModeButtons(); });
    modeWatcher = std::make_unique<ParamWatcher> (parameters.getParameter ("mode"), [this] { syncModeButtons(); });
    syncModeButtons();
}

void OrvMainPanel::wireMeterParts()
{
    needle = dynamic_cast<OrvNeedle*> (uiLoader.getComponent ("Needle VU"));

    if (needle != nullptr)
        needle->setLevel (0.0f);

    if (auto* const background = uiLoader.getComponent ("Background"))
        background->setAccessible (false);

    if (auto* const glass = uiLoader.getComponent ("Glass VU"))
    {
        glass->setInterceptsMouseClicks (true, false);
        glass->setAccessible (true);
        glass->setTitle ("Input level");
        glass->setDescription (tooltips.get ("meter", language));
        tarvik::setTestId (*glass, "meter");
    }
}

void OrvMainPanel::orderFocus()
{
    focusOrder.clear();
    focusOrder.emplace_back (&header->getPresetScreen());

    for (const auto* name : headerButtons)
        focusOrder.emplace_back (uiLoader.getComponent (name));

    for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
        focusOrder.emplace_back (modeGroup != nullptr ? modeGroup->getButton (i) : nullptr);

    for (const auto& row : knobRows)
        focusOrder.emplace_back (uiLoader.getComponent (row.element));

    focusOrder.erase (std::remove (focusOrder.begin(), focusOrder.end(), nullptr), focusOrder.end());

    for (size_t i = 0; i < focusOrder.size(); ++i)
        focusOrder[i]->setExplicitFocusOrder (static_cast<int> (i) + 1);
}

std::unique_ptr<juce::ComponentTraverser> OrvMainPanel::createKeyboardFocusTraverser()
{
    return std::make_unique<ExplicitFocusOrder> (focusOrder, true);
}

std::unique_ptr<juce::ComponentTraverser> OrvMainPanel::createFocusTraverser()
{
    return std::make_unique<ExplicitFocusOrder> (focusOrder, false);
}

void OrvMainPanel::orderLayers()
{
    for (const auto& [name, component] : uiLoader.getComponentsByName())
    {
        const auto layer = name == "Background" ? backgroundLayer : name == "Glass VU" ? glassLayer : controlLayer;
        layers.setLayer (*component, layer);
    }

    layers.setLayer (header->getPresetScreen(), controlLayer);
}

void OrvMainPanel::addTooltipArea()
{
    tooltipArea.setFont (tarvik::makeFont (strongTypeface(), 46.0f));
    tooltipArea.setTextColour (juce::Colour (0xff101010));
    tooltipArea.setLineSpacing (-5.0f);
    tooltipArea.setBounds (tooltipBounds);
    layers.addAndMakeVisible (tooltipArea, textLayer);
}

void OrvMainPanel::addReadouts()
{
    for (size_t i = 0; i < readouts.size(); ++i)
    {
        readouts[i] = std::make_unique<ValueReadout>();
        layers.addChildComponent (*readouts[i], textLayer);

        const auto index = static_cast<int> (i);

        if (auto* const parameter = processor.parameters.getParameter (knobRows[i].parameterId))
            readoutWatchers[i] = std::make_unique<ParamWatcher> (parameter, [this, index] { updateReadout (index); });

        updateReadout (index);
    }
}

//==============================================================================
void OrvMainPanel::setShowValues (bool shouldShowValues)
{
    if (shouldShowValues == showValues)
        return;

    showValues = shouldShowValues;

    if (! showValues)
        showOnlyReadout (-1);
}

float OrvMainPanel::getNeedleLevel() const
{
    return needle != nullptr ? needle->getLevel() : 0.0f;
}

juce::Slider* OrvMainPanel::getKnob (int index) const
{
    return juce::isPositiveAndBelow (index, numKnobs) ? knobs[static_cast<size_t> (index)] : nullptr;
}

ValueReadout* OrvMainPanel::getReadout (int index) const
{
    return juce::isPositiveAndBelow (index, numKnobs) ? readouts[static_cast<size_t> (index)].get() : nullptr;
}

void OrvMainPanel::resized()
{
    uiLoader.updateBounds();
    tooltipArea.setBounds (tooltipBounds);

    for (int i = 0; i < numKnobs; ++i)
        updateReadout (i);
}

//==============================================================================
float OrvMainPanel::rawValue (const juce::String& id) const
{
    const auto* const value = processor.parameters.getRawParameterValue (id);
    return value != nullptr ? value->load() : 0.0f;
}

void OrvMainPanel::syncModeButtons()
{
    if (modeGroup == nullptr)
        return;

    const auto index = rawValue ("inOut") > 0.5f ? static_cast<int> (rawValue ("mode")) + 1 : 0;
    modeGroup->setSelectedIndex (index);
}

bool OrvMainPanel::takeSwallowedClick()
{
    return std::exchange (hostChordGuard->swallowed, false);
}

void OrvMainPanel::setParameter (const juce::String& id, float value)
{
    if (auto* const parameter = processor.parameters.getParameter (id))
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        parameter->endChangeGesture();
    }
}

void OrvMainPanel::toggleInOut()
{
    if (takeSwallowedClick())
    {
        syncModeButtons();
        return;
    }

    setParameter ("inOut", rawValue ("inOut") > 0.5f ? 0.0f : 1.0f);
}

void OrvMainPanel::setModeFromIndex (int buttonIndex)
{
    auto* const button = modeGroup != nullptr ? modeGroup->getButton (buttonIndex) : nullptr;

    if (button == nullptr || ! button->getToggleState())
        return;

    if (takeSwallowedClick())
    {
        syncModeButtons();
        return;
    }

    const auto& row = modeRows[static_cast<size_t> (buttonIndex)];
    processor.state.beginTransaction (row.undoLabel);
    setParameter ("mode", static_cast<float> (row.modeValue));
    setParameter ("inOut", 1.0f);
    processor.state.endTransaction();
}

//==============================================================================
juce::String OrvMainPanel::formatValueText (int index, float normalisedValue) const
{
    const auto& row = knobRows[static_cast<size_t> (index)];

    if (juce::String (row.parameterId) == "drive")
        return juce::String (normalisedValue * 24.0f - 12.0f, 1) + " dB";

    if (auto* const parameter = processor.parameters.getParameter (row.parameterId))
        return parameter->getText (normalisedValue, 1024);

    return {};
}

void OrvMainPanel::updateReadout (int index)
{
    if (! juce::isPositiveAndBelow (index, numKnobs))
        return;

    const auto i = static_cast<size_t> (index);
    auto* const readout = readouts[i].get();
    auto* const knob = knobs[i];

    if (readout == nullptr || knob == nullptr)
        return;

    if (auto* const parameter = processor.parameters.getParameter (knobRows[i].parameterId))
        readout->setText (formatValueText (index, parameter->getValue()),
                          { formatValueText (index, 0.0f), formatValueText (index, 1.0f) });

    if (auto* const look = dynamic_cast<OrvMenuLookAndFeel*> (&getLookAndFeel()))
    {
        readout->setFont (tarvik::makeFont (look->displayTypeface, readoutFontDesignHeight * look->uiScale));
        const auto fitted = readout->fitText();

        if (fitted.getWidth() > 0)
            readout->setBounds (knob->getX() + knobRows[i].readoutNudge - fitted.getWidth() / 2 + knob->getWidth() / 2,
                                knob->getBottom() - readoutRaise, fitted.getWidth(), fitted.getHeight());
        else
            readout->setBounds ({});
    }

    readout->repaint();
}

int OrvMainPanel::componentUnderMouse() const
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();

    if (source.isTouch())
        return -1;

    for (auto* c = source.getComponentUnderMouse(); c != nullptr && c != this; c = c->getParentComponent())
        for (int i = 0; i < numKnobs; ++i)
            if (c == knobs[static_cast<size_t> (i)])
                return i;

    return -1;
}

void OrvMainPanel::stepReadouts()
{
    if (! showValues)
    {
        hoverShownKnob = hoverKnob = -1;
        hoverMs = 0;
        showOnlyReadout (-1);
        return;
    }

    const auto k = componentUnderMouse();

    if (k != hoverKnob)
    {
        hoverKnob = k;
        hoverMs = 0;
        hoverShownKnob = -1;
    }
    else
    {
        hoverMs += readoutIntervalMs;

        if (k >= 0 && hoverShownKnob < 0 && hoverMs >= hoverDelayMs)
            hoverShownKnob = k;
        else if (k < 0 && hoverShownKnob >= 0)
            hoverShownKnob = -1;
    }

    // One readout at most: of a hovered and a pressed knob, the later one in the row wins.
    auto wanted = -1;

    for (int i = 0; i < numKnobs; ++i)
        if (i == hoverShownKnob || i == pressedKnob)
            wanted = i;

    showOnlyReadout (wanted);
}

void OrvMainPanel::showOnlyReadout (int wanted)
{
    for (int i = 0; i < numKnobs; ++i)
    {
        const auto index = static_cast<size_t> (i);
        const auto visible = i == wanted;

        if (readouts[index] == nullptr || visible == readoutVisible[index])
            continue;

        readoutVisible[index] = visible;

        if (visible)
            updateReadout (i);

        readouts[index]->setVisible (visible);
    }
}

//==============================================================================
float OrvMainPanel::needleTravelFor (float meterLevel)
{
    const auto level = juce::jlimit (0.0f, 1.0f, meterLevel);

    for (size_t i = 1; i < needleCurve.size(); ++i)
    {
        const auto [x1, y1] = needleCurve[i];

        if (x1 >= level)
        {
            const auto [x0, y0] = needleCurve[i - 1];
            return juce::jlimit (0.0f, 1.0f, y0 + (level - x0) * (y1 - y0) / (x1 - x0));
        }
    }

    return 1.0f;
}

void OrvMainPanel::driveNeedle (float meterLevel)
{
    if (needle != nullptr)
        needle->setLevel (needleTravelFor (meterLevel));
}

//==============================================================================
void OrvMainPanel::registerCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();
    const SafePointer<OrvMainPanel> self (this);

    commands.add ("alt-click",
                  [self] (const juce::String& id) -> tarvik::e2e::DevCommands::Reply
                  {
                      if (self == nullptr)
                          return { false, "no panel" };

                      for (size_t i = 0; i < knobRows.size(); ++i)
                      {
                          auto* const knob = self->knobs[i];

                          if (knob == nullptr || id != knobRows[i].parameterId)
                              continue;

                          const auto now = juce::Time::getCurrentTime();
                          const auto centre = knob->getLocalBounds().toFloat().getCentre();
                          const juce::MouseEvent press (
                              juce::Desktop::getInstance().getMainMouseSource(), centre,
                              juce::ModifierKeys (juce::ModifierKeys::altModifier),
                              juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                              juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                              juce::MouseInputSource::defaultTiltY, knob, knob, now, centre, now, 1, false);
                          knob->mouseDown (press);
                          return { true, {} };
                      }

                      return { false, "unknown knob: " + id };
                  });

    commands.add ("readouts",
                  [self] (const juce::String& argument) -> tarvik::e2e::DevCommands::Reply
                  {
                      if (self == nullptr)
                          return { false, "no panel" };

                      auto& panel = *self;

                      if (argument == "press")
                      {
                          panel.pressedKnob = 0;

                          if (panel.showValues)
                          {
                              panel.hoverKnob = 0;
                              panel.hoverMs = 0;
                              panel.stepReadouts();
                          }
                      }
                      else if (argument == "release")
                      {
                          panel.pressedKnob = panel.hoverShownKnob = panel.hoverKnob = -1;
                          panel.stepReadouts();
                      }

                      const auto visible = std::count (panel.readoutVisible.begin(), panel.readoutVisible.end(), true);
                      return { true, "enabled=" + juce::String (panel.showValues ? 1 : 0)
                                         + " visible=" + juce::String (static_cast<int> (visible)) };
                  });
}

void OrvMainPanel::removeCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();
    commands.remove ("alt-click");
    commands.remove ("readouts");
}
} // namespace orv
