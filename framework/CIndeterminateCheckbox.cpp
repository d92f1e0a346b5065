/*
 * Keeps three things apart: the baseline that was loaded, the state now shown, and whether the
 * user clicked. SetValue resets all three, whereas SetCurrentValue and a loading exchange move
 * only the shown state.
 */
#include "framework/CIndeterminateCheckbox.h"

#include "platform/mfc/CDataExchange.h"

IMPLEMENT_DYNAMIC(CIndeterminateCheckbox, CButton)

BEGIN_MESSAGE_MAP(CIndeterminateCheckbox, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CIndeterminateCheckbox::OnClicked)
END_MESSAGE_MAP()

CIndeterminateCheckbox::CIndeterminateCheckbox()
    : m_baseline(CTriBool::e_false), m_current(CTriBool::e_false), m_userChanged(false)
{
}

void CIndeterminateCheckbox::SetValue(const CTriBool& value)
{
    m_baseline = value;
    m_current = value;
    m_userChanged = false;
    Show();
}

void CIndeterminateCheckbox::SetCurrentValue(const CTriBool& value)
{
    m_current = value;
    Show();
}

bool CIndeterminateCheckbox::IsChanged() const
{
    // From a false baseline, one click gives true and counts as a change; a second gives false
    // again and does not. From an indeterminate baseline any click counts.
    return m_userChanged && !(m_current == m_baseline);
}

void CIndeterminateCheckbox::DoDataExchange(CDataExchange* pDX, CTriBool& value)
{
    if (pDX->m_bSaveAndValidate) {
        // Without a window the last stored state is returned.
        if (GetSafeHwnd() != nullptr) m_current.FromBST(static_cast<int>(SendMessage(BM_GETCHECK)));
        value = m_current;
    } else {
        m_current = value;
        Show();
    }
}

BOOL CIndeterminateCheckbox::OnClicked()
{
    if (m_current == CTriBool::e_false || m_current == CTriBool::e_indeterminate)
        m_current = CTriBool(CTriBool::e_true);
    else if (m_current == CTriBool::e_true)
        m_current = CTriBool(CTriBool::e_false);
    // Overrides whatever state the button may have given itself on the click.
    Show();
    m_userChanged = true;
    // The page handles the click too.
    return FALSE;
}

void CIndeterminateCheckbox::Show()
{
    if (GetSafeHwnd() != nullptr) SendMessage(BM_SETCHECK, static_cast<WPARAM>(m_current.AsBST()));
}
