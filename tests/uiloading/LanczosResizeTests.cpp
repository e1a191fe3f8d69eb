/*
 * Compares applyLanczosResize with a slow reference that sums the whole two-dimensional kernel in
 * doubles for each output pixel. Images are filled and read as raw bytes, so no colour conversion
 * comes between the filter and the check. Further tests look at properties that need no reference:
 * flat images stay flat, ramps stay straight, colour never exceeds alpha, and the source is not
 * modified.
 */
#include "uiloading/LanczosResize.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarvikLabs::ImageResampler
{
namespace
{
int channelsOf (const juce::Image& image)
{
    return image.getFormat() == juce::Image::ARGB ? 4 : image.getFormat() == juce::Image::RGB ? 3 : 1;
}

/** Fills every byte of every pixel from f (x, y, channel). */
template <typename Function>
juce::Image makeImage (juce::Image::PixelFormat format, int width, int height, Function&& f)
{
    // The software image type keeps the pixels in ordinary memory, where they can be written
    // directly as bytes.
    juce::Image image (format, width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    // Bytes go in exactly as given. For ARGB this means premultiplied values, so a caller has to
    // keep colour at or below alpha where that matters.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < channelsOf (image); ++ch)
                data.getPixelPointer (x, y)[ch] = static_cast<juce::uint8> (f (x, y, ch));

    return image;
}

int byteAt (const juce::Image& image, int x, int y, int channel)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    return data.getPixelPointer (x, y)[channel];
}

double kernel (double x)
{
    // The formula below would be 0 / 0 here, and its limit is 1.
    if (x == 0.0)
        return 1.0;

    if (std::abs (x) >= 3.0)
        return 0.0;

    const auto pix = juce::MathConstants<double>::pi * x;
    // The product of sinc (x) and sinc (x / 3). The outer lobes are negative: at x = 1.5 the sines
    // are -1 and 1, and the result is about -0.135.
    return 3.0 * std::sin (pix) * std::sin (pix / 3.0) / (pix * pix);
}

/** The whole two-dimensional filter for one output pixel, summed directly over the clamped source, in doubles. */
double referencePixel (const juce::Image& source, int width, int height, int outX, int outY, int channel)
{
    const auto ratioX = source.getWidth() / static_cast<double> (width);
    const auto ratioY = source.getHeight() / static_cast<double> (height);
    // Shrinking widens the kernel by the ratio so that every source pixel counts, while enlarging
    // keeps it at its natural width. From 40 to 10 pixels the scale is 4, from 40 to 80 it is 1.
    const auto scaleX = std::max (1.0, ratioX), scaleY = std::max (1.0, ratioY);
    // Maps the middle of the output pixel to source coordinates, where whole numbers are pixel
    // centres. From 40 to 10 pixels, output 0 is centred at 0.5 * 4 - 0.5 = 1.5.
    const auto centreX = (outX + 0.5) * ratioX - 0.5, centreY = (outY + 0.5) * ratioY - 0.5;
    double sum = 0.0, weights = 0.0;

    // Visits the source positions within three scaled units of the centre. With a centre of 1.5
    // and a scale of 4 that is -10 to 13; positions below 0 repeat the edge pixel through the
    // clamp.
    for (auto j = static_cast<int> (std::ceil (centreY - 3 * scaleY)); j <= centreY + 3 * scaleY; ++j)
        for (auto i = static_cast<int> (std::ceil (centreX - 3 * scaleX)); i <= centreX + 3 * scaleX; ++i)
        {
            const auto w = kernel ((i - centreX) / scaleX) * kernel ((j - centreY) / scaleY);
            sum += w
                   * byteAt (source, std::clamp (i, 0, source.getWidth() - 1),
                             std::clamp (j, 0, source.getHeight() - 1), channel);
            weights += w;
        }

    // Dividing by the weights makes them sum to one, as the sampled kernel does not do so exactly.
    // The clamp is needed because the negative lobes can push a result outside the range of a
    // byte.
    return std::clamp (sum / weights, 0.0, 255.0);
}

struct Size
{
    int sourceWidth, sourceHeight, width, height;
};

// Up, down, both at once, by whole and odd ratios, to one pixel and from one pixel.
const Size sizes[] { { 16, 16, 16, 16 }, { 20, 12, 37, 29 }, { 64, 48, 17, 11 },  { 40, 40, 10, 80 },
                     { 9, 7, 1, 1 },     { 1, 1, 5, 3 },     { 250, 250, 83, 83 } };
} // namespace

TEST (LanczosResize, MatchesTheDirectTwoDimensionalFilterForEveryFormat)
{
    for (const auto format : { juce::Image::SingleChannel, juce::Image::RGB })
        for (const auto& s : sizes)
        {
            // Bytes from a small generator: edges and detail that the lobes overshoot on.
            const auto source =
                makeImage (format, s.sourceWidth, s.sourceHeight,
                           [] (int x, int y, int ch) { return (x * 73 + y * 151 + ch * 29 + x * y * 7) % 256; });
            // Both formats go through the same sizes, including an unchanged one and a single
            // pixel on either side.
            const auto result = applyLanczosResize (source, s.width, s.height);

            ASSERT_EQ (result.getFormat(), format);
            ASSERT_EQ (result.getWidth(), s.width);
            ASSERT_EQ (result.getHeight(), s.height);

            // The tolerance allows half a level for rounding to a byte and 0.01 for the
            // arithmetic, so a result one whole level off fails unless the reference lies about
            // midway.
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    for (int ch = 0; ch < channelsOf (source); ++ch)
                        ASSERT_NEAR (byteAt (result, x, y, ch), referencePixel (source, s.width, s.height, x, y, ch),
                                     0.51)
                            << s.sourceWidth << "x" << s.sourceHeight << " to " << s.width << "x" << s.height << " at "
                            << x << "," << y << " channel " << ch;
        }
}

TEST (LanczosResize, KeepsConstantsConstantRampsStraightAndPremultipliedPixelsValid)
{
    for (const auto& s : sizes)
    {
        // Colour is at most 50 + 40 * 3 = 170 and thus below the alpha of 200, which makes these
        // valid premultiplied pixels.
        const auto flat =
            makeImage (juce::Image::ARGB, s.sourceWidth, s.sourceHeight,
                       [] (int, int, int ch) { return ch == juce::PixelARGB::indexA ? 200 : 50 + 40 * ch; });
        const auto flatResult = applyLanczosResize (flat, s.width, s.height);

        // Exact equality is demanded, so the weights must sum to one closely enough that no pixel
        // rounds to a neighbouring level.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_EQ (byteAt (flatResult, x, y, ch), byteAt (flat, 0, 0, ch));
    }

    // A ramp of 2 levels per pixel, shrunk and grown: away from the edges each output is the ramp at its centre.
    for (const auto width : { 37, 61, 100, 213 })
    {
        // The ramp runs from 20 to 218, so it never reaches the limits of a byte, where clamping
        // would bend it.
        const auto ramp = makeImage (juce::Image::RGB, 100, 4, [] (int x, int, int) { return 20 + 2 * x; });
        const auto result = applyLanczosResize (ramp, width, 4);
        const auto ratio = 100.0 / width;

        for (int x = 0; x < width; ++x)
        {
            const auto centre = (x + 0.5) * ratio - 0.5;

            // Skips outputs whose kernel reaches past the border, where repeated edge pixels
            // flatten the ramp. At width 37 the ratio is about 2.7, so centres from roughly 8.1 to
            // 90.9 are checked; output 18 is centred at 49.5 and expects 119.
            if (centre > 3 * std::max (1.0, ratio) && centre < 99 - 3 * std::max (1.0, ratio))
            {
                ASSERT_NEAR (byteAt (result, x, 2, 0), 20 + 2 * centre, 1.0) << width << " at " << x;
            }
        }
    }

    // A hard edge from transparent to opaque white rings; premultiplied colour must never exceed alpha.
    const auto edge = makeImage (juce::Image::ARGB, 12, 12, [] (int x, int, int) { return x < 6 ? 0 : 255; });
    // Grows the width and shrinks the height, so the overshoot beside the edge is spread over
    // several output columns.
    const auto rung = applyLanczosResize (edge, 31, 7);

    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 31; ++x)
            for (int ch = 0; ch < 4; ++ch)
                ASSERT_LE (byteAt (rung, x, y, ch), byteAt (rung, x, y, juce::PixelARGB::indexA));
}

TEST (LanczosResize, GivesNothingForAnEmptySizeOrNoSourceAndLeavesTheSourceAlone)
{
    const auto source = makeImage (juce::Image::ARGB, 8, 8, [] (int x, int y, int) { return x * 30 + y; });
    // A real copy of the pixels. Plain assignment of a juce::Image shares them, and a change to
    // the source would then go unnoticed.
    const auto before = source.createCopy();

    // Zero, negative and missing input each give an invalid image. The valid call after them shows
    // that the source itself is usable.
    EXPECT_FALSE (applyLanczosResize (source, 0, 5).isValid());
    EXPECT_FALSE (applyLanczosResize (source, 5, -1).isValid());
    EXPECT_FALSE (applyLanczosResize ({}, 5, 5).isValid());
    EXPECT_TRUE (applyLanczosResize (source, 3, 3).isValid());

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int ch = 0; ch < 4; ++ch)
                ASSERT_EQ (byteAt (source, x, y, ch), byteAt (before, x, y, ch));
}
} // namespace TarvikLabs::ImageResampler
