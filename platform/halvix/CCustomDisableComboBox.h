#pragma once
// The controls library's combo box that stays readable when disabled. The library uses it only as a combo box; the
// look of its disabled state is the controls library's own and is not drawn here.

#include "platform/mfc/CComboBox.h"

class CCustomDisableComboBox : public CComboBox
{
public:
    CCustomDisableComboBox();

    DECLARE_DYNAMIC(CCustomDisableComboBox)
};
