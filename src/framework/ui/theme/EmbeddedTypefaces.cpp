#include "framework/ui/theme/EmbeddedTypefaces.h"

#include <juce_events/juce_events.h>

namespace tarvik
{
namespace
{
/** The font data as handed in: it outlives the typefaces, which may have to be made again after a shutdown. */
struct FontData
{
    juce::CriticalSection lock;
    std::string_view regular;
    std::string_view strong;
};

FontData& fontData()
{
    static FontData data;
    return data;
}

/** The typefaces once made. They go when the graphics library shuts down, before the library's own statics that they
    use are destroyed; a first use after that makes them again.
*/
class SharedTypefaces : private juce::DeletedAtShutdown
{
public:
    ~SharedTypefaces() override { clearSingletonInstance(); }

    juce::Typeface::Ptr regular() { return get (regularFace, &FontData::regular); }
    juce::Typeface::Ptr strong() { return get (strongFace, &FontData::strong); }

    JUCE_DECLARE_SINGLETON (SharedTypefaces, false)

private:
    struct Face
    {
        bool made = false;
        juce::Typeface::Ptr typeface;
    };

    juce::Typeface::Ptr get (Face& face, std::string_view FontData::*which)
    {
        auto& data = fontData();
        const juce::ScopedLock sl (data.lock);
        const auto ttf = data.*which;

        // Made at most once, so that every look and feel holds the very same typeface.
        if (! face.made && ! ttf.empty())
        {
            face.made = true;
            face.typeface = juce::Typeface::createSystemTypefaceFor (ttf.data(), ttf.size());
        }

        return face.typeface;
    }

    Face regularFace;
    Face strongFace;
};

JUCE_IMPLEMENT_SINGLETON (SharedTypefaces)
} // namespace

void EmbeddedTypefaces::setFontData (std::string_view regularTtf, std::string_view strongTtf)
{
    auto& data = fontData();
    const juce::ScopedLock sl (data.lock);

    if (data.regular.empty() && data.strong.empty())
    {
        data.regular = regularTtf;
        data.strong = strongTtf;
    }
}

juce::Typeface::Ptr EmbeddedTypefaces::regular()
{
    return SharedTypefaces::getInstance()->regular();
}

juce::Typeface::Ptr EmbeddedTypefaces::strong()
{
    return SharedTypefaces::getInstance()->strong();
}
} // namespace tarvik
