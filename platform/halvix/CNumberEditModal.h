#pragma once
// The number edit of the controls library's modal dialogs; it sits in a dialog, so it is never an in-place editor and
// tells no parent when editing ends.

#include "platform/halvix/CNumberEdit.h"

class CNumberEditModal : public CNumberEdit
{
public:
    explicit CNumberEditModal(bool bAllowNegative = false, bool bFloatingPoint = false, int nDecimals = -1,
                              bool bImperialUnitChars = false);

    DECLARE_DYNAMIC(CNumberEditModal)
};
