#pragma once
// An object combo of a group-edit page that remembers whether the user changed its selection, so the page writes
// the chosen object back only then.

#include "platform/quendra/CGenericObjectComboBoxEx.h"

class CCommonGenericObjectComboBoxEx : public CGenericObjectComboBoxEx
{
public:
    CCommonGenericObjectComboBoxEx();

    // Set by the user's choice; the owning page reads and clears it.
    bool IsChanged() const { return m_changedByUser; }
    void SetChanged(bool changed) { m_changedByUser = changed; }

protected:
    afx_msg BOOL OnSelChangeByUser();

private:
    bool m_changedByUser = false;

    DECLARE_DYNAMIC(CCommonGenericObjectComboBoxEx)
    DECLARE_MESSAGE_MAP()
};
