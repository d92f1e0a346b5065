#pragma once
// The application framework's property sheet, the base of every object editor's sheet. Its tab control is one whose
// tabs can be disabled, so an editor keeps the user off the pages that do not apply to what is edited.

#include "platform/halvix/CTabCtrlWithDisable.h"
#include "platform/mfc/CPropertySheet.h"

class CQuendraPropertySheet : public CPropertySheet
{
public:
    explicit CQuendraPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CQuendraPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CQuendraPropertySheet();

    // The sheet's tab control, also before the sheet has a window: tabs disabled early stay disabled once it shows.
    CTabCtrlWithDisable& GetTabCtrlWithDisable();
    // Repaints the tab strip at once, after tabs were enabled or disabled; nothing while there is no window.
    void RedrawTabCtrl();
    // Adds the page with its tab enabled or disabled, before or after the sheet has a window.
    void AddEnabledPage(CPropertyPage* page, bool enabled);
    // Enables or disables the tab at the index and repaints the strip. A sheet may keep some tabs as they are.
    virtual void UpdateTab(int index, bool enabled);

protected:
    CTabCtrl& SheetTabCtrl() override;

private:
    CTabCtrlWithDisable m_tabCtrl;

    DECLARE_DYNAMIC(CQuendraPropertySheet)
};
