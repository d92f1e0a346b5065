/*
 * Embeds the routing editor when the dialog opens, exchanges data with both windows in one
 * UpdateData call, and on OK lets the editor finish before the dialog closes.
 */
#include "routing/CFinalDestinationDialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/RoutingEditor.h"

IMPLEMENT_DYNAMIC(CFinalDestinationDialog, CDialog)

CFinalDestinationDialog::CFinalDestinationDialog(CWnd* pParent, const CString& caption, CEntityTypeProvider* provider,
                                                 bool* entityTypeSource)
    : CDialog(Resources::Dialog::IDD_FINAL_DESTINATION_DIALOG, pParent),
      m_linkControl(Route_Type_Dialog::e_finalDestinationDialog, provider, entityTypeSource), m_caption(caption)
{
}

BOOL CFinalDestinationDialog::UpdateData(BOOL bSaveAndValidate)
{
    const BOOL own = CDialog::UpdateData(bSaveAndValidate);
    // Kept apart from the call above, as joining the two with && would skip the editor after a
    // failure; an editor without a window counts as a success.
    const BOOL editor = m_linkControl.GetSafeHwnd() != nullptr ? m_linkControl.UpdateData(bSaveAndValidate) : TRUE;
    return own && editor;
}

void CFinalDestinationDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, Resources::Control::IDC_ROUTE_PLACEHOLDER, m_placeholder);
}

BOOL CFinalDestinationDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    SetWindowText(m_caption);
    // Needs the base call first: its data exchange attaches the placeholder to its window.
    m_linkControl.EmbedOver(this, m_placeholder);
    return result;
}

void CFinalDestinationDialog::OnOK()
{
    // Enter in a field of the editor presses this default button with the focus left in the field; a click on
    // the button takes the focus to it.
    const HWND focus = ::GetFocus();
    if (focus != nullptr && m_linkControl.GetSafeHwnd() != nullptr && ::IsChild(m_linkControl.GetSafeHwnd(), focus))
        return;
    m_linkControl.OnBnClickedOK();
    // Called directly, so CDialog::OnOK and its own data exchange do not run.
    EndDialog(IDOK);
}
