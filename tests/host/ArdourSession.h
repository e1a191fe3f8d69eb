#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace test
{
/** A session of a headless DAW, made, played and exported by its own command-line tools, with the built VST3 on each
    of its tracks. The tools run as child processes that inherit HOME, so the DAW and the plug-in inside it keep their
    settings in the test's home. Message thread.
*/
class ArdourSession
{
public:
    /** Each track gets an instance with these parameters, given by id and normalised value, wired as the DAW wires
        it unless a user changes its pins.
    */
    struct Track
    {
        juce::String name;
        int channels;
        std::vector<std::pair<const char*, float>> parameters;

        bool strictIo = false;        ///< On as the DAW's own window adds tracks, off as its scripts do.
        bool panned = false;          ///< Its panner in use; bypassed, it passes the instance's outputs on as they are.
        bool secondOutput = false;    ///< Added in the pin editor with "Manual Config", then "+" under "Audio Out".
        bool inputOnBothPins = false; ///< The track's first channel wired to the instance's second input as well.
    };

    /** Lets the DAW find the bundle, then makes and saves a session with the tracks. */
    ArdourSession (const juce::File& folder, double sampleRate, std::vector<Track>);

    /** The mix of the master bus, with one track playing a recording from the session's start and the others muted.
        The recording's length sets the session's.
    */
    juce::AudioBuffer<float> exportTrack (const juce::String& trackName, const juce::AudioBuffer<float>& recording);

    /** Whether the DAW's tools are installed where this looks for them. */
    static bool isInstalled();

private:
    void run (const juce::StringArray& command, const juce::String& mustSay = {}) const;
    juce::File writeRecording (const juce::String& snapshot, const juce::AudioBuffer<float>&) const;
    void placeRecording (const juce::String& snapshot,
                         const juce::String& trackName,
                         const juce::File& wav,
                         int channels,
                         int length) const;
    juce::File sessionFile (const juce::String& snapshot) const;

    const juce::File folder;
    const double sampleRate;
    const std::vector<Track> tracks;
};
} // namespace test
