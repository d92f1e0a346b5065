#pragma once
// An up-down control ("spin button"): arrows stepping a position within a range, with a buddy window that can show
// it. Each step the user makes asks the parent first (UDN_DELTAPOS, which may refuse it).

#include "platform/mfc/CWnd.h"
#include "platform/win/WinUpDown.h"

class CSpinButtonCtrl : public CWnd
{
public:
    CSpinButtonCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // While an arrow is held, after pAccel[i].nSec seconds each step is pAccel[i].nInc.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
    // 10 or 16; the former base, or 0 for any other.
    int SetBase(int nBase);
    UINT GetBase() const;
    // The former buddy.
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // The former position. Setting it tells the parent nothing.
    int SetPos(int nPos);
    // The position in the low word; the high word is nonzero when the buddy's text is no number.
    int GetPos() const;
    int SetPos32(int nPos);
    int GetPos32(BOOL* lpbError = nullptr) const;
    // The up arrow moves toward nUpper, even when it is the smaller.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    // MAKELONG(upper, lower).
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;

    DECLARE_DYNAMIC(CSpinButtonCtrl)
};
