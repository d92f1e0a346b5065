/*
 * Greys the angle and tolerance controls according to the state held by the check box. A click
 * first brings that state up to date and then applies it to the labels and edits.
 */
#include "framework/CFacingDirectionPageUI.h"

#include "platform/mfc/CDataExchange.h"

// Both edits take non-negative decimal numbers with three decimals and no imperial unit
// characters.
CFacingDirectionPageUI::CFacingDirectionPageUI()
    : m_angleEdit(false, true, 3, false), m_toleranceEdit(false, true, 3, false)
{
}

void CFacingDirectionPageUI::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FACE_AT_LABEL, m_faceAtLabel);
    DDX_Control(pDX, IDC_ANGLE_UNITS, m_angleUnitsLabel);
    DDX_Control(pDX, IDC_TOLERANCE_LABEL, m_toleranceLabel);
    DDX_Control(pDX, IDC_TOLERANCE_UNITS, m_toleranceUnitsLabel);
}

void CFacingDirectionPageUI::EnableControls()
{
    if (m_applyFacingCheck.GetSafeHwnd() == nullptr) return;
    // A state the box cannot show counts as differing, which enables the fields: nothing throws out of the page's
    // handlers.
    const BOOL enable = m_applyFacingCheck.GetCurrentValue() == CTriBool::e_false ? FALSE : TRUE;
    // The labels are attached in DoDataExchange but the edits are not, so each window is checked
    // on its own.
    for (CWnd* control : {static_cast<CWnd*>(&m_faceAtLabel), static_cast<CWnd*>(&m_angleUnitsLabel),
                          static_cast<CWnd*>(&m_toleranceLabel), static_cast<CWnd*>(&m_toleranceUnitsLabel),
                          static_cast<CWnd*>(&m_angleEdit), static_cast<CWnd*>(&m_toleranceEdit)})
        if (control->GetSafeHwnd() != nullptr) control->EnableWindow(enable);
}

// The state is read back from the window first, because EnableControls goes by the stored value.
void CFacingDirectionPageUI::OnApplyFacingClicked()
{
    if (m_applyFacingCheck.GetSafeHwnd() != nullptr)
        m_applyFacingCheck.SetCurrentValue(
            CTriBool(CTriBool::e_false).FromBST(static_cast<int>(m_applyFacingCheck.SendMessage(BM_GETCHECK))));
    EnableControls();
}
