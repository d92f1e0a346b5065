/*
 * Embeds a COM object in a child window and forwards painting and input to its IHostedView
 * interface. Create takes the references and makes the window, WindowProc offers input to the view
 * before the default handling, and ReleaseControl gives everything back on destruction or a failed
 * Create. An object without IHostedView is still held, but the window then paints nothing and
 * treats input as a plain window does.
 */
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"

#include "platform/hosted/IHostedView.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

IMPLEMENT_DYNAMIC(CQuendraWinFormsCtrlHost, CWnd)

BEGIN_MESSAGE_MAP(CQuendraWinFormsCtrlHost, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr const char* HostClassName = "CQuendraWinFormsCtrlHost";

// The messages the view sees before the window does. WM_GETDLGCODE is among them so that the view
// can tell a dialog which keys it wants for itself.
bool IsInput(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_GETDLGCODE:
        return true;
    default:
        return false;
    }
}

} // namespace

CQuendraWinFormsCtrlHost::CQuendraWinFormsCtrlHost() = default;

CQuendraWinFormsCtrlHost::~CQuendraWinFormsCtrlHost()
{
    ReleaseControl();
}

BOOL CQuendraWinFormsCtrlHost::Create(IUnknown* object, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (object == nullptr || GetSafeHwnd() != nullptr) return FALSE;
    // The run-time class is looked up virtually, so a derived host gives its own name here; the
    // shared class is registered only when that name is not.
    const char* className = GetRuntimeClass()->m_lpszClassName;
    WNDCLASS existing{};
    if (!GetClassInfo(nullptr, className, &existing)) {
        className = HostClassName;
        if (!Vantel::Application::RegisterCtrl(className)) return FALSE;
    }
    ReleaseControl();
    object->AddRef();
    m_control = object;
    void* view = nullptr;
    // QueryInterface adds a reference of its own, so m_control and m_view each hold one and each
    // needs its own Release.
    if (SUCCEEDED(object->QueryInterface(IHostedView::Iid, &view))) m_view = static_cast<IHostedView*>(view);
    if (!CWnd::Create(className, "", dwStyle | WS_CHILD, rect, pParentWnd, nID)) {
        ReleaseControl();
        return FALSE;
    }
    // The view can be told its window only now, since the handle does not exist before Create
    // succeeds.
    if (m_view != nullptr) m_view->SetHostWindow(GetSafeHwnd());
    return TRUE;
}

HWND CQuendraWinFormsCtrlHost::PrepareCtrl(CDataExchange* pDX, int nIDC)
{
    return pDX->PrepareCtrl(nIDC);
}

LRESULT CQuendraWinFormsCtrlHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_view == nullptr || !IsInput(message)) return CWnd::WindowProc(message, wParam, lParam);
    // A person's press gives the control the focus and the mouse until the release.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        SetFocus();
        SetCapture();
    }
    // Handling the message may destroy this window, which releases m_view; the extra reference
    // keeps the view alive until its call returns.
    IHostedView* view = m_view;
    view->AddRef();
    LRESULT result = 0;
    const HRESULT handled = view->OnWindowMessage(message, wParam, lParam, &result);
    view->Release();
    if (message == WM_LBUTTONUP && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    // Only S_OK counts as handled. S_FALSE, though a success code, sends the message on to the
    // default handling.
    return handled == S_OK ? result : CWnd::WindowProc(message, wParam, lParam);
}

void CQuendraWinFormsCtrlHost::OnPaint()
{
    CPaintDC dc(this);
    if (m_view == nullptr) return;
    RECT client{};
    GetClientRect(&client);
    m_view->Draw(dc.GetSafeHdc(), &client);
}

BOOL CQuendraWinFormsCtrlHost::OnEraseBkgnd(CDC*)
{
    // The control paints every pixel of itself.
    return m_view != nullptr ? TRUE : FALSE;
}

void CQuendraWinFormsCtrlHost::OnDestroy()
{
    // The view is detached while the window handle still exists, before the base class handles the
    // destruction.
    ReleaseControl();
    CWnd::OnDestroy();
}

// Each pointer is cleared after its release, so the destructor may call this again after
// WM_DESTROY without releasing twice.
void CQuendraWinFormsCtrlHost::ReleaseControl()
{
    if (m_view != nullptr) {
        m_view->SetHostWindow(nullptr);
        m_view->Release();
        m_view = nullptr;
    }
    if (m_control != nullptr) {
        m_control->Release();
        m_control = nullptr;
    }
}
