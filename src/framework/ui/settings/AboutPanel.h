#pragma once

#include "framework/services/BuildInfo.h"
#include "framework/ui/dialogs/GlyphCloseButton.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string_view>

namespace tarvik
{
/** The about page: a small card of fixed size with the maker's word mark, the product name and version, a build line
    for builds other than release ones, a link to the maker's web site, a copyright line, a trademark notice and one
    export button. The button runs the export it was given or, without one, saves a machine-information report to a
    file that the user chooses; a report that cannot be written is reported in an alert, never passed over.

    Works by keyboard alone: Tab moves between the link and the export button, Return presses the focused one, and
    Escape closes the page. Message thread only.
*/
class AboutPanel : public juce::Component
{
public:
    /** The word mark is SVG text drawn in a single dark fill, 0xFF040606, which the panel recolours to its theme. An
        empty export action makes the button save the machine-information report; a null processor hides it.
    */
    AboutPanel (const BuildInfo& info,
                const juce::AudioProcessor* processor,
                std::function<void()> exportAction,
                std::string_view logoSvg);
    ~AboutPanel() override;

    /** Asks whoever shows the panel to close it. */
    std::function<void()> onClose;

    /** Asks the user for the file to save the report in, proposing one, and hands the choice on: an empty file when
        the user cancelled. Left empty, the system's file chooser is used; a test puts its own choice here.
    */
    using FileChoice = std::function<void (const juce::File& proposed, std::function<void (const juce::File&)> done)>;
    FileChoice chooseFile;

    juce::Label& getTitleLabel() noexcept { return titleLabel; }
    juce::Label& getVersionLabel() noexcept { return versionLabel; }
    juce::Label& getBuildLabel() noexcept { return buildLabel; }
    juce::Label& getCopyrightLabel() noexcept { return copyrightLabel; }
    juce::HyperlinkButton& getWebLink() noexcept { return webLink; }
    GlyphCloseButton& getCloseButton() noexcept { return closeButton; }
    juce::TextButton& getExportButton() noexcept { return exportButton; }
    const juce::Drawable* getLogo() const noexcept { return logo.get(); }
    juce::Rectangle<int> getLogoArea() const noexcept { return logoArea; }
    juce::Rectangle<int> getLegalArea() const noexcept { return legalArea; }

    /** The trademark notice under the copyright line. */
    static const juce::String& legalNotice();

    void parentHierarchyChanged() override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void applyStyle();
    void requestClose();
    void exportInfo();
    void writeReport (const juce::File& target, const juce::String& report);
    void showExportFailure (const juce::File& target);

    std::function<void()> exportAction;
    const BuildInfo info;
    const juce::AudioProcessor* const processor;
    const bool showBuildLine;
    const juce::MemoryBlock logoData;
    std::unique_ptr<juce::Drawable> logo;
    juce::Rectangle<int> logoArea, legalArea;
    juce::Label titleLabel, versionLabel, buildLabel, copyrightLabel;
    /** Opens its address through the platform layer, never through the graphics library's own launcher. */
    struct WebLink final : juce::HyperlinkButton
    {
        using juce::HyperlinkButton::HyperlinkButton;
        void clicked() override;
    };

    WebLink webLink;
    GlyphCloseButton closeButton;
    juce::TextButton exportButton { "Export machine info" };
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};

/** Shows the about page modally over the host, in a dimmed overlay that a click outside it closes, and returns it;
    the overlay owns it. Everything shown comes from the process's build information. A null host shows nothing and
    gives null. Message thread only.
*/
AboutPanel* showAbout (juce::Component* host,
                       const juce::AudioProcessor* processor,
                       std::function<void()> exportAction,
                       std::string_view logoSvg);
} // namespace tarvik
