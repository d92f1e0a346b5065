/*
 * Turns the control's reflected EN_CHANGE notifications into a changed flag, leaving out those
 * that arrive while the control is colouring its own text.
 */
#include "routing/CCommonFilterScriptCtrl.h"

#include "platform/win/WinNotifications.h"

IMPLEMENT_DYNAMIC(CCommonFilterScriptCtrl, CFilterScriptCtrl)

BEGIN_MESSAGE_MAP(CCommonFilterScriptCtrl, CFilterScriptCtrl)
ON_CONTROL_REFLECT_EX(EN_CHANGE, &CCommonFilterScriptCtrl::OnChange)
END_MESSAGE_MAP()

CCommonFilterScriptCtrl::CCommonFilterScriptCtrl() = default;

// The parent hears of the change too.
BOOL CCommonFilterScriptCtrl::OnChange()
{
    if (!IsColouring()) m_changedByUser = true;
    return FALSE;
}
