/*
 * Builds dialog windows from resource templates, runs them modally or modelessly and ties their
 * controls to the class's data. DoModal and Create both lead to CreateFromTemplate, which makes
 * the window, then its controls, and then sends WM_INITDIALOG; HandleInitDialog passes that to
 * OnInitDialog, which loads the controls. OnOK saves them and ends the dialog only if that
 * succeeds. EndDialog hands its result to the loop on DoModal's stack, which m_modalLoop points to
 * only while DoModal runs.
 */
#include "platform/mfc/CDialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/ModalLoop.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/DialogNavigation.h"
#include "platform/mfc/detail/DialogWindow.h"
#include "platform/mfc/detail/StandardClasses.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <stdexcept>
#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The dialog whose UpdateData runs: its controls' notifications are held back meanwhile, so loading a value does
// not look like the user typing it.
HWND g_exchanging = nullptr;

// Climbs from a child window to the window that contains it: from an edit in a panel to the frame.
// DoModal needs this, since disabling just a child would leave the rest of its frame usable. Null
// gives null.
HWND TopLevelOf(HWND window)
{
    while (window != nullptr && (static_cast<DWORD>(::GetWindowLong(window, GWL_STYLE)) & WS_CHILD))
        window = ::GetParent(window);
    return window;
}

// A pop-up dialog lies at its template position in its owner's client area; DS_CENTER centres it on the owner, or
// on the work area without one.
void PlacePopup(RECT& rect, HWND owner, DWORD style)
{
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    POINT origin{rect.left, rect.top};
    if (style & DS_CENTER) {
        RECT area{};
        if (owner != nullptr)
            ::GetWindowRect(owner, &area);
        else
            ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
        // Half of the spare room goes on each side: an area from 100 to 900 and a width of 300
        // give 100 + (800 - 300) / 2 = 350. A dialog larger than the area sticks out evenly.
        origin =
            POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
    } else if (owner != nullptr) {
        ::ClientToScreen(owner, &origin);
    }
    rect = RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}

} // namespace

CDialog::CDialog() : CDialog(0, nullptr) {}

// m_nIDHelp is also the template number that CreateFromTemplate looks up.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd), m_modalLoop(nullptr)
{
}

CDialog::~CDialog() = default;

// A missing template throws, while a window that cannot be created gives FALSE. The parent is the
// containing window for a child dialog and the owner for a pop-up.
BOOL CDialog::CreateFromTemplate(HWND parent, bool modal)
{
    Mfc::detail::StandardClasses::Ensure();
    const Resources::DialogTemplate* dialogTemplate = Resources::FindDialogTemplate(m_nIDHelp);
    if (dialogTemplate == nullptr)
        throw std::invalid_argument("CDialog: no dialog template " + std::to_string(m_nIDHelp));
    // Shown once initialised: by the modal loop when it first falls idle, or below for a modeless dialog.
    const DWORD style = dialogTemplate->style & ~WS_VISIBLE;
    // WS_EX_CONTROLPARENT lets keyboard navigation in a surrounding dialog step into this one's
    // controls.
    const DWORD exStyle = dialogTemplate->exStyle | ((style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    RECT rect = Mfc::detail::DialogWindow::Pixels(dialogTemplate->rect);
    // The template gives the client area, so a pop-up is enlarged by its frame before it is
    // placed. A child keeps its template rectangle.
    if (!(style & WS_CHILD)) {
        ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
        PlacePopup(rect, parent, style);
    }
    if (!CreateEx(exStyle, Mfc::detail::DialogWindow::ClassName, dialogTemplate->caption, style, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, parent, nullptr))
        return FALSE;
    // The controls must exist before WM_INITDIALOG, because its handler loads values into them.
    Mfc::detail::DialogWindow::CreateControls(m_hWnd, *dialogTemplate);
    const HWND first = Mfc::detail::DialogNavigation::NextTabStop(m_hWnd, nullptr, false);
    // A zero answer means that the handler has set the focus itself. The handler may also have
    // destroyed the control, hence the second test.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) && ::IsWindow(first))
        Mfc::detail::DialogNavigation::Focus(first);
    // The template's own style is read because WS_VISIBLE was removed from the local copy. The
    // handler may already have shown or destroyed the window.
    if (!modal && (dialogTemplate->style & WS_VISIBLE) && ::IsWindow(m_hWnd) && !(GetStyle() & WS_VISIBLE))
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    // Without a parent, the window that has the focus supplies the owner.
    const HWND owner = TopLevelOf(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : ::GetFocus());
    const HWND focus = ::GetFocus();
    // An owner that is already disabled, perhaps by another dialog, is left so and not enabled at
    // the end.
    const bool enableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    ModalLoop loop(*this, m_nIDHelp);
    // Undone however the dialog ends, a failure thrown from inside the loop included.
    struct Cleanup
    {
        CDialog& dialog;
        HWND owner;
        HWND focus;
        bool enableOwner;
        ~Cleanup()
        {
            // The pointer is cleared first, so nothing that runs during destruction can reach the
            // loop. The owner is enabled before the dialog goes, since otherwise Windows would
            // activate some other window.
            dialog.m_modalLoop = nullptr;
            if (enableOwner) ::EnableWindow(owner, TRUE);
            dialog.DestroyWindow();
            if (::IsWindow(focus)) ::SetFocus(focus);
        }
    } cleanup{*this, owner, focus, enableOwner};
    if (enableOwner) ::EnableWindow(owner, FALSE);
    // Set before the window is created, so that an EndDialog called from OnInitDialog already
    // reaches the loop.
    m_modalLoop = &loop;
    if (!CreateFromTemplate(owner, true)) return -1;
    // Already over when OnInitDialog ended it.
    return loop.Run();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    const HWND parent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    // The template is looked up here only to choose the parent: a child dialog goes into the given
    // window itself, a pop-up is owned by its top-level window. If it is missing,
    // CreateFromTemplate throws.
    const Resources::DialogTemplate* dialogTemplate = Resources::FindDialogTemplate(nIDTemplate);
    const bool child = dialogTemplate != nullptr && (dialogTemplate->style & WS_CHILD);
    return CreateFromTemplate(child ? parent : TopLevelOf(parent), false);
}

// As on Windows the dialog disappears at once; a modal one is destroyed when its loop has ended.
void CDialog::EndDialog(int nResult)
{
    // A modeless dialog has no loop, so it is only hidden and its window lives on.
    if (m_modalLoop != nullptr) m_modalLoop->End(nResult);
    ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    struct Exchanging
    {
        // The previous value is restored, not cleared, so an exchange nested in another leaves the
        // outer one still marked. The destructor also does this when an exception passes through.
        HWND outer;
        ~Exchanging() { g_exchanging = outer; }
    } exchanging{g_exchanging};
    g_exchanging = m_hWnd;
    // Run takes a plain function pointer, so the lambda captures nothing and gets the dialog as an
    // argument; the cast holds because this is what was passed.
    return CDataExchange::Run(this, bSaveAndValidate, [](CWnd* dialog, CDataExchange* pDX) {
        static_cast<CDialog*>(dialog)->DoDataExchange(pDX);
    });
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    Mfc::detail::DialogWindow::MapDialogRect(*lpRect);
}

void CDialog::NextDlgCtrl() const
{
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}

// The 1 in the last argument marks the first as a window handle; with 0 there it is a direction,
// as in NextDlgCtrl and PrevDlgCtrl.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0));
}

void CDialog::GetDlgItem(int nID, HWND* phWnd) const
{
    *phWnd = ::GetDlgItem(m_hWnd, nID);
}

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString);
}

int CDialog::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    return ::GetWindowText(::GetDlgItem(m_hWnd, nID), lpStr, nMaxCount);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing control leaves an empty string and not the caller's old text.
    rString.Empty();
    CWnd* item = GetDlgItem(nID);
    if (item == nullptr) return 0;
    item->GetWindowText(rString);
    return rString.GetLength();
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_SETCHECK, nCheck, 0);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}

// Goes through the existing children, so gaps in the ID range do no harm. With IDs 10 to 12 and 11
// to check, 10 and 12 are cleared; an ID outside the range clears them all.
void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        if (id >= nIDFirstButton && id <= nIDLastButton)
            ::SendMessage(child, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// The lowest checked ID wins, and 0 means that none is checked.
int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (IsDlgButtonChecked(id) != BST_UNCHECKED) return id;
    return 0;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    // Only keyboard messages go on to dialog navigation; mouse and other messages are dispatched
    // as usual.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    return Mfc::detail::DialogWindow::IsDialogMessage(m_hWnd, *pMsg);
}

BOOL CDialog::OnInitDialog()
{
    if (UpdateData(FALSE)) return TRUE;
    // When loading fails, the dialog ends with -1, the same answer DoModal gives when the window
    // cannot be created.
    EndDialog(-1);
    return FALSE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

// Nothing is saved, so the members keep their values from before.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Dialogs with data override this; without an override, UpdateData has nothing to move and
// succeeds.
void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam is the handle of the control that sent the notification; menu and
    // accelerator commands carry 0 and still get through. TRUE reports the held-back message as
    // handled.
    if (lParam != 0 && g_exchanging == m_hWnd) return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

// The result becomes the answer to SendMessage in CreateFromTemplate, which decides on the initial
// focus.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}
