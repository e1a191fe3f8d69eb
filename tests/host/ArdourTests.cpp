#include "host/ArdourSession.h"
#include "host/FreshHome.h"
#include "host/HostedPlugin.h"
#include "host/Signals.h"

#include <gmock/gmock.h>

namespace
{
using test::ArdourSession;
using test::FreshHome;
using test::HostedPlugin;

constexpr double sampleRate = 48000.0;

/** Half a second of silence, in which the settings settle wherever they are set, then a second of a sine with noise. */
juce::AudioBuffer<float> recording (int channels)
{
    const auto lead = static_cast<int> (sampleRate / 2);
    return test::toneAfterSilence (channels, lead, lead + static_cast<int> (sampleRate), sampleRate);
}

/** Our own host's render of the recording, offline as an export is, moved earlier by the latency, as a DAW that
    compensates for it plays it.
*/
juce::AudioBuffer<float> compensatedRender (const ArdourSession::Track& track, const juce::AudioBuffer<float>& input)
{
    HostedPlugin plugin ({ .sampleRate = sampleRate, .channels = track.channels, .offline = true });

    for (const auto& [id, value] : track.parameters)
        plugin.set (id, value);

    const auto latency = plugin.getLatency();
    juce::AudioBuffer<float> padded (input.getNumChannels(), input.getNumSamples() + latency);
    padded.clear();

    for (int c = 0; c < input.getNumChannels(); ++c)
        padded.copyFrom (c, 0, input, c, 0, input.getNumSamples());

    const auto output = plugin.render (padded, 512);
    juce::AudioBuffer<float> compensated (input.getNumChannels(), input.getNumSamples());

    for (int c = 0; c < input.getNumChannels(); ++c)
        compensated.copyFrom (c, 0, output, c, latency, input.getNumSamples());

    return compensated;
}

/** The largest difference between a channel of the DAW's mix and one of our own render. */
float largestDifference (const juce::AudioBuffer<float>& mix,
                         int channel,
                         const juce::AudioBuffer<float>& expected,
                         int expectedChannel)
{
    auto largest = 0.0f;

    for (int i = 0; i < expected.getNumSamples(); ++i)
        largest = std::max (largest, std::abs (mix.getSample (channel, i) - expected.getSample (expectedChannel, i)));

    return largest;
}
} // namespace

TEST (Ardour, ItsExportOfEachTrackIsOurOwnRender)
{
    ASSERT_TRUE (ArdourSession::isInstalled()) << "the DAW is not installed";

    const FreshHome home;
    const std::vector<ArdourSession::Track> tracks {
        { "mono", 1, { { "drive", 0.7f }, { "mix", 0.8f }, { "output", 0.625f }, { "mode", 0.0f } } },
        { "stereo", 2, { { "drive", 0.3f }, { "mix", 0.6f }, { "output", 0.4f }, { "mode", 1.0f } } },
    };
    ArdourSession session (home / "session", sampleRate, tracks);

    for (const auto& track : tracks)
    {
        const auto input = recording (track.channels);
        const auto expected = compensatedRender (track, input);
        const auto mix = session.exportTrack (track.name, input);

        ASSERT_EQ (mix.getNumSamples(), input.getNumSamples()) << track.name;
        ASSERT_GE (mix.getNumChannels(), track.channels) << track.name;

        // An unpanned mono track reaches the master bus's first channel only.
        for (int c = 0; c < track.channels; ++c)
        {
            ASSERT_GT (mix.getMagnitude (c, 0, mix.getNumSamples()), 0.1f) << track.name << " channel " << c;
            EXPECT_EQ (largestDifference (mix, c, expected, c), 0.0f) << track.name << " channel " << c;
        }
    }
}

/** A mono track with its panner in use, as the DAW makes it with strict I/O and without, and then with its pins wired
    by hand: its one channel to both of the instance's inputs and, under strict I/O, a second output added first.
    Only the wired tracks carry the voice on both sides, each side our own mono render of it.
*/
TEST (Ardour, AMonoTrackHasTheVoiceOnBothSidesOnceItsInputIsWiredToBothOfTheInstancesInputs)
{
    ASSERT_TRUE (ArdourSession::isInstalled()) << "the DAW is not installed";

    struct Case
    {
        const char* name;
        bool strictIo, secondOutput, inputOnBothPins;
        bool left, right; ///< Whether each side of the master bus carries the voice.
    };

    // Strict I/O agrees a mono layout and then passes two channels, which the instance's wrapper answers with
    // silence; without it the instance runs in stereo with nothing on its second input.
    const Case cases[] {
        // name, strict I/O, second output, input on both pins, left, right
        { "strict", true, false, false, false, false },
        { "flexible", false, false, false, true, false },
        { "strict wired", true, false, true, false, false },
        { "strict wired with two outputs", true, true, true, true, true },
        { "flexible wired", false, false, true, true, true },
    };

    const FreshHome home;
    std::vector<ArdourSession::Track> tracks;

    for (const auto& c : cases)
        tracks.push_back ({ .name = c.name,
                            .channels = 1,
                            .parameters = { { "drive", 0.7f }, { "mix", 0.8f }, { "mode", 0.0f } },
                            .strictIo = c.strictIo,
                            .panned = true,
                            .secondOutput = c.secondOutput,
                            .inputOnBothPins = c.inputOnBothPins });

    ArdourSession session (home / "session", sampleRate, tracks);
    const auto input = recording (1);
    const auto expected = compensatedRender (tracks.front(), input);

    for (const auto& c : cases)
    {
        const auto mix = session.exportTrack (c.name, input);
        ASSERT_EQ (mix.getNumChannels(), 2) << c.name;
        ASSERT_EQ (mix.getNumSamples(), input.getNumSamples()) << c.name;

        for (const auto& [side, voiced] : { std::pair { 0, c.left }, { 1, c.right } })
        {
            if (voiced)
                EXPECT_EQ (largestDifference (mix, side, expected, 0), 0.0f) << c.name << " side " << side;
            else
                EXPECT_LT (mix.getMagnitude (side, 0, mix.getNumSamples()), 1.0e-5f) << c.name << " side " << side;
        }
    }
}
