#pragma once

namespace tarvik
{
/** Where a resizable editor keeps its width from one opening to the next. Message thread only. */
class CanvasSizeMemory
{
public:
    virtual ~CanvasSizeMemory() = default;

    /** The width to open with. The aspect ratio is width over height. */
    virtual int restoreWidth (int defaultWidth, int minWidth, int maxWidth, double aspectRatio) = 0;

    /** Told the width whenever the editor has been resized. */
    virtual void storeWidth (int width) = 0;
};
} // namespace tarvik
