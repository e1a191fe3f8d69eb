#pragma once

#include <juce_core/juce_core.h>

/** What the standalone application keeps between runs, the audio device set-up, the instance's state and the window's
    place, as named strings that live in memory and reach the disk only when save() is called. The file is read once,
    when the settings are made: a missing or unreadable one gives empty settings. Message thread only.
*/
class StandaloneSettings final : public juce::PropertySet
{
public:
    explicit StandaloneSettings (juce::File);

    /** Writes every value to the file, creating its folder if need be. On failure the file is as it was. */
    [[nodiscard]] juce::Result save() const;

    const juce::File& getFile() const noexcept { return file; }

    /** The file that the application uses, in the product's data folder. */
    static juce::File defaultFile();

private:
    void load();

    const juce::File file;

    JUCE_DECLARE_NON_COPYABLE (StandaloneSettings)
};
