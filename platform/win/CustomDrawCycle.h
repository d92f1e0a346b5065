#pragma once
// One paint of a custom-drawn control, asking its parent at each stage as common controls do: before the paint,
// then (when asked for) before and after each item and after the paint. A control's painting reads:
//
//     Headless::CustomDrawCycle cycle(hwnd, dc, client);
//     if (cycle.Begin()) {
//         if (cycle.BeginItem(TBCD_THUMB, thumb, 0)) DrawThumb(dc);
//         cycle.EndItem();
//     }
//     cycle.End();

#include "platform/win/WinCustomDraw.h"

namespace Headless {

class CustomDrawCycle
{
public:
    CustomDrawCycle(HWND control, HDC dc, const RECT& rect);

    // CDDS_PREPAINT; false when the parent answered CDRF_SKIPDEFAULT and the control draws nothing.
    bool Begin();
    // CDDS_ITEMPREPAINT, only when the parent asked for items; false when it drew the item itself.
    bool BeginItem(DWORD_PTR item, const RECT& rect, UINT state, LPARAM itemData = 0);
    // CDDS_ITEMPOSTPAINT for the last item, when the parent asked for it.
    void EndItem();
    // CDDS_POSTPAINT, when the parent asked for it.
    void End();

private:
    LRESULT Ask(DWORD stage, const RECT& rect, DWORD_PTR item = 0, UINT state = 0, LPARAM itemData = 0);

    HWND m_control;
    NMCUSTOMDRAW m_draw{};
    RECT m_rect;
    LRESULT m_paintAnswer = CDRF_DODEFAULT;
    LRESULT m_itemAnswer = CDRF_DODEFAULT;
};

} // namespace Headless
