#include "uiloading/LanczosResize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TarvikLabs::ImageResampler
{
namespace
{
constexpr double lobes = 3.0;

double lanczos (double x) noexcept
{
    if (x == 0.0)
        return 1.0;

    if (std::abs (x) >= lobes)
        return 0.0;

    const auto pix = juce::MathConstants<double>::pi * x;
    return lobes * std::sin (pix) * std::sin (pix / lobes) / (pix * pix);
}

/** The source samples and normalised weights that make each output sample along one axis. */
struct Contributions
{
    std::vector<int> first;     // first source index of each output sample
    std::vector<int> count;     // how many source samples it takes
    std::vector<float> weights; // maxTaps per output sample
    int maxTaps = 0;
};

Contributions makeContributions (int sourceSize, int targetSize)
{
    const auto ratio = static_cast<double> (sourceSize) / static_cast<double> (targetSize);
    // When shrinking, the kernel is stretched over the wider source spacing, or it would alias.
    const auto filterScale = std::max (1.0, ratio);
    const auto support = lobes * filterScale;

    Contributions c;
    c.maxTaps = static_cast<int> (std::ceil (support)) * 2 + 1;
    c.first.resize (static_cast<size_t> (targetSize));
    c.count.resize (static_cast<size_t> (targetSize));
    c.weights.assign (static_cast<size_t> (targetSize * c.maxTaps), 0.0f);

    for (int i = 0; i < targetSize; ++i)
    {
        const auto centre = (i + 0.5) * ratio - 0.5;
        const auto start = static_cast<int> (std::ceil (centre - support));
        const auto end = std::min (static_cast<int> (std::floor (centre + support)), start + c.maxTaps - 1);

        // Taps beyond the edges repeat the edge sample, so they are folded onto it.
        const auto first = std::clamp (start, 0, sourceSize - 1);
        const auto last = std::clamp (end, 0, sourceSize - 1);
        auto* w = c.weights.data() + i * c.maxTaps;
        double sum = 0.0;
        std::vector<double> taps (static_cast<size_t> (last - first + 1), 0.0);

        for (int j = start; j <= end; ++j)
        {
            const auto weight = lanczos ((j - centre) / filterScale);
            taps[static_cast<size_t> (std::clamp (j, 0, sourceSize - 1) - first)] += weight;
            sum += weight;
        }

        for (size_t k = 0; k < taps.size(); ++k)
            w[k] = static_cast<float> (taps[k] / sum);

        c.first[static_cast<size_t> (i)] = first;
        c.count[static_cast<size_t> (i)] = last - first + 1;
    }

    return c;
}

int channelsOf (juce::Image::PixelFormat format) noexcept
{
    switch (format)
    {
        case juce::Image::ARGB: return 4;
        case juce::Image::RGB: return 3;
        case juce::Image::SingleChannel: return 1;
        case juce::Image::UnknownFormat:
        default: return 0;
    }
}
/** What the filter gives at a ratio of 1, without running it: its taps then fall on the kernel's zeros but for the
    centre one, so every pixel comes out as it went in, only clamped to a valid premultiplied pixel. A window that
    shows the art at its own size asks for this on every opening, and filtering millions of pixels for it is waste.
*/
juce::Image copyAtSameSize (const juce::Image& source, int channels)
{
    const auto width = source.getWidth(), height = source.getHeight();
    juce::Image result (source.getFormat(), width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        const auto* from = in.getLinePointer (y);
        auto* to = out.getLinePointer (y);

        for (int x = 0; x < width; ++x)
        {
            const auto* src = from + x * in.pixelStride;
            auto* dest = to + x * out.pixelStride;

            for (int ch = 0; ch < channels; ++ch)
                dest[ch] = src[ch];

            if (channels == 4)
                for (int ch = 0; ch < 4; ++ch)
                    if (ch != juce::PixelARGB::indexA)
                        dest[ch] = std::min (dest[ch], dest[juce::PixelARGB::indexA]);
        }
    }

    return result;
}
} // namespace

juce::Image applyLanczosResize (const juce::Image& source, int width, int height)
{
    const auto channels = source.isValid() ? channelsOf (source.getFormat()) : 0;

    if (channels == 0 || width <= 0 || height <= 0)
        return {};

    const auto sourceWidth = source.getWidth();
    const auto sourceHeight = source.getHeight();

    if (width == sourceWidth && height == sourceHeight)
        return copyAtSameSize (source, channels);

    const auto across = makeContributions (sourceWidth, width);
    const auto down = makeContributions (sourceHeight, height);

    // Horizontal pass into floats, kept unclamped so that the vertical pass sees the true filtered values.
    std::vector<float> rows (static_cast<size_t> (sourceHeight * width * channels));
    {
        const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < sourceHeight; ++y)
        {
            const auto* line = in.getLinePointer (y);
            auto* out = rows.data() + y * width * channels;

            for (int x = 0; x < width; ++x)
            {
                const auto* w = across.weights.data() + x * across.maxTaps;
                const auto first = across.first[static_cast<size_t> (x)];

                for (int ch = 0; ch < channels; ++ch)
                {
                    float sum = 0.0f;

                    for (int k = 0; k < across.count[static_cast<size_t> (x)]; ++k)
                        sum += w[k] * line[(first + k) * in.pixelStride + ch];

                    out[x * channels + ch] = sum;
                }
            }
        }
    }

    juce::Image result (source.getFormat(), width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);
    std::vector<float> pixel (static_cast<size_t> (channels));

    for (int y = 0; y < height; ++y)
    {
        const auto* w = down.weights.data() + y * down.maxTaps;
        const auto first = down.first[static_cast<size_t> (y)];
        auto* line = out.getLinePointer (y);

        for (int x = 0; x < width; ++x)
        {
            for (int ch = 0; ch < channels; ++ch)
            {
                float sum = 0.0f;

                for (int k = 0; k < down.count[static_cast<size_t> (y)]; ++k)
                    sum += w[k] * rows[static_cast<size_t> (((first + k) * width + x) * channels + ch)];

                pixel[static_cast<size_t> (ch)] = std::clamp (sum, 0.0f, 255.0f);
            }

            // The filter's negative lobes can push a colour above its alpha, which premultiplied pixels cannot hold.
            if (channels == 4)
                for (int ch = 0; ch < 4; ++ch)
                    if (ch != juce::PixelARGB::indexA)
                        pixel[static_cast<size_t> (ch)] =
                            std::min (pixel[static_cast<size_t> (ch)], pixel[juce::PixelARGB::indexA]);

            auto* dest = line + x * out.pixelStride;

            for (int ch = 0; ch < channels; ++ch)
                dest[ch] = static_cast<juce::uint8> (std::lround (pixel[static_cast<size_t> (ch)]));
        }
    }

    return result;
}
} // namespace TarvikLabs::ImageResampler
