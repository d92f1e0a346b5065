/*
 * Passes any focus it receives straight back to the window that lost it, if that still has a
 * handle.
 */
#include "controls/CStaticNoFocus.h"

#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"

BEGIN_MESSAGE_MAP(CStaticNoFocus, CStatic)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CStaticNoFocus::CStaticNoFocus() = default;

void CStaticNoFocus::OnSetFocus(CWnd* pOldWnd)
{
    if (pOldWnd != nullptr && pOldWnd->GetSafeHwnd() != nullptr) pOldWnd->SetFocus();
}
