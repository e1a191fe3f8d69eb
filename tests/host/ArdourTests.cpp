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
            auto largest = 0.0f;

            for (int i = 0; i < input.getNumSamples(); ++i)
                largest = std::max (largest, std::abs (mix.getSample (c, i) - expected.getSample (c, i)));

            EXPECT_EQ (largest, 0.0f) << track.name << " channel " << c;
        }
    }
}
