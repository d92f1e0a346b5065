/*
 * Drives a trackbar window by TBM_ messages; range, position and ticks live in the window, not in
 * this object. Create has to succeed before the other methods have anything to talk to.
 */
#include "platform/mfc/CSliderCtrl.h"

#include "platform/mfc/detail/StandardClasses.h"
#include "platform/mfc/detail/TrackbarControl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The window class must be registered before a window of it can be made.
    Mfc::detail::StandardClasses::Ensure();
    return CWnd::Create(Mfc::detail::TrackbarControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetLineSize() const
{
    return static_cast<int>(SendMessage(TBM_GETLINESIZE));
}

int CSliderCtrl::SetLineSize(int nSize)
{
    // The new size travels in lParam and the answer is the former size; SetPageSize works the same
    // way.
    return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize));
}

int CSliderCtrl::GetPageSize() const
{
    return static_cast<int>(SendMessage(TBM_GETPAGESIZE));
}

int CSliderCtrl::SetPageSize(int nSize)
{
    return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize));
}

int CSliderCtrl::GetRangeMax() const
{
    return static_cast<int>(SendMessage(TBM_GETRANGEMAX));
}

int CSliderCtrl::GetRangeMin() const
{
    return static_cast<int>(SendMessage(TBM_GETRANGEMIN));
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw)
{
    SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw)
{
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // The lower end is set without a redraw, so one call repaints at most once, after both ends
    // are in place.
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

int CSliderCtrl::GetPos() const
{
    return static_cast<int>(SendMessage(TBM_GETPOS));
}

void CSliderCtrl::SetPos(int nPos)
{
    // TRUE asks for the redraw that moves the thumb on screen.
    SendMessage(TBM_SETPOS, TRUE, nPos);
}

BOOL CSliderCtrl::SetTic(int nTic)
{
    return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic));
}

void CSliderCtrl::SetTicFreq(int nFreq)
{
    // Unlike the sizes and the position, the frequency travels in wParam.
    SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq));
}

void CSliderCtrl::ClearTics(BOOL bRedraw)
{
    SendMessage(TBM_CLEARTICS, static_cast<WPARAM>(bRedraw));
}

UINT CSliderCtrl::GetNumTics() const
{
    return static_cast<UINT>(SendMessage(TBM_GETNUMTICS));
}

// Counts from 0 and skips the end ticks, which GetNumTics includes. With a range of 0 to 10 and
// one tick at 5, GetNumTics gives 3, GetTic(0) gives 5 and GetTic(1) gives -1.
int CSliderCtrl::GetTic(int nTic) const
{
    return static_cast<int>(SendMessage(TBM_GETTIC, static_cast<WPARAM>(nTic)));
}

int CSliderCtrl::GetTicPos(int nTic) const
{
    return static_cast<int>(SendMessage(TBM_GETTICPOS, static_cast<WPARAM>(nTic)));
}

void CSliderCtrl::GetChannelRect(LPRECT lprc) const
{
    SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(lprc));
}

void CSliderCtrl::GetThumbRect(LPRECT lprc) const
{
    SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(lprc));
}
