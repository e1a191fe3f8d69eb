#pragma once

namespace tarvik
{
/** The spacing of a dialog, in the pixels of the layer that shows it. The defaults are those of the standard
    dialogs; a caller may change them before the dialog is shown. A plain value.
*/
struct DialogMetrics
{
    /** Inset of the content from every edge of the card. */
    int margin = 22;

    /** Vertical gap after the title, after the body when there is no text field, and after the text field. */
    int gap = 12;

    /** Vertical gap between the body and the text field. */
    int fieldGap = 6;

    int titleHeight = 26;

    /** Height of the button row; the buttons are measured for it. */
    int buttonHeight = 30;

    /** Horizontal gap between neighbouring buttons. */
    int buttonGap = 8;

    int fieldHeight = 30;

    /** Content width limits; the body is wrapped at most maxWidth wide. */
    int minWidth = 280;
    int maxWidth = 460;

    /** 0: title left, body top-left, buttons right-aligned. 1: title, body lines and buttons centred. */
    int centred = 0;
};
} // namespace tarvik
