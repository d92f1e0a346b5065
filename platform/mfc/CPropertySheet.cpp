/*
 * Runs a set of page dialogs inside one frame, with a tab control to choose between them and a row
 * of buttons. Changing tabs takes two steps: LeaveActivePage lets the current page save or refuse,
 * then ShowPage creates the new page if needed, activates it and hides the old one. OK and Apply
 * share ApplyPages, which asks the pages in turn. m_active is the page on show, and m_modified
 * holds the windows of pages with unapplied changes, which decides whether Apply is enabled. The
 * same class also serves as a child of another dialog, then without buttons.
 */
#include "platform/mfc/CPropertySheet.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/DialogNavigation.h"
#include "platform/mfc/detail/DialogWindow.h"
#include "platform/mfc/detail/PropertySheetFrame.h"
#include "platform/mfc/detail/TabControl.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <algorithm>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabSelChanging)
ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabSelChange)
ON_COMMAND(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
ON_COMMAND(IDHELP, &CPropertySheet::OnHelp)
ON_MESSAGE(PSM_CHANGED, &CPropertySheet::OnPageChanged)
ON_MESSAGE(PSM_UNCHANGED, &CPropertySheet::OnPageUnchanged)
ON_MESSAGE(PSM_CANCELTOCLOSE, &CPropertySheet::OnCancelToClose)
ON_MESSAGE(PSM_PRESSBUTTON, &CPropertySheet::OnPressButton)
ON_MESSAGE(PSM_RECALCPAGESIZES, &CPropertySheet::OnRecalcPageSizes)
ON_MESSAGE(WM_KICKIDLE, &CPropertySheet::OnKickIdle)
END_MESSAGE_MAP()

namespace {

// Dialog units: the margin round the tab control, the buttons and the gap between them.
constexpr int MarginUnits = 7;
constexpr int ButtonWidthUnits = 50;
constexpr int ButtonHeightUnits = 14;
constexpr int ButtonGapUnits = 4;

// The rectangle starts at the origin, so its mapped right and bottom are the size in pixels.
SIZE Pixels(int xUnits, int yUnits)
{
    RECT rect{0, 0, xUnits, yUnits};
    Mfc::detail::DialogWindow::MapDialogRect(rect);
    return SIZE{rect.right, rect.bottom};
}

LONG Width(const RECT& rect)
{
    return rect.right - rect.left;
}

LONG Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(Mfc::detail::PropertySheetFrameTemplate, pParentWnd)
{
    CommonConstruct(iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(Mfc::detail::PropertySheetFrameTemplate, pParentWnd), m_strCaption(pszCaption)
{
    CommonConstruct(iSelectPage);
}

CPropertySheet::CPropertySheet() : CDialog(Mfc::detail::PropertySheetFrameTemplate, nullptr)
{
    CommonConstruct(0);
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::CommonConstruct(UINT iSelectPage)
{
    m_psh = PROPSHEETHEADER{PSH_HASHELP, iSelectPage};
    m_active = nullptr;
    // m_childStyle also tells the two modes apart: 0 is a sheet with its own frame and buttons,
    // anything else a child sheet.
    m_childStyle = 0;
    m_childExStyle = 0;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT)
{
    m_strCaption = lpszText;
    // Without a window the title is only kept, and OnInitDialog shows it later; a child sheet has
    // no title to set.
    if (m_hWnd != nullptr && m_childStyle == 0) SetWindowText(m_strCaption);
}

// The list holds plain pointers and the destructor deletes none of them, so pages stay the
// caller's and must outlive their use here.
void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr) AfxThrowInvalidArgException();
    m_pages.push_back(pPage);
    if (m_hWnd == nullptr) return;
    SheetTabCtrl().InsertItem(GetPageCount() - 1, pPage->TabText());
    // An open sheet that shows no page yet needs one brought up, as no tab click will do it.
    if (m_active == nullptr) ShowPage(0);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    // A page that is not in the sheet gives index -1, which GetPage rejects with an exception.
    RemovePage(GetPageIndex(pPage));
}

// Removes a page without asking it first: no PSN_KILLACTIVE is sent. GetPage checks the index
// before anything changes.
void CPropertySheet::RemovePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    m_pages.erase(m_pages.begin() + nPage);
    if (m_hWnd == nullptr) return;
    const bool wasActive = page == m_active;
    if (page->m_hWnd != nullptr) {
        // The handle is the key in m_modified, so it has to be taken out while the page still has
        // it; otherwise Apply would stay enabled for a page that is gone.
        m_modified.erase(page->m_hWnd);
        page->DestroyWindow();
    }
    ::SendMessage(TabWindow(), TCM_DELETEITEM, static_cast<WPARAM>(nPage), 0);
    UpdateApply();
    if (!wasActive) return;
    // Cleared before ShowPage, which would otherwise treat the removed page as the previous one
    // and notify or hide it.
    m_active = nullptr;
    // The page that moved into the gap is shown, or the new last one: removing page 2 of pages 0
    // to 2 shows page 1.
    if (!m_pages.empty()) ShowPage(std::min(nPage, GetPageCount() - 1));
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount()) AfxThrowInvalidArgException();
    return m_pages[static_cast<std::size_t>(nPage)];
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    const int index = GetActiveIndex();
    // Before the window exists the index is the requested start page, which need not be in the
    // list yet.
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const
{
    // Once the window exists the answer follows m_active, and is -1 while no page is active.
    if (m_hWnd == nullptr) return static_cast<int>(m_psh.nStartPage);
    return GetPageIndex(m_active);
}

// Without a window this only chooses the start page. With one, the active page may refuse to be
// left, and the new page may refuse to be activated; either gives FALSE.
BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (m_hWnd == nullptr) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (m_pages[static_cast<std::size_t>(nPage)] == m_active) return TRUE;
    if (!LeaveActivePage()) return FALSE;
    return ShowPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return m_hWnd != nullptr ? &const_cast<CPropertySheet*>(this)->SheetTabCtrl() : nullptr;
}

INT_PTR CPropertySheet::DoModal()
{
    // The tab control's class must be registered before the frame template is turned into windows.
    Mfc::detail::TabControl::Register();
    // Clears what an earlier Create may have left, so that the modal sheet gets its frame and
    // buttons.
    m_childStyle = 0;
    m_childExStyle = 0;
    return CDialog::DoModal();
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    // Requiring WS_CHILD also guarantees that m_childStyle is not 0, on which the child mode
    // depends.
    if (pParentWnd == nullptr || !(dwStyle & WS_CHILD))
        throw std::invalid_argument("CPropertySheet::Create: only a child of a window can be made");
    Mfc::detail::TabControl::Register();
    m_childStyle = dwStyle;
    m_childExStyle = dwExStyle;
    if (!CDialog::Create(Mfc::detail::PropertySheetFrameTemplate, pParentWnd)) return FALSE;
    // PreCreateWindow held WS_VISIBLE back, so the sheet appears only after OnInitDialog has
    // filled it and laid it out.
    if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CPropertySheet::PressButton(int nButton)
{
    SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton));
}

// Prepares the frame in a fixed order: the tab control is attached before tabs are inserted,
// unwanted buttons are destroyed before Layout counts them, and the layout is done before the
// first page is placed.
BOOL CPropertySheet::OnInitDialog()
{
    // State from an earlier showing is dropped, since its page windows no longer count.
    m_active = nullptr;
    m_modified.clear();
    SheetTabCtrl().SubclassWindow(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL));
    // A child sheet answers to the buttons of the dialog it sits in.
    if (m_childStyle != 0) {
        for (const int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
            ::DestroyWindow(::GetDlgItem(m_hWnd, id));
    } else {
        if (m_psh.dwFlags & PSH_NOAPPLYNOW) ::DestroyWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW));
        if (!(m_psh.dwFlags & PSH_HASHELP)) ::DestroyWindow(::GetDlgItem(m_hWnd, IDHELP));
        UpdateApply();
        SetWindowText(m_strCaption);
    }
    for (int i = 0; i < GetPageCount(); ++i)
        SheetTabCtrl().InsertItem(i, GetPage(i)->TabText());
    Layout();
    if (m_pages.empty()) return TRUE;
    // A start page out of range is pulled in: 7 with three pages shows page 2.
    ShowPage(std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1));
    const HWND first = Mfc::detail::DialogNavigation::NextTabStop(m_active->m_hWnd, nullptr, false);
    Mfc::detail::DialogNavigation::Focus(first != nullptr ? first : TabWindow());
    // FALSE tells the dialog code that the focus has been set already.
    return FALSE;
}

void CPropertySheet::OnOK()
{
    if (ApplyPages(true)) EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    // Only the active page is asked whether the sheet may close, but each page that has a window
    // is told of the reset.
    if (m_active != nullptr && Notify(*m_active, PSN_QUERYCANCEL) != 0) return;
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd != nullptr) Notify(*page, PSN_RESET);
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PreCreateWindow(CREATESTRUCT& cs)
{
    // m_childStyle was set by Create before the window is made, so the frame template's style can
    // be replaced here.
    if (m_childStyle != 0) {
        cs.style = static_cast<LONG>((m_childStyle & ~WS_VISIBLE) | DS_CONTROL | DS_SETFONT);
        cs.dwExStyle = m_childExStyle | WS_EX_CONTROLPARENT;
        cs.hwndParent = m_pParentWnd->GetSafeHwnd();
    }
    return CDialog::PreCreateWindow(cs);
}

CTabCtrl& CPropertySheet::SheetTabCtrl()
{
    return m_tabCtrl;
}

void CPropertySheet::OnApplyNow()
{
    if (!ApplyPages(false)) return;
    // The active page was left for Apply: it takes up where it was.
    if (m_active != nullptr) Notify(*m_active, PSN_SETACTIVE);
}

void CPropertySheet::OnHelp()
{
    if (m_active != nullptr) Notify(*m_active, PSN_HELP);
}

// A nonzero result makes the tab control keep its present tab, so a page that refuses to be left
// stays selected.
void CPropertySheet::OnTabSelChanging(NMHDR*, LRESULT* pResult)
{
    *pResult = !LeaveActivePage();
}

void CPropertySheet::OnTabSelChange(NMHDR*, LRESULT*)
{
    // The tab control has already moved its selection and OnTabSelChanging has dealt with the old
    // page, so only the showing is left.
    ShowPage(static_cast<int>(::SendMessage(TabWindow(), TCM_GETCURSEL, 0, 0)));
}

LRESULT CPropertySheet::OnPageChanged(WPARAM wParam, LPARAM)
{
    m_modified.insert(reinterpret_cast<HWND>(wParam));
    UpdateApply();
    return 0;
}

LRESULT CPropertySheet::OnPageUnchanged(WPARAM wParam, LPARAM)
{
    m_modified.erase(reinterpret_cast<HWND>(wParam));
    UpdateApply();
    return 0;
}

LRESULT CPropertySheet::OnCancelToClose(WPARAM, LPARAM)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), FALSE);
    ::SetWindowText(::GetDlgItem(m_hWnd, IDOK), "Close");
    return 0;
}

LRESULT CPropertySheet::OnPressButton(WPARAM wParam, LPARAM)
{
    int id = 0;
    switch (wParam) {
    case PSBTN_OK:
        id = IDOK;
        break;
    case PSBTN_APPLYNOW:
        id = ID_APPLY_NOW;
        break;
    case PSBTN_CANCEL:
        id = IDCANCEL;
        break;
    case PSBTN_HELP:
        id = IDHELP;
        break;
    default:
        return 0;
    }
    // The press travels as a WM_COMMAND like a real click and so reaches the same handlers. A
    // button that is disabled or was removed does nothing.
    const HWND button = ::GetDlgItem(m_hWnd, id);
    if (button != nullptr && ::IsWindowEnabled(button))
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return 0;
}

LRESULT CPropertySheet::OnRecalcPageSizes(WPARAM, LPARAM)
{
    Layout();
    return TRUE;
}

HWND CPropertySheet::TabWindow() const
{
    return ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
}

// SendMessage returns only after the page has answered, so the structure can live on the stack.
// The sheet's handle as sender is what lets CPropertyPage::OnNotify tell these messages from those
// of its own controls.
LRESULT CPropertySheet::Notify(CPropertyPage& page, UINT code, LPARAM lParam) const
{
    PSHNOTIFY notify{NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code}, lParam};
    return ::SendMessage(page.m_hWnd, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// True when there is no active page or it has saved its controls. On success the page stays
// visible and in m_active until ShowPage replaces it.
bool CPropertySheet::LeaveActivePage()
{
    return m_active == nullptr || Notify(*m_active, PSN_KILLACTIVE) == 0;
}

// Brings a page to the front without asking the active one, so callers that switch pages for the
// user call LeaveActivePage first. False means the page could not be made or refused its
// activation.
bool CPropertySheet::ShowPage(int index)
{
    CPropertyPage* page = GetPage(index);
    CPropertyPage* previous = m_active;
    const HWND tab = TabWindow();
    if (page->m_hWnd == nullptr) {
        const HWND focus = ::GetFocus();
        if (!page->CreatePage(*this)) return false;
        // The page is made out of sight: the focus stays where the user had it.
        if (::GetFocus() != focus && ::IsWindow(focus)) ::SetFocus(focus);
        // Passing the tab control as the window to insert after puts the page directly below it in
        // Z order.
        const RECT rect = PageRect();
        ::SetWindowPos(page->m_hWnd, tab, rect.left, rect.top, Width(rect), Height(rect), SWP_NOACTIVATE);
    }
    if (Notify(*page, PSN_SETACTIVE) == -1) {
        // The previous page had already been left, so after a refusal its tab is selected again
        // and it is reactivated. m_active has not changed yet.
        if (previous != nullptr && previous != page) {
            ::SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(GetPageIndex(previous)), 0);
            Notify(*previous, PSN_SETACTIVE);
        }
        return false;
    }
    m_active = page;
    ::SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (const HWND help = ::GetDlgItem(m_hWnd, IDHELP)) ::EnableWindow(help, (page->m_psp.dwFlags & PSP_HASHELP) != 0);
    page->ShowWindow(SW_SHOW);
    // A page shown again over itself must not be hidden, nor one whose window is gone.
    if (previous != nullptr && previous != page && previous->m_hWnd != nullptr) {
        // What had the focus goes out of sight with its page.
        const bool hadFocus = ::IsChild(previous->m_hWnd, ::GetFocus());
        // Whether the focus was inside had to be asked before this, because hiding the page can
        // move it.
        previous->ShowWindow(SW_HIDE);
        if (hadFocus) ::SetFocus(tab);
    }
    return true;
}

// Saves the active page, then sends PSN_APPLY to the pages in tab order, with ok telling them
// whether the sheet is about to close. The first refusal stops the round: if page 1 of pages 0 to
// 2 refuses, page 0 has already applied, page 2 is not asked and m_modified stays as it was.
bool CPropertySheet::ApplyPages(bool ok)
{
    if (!LeaveActivePage()) return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage& page = *m_pages[static_cast<std::size_t>(i)];
        // A page without a window has no controls the user could have changed.
        if (page.m_hWnd == nullptr) continue;
        const LRESULT result = Notify(page, PSN_APPLY, ok);
        if (result == PSNRET_NOERROR) continue;
        // The page that refused comes to the front, or, if it says so, the active page stays.
        if (result == PSNRET_INVALID && &page != m_active) {
            ::SendMessage(TabWindow(), TCM_SETCURSEL, static_cast<WPARAM>(i), 0);
            ShowPage(i);
        } else if (m_active != nullptr) {
            Notify(*m_active, PSN_SETACTIVE);
        }
        return false;
    }
    m_modified.clear();
    UpdateApply();
    return true;
}

// Sizes everything from the inside out: the largest page gives the tab control, that and the
// button row give the frame, and the pages are then fitted to the tab control's inner area.
void CPropertySheet::Layout()
{
    LONG pageWidth = 0;
    LONG pageHeight = 0;
    for (const CPropertyPage* page : m_pages) {
        // The templates are measured, not the windows, so pages not made yet count as well and the
        // sheet need not grow when they appear.
        const RECT rect = Mfc::detail::DialogWindow::Pixels(page->PageTemplate().rect);
        pageWidth = std::max(pageWidth, Width(rect));
        pageHeight = std::max(pageHeight, Height(rect));
    }
    const SIZE margin = Pixels(MarginUnits, MarginUnits);
    const SIZE button = Pixels(ButtonWidthUnits, ButtonHeightUnits);
    const SIZE gap = Pixels(ButtonGapUnits, ButtonGapUnits);

    const HWND tab = TabWindow();
    // TCM_ADJUSTRECT with TRUE turns this inner area into the size of the whole tab control;
    // PageRect goes the other way with FALSE.
    RECT tabRect{0, 0, pageWidth, pageHeight};
    ::SendMessage(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tabRect));
    tabRect = RECT{margin.cx, margin.cy, margin.cx + Width(tabRect), margin.cy + Height(tabRect)};

    // The buttons line up at the right under the tab control, Help rightmost; the tab control is at least as wide.
    LONG rowWidth = -gap.cx;
    // Starting at minus one gap cancels the gap counted after the last button: three buttons of
    // 100 with gaps of 8 give -8 + 3 * 108 = 316.
    for (const int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        if (::GetDlgItem(m_hWnd, id) != nullptr) rowWidth += button.cx + gap.cx;
    tabRect.right = std::max(tabRect.right, tabRect.left + rowWidth);
    ::SetWindowPos(tab, nullptr, tabRect.left, tabRect.top, Width(tabRect), Height(tabRect),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    LONG right = tabRect.right;
    LONG bottom = tabRect.bottom;
    // Placed from right to left. With a right edge of 400, buttons 100 wide and gaps of 8, Help
    // takes 300 to 400 and the next button 192 to 292; a missing button leaves no hole.
    for (const int id : {IDHELP, ID_APPLY_NOW, IDCANCEL, IDOK}) {
        const HWND window = ::GetDlgItem(m_hWnd, id);
        if (window == nullptr) continue;
        const LONG top = tabRect.bottom + margin.cy;
        ::SetWindowPos(window, nullptr, right - button.cx, top, button.cx, button.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        right -= button.cx + gap.cx;
        bottom = top + button.cy;
    }
    // Without buttons, bottom is still that of the tab control, so a child sheet ends one margin
    // below it.
    RECT frame{0, 0, tabRect.right + margin.cx, bottom + margin.cy};
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, Width(frame), Height(frame), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Read only now, because it depends on the tab control's new size and position.
    const RECT pageRect = PageRect();
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd != nullptr)
            page->SetWindowPos(nullptr, pageRect.left, pageRect.top, Width(pageRect), Height(pageRect),
                               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab control's inner area in the sheet's client coordinates, which the pages need because
// they are children of the sheet and not of the tab control.
RECT CPropertySheet::PageRect() const
{
    const HWND tab = TabWindow();
    RECT rect{};
    ::GetClientRect(tab, &rect);
    ::SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
    ::MapWindowPoints(tab, m_hWnd, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

void CPropertySheet::UpdateApply()
{
    // Apply may have been destroyed, in a child sheet or by PSH_NOAPPLYNOW; then there is nothing
    // to update.
    if (const HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, !m_modified.empty());
}

// Passes the idle message on to the active page, so that its own handler gets a turn too; 0 when
// no page has a window to receive it.
LRESULT CPropertySheet::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    CPropertyPage* page = GetActivePage();
    if (page == nullptr || page->GetSafeHwnd() == nullptr) return 0;
    return page->SendMessage(WM_KICKIDLE, wParam, lParam);
}
