#include "framework/CCommonComboBox.h"

#include "platform/win/WinNotifications.h"

IMPLEMENT_DYNAMIC(CCommonComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CCommonComboBox, CComboBox)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CCommonComboBox::OnSelChange)
END_MESSAGE_MAP()

CCommonComboBox::CCommonComboBox() = default;

BOOL CCommonComboBox::OnSelChange()
{
    m_changedByUser = true;
    // The page reacts to the choice as well.
    return FALSE;
}
