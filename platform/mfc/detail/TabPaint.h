#pragma once
// The plain look of the tab control: raised tabs side by side on top of a raised frame around the display area, the
// selected tab larger and joined to the frame. Inside, each tab has its text in the middle of its item rectangle
// less the two-pixel edge. The display area itself is left to the windows the owner shows there.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

namespace Mfc::detail {

struct PaintedTab
{
    std::string text;
    RECT rect; // as TCM_GETITEMRECT answers it
};

class TabPaint
{
public:
    // areaTop: where the frame of the display area starts, below the row of tabs.
    static void Paint(HWND window, const std::vector<PaintedTab>& tabs, int selected, LONG areaTop);
};

} // namespace Mfc::detail
