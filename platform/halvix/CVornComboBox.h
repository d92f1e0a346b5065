#pragma once
// The controls library's combo box whose drop-down list can be widened to show its longest item whole.

#include "platform/mfc/CComboBox.h"

class CVornComboBox : public CComboBox
{
public:
    CVornComboBox();

    // The drop-down list becomes as wide as the widest item text plus a scroll bar, never narrower than the box.
    void AdjustDropListForContent();

    DECLARE_DYNAMIC(CVornComboBox)
};
