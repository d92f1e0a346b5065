#include "framework/CCommonGenericObjectComboBoxEx.h"

#include "platform/win/WinNotifications.h"

IMPLEMENT_DYNAMIC(CCommonGenericObjectComboBoxEx, CGenericObjectComboBoxEx)

BEGIN_MESSAGE_MAP(CCommonGenericObjectComboBoxEx, CGenericObjectComboBoxEx)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CCommonGenericObjectComboBoxEx::OnSelChangeByUser)
END_MESSAGE_MAP()

CCommonGenericObjectComboBoxEx::CCommonGenericObjectComboBoxEx() = default;

BOOL CCommonGenericObjectComboBoxEx::OnSelChangeByUser()
{
    m_changedByUser = true;
    // The object combo takes the pick as its chosen object and decides whether the page hears of it.
    return CGenericObjectComboBoxEx::OnSelchange();
}
