/*
 * Pairs window handles with CWnd objects and carries each message to its object's handlers.
 * Creating or subclassing a window records the pair and installs AfxWndProc; a message then passes
 * through WindowProc to OnWndMsg, which searches the message maps, and what no handler takes goes
 * to the former window procedure or the system default. WM_COMMAND and WM_NOTIFY from a control
 * are offered to the control's own object before the parent's. The message in progress is kept in
 * g_current so that handlers can fall back on Default. WM_NCDESTROY ends the pairing. Much of the
 * rest forwards to the window API.
 */
#include "platform/mfc/CWnd.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/win/ClassLibraryHooks.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowDC.h"

#include <memory>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

struct HandleMaps
{
    // Borrowed pointers: Attach adds an object, and Detach or the destruction hook removes it. The
    // map never deletes one.
    std::unordered_map<HWND, CWnd*> permanent;
    // Wrappers FromHandle made for windows no object is attached to; each goes with its window.
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
};

HandleMaps& Maps()
{
    // Built on first use, so it is ready even for calls made during static initialisation. Neither
    // the maps nor the globals below take a lock, so windows belong on one thread.
    static HandleMaps maps;
    return maps;
}

// The message each window procedure call is handling, for Default and reflection.
MSG g_current{};
// The object whose CreateEx is running: the creation hook attaches it to the first window created.
CWnd* g_creating = nullptr;

std::vector<HWND> ChildrenOf(HWND window)
{
    // The list is copied before anyone is called, because a handler may destroy or reorder
    // children while the caller walks them.
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

HWND HandleOf(const CWnd* window)
{
    return window != nullptr ? window->m_hWnd : nullptr;
}

void MapRect(HWND from, HWND to, LPRECT rect)
{
    // Moves two opposite corners; a null handle stands for the screen. With a client origin at
    // screen (100, 50), the rectangle 10, 10, 30, 20 mapped to the screen becomes 110, 60, 130,
    // 70.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::MapWindowPoints(from, to, corners, 2);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

} // namespace

// The callbacks the window layer is given, and the helpers that need the private side of CWnd.
struct CWnd::Hooks
{
    static void Created(HWND window)
    {
        CWnd* object = g_creating;
        if (object == nullptr) return;
        // Cleared before any other call, so a window created from PreSubclassWindow is not
        // attached to this object too. CreateEx also reads the cleared pointer as proof that the
        // attachment took place.
        g_creating = nullptr;
        object->Attach(window);
        // Runs with the handle in place but the window's former procedure still installed, the
        // same order as in SubclassWindow.
        object->PreSubclassWindow();
        object->Subclass(window);
    }

    static void Destroyed(HWND window)
    {
        HandleMaps& maps = Maps();
        // Only when a handler kept WM_NCDESTROY from OnNcDestroy: the object must not keep a dead handle.
        if (const auto found = maps.permanent.find(window); found != maps.permanent.end()) {
            // Done before the erase, which makes the iterator invalid.
            found->second->m_hWnd = nullptr;
            maps.permanent.erase(found);
        }
        if (const auto found = maps.temporary.find(window); found != maps.temporary.end()) {
            // The erase below deletes the wrapper, so pointers from FromHandle must not be kept
            // beyond the window's life. With the handle cleared, its destructor has nothing to
            // destroy.
            found->second->m_hWnd = nullptr;
            maps.temporary.erase(found);
        }
    }

    // A null stop window lets the walk go on up to the top-level window.
    static BOOL PreTranslate(MSG* message) { return CWnd::WalkPreTranslateTree(nullptr, message); }

    static LRESULT CallWindowProcedure(CWnd* window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Handlers send messages of their own, so calls nest. If a WM_SIZE handler sets a text,
        // the inner call replaces g_current and puts it back, and Default in the outer handler
        // still sees WM_SIZE. The object may be gone once WindowProc returns, so it is not used
        // after that.
        const MSG outer = g_current;
        g_current = MSG{handle, message, wParam, lParam, 0, POINT{}};
        const LRESULT result = window->WindowProc(message, wParam, lParam);
        g_current = outer;
        return result;
    }

    static void SendToDescendants(HWND window, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep,
                                  BOOL onlyPermanent)
    {
        for (HWND child : ChildrenOf(window)) {
            // Without the restriction the message goes through each child's window procedure. With
            // it, only children that have an attached object are reached, and their WindowProc is
            // called directly.
            if (!onlyPermanent)
                ::SendMessage(child, message, wParam, lParam);
            else if (CWnd* object = FromHandlePermanent(child))
                CallWindowProcedure(object, child, message, wParam, lParam);
            // The handler may have destroyed the child, so it is tested before going deeper.
            if (deep && ::IsWindow(child)) SendToDescendants(child, message, wParam, lParam, TRUE, onlyPermanent);
        }
    }

    static const bool installed;
};

// The value matters less than the side effect: initialising this constant registers the hooks
// during static initialisation, before the program creates windows.
const bool CWnd::Hooks::installed = [] {
    Headless::SetClassLibraryHooks({&CWnd::Hooks::Created, &CWnd::Hooks::Destroyed, &CWnd::Hooks::PreTranslate});
    return true;
}();

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* window = CWnd::FromHandlePermanent(hWnd);
    // A window without an attached object, for instance after Detach, gets the system's default
    // handling.
    if (window == nullptr || window->m_hWnd != hWnd) return ::DefWindowProc(hWnd, message, wParam, lParam);
    return CWnd::Hooks::CallWindowProcedure(window, hWnd, message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd()
{
    // Temporary wrappers are not in the permanent map, so deleting one leaves its window alone.
    // The derived parts are already gone at this point: messages sent during this destruction
    // reach CWnd's handlers only. A class that needs its own handlers then must destroy the window
    // earlier.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    // An attached object wins over a temporary wrapper made earlier for the same window.
    if (CWnd* permanent = FromHandlePermanent(hWnd)) return permanent;
    if (!::IsWindow(hWnd)) return nullptr;
    // The lookup adds an empty slot when there is none, and it is filled at once; later calls get
    // the same wrapper. It bypasses Attach, so no messages are routed to it.
    auto& temporary = Maps().temporary[hWnd];
    if (temporary == nullptr) {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = hWnd;
    }
    return temporary.get();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    const auto& permanent = Maps().permanent;
    const auto found = permanent.find(hWnd);
    return found == permanent.end() ? nullptr : found->second;
}

HWND CWnd::GetSafeHwnd() const
{
    return m_hWnd;
}

CWnd::operator HWND() const
{
    return GetSafeHwnd();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // Keeps the pairing one to one: refuses a null handle, an object that already has a window and
    // a window that already has an object. Attaching alone does not redirect messages; Subclass
    // does that.
    if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
    Maps().permanent.emplace(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND detached = m_hWnd;
    // Only the pairing ends. The window keeps AfxWndProc as its procedure.
    if (detached != nullptr) Maps().permanent.erase(detached);
    m_hWnd = nullptr;
    return detached;
}

void CWnd::Subclass(HWND hWnd)
{
    const auto former =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // Were AfxWndProc recorded as its own predecessor, DefWindowProc would call back into it
    // without end.
    if (former != &AfxWndProc) m_pfnSuper = former;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Attaching comes first so that PreSubclassWindow can already use the handle; a refused
    // attachment leaves the window's procedure untouched.
    if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    Subclass(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    const HWND control = ::GetDlgItem(HandleOf(pParent), static_cast<int>(nID));
    return control != nullptr && SubclassWindow(control);
}

// Overrides may change the class, style, position or size before creation. Returning FALSE calls
// the creation off.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr) cs.lpszClass = Mfc::detail::DefaultWindowClass();
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The structure's order runs against the parameters': height before width, and y before x.
    CREATESTRUCT cs{
        lpParam,        nullptr,       nIDorHMenu, hWndParent, nHeight, nWidth, y, x, static_cast<LONG>(dwStyle),
        lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        // No window will come to send WM_NCDESTROY, so the object's end is announced here. A class
        // that deletes itself in PostNcDestroy is gone when this returns, and its caller must not
        // touch it after FALSE.
        PostNcDestroy();
        return FALSE;
    }
    // Tells the creation hook which object the coming window belongs to.
    g_creating = this;
    const HWND created = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                          cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // The window never existed, so no WM_NCDESTROY will end the object's window life: end it here.
    const bool neverAttached = g_creating == this;
    g_creating = nullptr;
    // If the hook did attach the object and creation failed later, OnNcDestroy makes this call
    // instead, so it must not be repeated. After it only the local handle is read, since the
    // object may have deleted itself.
    if (neverAttached) PostNcDestroy();
    return created != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Edges become a size: 10, 20, 110, 70 gives 100 by 50 at (10, 20). A child's identifier
    // travels in the menu parameter.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, HandleOf(pParentWnd), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                    lpParam);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr) return FALSE;
    // An object that deletes itself in PostNcDestroy no longer exists when this returns.
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Asks the message's own window first, then each parent; the first object to answer TRUE takes
    // the message. The stop window is itself asked before the walk ends.
    for (HWND window = pMsg->hwnd; window != nullptr; window = ::GetParent(window)) {
        CWnd* object = FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(pMsg)) return TRUE;
        if (window == hWndStop) break;
    }
    return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) const
{
    Hooks::SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        // Controls with identifier 0 or -1, typically static labels, stand for no command.
        if (id == 0 || id == -1) continue;
        CCmdUI state;
        state.m_nID = static_cast<UINT>(id);
        // Makes a temporary wrapper when the control has no object of its own.
        state.m_pOther = FromHandle(child);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetOwner() const
{
    return GetParent();
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return ::IsChild(m_hWnd, HandleOf(pWnd));
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowText(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The length leaves out the terminator, hence the one added in the call: a text of 5 needs a
    // count of 6. ReleaseBuffer then sets the length from the terminator, as the text read may be
    // shorter than announced.
    const int length = GetWindowTextLength();
    ::GetWindowText(m_hWnd, rString.GetBufferSetLength(length), length + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLength(m_hWnd);
}

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE));
}

namespace {

BOOL ModifyStyleBits(HWND window, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto style = static_cast<DWORD>(::GetWindowLong(window, index));
    // Removal comes first, so a bit named in both ends up set. Style 5 with 4 removed and 2 added
    // becomes 3.
    const DWORD changed = (style & ~remove) | add;
    // FALSE means nothing needed changing, not that something failed.
    if (changed == style) return FALSE;
    ::SetWindowLong(window, index, static_cast<LONG>(changed));
    // The extra flags, such as SWP_FRAMECHANGED, are the point of this call; the fixed ones keep
    // size, position, stacking and activation as they were.
    if (flags != 0)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleBits(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

CWnd* CWnd::SetFocus()
{
    // Returns the window that had the focus before, or null if there was none.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null window becomes a null handle, which means the top of the stacking order unless nFlags
    // holds SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, HandleOf(pWndInsertAfter), x, y, cx, cy, nFlags);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    MapWindowPoints(nullptr, lpRect);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    MapRect(nullptr, m_hWnd, lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, HandleOf(pwndTo), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    MapRect(m_hWnd, HandleOf(pwndTo), lpRect);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn*, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, nullptr, flags);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

CDC* CWnd::GetDC()
{
    // Needs a matching ReleaseDC on the same window, as does GetWindowDC.
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    SendMessage(WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0);
}

BOOL CWnd::LockWindowUpdate()
{
    return ::LockWindowUpdate(m_hWnd);
}

void CWnd::UnlockWindowUpdate()
{
    ::LockWindowUpdate(nullptr);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const
{
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // Asks with an empty mask whether the bar can be read at all, because ::SetScrollInfo returns
    // a position and not success.
    SCROLLINFO bar{sizeof bar, 0, 0, 0, 0, 0, 0};
    if (lpScrollInfo == nullptr || !::GetScrollInfo(m_hWnd, nBar, &bar)) return FALSE;
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == nullptr) return FALSE;
    // Size and mask are overwritten here, so the caller need not prepare the structure.
    lpScrollInfo->cbSize = sizeof *lpScrollInfo;
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    return ::EnableScrollBar(m_hWnd, static_cast<UINT>(nSBFlags), nArrowFlags);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr),
                  MAKELPARAM(bRedraw ? 1 : 0, 0));
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)));
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption != nullptr ? lpszCaption : AfxGetAppName(), nType);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Default handling runs only when no handler took the message, so an object deleted by its
    // handler is not used again.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        // An unhandled command returns FALSE and so still reaches the default procedure.
        if (!OnCommand(wParam, lParam)) return FALSE;
        result = 1;
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // OnNotify reads the header and its sender without testing them, so both are checked here.
        if (header == nullptr || header->hwndFrom == nullptr || !OnNotify(wParam, lParam, &result)) return FALSE;
    } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // The whole range of colour messages shares one map key, WM_CTLCOLOR. The actual message
        // is passed along so that the handler can tell the kinds of control apart.
        if (!CallMapEntry(WM_CTLCOLOR, message, wParam, lParam, &result)) {
            // Without a handler of its own the parent still lets the control choose.
            if (!ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &result)) return FALSE;
        }
    } else if (message == WM_CTLCOLOR) {
        // The entry's key, never a message of its own here.
        return FALSE;
    } else if (!CallMapEntry(message, message, wParam, lParam, &result)) {
        return FALSE;
    }
    // The handler may have deleted this window's object (PostNcDestroy): nothing here touches it.
    if (pResult != nullptr) *pResult = result;
    return TRUE;
}

BOOL CWnd::CallMapEntry(UINT key, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    // Searches from the most derived class towards the base and stops at the first match, so a
    // derived handler hides the base's unless it calls it.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr && entry == nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
        entry = Mfc::detail::FindMessageEntry(map->lpEntries, key);
    if (entry == nullptr) return FALSE;
    entry->pfn(this, Mfc::detail::HandlerCall{message, wParam, lParam, 0, nullptr, pResult});
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a subclassed control this is the control's own procedure, which does its drawing and
    // editing; skipping it would leave the control without its behaviour.
    if (m_pfnSuper != nullptr) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Resends the message as it arrived, so a handler that passes changed arguments to its base
    // version does not alter what the default procedure sees. It has meaning only while a message
    // is being handled.
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the identifier, the high word the notification code: 0x03000065 is control
    // 101 with code 0x300, EN_CHANGE.
    const UINT id = LOWORD(wParam);
    const auto control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if (control == nullptr) {
        if (id == 0) return FALSE;
        // Without a control the command comes from a menu or an accelerator, and the high word
        // only tells those two apart, so it is replaced.
        code = CN_COMMAND;
    } else {
        // The control's own object has first refusal; if it takes the notification, the parent's
        // handlers never see it.
        if (ReflectToChild(control, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
        if (id == 0) return FALSE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const HWND control = header->hwndFrom;
    if (ReflectToChild(control, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    // The id of the control window itself, not the one the header claims.
    const auto id = static_cast<UINT>(::GetDlgCtrlID(control));
    AFX_NOTIFY notify{pResult, header};
    // The notification code goes in the low word and WM_NOTIFY in the high one, which keeps it
    // apart from WM_COMMAND codes, whose high word is 0. NM_CLICK, -2, becomes 0x004EFFFE.
    return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

// Runs on the control's object, not the parent's; an override can take its own notifications here
// before the message map is searched.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The shifted number gives reflected messages keys of their own, so a control's handler
        // for its own scrolling is not mistaken for one for its parent's.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // A control that answers no brush leaves its colours to the parent.
        LRESULT brush = 0;
        if (!CallMapEntry(WM_REFLECT_BASE + WM_CTLCOLOR, message, wParam, lParam, &brush) || brush == 0) return FALSE;
        if (pResult != nullptr) *pResult = brush;
        return TRUE;
    }
    case WM_COMMAND: {
        const int code = MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND);
        // The qualified call skips any OnCmdMsg override, so the search stays with this object and
        // is not routed on. Reflected entries are looked up under identifier 0.
        if (!CCmdTarget::OnCmdMsg(0, code, nullptr, nullptr)) return FALSE;
        if (pResult != nullptr) *pResult = 1;
        return TRUE;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, header};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    default:
        return FALSE;
    }
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Takes the message from g_current, so it must be called while the parent is still handling
    // that message.
    return ReflectToChild(hWndChild, g_current.message, g_current.wParam, g_current.lParam, pResult);
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only attached objects can have handlers, so no temporary wrapper is made for the control.
    CWnd* object = FromHandlePermanent(child);
    return object != nullptr && object->OnChildNotify(message, wParam, lParam, pResult);
}

void CWnd::PreSubclassWindow() {}

// The last call an object gets for its window. The handle is already cleared, so an override may
// delete the object.
void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // A result of -1 makes the creation fail, so the default's answer is passed on.
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    // The order matters: the default procedure still needs the handle, Detach clears it, and
    // PostNcDestroy comes last because it may delete the object. The destruction hook then finds
    // no pair left to clear.
    Default();
    Detach();
    PostNcDestroy();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnPaint()
{
    // An override that does not call this must validate the window itself, for instance with
    // BeginPaint, or WM_PAINT keeps coming.
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnEnable(BOOL)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A null bar means the window's own scroll bar, which has no object to ask. Otherwise lParam
    // holds the control's handle, and the default is skipped if the control takes the message.
    if (pScrollBar != nullptr && ReflectLastMsg(reinterpret_cast<HWND>(g_current.lParam))) return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && ReflectLastMsg(reinterpret_cast<HWND>(g_current.lParam))) return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT brush = 0;
    // A control that has no handler or answers no brush makes the reflection fail, and the default
    // brush is used. CWnd's own map has no entry for this; it serves derived handlers that call
    // their base.
    if (pWnd != nullptr && ReflectLastMsg(pWnd->m_hWnd, &brush)) return reinterpret_cast<HBRUSH>(brush);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    // The bits tell the dialog which keys the control wants for itself; an override usually adds
    // to the default's answer.
    return static_cast<UINT>(Default());
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // TRUE ends the search for a cursor, so an override that sets its own returns TRUE without
    // coming here.
    return static_cast<BOOL>(Default());
}
