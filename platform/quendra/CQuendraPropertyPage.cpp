/*
 * Answers the sheet's idle message by running the command-update handlers for the page's controls.
 */
#include "platform/quendra/CQuendraPropertyPage.h"

IMPLEMENT_DYNAMIC(CQuendraPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CQuendraPropertyPage, CPropertyPage)
ON_MESSAGE(WM_KICKIDLE, &CQuendraPropertyPage::OnKickIdle)
END_MESSAGE_MAP()

CQuendraPropertyPage::CQuendraPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CQuendraPropertyPage::CQuendraPropertyPage() = default;

LRESULT CQuendraPropertyPage::OnKickIdle(WPARAM, LPARAM)
{
    // FALSE leaves controls without a handler as they are; TRUE would disable them.
    UpdateDialogControls(this, FALSE);
    return 0;
}
