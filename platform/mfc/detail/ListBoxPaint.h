#pragma once
// The plain look of the "ListBox" window class: one row per item from the first shown, on the window colour, the
// selected items highlighted. The border is the window frame's; the caret item shows the dotted focus frame while the
// list has the focus.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

namespace Mfc::detail {

struct PaintedListItem
{
    std::string text;
    bool selected;
    bool focused; // the caret item, while the list has the focus
};

class ListBoxPaint
{
public:
    // shown: the items from the top row down.
    static void Paint(HWND window, const std::vector<PaintedListItem>& shown, int itemHeight);
};

} // namespace Mfc::detail
