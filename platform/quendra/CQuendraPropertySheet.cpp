/*
 * Puts its own tab control, whose tabs can be disabled, in the place of the base sheet's, and
 * keeps the enabled state of a tab in that control. Adding a page and changing a tab both go
 * through UpdateTab, so an override of it governs both.
 */
#include "platform/quendra/CQuendraPropertySheet.h"

#include "platform/win/WinPaint.h"

IMPLEMENT_DYNAMIC(CQuendraPropertySheet, CPropertySheet)

CQuendraPropertySheet::CQuendraPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CQuendraPropertySheet::CQuendraPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CQuendraPropertySheet::CQuendraPropertySheet() = default;

CTabCtrlWithDisable& CQuendraPropertySheet::GetTabCtrlWithDisable()
{
    return m_tabCtrl;
}

void CQuendraPropertySheet::RedrawTabCtrl()
{
    if (m_tabCtrl.GetSafeHwnd() != nullptr) m_tabCtrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQuendraPropertySheet::AddEnabledPage(CPropertyPage* page, bool enabled)
{
    AddPage(page);
    // The page just added is the last one: as the third page it has index 2.
    UpdateTab(GetPageCount() - 1, enabled);
}

void CQuendraPropertySheet::UpdateTab(int index, bool enabled)
{
    m_tabCtrl.EnableTab(index, enabled ? TRUE : FALSE);
    RedrawTabCtrl();
}

CTabCtrl& CQuendraPropertySheet::SheetTabCtrl()
{
    return m_tabCtrl;
}
