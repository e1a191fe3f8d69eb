// A knob's film strip of 129 frames read from a packed container and decoded: on the image-loading pool, against one
// frame after another on the calling thread. The decoded-image cache is emptied before every round, so each round
// decodes.

#include "Report.h"

#include "packedassets/PackWriter.h"
#include "uiloading/PackedAssetImageLoader.h"

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr int numFrames = 129, frameSize = 250;
// Used both to write the container and to open it, so the two always agree.
const tarvik::packedassets::ContainerKey key { 1, 2, 3, 4, 5 };

/** A shaded knob with its pointer turned to the frame's place on a 300 degree arc, as PNG. */
std::vector<std::uint8_t> makeKnobFrame (int index)
{
    juce::Image image (juce::Image::ARGB, frameSize, frameSize, true);
    {
        // The inner scope ends the drawing before the image is encoded below.
        juce::Graphics g (image);
        const auto bounds = image.getBounds().toFloat().reduced (12.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5f66), bounds.getTopLeft(),
                                                 juce::Colour (0xff15171a), bounds.getBottomRight(), false));
        g.fillEllipse (bounds);
        g.setColour (juce::Colour (0xffd8b36a));
        g.drawEllipse (bounds.reduced (4.0f), 3.0f);

        // Dividing by numFrames - 1 puts the last frame exactly at the end of the arc: index 0
        // gives -150 degrees, 64 gives 0, straight up, and 128 gives 150.
        const auto angle = juce::degreesToRadians (-150.0f + 300.0f * static_cast<float> (index) / (numFrames - 1));
        juce::Path pointer;
        // Built around the origin and pointing up, so that the rotation turns it about the knob's
        // centre before the translation moves it there.
        pointer.addRoundedRectangle (-4.0f, -bounds.getHeight() * 0.45f, 8.0f, bounds.getHeight() * 0.2f, 3.0f);
        g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (bounds.getCentre()));
    }

    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    const auto* data = static_cast<const std::uint8_t*> (stream.getData());
    return { data, data + stream.getDataSize() };
}

/** Made once: drawing and compressing the frames is not what is measured. */
const std::shared_ptr<tarvik::packedassets::PackedAssetSource>& knobSource()
{
    // Built on the first call, which both benchmarks make before their timed loops. The names run
    // from knob_0.png to knob_128.png and must match what the loaders ask for.
    static const auto bytes = []
    {
        std::vector<tarvik::packedassets::PackInput> inputs;

        for (int i = 0; i < numFrames; ++i)
            inputs.push_back ({ "knob_" + std::to_string (i) + ".png", makeKnobFrame (i) });

        return tarvik::packedassets::writePack (inputs, key);
    }();

    static const auto source = std::make_shared<tarvik::packedassets::PackedAssetSource> (bytes, key);
    return source;
}

// The loader is made outside the loop, so its set-up is not timed. The frames die at the end of
// each round, so this function no longer holds them when the next round empties the cache.
void timePool (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    TarvikLabs::UILoading::PackedAssetImageLoader loader (knobSource());

    for (auto _ : state)
    {
        loader.getDecodedImages().releaseUnused();
        const auto frames = loader.loadImageSequence ("knob_", numFrames, ".png");

        // A short strip would look fast for having done less work, so it is reported as an error.
        if (frames.size() != numFrames)
            state.SkipWithError ("frames went missing");

        benchmark::DoNotOptimize (frames.getFirst());
    }
}

void timeSerial (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    TarvikLabs::UILoading::PackedAssetImageLoader loader (knobSource());

    for (auto _ : state)
    {
        loader.getDecodedImages().releaseUnused();
        juce::Array<juce::Image> frames;

        for (int i = 0; i < numFrames; ++i)
            frames.add (loader.loadImage ("knob_" + juce::String (i) + ".png"));

        benchmark::DoNotOptimize (frames.getFirst());
    }
}

// Wall time, because the calling thread's CPU time would miss the work done on the pool's threads.
// The serial run uses the same clock, so that the two can be divided.
BENCHMARK (timePool)->Name ("images/knob/pool")->UseRealTime();
BENCHMARK (timeSerial)->Name ("images/knob/serial")->UseRealTime();

bench::Table makeTable (const bench::BestTimes& times)
{
    const auto pool = times.find ("images/knob/pool");
    const auto serial = times.find ("images/knob/serial");

    // Either time can be absent, for instance when a filter leaves out one benchmark, and then
    // there is nothing to compare.
    if (pool == times.end() || serial == times.end())
        return {};

    // Each time covers the whole strip: 0.0129 s over 129 frames is 100 us per frame.
    const auto perFrame = [] (double seconds) { return bench::formatNumber (seconds * 1.0e6 / numFrames, 0, " us"); };
    return { { "frames", "threads", "one after another, per frame", "on the pool, per frame", "pool against serial" },
             { std::to_string (numFrames) + " of " + std::to_string (frameSize) + " x " + std::to_string (frameSize),
               std::to_string (juce::SystemStats::getNumCpus()), perFrame (serial->second), perFrame (pool->second),
               bench::formatNumber (serial->second / pool->second, 1, "x") } };
}

const bench::Section section ("Image loading: a knob's film strip from the packed container", makeTable);
} // namespace
