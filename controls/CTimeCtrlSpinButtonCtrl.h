#pragma once
// The time control's owner-drawn spin buttons: each press, and while held an auto-repeat on the clock, sends the
// time edit an up or down arrow key.

#include "platform/mfc/CSpinButtonCtrl.h"

#include <boost/shared_ptr.hpp>

class CTimeCtrlEditCtrl;

class CTimeCtrlSpinButtonCtrl : public CSpinButtonCtrl
{
public:
    // The first repeat comes this long after the press, the next ones this often.
    static constexpr UINT FirstRepeatDelay = 200;
    static constexpr UINT RepeatPeriod = 50;

    struct ButtonDownEvent
    {
        int direction; // 0 up, 1 down
        CTimeCtrlEditCtrl* edit;
    };

    CTimeCtrlSpinButtonCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetBuddy(CWnd* pWndBuddy);

    // The button rectangles of the last layout, for the painting and the hit tests.
    const RECT& GetUpRect() const;
    const RECT& GetDownRect() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

private:
    void InitializeButtonRects();
    UINT_PTR RepeatTimerId() const;
    CTimeCtrlEditCtrl* BuddyEdit() const;
    void PostStep(CTimeCtrlEditCtrl* edit, int direction) const;
    void Release();

    bool m_upPressed = false;
    bool m_downPressed = false;
    RECT m_upRect{};
    RECT m_downRect{};
    RECT m_wholeRect{};
    boost::shared_ptr<ButtonDownEvent> m_autoRepeat;

    DECLARE_DYNAMIC(CTimeCtrlSpinButtonCtrl)
    DECLARE_MESSAGE_MAP()
};
