#pragma once

namespace tarvik
{
/** What a button of a dialog or card stands for: which key presses it, and whether choosing it counts as accepting.
    Kept as an int wherever a button's role is stored.

    primary      pressed by Return (the first of its kind); accepts.
    cancel       pressed by Escape and the close glyph (the first of its kind); does not accept.
    destructive  pressed only by itself; accepts.
    plain        pressed only by itself; does not accept. Also the role of an answer that chose no button.
*/
enum ButtonRole : int
{
    primary = 0,
    cancel = 1,
    destructive = 2,
    plain = 3
};

/** Whether an answer with this role counts as accepted. */
constexpr bool isAccepting (int role) noexcept
{
    return role == ButtonRole::primary || role == ButtonRole::destructive;
}
} // namespace tarvik
