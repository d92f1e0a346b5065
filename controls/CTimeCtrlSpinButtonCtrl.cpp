/*
 * Splits the control's client area into two buttons, paints them, and turns mouse presses into
 * arrow-key messages for the buddy edit. Layout is redone on creation, on a buddy change, before
 * each paint and on each press, so drawing and hit tests use the same rectangles. A press sets a
 * pressed flag, captures the mouse, posts one step and starts a timer; its ticks post further
 * steps until the button is released or the pointer leaves it. The pressed flags, the capture, the
 * timer and the repeat record belong together and are all cleared in one place.
 */
#include "controls/CTimeCtrlSpinButtonCtrl.h"

#include "controls/CTimeCtrlEditCtrl.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

#include <boost/make_shared.hpp>

IMPLEMENT_DYNAMIC(CTimeCtrlSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CTimeCtrlSpinButtonCtrl, CSpinButtonCtrl)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr int Down = 1;
constexpr int Up = 0;

// Right and bottom edges are outside, as in GDI, so a point on an edge shared by both buttons hits
// just one of them.
bool Contains(const RECT& rect, CPoint point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

} // namespace

CTimeCtrlSpinButtonCtrl::CTimeCtrlSpinButtonCtrl()
{
    Vantel::Application::RegisterCtrl("CTimeCtrlSpinButtonCtrl");
}

BOOL CTimeCtrlSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CSpinButtonCtrl::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
    // One acceleration entry, in force from second 0, keeps the base control's step at 1 however
    // long it is held.
    UDACCEL step{0, 1};
    SetAccel(1, &step);
    InitializeButtonRects();
    return TRUE;
}

void CTimeCtrlSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    CSpinButtonCtrl::SetBuddy(pWndBuddy);
    // Puts the buttons directly behind the edit in the z-order, moving and sizing nothing; this
    // needs the edit's window to exist.
    if (pWndBuddy != nullptr && pWndBuddy->GetSafeHwnd() != nullptr)
        SetWindowPos(pWndBuddy, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The border depends on having a buddy, so the rectangles must be worked out again.
    InitializeButtonRects();
}

const RECT& CTimeCtrlSpinButtonCtrl::GetUpRect() const
{
    return m_upRect;
}

const RECT& CTimeCtrlSpinButtonCtrl::GetDownRect() const
{
    return m_downRect;
}

void CTimeCtrlSpinButtonCtrl::InitializeButtonRects()
{
    GetClientRect(&m_wholeRect);
    const DWORD style = GetStyle();
    // An attached control leaves two pixels at the top, the bottom and the side away from the
    // edit, where OnPaint continues the edit's border.
    if (GetBuddy() != nullptr && (style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) != 0) {
        m_wholeRect.top += 2;
        m_wholeRect.bottom -= 2;
        if ((style & UDS_ALIGNRIGHT) != 0)
            m_wholeRect.right -= 2;
        else
            m_wholeRect.left += 2;
    }
    const RECT& whole = m_wholeRect;
    if ((style & UDS_HORZ) == 0) {
        // Halves round down: a span from 2 to 19 gives height 8, so up covers 2 to 10 and down 11
        // to 19. Row 10 belongs to neither, and a press there does nothing.
        const LONG height = (whole.bottom - whole.top) / 2;
        m_upRect = {whole.left, whole.top, whole.right, whole.top + height};
        m_downRect = {whole.left, whole.bottom - height, whole.right, whole.bottom};
    } else {
        const LONG width = (whole.right - whole.left) / 2;
        m_upRect = {whole.left, whole.top, whole.left + width, whole.bottom};
        m_downRect = {whole.right - width, whole.top, whole.right, whole.bottom};
    }
    Invalidate(FALSE);
}

// The object's own address serves as the id, which lets OnTimer tell this timer from those of the
// base class.
UINT_PTR CTimeCtrlSpinButtonCtrl::RepeatTimerId() const
{
    return reinterpret_cast<UINT_PTR>(this);
}

// Null without a buddy or with one of another class; callers must check before posting.
CTimeCtrlEditCtrl* CTimeCtrlSpinButtonCtrl::BuddyEdit() const
{
    return dynamic_cast<CTimeCtrlEditCtrl*>(GetBuddy());
}

// Posted, not sent, so the edit handles the key from the message queue after the mouse or timer
// handler has returned.
void CTimeCtrlSpinButtonCtrl::PostStep(CTimeCtrlEditCtrl* edit, int direction) const
{
    edit->PostMessage(WM_KEYDOWN, direction == Down ? VK_DOWN : VK_UP, 0);
}

// Ends a press from any state, including when nothing is pressed. Dropping the repeat record
// matters: OnTimer takes its absence to mean that the next tick is the first.
void CTimeCtrlSpinButtonCtrl::Release()
{
    m_upPressed = false;
    m_downPressed = false;
    KillTimer(RepeatTimerId());
    m_autoRepeat.reset();
    if (GetCapture() == this) ReleaseCapture();
    Invalidate(FALSE);
}

void CTimeCtrlSpinButtonCtrl::OnPaint()
{
    // Laid out before painting starts, so the invalidation it makes is the one this paint answers.
    InitializeButtonRects();
    CPaintDC dc(this);
    const RECT& whole = m_wholeRect;
    if (GetBuddy() != nullptr) {
        CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        CPen darkShadow(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
        CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        CPen* old = dc.SelectObject(&shadow);
        dc.MoveTo(whole.left, whole.top);
        dc.LineTo(whole.right, whole.top);
        dc.SelectObject(&darkShadow);
        dc.MoveTo(whole.left, whole.top + 1);
        dc.LineTo(whole.right, whole.top + 1);
        dc.SelectObject(&highlight);
        dc.MoveTo(whole.left, whole.bottom - 1);
        dc.LineTo(whole.right, whole.bottom - 1);
        if ((GetStyle() & UDS_ALIGNRIGHT) != 0) {
            dc.MoveTo(whole.right - 1, whole.top);
            dc.LineTo(whole.right - 1, whole.bottom);
        } else {
            dc.SelectObject(&shadow);
            dc.MoveTo(whole.left, whole.top);
            dc.LineTo(whole.left, whole.bottom);
            dc.SelectObject(&darkShadow);
            dc.MoveTo(whole.left + 1, whole.top + 1);
            dc.LineTo(whole.left + 1, whole.bottom);
        }
        // The pens are destroyed at the end of this block, and GDI cannot delete a pen that is
        // still selected.
        dc.SelectObject(old);
    }
    RECT up = m_upRect;
    RECT down = m_downRect;
    DrawFrameControl(dc.GetSafeHdc(), &up, DFC_SCROLL, DFCS_SCROLLUP | (m_upPressed ? DFCS_PUSHED : 0));
    DrawFrameControl(dc.GetSafeHdc(), &down, DFC_SCROLL, DFCS_SCROLLDOWN | (m_downPressed ? DFCS_PUSHED : 0));
}

void CTimeCtrlSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    InitializeButtonRects();
    if (Contains(m_downRect, point))
        m_downPressed = true;
    else if (Contains(m_upRect, point))
        m_upPressed = true;
    else
        return;
    Invalidate(FALSE);
    // With the capture, the button-up and moves outside the window still arrive here, so the
    // repeat cannot outlast the press.
    SetCapture();
    if (CTimeCtrlEditCtrl* edit = BuddyEdit()) PostStep(edit, m_downPressed ? Down : Up);
    SetTimer(RepeatTimerId(), FirstRepeatDelay, nullptr);
}

void CTimeCtrlSpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    Release();
}

void CTimeCtrlSpinButtonCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Leaving the pressed button ends the press for good; coming back with the mouse button still
    // down needs a new click.
    if ((m_upPressed && !Contains(m_upRect, point)) || (m_downPressed && !Contains(m_downRect, point))) Release();
}

void CTimeCtrlSpinButtonCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != RepeatTimerId()) {
        CSpinButtonCtrl::OnTimer(nIDEvent);
        return;
    }
    if (m_autoRepeat) {
        PostStep(m_autoRepeat->edit, m_autoRepeat->direction);
        return;
    }
    // First tick: the long delay gives way to the short period. Held from 0 ms, steps are posted
    // at about 0, 200, 250 and 300 ms.
    KillTimer(RepeatTimerId());
    SetTimer(RepeatTimerId(), RepeatPeriod, nullptr);
    if (CTimeCtrlEditCtrl* edit = BuddyEdit()) {
        // The direction and the edit are fixed here for the rest of the press, so later ticks do
        // not look up the buddy again.
        m_autoRepeat = boost::make_shared<ButtonDownEvent>(ButtonDownEvent{m_downPressed ? Down : Up, edit});
        PostStep(edit, m_autoRepeat->direction);
    }
}
