/*
 * Hands its arguments on to CNumberEdit, whose handlers and conversions it uses unchanged.
 */
#include "platform/halvix/CNumberEditModal.h"

IMPLEMENT_DYNAMIC(CNumberEditModal, CNumberEdit)

CNumberEditModal::CNumberEditModal(bool bAllowNegative, bool bFloatingPoint, int nDecimals, bool bImperialUnitChars)
    : CNumberEdit(bAllowNegative, bFloatingPoint, nDecimals, bImperialUnitChars)
{
}
