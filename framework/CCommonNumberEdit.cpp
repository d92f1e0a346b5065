/*
 * Turns the EN_UPDATE that the control sends its parent back to the control itself, where it marks
 * the text as changed.
 */
#include "framework/CCommonNumberEdit.h"

#include "platform/win/WinNotifications.h"

IMPLEMENT_DYNAMIC(CCommonNumberEdit, CNumberEdit)

// The update is consumed here: the page does not see EN_UPDATE.
BEGIN_MESSAGE_MAP(CCommonNumberEdit, CNumberEdit)
ON_CONTROL_REFLECT(EN_UPDATE, &CCommonNumberEdit::OnUpdate)
END_MESSAGE_MAP()

CCommonNumberEdit::CCommonNumberEdit() = default;

CCommonNumberEdit::CCommonNumberEdit(bool bAllowNegative, bool bFloatingPoint, int nDecimals, bool bImperialUnitChars)
    : CNumberEdit(bAllowNegative, bFloatingPoint, nDecimals, bImperialUnitChars)
{
}

void CCommonNumberEdit::OnUpdate()
{
    // Text set by code can raise EN_UPDATE too, so a page clears the flag after loading.
    m_changedByUser = true;
}
