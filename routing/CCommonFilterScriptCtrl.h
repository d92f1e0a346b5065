#pragma once
// The script control of a group-edit page: it remembers whether the user changed the text, so the page stores the
// script only then.

#include "routing/CFilterScriptCtrl.h"

class CCommonFilterScriptCtrl : public CFilterScriptCtrl
{
public:
    CCommonFilterScriptCtrl();

    // Set by every change of the text but the control's own colouring; the owning page reads and clears it.
    bool IsChanged() const { return m_changedByUser; }
    void SetChanged(bool changed) { m_changedByUser = changed; }

protected:
    afx_msg BOOL OnChange();

private:
    bool m_changedByUser = false;

    DECLARE_DYNAMIC(CCommonFilterScriptCtrl)
    DECLARE_MESSAGE_MAP()
};
