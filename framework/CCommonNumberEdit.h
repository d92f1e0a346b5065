#pragma once
// A number edit of a group-edit page that remembers whether the user changed its text, so the page takes its value
// only then.

#include "platform/halvix/CNumberEdit.h"

class CCommonNumberEdit : public CNumberEdit
{
public:
    CCommonNumberEdit();
    CCommonNumberEdit(bool bAllowNegative, bool bFloatingPoint, int nDecimals, bool bImperialUnitChars);

    // Set by every text update the control reports; the owning page reads and clears it.
    bool IsChanged() const { return m_changedByUser; }
    void SetChanged(bool changed) { m_changedByUser = changed; }

protected:
    afx_msg void OnUpdate();

private:
    bool m_changedByUser = false;

    DECLARE_DYNAMIC(CCommonNumberEdit)
    DECLARE_MESSAGE_MAP()
};
