#pragma once
// The plain look of the "Edit" window class: the text on the window colour, or on the button face while read-only or
// disabled, wrapped in a multi-line edit that does not scroll sideways; on one line, tabs go to the tab stops. The
// border is the window frame's; the whole text shows from its start, with neither caret nor selection drawn.

#include "platform/win/WinTypes.h"

#include <vector>

namespace Mfc::detail {

class EditPaint
{
public:
    // passwordChar stands for each character of a password edit's text; tabStops in dialog units (EM_SETTABSTOPS).
    static void Paint(HWND window, char passwordChar, const std::vector<int>& tabStops);
};

} // namespace Mfc::detail
