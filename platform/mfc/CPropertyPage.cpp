/*
 * Turns the notifications a sheet sends to its page into calls of the page's overridables, and
 * their answers into the result codes the sheet acts on. OnNotify is the hub: activation loads the
 * controls, leaving saves them through UpdateData, and apply and reset run OnOK and OnCancel. The
 * window is made by CreatePage from the template whose number is in m_nIDHelp, and PreCreateWindow
 * makes it a child.
 */
#include "platform/mfc/CPropertyPage.h"

#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <stdexcept>
#include <string>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() : CPropertyPage(0) {}

// m_psp.pszTitle points into m_strCaption, so that string must stay unchanged for as long as the
// title is in use.
CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate), m_psp{PSP_HASHELP, nullptr}, m_bFirstSetActive(true)
{
    if (nIDCaption == 0) return;
    m_strCaption.LoadString(nIDCaption);
    m_psp.pszTitle = m_strCaption.GetString();
    m_psp.dwFlags |= PSP_USETITLE;
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::SetModified(BOOL bChanged)
{
    ::SendMessage(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CPropertyPage::CancelToClose()
{
    ::SendMessage(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation follows OnInitDialog, which has just loaded the controls.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

// Empty on purpose: ending the dialog is the sheet's business, and a page must not close itself.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the sheet's own notifications are handled here; those from the page's controls take the
    // usual route.
    if (header->hwndFrom != ::GetParent(m_hWnd)) return CDialog::OnNotify(wParam, lParam, pResult);
    LRESULT result = 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        // The sheet tests for exactly -1, so a refusal cannot be reported as a plain 1.
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        // Inverted: the sheet takes 0 as leave to go and anything else as a refusal.
        result = !OnKillActive();
        break;
    case PSN_APPLY:
        // With this refusal the sheet keeps its active page; it brings the refusing page forward
        // only for PSNRET_INVALID.
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        break;
    case PSN_QUERYCANCEL:
        result = !OnQueryCancel();
        break;
    case PSN_HELP:
        SendMessage(WM_COMMAND, ID_HELP);
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    *pResult = result;
    return TRUE;
}

BOOL CPropertyPage::PreCreateWindow(CREATESTRUCT& cs)
{
    constexpr DWORD Frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                            WS_DISABLED | WS_VISIBLE | DS_MODALFRAME;
    cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~Frame) | WS_CHILD | DS_CONTROL);
    cs.dwExStyle = (cs.dwExStyle & ~(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) | WS_EX_CONTROLPARENT;
    cs.hwndParent = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    return CDialog::PreCreateWindow(cs);
}

BOOL CPropertyPage::CreatePage(CPropertySheet& sheet)
{
    // A sheet can be opened again with the same page object; the new window's OnInitDialog loads
    // the controls afresh, so its first activation must again skip the reload.
    m_bFirstSetActive = true;
    return CDialog::Create(m_nIDHelp, &sheet);
}

const Resources::DialogTemplate& CPropertyPage::PageTemplate() const
{
    const Resources::DialogTemplate* found = Resources::FindDialogTemplate(m_nIDHelp);
    if (found == nullptr) throw std::invalid_argument("CPropertyPage: no dialog template " + std::to_string(m_nIDHelp));
    return *found;
}

CString CPropertyPage::TabText() const
{
    // The flag and the pointer must both be set for the title to replace the template's caption.
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle != nullptr) return m_psp.pszTitle;
    return PageTemplate().caption;
}
