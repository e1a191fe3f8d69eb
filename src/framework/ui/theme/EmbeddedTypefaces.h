#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string_view>

namespace tarvik
{
/** The regular and the strong typeface that the interface falls back on when a theme names none of its own.

    The product hands in their font data once, before its first look and feel; each typeface is made from it on first
    use and shared by the whole process while the graphics library is running. Any thread.
*/
struct EmbeddedTypefaces
{
    /** Later calls change nothing: the typefaces that were handed out stay the ones in use. */
    static void setFontData (std::string_view regularTtf, std::string_view strongTtf);

    /** Null until font data was handed in, or when it holds no usable font. */
    static juce::Typeface::Ptr regular();
    static juce::Typeface::Ptr strong();
};
} // namespace tarvik
