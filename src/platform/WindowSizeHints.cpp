#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowSizeHints.h"
#include "platform/X11Library.h"

#include <map>
#include <memory>
#include <utility>

namespace platform
{
namespace
{
using SetNormalHints = void (*) (::Display*, ::Window, XSizeHints*);
using GetNormalHints = int (*) (::Display*, ::Window, XSizeHints*, long*);

/** The windows that have been given limits, and theirs. */
std::map<const juce::Component*, WindowSizeLimits> limitedWindows;

int numberOfHints = 0;

/** What the graphics library calls to tell the manager of a window's size, while ours is called in its place. */
SetNormalHints graphicsLibraryCall = nullptr;

struct XFree
{
    void operator() (XSizeHints* hints) const { juce::X11Symbols::getInstance()->xFree (hints); }
};

int physical (int logical, double scale)
{
    return std::max (1, juce::roundToInt (logical * scale));
}

void addLimits (XSizeHints& hints, const WindowSizeLimits& limits, double scale)
{
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = physical (limits.minWidth, scale);
    hints.min_height = physical (limits.minHeight, scale);
    hints.max_width = physical (limits.maxWidth, scale);
    hints.max_height = physical (limits.maxHeight, scale);
    hints.flags &= ~PAspect;

    if (! limits.narrowest.isEmpty() && ! limits.widest.isEmpty())
    {
        // Each bound lies half a pixel of width beyond its size. A manager may hold the proportion in single-precision
        // floats and then trim a pixel off a size that is exactly on a bound; half a pixel is far more than that
        // rounding at any size, and too little to let in another height at the bound's own width.
        hints.flags |= PAspect;
        hints.min_aspect.x = 2 * physical (limits.narrowest.getWidth(), scale) - 1;
        hints.min_aspect.y = 2 * physical (limits.narrowest.getHeight(), scale);
        hints.max_aspect.x = 2 * physical (limits.widest.getWidth(), scale) + 1;
        hints.max_aspect.y = 2 * physical (limits.widest.getHeight(), scale);
    }
}

/** Called by the graphics library in place of its own call: a window's hints go out with its limits. */
void setNormalHintsWithLimits (::Display* display, ::Window window, XSizeHints* hints)
{
    for (const auto& [component, limits] : limitedWindows)
        if (auto* const peer = component->getPeer(); peer != nullptr && (::Window) peer->getNativeHandle() == window)
        {
            auto withLimits = *hints;
            addLimits (withLimits, limits, peer->getPlatformScaleFactor());
            graphicsLibraryCall (display, window, &withLimits);
            return;
        }

    graphicsLibraryCall (display, window, hints);
}

/** Adds the limits to what the manager has been told of the peer's window. */
void tellLimits (juce::ComponentPeer& peer, const WindowSizeLimits& limits)
{
    auto* const display = graphicsDisplay();
    static const auto getNormalHints = reinterpret_cast<GetNormalHints> (findX11Function ("XGetWMNormalHints"));

    if (display == nullptr || getNormalHints == nullptr)
        return;

    auto* const x11 = juce::X11Symbols::getInstance();
    const auto window = (::Window) peer.getNativeHandle();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const std::unique_ptr<XSizeHints, XFree> hints { x11->xAllocSizeHints() };

    if (hints == nullptr)
        return;

    long supplied = 0;

    if (getNormalHints (display, window, hints.get(), &supplied) == 0)
        hints->flags = 0;

    addLimits (*hints, limits, peer.getPlatformScaleFactor());
    graphicsLibraryCall (display, window, hints.get());
}
} // namespace

WindowSizeHints::WindowSizeHints (juce::Component& windowToLimit) : window (windowToLimit)
{
    if (numberOfHints++ == 0)
    {
        auto* const x11 = juce::X11Symbols::getInstance();
        graphicsLibraryCall = std::exchange (x11->xSetWMNormalHints, setNormalHintsWithLimits);
    }
}

WindowSizeHints::~WindowSizeHints()
{
    limitedWindows.erase (&window);

    if (--numberOfHints == 0)
        if (auto* const x11 = juce::X11Symbols::getInstanceWithoutCreating();
            x11 != nullptr && x11->xSetWMNormalHints == setNormalHintsWithLimits)
            x11->xSetWMNormalHints = graphicsLibraryCall;
}

void WindowSizeHints::setLimits (const WindowSizeLimits& limits)
{
    if (const auto told = limitedWindows.find (&window); told != limitedWindows.end() && told->second == limits)
        return;

    limitedWindows[&window] = limits;

    if (auto* const peer = window.getPeer())
        tellLimits (*peer, limits);
}

void requestWindowSize (juce::ComponentPeer& peer, int width, int height)
{
    auto* const display = graphicsDisplay();

    if (display == nullptr)
        return;

    auto* const x11 = juce::X11Symbols::getInstance();
    const auto scale = peer.getPlatformScaleFactor();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    x11->xResizeWindow (display, (::Window) peer.getNativeHandle(), (unsigned) physical (width, scale),
                        (unsigned) physical (height, scale));
    x11->xFlush (display);
}

void requestWindowBounds (juce::ComponentPeer& peer, juce::Rectangle<int> bounds)
{
    auto* const display = graphicsDisplay();

    if (display == nullptr)
        return;

    // The manager puts the frame's top left corner where it is asked to, as the graphics library moves a window.
    auto* const x11 = juce::X11Symbols::getInstance();
    const auto scale = peer.getPlatformScaleFactor();
    juce::BorderSize<int> frame;

    if (const auto size = peer.getFrameSizeIfPresent())
        frame = size->multipliedBy (scale);

    const auto topLeft = juce::Desktop::getInstance().getDisplays().logicalToPhysical (bounds.getTopLeft());
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    x11->xMoveResizeWindow (display, (::Window) peer.getNativeHandle(), topLeft.x - frame.getLeft(),
                            topLeft.y - frame.getTop(), (unsigned) physical (bounds.getWidth(), scale),
                            (unsigned) physical (bounds.getHeight(), scale));
    x11->xFlush (display);
}
} // namespace platform
