#pragma once
// The plain look of the "Edit" window class: the text on the window colour, or on the button face while read-only or
// disabled, wrapped in a multi-line edit that does not scroll sideways. The border is the window frame's; the whole
// text shows from its start, with neither caret nor selection drawn.

#include "platform/win/WinTypes.h"

namespace Mfc::detail {

class EditPaint
{
public:
    // passwordChar stands for each character of a password edit's text.
    static void Paint(HWND window, char passwordChar);
};

} // namespace Mfc::detail
