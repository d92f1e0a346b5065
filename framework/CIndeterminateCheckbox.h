#pragma once
// A check box of a group-edit page that holds a CTriBool: it shows indeterminate while the edited objects differ,
// and a click cycles it between checked and unchecked only, so the user can never give it back the differing state.
// The page still receives the click.

#include "framework/CTriBool.h"
#include "platform/mfc/CButton.h"

class CIndeterminateCheckbox : public CButton
{
public:
    CIndeterminateCheckbox();

    // The baseline IsChanged compares with, and the state shown; clears the user's mark.
    void SetValue(const CTriBool& value);
    // The state shown, the baseline kept.
    void SetCurrentValue(const CTriBool& value);
    // The user clicked the box and it no longer shows the baseline.
    bool IsChanged() const;
    CTriBool GetCurrentValue() const { return m_current; }
    // Saving reads the box into value; loading shows value.
    void DoDataExchange(CDataExchange* pDX, CTriBool& value);

protected:
    afx_msg BOOL OnClicked();

private:
    void Show();

    CTriBool m_baseline;
    CTriBool m_current;
    bool m_userChanged;

    DECLARE_DYNAMIC(CIndeterminateCheckbox)
    DECLARE_MESSAGE_MAP()
};
