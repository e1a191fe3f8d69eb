#include "packedassets/ImageDecoding.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace tarvik::packedassets
{
namespace
{
// As much of the signature as JUCE looks at, which leaves out the first byte: whatever it would take for a PNG must
// not reach its reader.
constexpr unsigned char pngSignature[] { 'P', 'N', 'G' };

bool looksLikePng (const void* data, size_t size) noexcept
{
    return size > sizeof (pngSignature)
           && std::memcmp (static_cast<const unsigned char*> (data) + 1, pngSignature, sizeof (pngSignature)) == 0;
}

/** The same image JUCE's own reader makes (premultiplied ARGB when the file has any transparency, RGB when it has
    none), but a damaged file ends in a returned error: JUCE's reader, built against the system's libpng, jumps
    into a stack frame that has already returned when libpng reports one.
*/
juce::Image decodePng (const void* data, size_t size)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;

    if (png_image_begin_read_from_memory (&png, data, size) == 0)
        return {};

    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_BGRA;
    const auto width = static_cast<int> (png.width), height = static_cast<int> (png.height);

    // Pictures this large are not ours; refusing them also keeps the sizes below within int.
    constexpr png_uint_32 maxSide = 16384;

    if (png.width == 0 || png.height == 0 || png.width > maxSide || png.height > maxSide)
    {
        png_image_free (&png);
        return {};
    }

    std::vector<png_byte> pixels (PNG_IMAGE_SIZE (png));

    if (png_image_finish_read (&png, nullptr, pixels.data(), 0, nullptr) == 0)
    {
        png_image_free (&png);
        return {};
    }

    juce::Image image (hasAlpha ? juce::Image::ARGB : juce::Image::RGB, width, height, false,
                       juce::SoftwareImageType());
    const juce::Image::BitmapData out (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        const auto* source = pixels.data() + static_cast<size_t> (y) * static_cast<size_t> (width) * 4;

        for (int x = 0; x < width; ++x, source += 4)
        {
            juce::PixelARGB pixel (source[3], source[2], source[1], source[0]);
            pixel.premultiply();

            if (hasAlpha)
                reinterpret_cast<juce::PixelARGB*> (out.getPixelPointer (x, y))->set (pixel);
            else
                reinterpret_cast<juce::PixelRGB*> (out.getPixelPointer (x, y))->set (pixel);
        }
    }

    return image;
}
} // namespace

juce::Image decodeImage (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};

    if (looksLikePng (data, size))
        return decodePng (data, size);

    return juce::ImageFileFormat::loadFrom (data, size);
}
} // namespace tarvik::packedassets
