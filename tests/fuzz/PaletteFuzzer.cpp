// The palette file: the colours that the product's theme is worked out from.

#include "FuzzSupport.h"

#include "editor/OrvMenuLookAndFeel.h"
#include "framework/services/ByteCursor.h"
#include "framework/ui/theme/ThemeColours.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;

    // Text that does not parse gives no palette, which is no failure: the input then ends without
    // a check.
    if (const auto palette =
            orv::OrvMenuLookAndFeel::parsePalette (tarvik::ByteCursor::toText (fuzz::bytesOf (data, size))))
    {
        fuzz::check (palette->menu.isOpaque() && palette->text.isOpaque() && palette->border.isOpaque()
                         && palette->accent.isOpaque(),
                     "a palette's colours are opaque");
        // The result is dropped, since working the theme out only has to get through without a
        // crash or a failed assertion.
        tarvik::ThemeColours::fromPalette (*palette);
    }

    return 0;
}
