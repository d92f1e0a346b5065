#include "platform/halvix/CTabCtrlWithDisable.h"

#include "platform/win/WinInput.h"

IMPLEMENT_DYNAMIC(CTabCtrlWithDisable, CTabCtrl)

BEGIN_MESSAGE_MAP(CTabCtrlWithDisable, CTabCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTabCtrlWithDisable::CTabCtrlWithDisable() = default;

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

void CTabCtrlWithDisable::OnLButtonDown(UINT nFlags, CPoint point)
{
    TCHITTESTINFO hit{point, 0};
    const int tab = HitTest(&hit);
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
    if (next >= 0) SetCurFocus(next);
}

int CTabCtrlWithDisable::NextEnabledTab(int iTab, int step) const
{
    const int count = GetItemCount();
    for (int tab = iTab + step; tab >= 0 && tab < count; tab += step)
        if (IsTabEnabled(tab)) return tab;
    return -1;
}
