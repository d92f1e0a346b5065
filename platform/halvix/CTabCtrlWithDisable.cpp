/*
 * Adds disabled tabs to a tab control by keeping a set of their indexes beside it. Painting, mouse
 * clicks and the arrow keys consult that set: disabled tabs are greyed, ignore clicks and are
 * stepped over.
 */
#include "platform/halvix/CTabCtrlWithDisable.h"

#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CTabCtrlWithDisable, CTabCtrl)

BEGIN_MESSAGE_MAP(CTabCtrlWithDisable, CTabCtrl)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTabCtrlWithDisable::CTabCtrlWithDisable() = default;

// The set holds bare indexes, so they do not move along when tabs are inserted or removed. An
// index beyond the last tab is accepted, and painting skips it.
BOOL CTabCtrlWithDisable::EnableTab(int iTab, BOOL bEnable)
{
    if (iTab < 0) return FALSE;
    if (bEnable)
        m_disabled.erase(iTab);
    else
        m_disabled.insert(iTab);
    return TRUE;
}

BOOL CTabCtrlWithDisable::DisableTab(int iTab)
{
    return EnableTab(iTab, FALSE);
}

BOOL CTabCtrlWithDisable::IsTabEnabled(int iTab) const
{
    return m_disabled.count(iTab) == 0;
}

// The tab control draws every tab alike, its text in the middle of the item rectangle less the two-pixel edge; a
// disabled tab's inside is drawn again with the text greyed.
void CTabCtrlWithDisable::OnPaint()
{
    Default();
    if (m_disabled.empty()) return;
    CClientDC dc(this);
    CFont* font = CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    // A new DC starts with the system font, so the control's own is selected for the text to
    // match, and the old one is put back at the end.
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    constexpr int Edge = 2;
    for (const int tab : m_disabled) {
        TCHAR text[256] = {};
        TCITEM item{TCIF_TEXT, 0, 0, text, static_cast<int>(std::size(text)), 0, 0};
        CRect rect;
        if (!GetItem(tab, &item) || !GetItemRect(tab, &rect)) continue;
        CRect inside(rect.left + Edge, rect.top + Edge, rect.right - Edge, rect.bottom);
        dc.FillSolidRect(&inside, GetSysColor(COLOR_BTNFACE));
        dc.DrawText(text, -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (previous != nullptr) dc.SelectObject(previous);
}

void CTabCtrlWithDisable::OnLButtonDown(UINT nFlags, CPoint point)
{
    TCHITTESTINFO hit{point, 0};
    const int tab = HitTest(&hit);
    // A click outside the tabs gives -1 and goes on to the base class.
    if (tab >= 0 && !IsTabEnabled(tab)) return;
    CTabCtrl::OnLButtonDown(nFlags, point);
}

void CTabCtrlWithDisable::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_LEFT && nChar != VK_RIGHT) {
        CTabCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const int next = NextEnabledTab(GetCurSel(), nChar == VK_LEFT ? -1 : 1);
    // In a control without the button style, SetCurFocus also selects the tab and sends the change
    // notifications, which SetCurSel does not.
    if (next >= 0) SetCurFocus(next);
}

// Searches one way without wrapping. With tabs 1 and 2 of four disabled, going right from 0 finds
// 3, and going left from 0 gives -1, which leaves the selection alone.
int CTabCtrlWithDisable::NextEnabledTab(int iTab, int step) const
{
    const int count = GetItemCount();
    for (int tab = iTab + step; tab >= 0 && tab < count; tab += step)
        if (IsTabEnabled(tab)) return tab;
    return -1;
}
