#pragma once
// A combo box of a group-edit page that remembers whether the user changed its selection, so the page writes the
// field back only then.

#include "platform/mfc/CComboBox.h"

class CCommonComboBox : public CComboBox
{
public:
    CCommonComboBox();

    // Set by the user's choice; the owning page reads and clears it.
    bool IsChanged() const { return m_changedByUser; }
    void SetChanged(bool changed) { m_changedByUser = changed; }

protected:
    afx_msg BOOL OnSelChange();

private:
    bool m_changedByUser = false;

    DECLARE_DYNAMIC(CCommonComboBox)
    DECLARE_MESSAGE_MAP()
};
