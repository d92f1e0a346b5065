#pragma once
// The plain look of the "Edit" window class: the text on the window colour, or on the button face while read-only or
// disabled, wrapped in a multi-line edit that does not scroll sideways; on one line, tabs go to the tab stops. The
// border is the window frame's; the whole text shows from its start. The focused edit shows its caret, a line as high
// as the text before the character it stands at; no selection is drawn.

#include "platform/win/WinTypes.h"

#include <cstddef>
#include <vector>

namespace Mfc::detail {

class EditPaint
{
public:
    // passwordChar stands for each character of a password edit's text; tabStops in dialog units (EM_SETTABSTOPS).
    // caret: the caret's byte offset in the text while the edit has the focus, else null.
    static void Paint(HWND window, char passwordChar, const std::vector<int>& tabStops, const std::size_t* caret);
};

} // namespace Mfc::detail
