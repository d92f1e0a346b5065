#pragma once
// A trackbar ("slider"): a thumb on a channel between tick marks. The user's moves reach the parent as WM_HSCROLL
// (WM_VSCROLL for TBS_VERT) with the TB_ codes; the program's do not.

#include "platform/mfc/CWnd.h"
#include "platform/win/WinTrackbar.h"

class CSliderCtrl : public CWnd
{
public:
    CSliderCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetLineSize() const;
    int SetLineSize(int nSize);
    // The page is a fifth of the range until it is set.
    int GetPageSize() const;
    int SetPageSize(int nSize);
    int GetRangeMax() const;
    int GetRangeMin() const;
    void GetRange(int& nMin, int& nMax) const;
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetPos() const;
    // Kept within the range; redraws.
    void SetPos(int nPos);

    // An interior tick at a position strictly inside the range.
    BOOL SetTic(int nTic);
    // With TBS_AUTOTICKS, a tick every nFreq positions.
    void SetTicFreq(int nFreq);
    void ClearTics(BOOL bRedraw = FALSE);
    // The interior ticks and the two at the ends.
    UINT GetNumTics() const;
    // The position, and the client coordinate, of interior tick nTic; -1 when there is none.
    int GetTic(int nTic) const;
    int GetTicPos(int nTic) const;
    void GetChannelRect(LPRECT lprc) const;
    void GetThumbRect(LPRECT lprc) const;

    DECLARE_DYNAMIC(CSliderCtrl)
};
