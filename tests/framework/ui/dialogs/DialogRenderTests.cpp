#include "DialogFixture.h"

#include "framework/ui/dialogs/ContentPanel.h"
#include "framework/ui/dialogs/DialogLayer.h"
#include "framework/ui/theme/EmbeddedTypefaces.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

using tarvik::ButtonRole;
using tarvik::Dialog;

namespace
{
constexpr int defaultWidth = 972;
constexpr int defaultHeight = 380;

/** Stands in for an editor: a canvas of stripes, so that the dimming shows, under a dialog layer. */
class Editor : public juce::Component
{
public:
    Editor (int width, int height)
    {
        // The layer is already a child when setSize calls resized(), which fits it for the first
        // time.
        addAndMakeVisible (layer);
        setSize (width, height);
    }

    // The base scale comes from the width alone: 729 / 972 = 0.75. The height is passed on so that
    // the layer can cover the editor.
    void resized() override { layer.fitTo ((float) getWidth() / (float) defaultWidth, getWidth(), getHeight()); }

    void paint (juce::Graphics& g) override
    {
        for (auto x = 0; x < getWidth(); x += 40)
        {
            g.setColour ((x / 40) % 2 == 0 ? juce::Colour (0xff3a6ea5) : juce::Colour (0xffc8a040));
            g.fillRect (x, 0, 40, getHeight());
        }
    }

    tarvik::DialogLayer layer;
};

/** A settings page of some rows, as a content panel holds it. */
class SettingsPage : public juce::Component
{
public:
    SettingsPage()
    {
        // Each row moves on by 32 for a label of 28, which leaves gaps of 4. After five rows y is
        // 160, which becomes the height of the page.
        auto y = 0;

        for (const auto* text : { "Sample rate", "Buffer size", "Input device", "Output device", "Latency" })
        {
            auto* label = rows.add (std::make_unique<juce::Label> (juce::String(), text));
            addAndMakeVisible (label);
            label->setBounds (0, y, 320, 28);
            y += 32;
        }

        setSize (320, y);
    }

private:
    juce::OwnedArray<juce::Label> rows;
};

/** Where the component lies in the editor's pixels. */
juce::Rectangle<int> boundsInEditor (Editor& editor, juce::Component& c)
{
    // Maps through every parent in between, including the transform of the layer, so the result is
    // in unscaled editor pixels.
    return editor.getLocalArea (&c, c.getLocalBounds());
}
} // namespace

class DialogRender : public test::DialogTest
{
};

TEST_F (DialogRender, TheDialogAndAPanelFitTheEditorAtEverySizeInTheEmbeddedFaces)
{
    juce::Label label;
    juce::TextButton button;
    // Comparing the typeface pointers proves that the embedded face itself is in use and not a
    // system font that looks similar.
    EXPECT_EQ (lookAndFeel.getLabelFont (label).getTypefacePtr(), tarvik::EmbeddedTypefaces::regular());
    EXPECT_EQ (lookAndFeel.getTextButtonFont (button, 30).getTypefacePtr(), tarvik::EmbeddedTypefaces::regular());

    const struct
    {
        const char* name;
        int width;
    } sizes[] = { { "small", 729 }, { "default", defaultWidth }, { "large", 1944 } };

    for (const auto& size : sizes)
    {
        // Keeps the proportions of the default size: 729 * 380 / 972 = 285, and a width of 1944
        // gives 760.
        Editor editor (size.width, size.width * defaultHeight / defaultWidth);
        window.addAndMakeVisible (editor);

        auto dialog = std::make_unique<Dialog> (
            "Save preset as", "Enter a name for the new preset. It is saved in the user folder.",
            std::vector<Dialog::ButtonSpec> { { "Cancel", ButtonRole::cancel }, { "Save", ButtonRole::primary } }, true,
            "Warm vocal", 24, tarvik::DialogMetrics {});
        // The reference is needed for the bounds check after ownership has moved to the overlay.
        auto& d = *dialog;
        Dialog::showOverlay (&editor.layer, std::move (dialog), nullptr, {});

        // The margin is 16 in the layer's units. At a scale of 1.12 it is 17.92 pixels, rounded
        // down to 17, and the check allows one more pixel for rounding of the bounds.
        const auto margin = (int) std::floor (16.0f * editor.layer.getScale());
        EXPECT_TRUE (editor.getLocalBounds().reduced (margin - 1).contains (boundsInEditor (editor, d))) << size.name;
        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "dialog-renders",
                          juce::String ("dialog-") + size.name);

        // Empties the layer, so that the next overlay is alone in the picture and nothing left
        // over affects the scale.
        editor.layer.deleteAllChildren();
        auto alert =
            tarvik::makeDialog ("Preset not loaded", "The file was written by a newer version and cannot be read here.",
                                { { "Show file", ButtonRole::plain }, { "OK", ButtonRole::primary } });
        alert->metrics.centred = 1;
        auto& a = *alert;
        Dialog::showOverlay (&editor.layer, std::move (alert), nullptr, {});
        EXPECT_TRUE (editor.getLocalBounds().reduced (margin - 1).contains (boundsInEditor (editor, a))) << size.name;
        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "dialog-renders",
                          juce::String ("alert-") + size.name);

        editor.layer.deleteAllChildren();
        Dialog::showContentOverlay (&editor.layer, "Audio settings", std::make_unique<SettingsPage>(), nullptr,
                                    { 0.65f, true });
        // The overlay is the only child of the layer and the panel is the first child of the
        // overlay, so this path depends on the layer having been emptied before.
        auto* panel = editor.layer.getChildComponent (0)->getChildComponent (0);
        EXPECT_TRUE (editor.getLocalBounds().reduced (margin - 1).contains (boundsInEditor (editor, *panel)))
            << size.name;
        test::saveRender (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "dialog-renders",
                          juce::String ("panel-") + size.name);

        editor.layer.deleteAllChildren();
        // Runs what the deletions posted while this round's editor still exists, as it is
        // destroyed at the end of the loop body.
        test::dispatchPendingMessages();
    }
}
